// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/ui/controls/picture_box.h"

#include "shared/ui/colour.h"
#include "shared/ui/fonts.h"

#include <QFontMetrics>
#include <QPainter>

#include <type_traits>
#include <utility>
#include <variant>

namespace ui {

// Holds one display list and paints it on demand: show() replaces the list and schedules a
// repaint, and paintEvent() fills the ground and hands the list to render(). render() draws the
// items in list order, later ones over earlier ones.
PictureBox::PictureBox(QWidget *parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureBox::show(core::DisplayList list) {
    list_ = std::move(list);
    update();
}

void PictureBox::paintEvent(QPaintEvent *) {
    // Runs before list_ is read, so a list passed to show() here is painted in this same pass.
    if (onPaint) onPaint();
    QPainter p(this);
    // Qt erases nothing under WA_OpaquePaintEvent, so this fill has to cover the whole widget.
    p.fillRect(rect(), palette().color(QPalette::Window));
    ui::render(list_, p, font(), size());
}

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
                        // drawRect() with a 1 pixel pen reaches one pixel past the size it is
                        // given: an r 11 pixels wide is passed as 10, and the outline then spans
                        // the same 11 columns as a filled box.
                        painter.drawRect(r.adjusted(0, 0, -1, -1));
                    }
                } else if constexpr (std::is_same_v<T, core::Circle>) {
                    painter.setPen(QPen(colour(v.colour), v.width));
                    // Set for open circles too, or the brush of an earlier filled one would fill
                    // them.
                    painter.setBrush(v.filled ? QBrush(colour(v.fillColour)) : QBrush(Qt::NoBrush));
                    painter.drawEllipse(QPoint(v.cx, v.cy), v.radius, v.radius);
                } else if constexpr (std::is_same_v<T, core::Text>) {
                    QFont f = font;
                    f.setBold(v.bold);
                    setHinting(f);
                    painter.setFont(f);
                    painter.setPen(colour(v.colour));
                    const QFontMetrics m(f);
                    // drawText() takes the baseline while v.y is the top of the text: y 10 with an
                    // ascent of 12 gives 22.
                    painter.drawText(QPoint(v.x, v.y + m.ascent()), v.text);
                }
            },
            item);
    }
}

} // namespace ui
