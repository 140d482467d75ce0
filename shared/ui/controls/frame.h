// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A frame (a group box) whose border runs through the middle of its caption, so that the
// controls placed near its top edge stand inside the border, not on it. A
// screen reader meets a captioned frame as a group, an uncaptioned one as none.

#include <QColor>
#include <QGroupBox>

#include <optional>

namespace ui {

class Frame : public QGroupBox {
    Q_OBJECT
public:
    Frame(const QString &caption, QWidget *parent);
    // The frame's own back colour and caption colour. They are the frame's
    // alone: the controls inside keep the desktop's colours for their faces
    // and texts, as a palette set on the frame would not let them.
    void setBackColour(const QColor &colour);
    void setCaptionColour(std::optional<QColor> colour); // none: the desktop's text colour
    std::optional<QColor> backColour() const { return back_; }
    std::optional<QColor> captionColour() const { return caption_; }

protected:
    void paintEvent(QPaintEvent *) override;

private:
    std::optional<QColor> back_, caption_;
};

} // namespace ui
