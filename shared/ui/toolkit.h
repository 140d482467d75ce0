// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Geometry, colours and the small controls that Qt lacks, in the terms the
// windows are designed in: twips (1440 to the inch, 15 to a pixel at 96 dpi)
// and &H00BBGGRR colours or system colours &H80000000 + index.

#include "shared/core/display_list.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QStatusBar>
#include <QTime>
#include <QTimer>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <optional>

class QAbstractButton;

namespace ui {

constexpr int twips(int t) {
    return (t + (t >= 0 ? 7 : -7)) / 15;
}

// Places a control at left, top, width, height given in twips.
void place(QWidget *control, int left, int top, int width, int height);

// System colours: &H80000000 plus an index.
constexpr uint32_t systemColour(int index) {
    return 0x80000000u | uint32_t(index);
}
constexpr bool isSystemColour(uint32_t value) {
    return value & 0x80000000u;
}
inline constexpr uint32_t WindowFrame = systemColour(6);
inline constexpr uint32_t Highlight = systemColour(13);
inline constexpr uint32_t HighlightText = systemColour(14);
inline constexpr uint32_t ButtonFace = systemColour(15);
inline constexpr uint32_t ThreeDHighlight = systemColour(20);

// The colour a value names: 24-bit r + 256 g + 65536 b, or a system colour
// taken from the application's palette.
QColor colour(uint32_t value);

void setBackColour(QWidget *control, uint32_t value);
void setForeColour(QWidget *control, uint32_t value);
void setForeColour(QWidget *control, const QColor &colour);

// How well a text reads on a back colour: the ratio of their relative
// luminances (each plus 0.05), from 1 (the same) to 21 (black on white).
double relativeLuminance(const QColor &colour);
double contrastRatio(const QColor &a, const QColor &b);
// The least ratio at which a text of the windows' size reads.
inline constexpr double ReadableContrast = 4.5;
// A text colour moved in lightness away from `back`, keeping its hue, until
// the two read together.
QColor readableOn(QColor text, const QColor &back);
// The fore colour of a control whose text lies straight over its container (a
// label), made to read on what the container shows: its own back colour, or
// the desktop's.
void setReadableForeColour(QWidget *control, uint32_t value);

// The programs' fonts. "MS Sans Serif" and "Arial" are mapped onto installed
// families of the same metrics when the application starts.
QFont sansSerif(double points, bool bold = false, bool underline = false);
// The face the windows are designed in, and the application's font.
inline constexpr double DesignedPoints = 8.25;
// The hinting of the programs' faces: full for regular text, the default for bold.
void setHinting(QFont &font);

// A label: wraps at its width, breaks at CR LF, text from its top left.
class Label : public QLabel {
    Q_OBJECT
public:
    explicit Label(const QString &caption, QWidget *parent);
    void setCaption(const QString &caption);
    QString caption() const { return caption_; }

private:
    QString caption_;
};

// A drop-down that takes typed text as well; listIndex() is -1 while the text
// was typed rather than chosen from the list.
class ComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit ComboBox(QWidget *parent);
    int listIndex() const { return typed_ ? -1 : currentIndex(); }
    void setListIndex(int index);
    QString text() const { return currentText(); }
    void setText(const QString &text);

private:
    bool typed_ = false;
};

// A text box with a click event, which Qt's has not: onClick runs when a
// mouse button is released over it.
class ClickEdit : public QLineEdit {
    Q_OBJECT
public:
    using QLineEdit::QLineEdit;
    std::function<void()> onClick;

protected:
    void mouseReleaseEvent(QMouseEvent *e) override;
};

// For a control that shows a picture and no caption: what a screen reader
// says of it and its tooltip, both `text`.
void describe(QWidget *control, const QString &text);

// A screen reader names a control after what stands beside it: the caption
// of its label, or the title of its frame, without blanks or the closing
// punctuation around it. A label given also becomes the control's buddy.
void nameAfter(QWidget *control, const QString &caption);
void nameAfter(QWidget *control, Label *label);

// A check box value: 0 clear, 1 checked.
int value(const QAbstractButton *checkBox);
void setValue(QAbstractButton *checkBox, int v);

// A filled shape: rectangle or rounded rectangle with a border, and over its
// fill, if it has one, a cross hatch in a second colour.
class Shape : public QWidget {
    Q_OBJECT
public:
    enum Kind { Rectangle, RoundedRectangle };
    Shape(Kind kind, QWidget *parent);
    void setFillColour(uint32_t value);
    uint32_t fillColour() const { return fill_; }
    void setBorderColour(uint32_t value);
    void setHatchColour(uint32_t value);

protected:
    void paintEvent(QPaintEvent *) override;

private:
    Kind kind_;
    uint32_t fill_ = 0xFFFFFF;
    uint32_t border_ = 0;
    std::optional<uint32_t> hatch_;
};

// A surface that paints a display list. Nothing draws by itself: whoever owns
// the box hands it a new list (or answers onPaint) and the box shows it.
class PictureBox : public QWidget {
    Q_OBJECT
public:
    explicit PictureBox(QWidget *parent);
    void show(core::DisplayList list);
    const core::DisplayList &list() const { return list_; }
    std::function<void()> onPaint; // runs before each paint, may call show()

protected:
    void paintEvent(QPaintEvent *) override;

private:
    core::DisplayList list_;
};

// Paints a display list with the painter's font for texts.
void render(const core::DisplayList &list, QPainter &painter, const QFont &font, QSize size);

// A status bar with one text panel and a clock panel that keeps the time by itself.
class StatusBar : public QStatusBar {
    Q_OBJECT
public:
    explicit StatusBar(QWidget *parent);
    void setPanelText(const QString &text);
    QString panelText() const;
    QString clockText() const;
    // Puts a picture beside the time, in one sunken panel `width` pixels wide.
    void setClockPicture(const QPixmap &picture, int width);
    // Where the clock reads the time, the computer's clock unless replaced;
    // shown at once, then at every tick.
    void setClock(std::function<QTime()> now);

private:
    QLabel *text_ = nullptr;
    QLabel *clock_ = nullptr;
    QTimer tick_;
    std::function<QTime()> now_;
    void showTime();
};

} // namespace ui
