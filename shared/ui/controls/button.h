// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The programs' command button. Its caption wraps onto further lines when it
// is wider than the button. A graphical button shows a picture above its
// caption instead, scaled down when the caption leaves it too little room; a
// graphical button that is checkable stays down while it is checked.

#include <QPixmap>
#include <QPushButton>

#include <cstdint>
#include <optional>

namespace ui {

class Button : public QPushButton {
    Q_OBJECT
public:
    Button(const QString &caption, QWidget *parent);
    // Makes the button graphical, with this picture.
    void setPicture(const QPixmap &picture);
    // A graphical button's face shows this colour (&H00BBGGRR or a system
    // colour) under every style, also one that draws faces of its own: the
    // picture is made for it.
    void setFaceColour(uint32_t value);

protected:
    void paintEvent(QPaintEvent *) override;

private:
    void paintGraphical();
    void paintWrapped();
    QPixmap picture_;
    bool graphical_ = false;
    std::optional<uint32_t> face_;
};

} // namespace ui
