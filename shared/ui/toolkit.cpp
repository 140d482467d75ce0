// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/ui/toolkit.h"

#include "shared/core/conv.h"
#include "shared/ui/controls/frame.h"

#include <QAbstractButton>
#include <QApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QTime>

#include <algorithm>
#include <cmath>

namespace ui {

// Coordinates are relative to the control's parent, in twips; position and size go through twips()
// separately, so the right edge is the sum of two converted values.
void place(QWidget *control, int left, int top, int width, int height) {
    control->setGeometry(twips(left), twips(top), twips(width), twips(height));
}

// A value is either a system colour, whose low byte picks a role from the application's palette,
// or a plain colour with red in the lowest byte: 0xFF8000 gives red 0, green 128, blue 255. The
// palette is looked up at the call, so a caller that stores the resulting QColor keeps it when the
// palette changes later.
QColor colour(uint32_t value) {
    if (isSystemColour(value)) {
        const QPalette palette = QApplication::palette();
        switch (value & 0xFFu) {
        case 6:
            return palette.color(QPalette::Shadow);
        case 13:
            return palette.color(QPalette::Highlight);
        case 14:
            return palette.color(QPalette::HighlightedText);
        case 15:
            return palette.color(QPalette::Button);
        case 20:
            return palette.color(QPalette::Light);
        default:
            return palette.color(QPalette::Window);
        }
    }
    return QColor(int(value & 0xFF), int(value >> 8 & 0xFF), int(value >> 16 & 0xFF));
}

namespace {

// Works on a copy of the control's palette and sets it back, so roles outside the list keep their
// colours and back and fore colours can be set in either order.
void setRoles(QWidget *control, const QColor &c, std::initializer_list<QPalette::ColorRole> roles) {
    QPalette palette = control->palette();
    for (QPalette::ColorRole role : roles)
        palette.setColor(role, c);
    control->setPalette(palette);
}

} // namespace

// A Frame keeps its background itself, where setReadableForeColour() reads it back. For other
// controls three roles are set together, because text fields, plain widgets and buttons take their
// background from different ones.
void setBackColour(QWidget *control, uint32_t value) {
    if (auto *frame = qobject_cast<Frame *>(control)) {
        frame->setBackColour(colour(value));
        return;
    }
    setRoles(control, colour(value), {QPalette::Base, QPalette::Window, QPalette::Button});
    // Without this a plain child widget leaves its background unpainted and the parent shows
    // through.
    control->setAutoFillBackground(true);
}

void setForeColour(QWidget *control, uint32_t value) {
    setForeColour(control, colour(value));
}

void setForeColour(QWidget *control, const QColor &c) {
    if (auto *frame = qobject_cast<Frame *>(control)) {
        frame->setCaptionColour(c);
        return;
    }
    setRoles(control, c, {QPalette::WindowText, QPalette::Text, QPalette::ButtonText});
}

// The WCAG relative luminance: each sRGB channel is made linear, then weighted by how bright the
// eye finds it. Black gives 0, white 1, and the grey 128, 128, 128 about 0.22.
double relativeLuminance(const QColor &c) {
    const auto channel = [](double v) {
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

// The order of the arguments does not matter. The result runs from 1 for equal luminance to 1.05 /
// 0.05 = 21 for black on white; the 0.05 also keeps the divisor above zero.
double contrastRatio(const QColor &a, const QColor &b) {
    const double la = relativeLuminance(a), lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Moves the text's lightness away from the background in steps of 0.05 until the contrast reaches
// ReadableContrast, keeping hue and saturation. Text that already contrasts enough comes back
// unchanged.
QColor readableOn(QColor text, const QColor &back) {
    // Near luminance 0.18 black and white text contrast about equally (0.23 / 0.05 = 4.6 against
    // 1.05 / 0.23 = 4.57), so below it lighter text has more room to gain, and above it darker
    // text.
    const bool lighter = relativeLuminance(back) < 0.18;
    // Twenty steps of 0.05 span the whole lightness range, so the loop ends at about black or
    // white even if the wanted contrast is not reached.
    for (int step = 0; step < 20 && contrastRatio(text, back) < ReadableContrast; ++step) {
        const float l = std::clamp(text.lightnessF() + (lighter ? 0.05f : -0.05f), 0.0f, 1.0f);
        text = QColor::fromHslF(text.hslHueF(), text.hslSaturationF(), l);
    }
    return text;
}

// The control must already have its parent, and the parent its background colour: the colour
// behind is read once, here, and a later change of it does not adjust the text again. The
// control's own background is not considered.
void setReadableForeColour(QWidget *control, uint32_t value) {
    const QWidget *under = control->parentWidget();
    const auto *frame = qobject_cast<const Frame *>(under);
    const QColor back =
        frame && frame->backColour() ? *frame->backColour() : under->palette().color(QPalette::Window);
    setForeColour(control, readableOn(colour(value), back));
}

// The base class goes first, so the line edit has finished its own handling of the release when
// onClick runs and may change the text or open a window.
void ClickEdit::mouseReleaseEvent(QMouseEvent *e) {
    QLineEdit::mouseReleaseEvent(e);
    if (onClick) onClick();
}

// Takes the caption's closing colons and dots off, so a screen reader gets the bare name: "Name:"
// becomes "Name" and "Open..." becomes "Open".
void nameAfter(QWidget *control, const QString &caption) {
    QString name = caption.trimmed();
    while (name.endsWith(QLatin1Char(':')) || name.endsWith(QLatin1Char('.')))
        name.chop(1);
    control->setAccessibleName(name);
}

// The buddy link lets the label's mnemonic focus the control. The name comes from the caption as
// it was given, not from the text with its line breaks converted.
void nameAfter(QWidget *control, Label *label) {
    label->setBuddy(control);
    nameAfter(control, label->caption());
}

void describe(QWidget *control, const QString &text) {
    control->setAccessibleName(text);
    control->setToolTip(text);
}

// Call this after the weight is set, since the choice depends on bold(); sansSerif() and render()
// both do.
void setHinting(QFont &font) {
    // Full hinting draws each glyph once, at a whole pixel, where the default
    // draws it again at every fraction of a pixel it lands on. Bold text comes
    // out wider with it, and the wrapped bold legends would break their lines
    // elsewhere, so bold keeps the default. Set either way, so that a bold font
    // never takes the full hinting of the font it is resolved against.
    font.setHintingPreference(font.bold() ? QFont::PreferDefaultHinting : QFont::PreferFullHinting);
}

QFont sansSerif(double points, bool bold, bool underline) {
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setUnderline(underline);
    setHinting(font);
    return font;
}

Label::Label(const QString &caption, QWidget *parent) : QLabel(parent) {
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Plain text keeps a caption that contains markup characters from being read as rich text.
    setTextFormat(Qt::PlainText);
    setCaption(caption);
}

void Label::setCaption(const QString &caption) {
    caption_ = caption;
    setText(core::lineBreaks(caption));
}

// typed_ tells text the user typed from text picked in the list. textEdited reports the user's
// edits but not changes made by code, so setText() and setListIndex() set the flag themselves.
ComboBox::ComboBox(QWidget *parent) : QComboBox(parent) {
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    setCompleter(nullptr);
    connect(lineEdit(), &QLineEdit::textEdited, this, [this] { typed_ = true; });
    connect(this, &QComboBox::currentIndexChanged, this, [this] { typed_ = false; });
    // Picking the row that is already current emits no currentIndexChanged, so activated is needed
    // to clear the flag after typing over that row's text.
    connect(this, &QComboBox::activated, this, [this] { typed_ = false; });
}

void ComboBox::setListIndex(int index) {
    typed_ = false;
    setCurrentIndex(index);
}

// Text that matches a list entry exactly, case included, selects the first such entry; other text
// goes into the edit field and counts as typed, leaving the current index as it was.
void ComboBox::setText(const QString &text) {
    const int index = findText(text);
    if (index >= 0) {
        setListIndex(index);
        return;
    }
    setEditText(text);
    typed_ = true;
}

int value(const QAbstractButton *checkBox) {
    return checkBox->isChecked() ? 1 : 0;
}
// Values other than 1 clear the box, so a 2 reads back from value() as 0.
void setValue(QAbstractButton *checkBox, int v) {
    checkBox->setChecked(v == 1);
}

Shape::Shape(Kind kind, QWidget *parent) : QWidget(parent), kind_(kind) {}

void Shape::setFillColour(uint32_t value) {
    if (fill_ == value) return;
    fill_ = value;
    update();
}

void Shape::setBorderColour(uint32_t value) {
    border_ = value;
    update();
}

void Shape::setHatchColour(uint32_t value) {
    hatch_ = value;
    update();
}

// The fill and border are drawn first, then the optional hatch over the fill. The inner block ends
// the first painter before the second begins, as a widget may have one active painter at a time.
void Shape::paintEvent(QPaintEvent *) {
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing, kind_ == RoundedRectangle);
        p.setPen(QPen(colour(border_), 1));
        p.setBrush(colour(fill_));
        // Half a pixel in, the one-pixel pen runs along pixel centres and stays inside the widget:
        // 40 by 20 gives a 39 by 19 outline, with a corner radius of 19 / 4 = 4.75.
        const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        if (kind_ == RoundedRectangle) {
            const qreal radius = std::min(r.width(), r.height()) / 4;
            p.drawRoundedRect(r, radius, radius);
        } else {
            p.drawRect(r);
        }
    }
    if (!hatch_) return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // One pixel further in than the outline, so the hatch leaves the border line visible.
    const QRectF r = QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5);
    QPainterPath path;
    if (kind_ == RoundedRectangle) {
        const qreal radius = std::min(r.width(), r.height()) / 4;
        path.addRoundedRect(r, radius, radius);
    } else {
        path.addRect(r);
    }
    p.fillPath(path, QBrush(colour(*hatch_), Qt::CrossPattern));
}

PictureBox::PictureBox(QWidget *parent) : QWidget(parent) {
    // Promises Qt that paintEvent() covers the whole widget, so Qt does not erase it first; the
    // fillRect() there keeps that promise and must stay.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureBox::show(core::DisplayList list) {
    list_ = std::move(list);
    update();
}

void PictureBox::paintEvent(QPaintEvent *) {
    // Runs before list_ is read and before a painter is open, so a list the handler passes to
    // show() is drawn in this same pass.
    if (onPaint) onPaint();
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Window));
    ui::render(list_, p, font(), size());
}

// Items are painted in list order, later ones over earlier ones. Each branch sets the pen, brush
// or font it depends on, because the painter keeps them from the item before. A primitive type
// without a branch here draws nothing.
void render(const core::DisplayList &list, QPainter &painter, const QFont &font, QSize size) {
    for (const core::Primitive &item : list.items) {
        std::visit(
            [&](const auto &v) {
                using T = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<T, core::Clear>) {
                    painter.fillRect(QRect(QPoint(0, 0), size), colour(v.colour));
                } else if constexpr (std::is_same_v<T, core::Line>) {
                    painter.setPen(QPen(colour(v.colour), v.width, Qt::SolidLine, Qt::RoundCap));
                    painter.drawLine(v.x1, v.y1, v.x2, v.y2);
                } else if constexpr (std::is_same_v<T, core::Box>) {
                    const QRect r = QRect(QPoint(v.x1, v.y1), QPoint(v.x2, v.y2)).normalized();
                    if (v.filled) {
                        painter.fillRect(r, colour(v.colour));
                    } else {
                        painter.setPen(QPen(colour(v.colour), v.width));
                        painter.setBrush(Qt::NoBrush);
                        // drawRect() with a one-pixel pen reaches one pixel past a QRect's right
                        // and bottom, so the outline is shrunk to cover the same pixels as the
                        // filled box: corners 10 and 20 touch 10 to 20 in both cases.
                        painter.drawRect(r.adjusted(0, 0, -1, -1));
                    }
                } else if constexpr (std::is_same_v<T, core::Circle>) {
                    painter.setPen(QPen(colour(v.colour), v.width));
                    painter.setBrush(v.filled ? QBrush(colour(v.fillColour)) : QBrush(Qt::NoBrush));
                    painter.drawEllipse(QPoint(v.cx, v.cy), v.radius, v.radius);
                } else if constexpr (std::is_same_v<T, core::Text>) {
                    QFont f = font;
                    f.setBold(v.bold);
                    setHinting(f);
                    painter.setFont(f);
                    painter.setPen(colour(v.colour));
                    const QFontMetrics m(f);
                    // v.y is the top of the text while drawText() wants the baseline, so the
                    // ascent is added: y 100 with an ascent of 11 draws at 111.
                    painter.drawText(QPoint(v.x, v.y + m.ascent()), v.text);
                }
            },
            item);
    }
}

// now_ has its source before the body calls showTime(), which fills the clock at once instead of
// after the first tick.
StatusBar::StatusBar(QWidget *parent)
    : QStatusBar(parent), text_(new QLabel(this)), clock_(new QLabel(this)), now_(&QTime::currentTime) {
    setSizeGripEnabled(false);
    addWidget(text_, 1);
    addPermanentWidget(clock_);
    clock_->setFrameShape(QFrame::Panel);
    clock_->setFrameShadow(QFrame::Sunken);
    text_->setFrameShape(QFrame::Panel);
    text_->setFrameShadow(QFrame::Sunken);
    showTime();
    tick_.setInterval(1000);
    connect(&tick_, &QTimer::timeout, this, &StatusBar::showTime);
    tick_.start();
}

// Moves the existing clock label into a new framed panel beside the picture, so showTime() goes on
// updating the same label. Call it once: a further call adds another panel and leaves the earlier
// one in place. The width is in pixels.
void StatusBar::setClockPicture(const QPixmap &picture, int width) {
    removeWidget(clock_);
    auto *panel = new QFrame(this);
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Sunken);
    auto *row = new QHBoxLayout(panel);
    row->setContentsMargins(2, 0, 2, 0);
    row->setSpacing(3);
    auto *shown = new QLabel(panel);
    shown->setPixmap(picture);
    clock_->setParent(panel);
    clock_->setFrameShape(QFrame::NoFrame);
    row->addWidget(shown);
    row->addWidget(clock_, 1);
    // removeWidget() and the change of parent both hide the label, so it has to be shown again.
    clock_->show();
    panel->setFixedWidth(width);
    addPermanentWidget(panel);
}

void StatusBar::setPanelText(const QString &text) {
    text_->setText(text);
}
QString StatusBar::panelText() const {
    return text_->text();
}
QString StatusBar::clockText() const {
    return clock_->text();
}

// The source must be callable, as it is called here immediately and then at each tick; a test can
// pass a fixed time.
void StatusBar::setClock(std::function<QTime()> now) {
    now_ = std::move(now);
    showTime();
}

// Runs each second though the text changes once a minute, so the display is at most about a second
// late; comparing first spares the label needless updates.
void StatusBar::showTime() {
    const QString now = now_().toString(QStringLiteral("H:mm"));
    if (clock_->text() != now) clock_->setText(now);
}

} // namespace ui
