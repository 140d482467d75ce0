// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/ui/controls/shape.h"

#include "shared/ui/colour.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace ui {

// Paints a bordered, filled rectangle, its corners rounded for one kind, with an optional cross
// hatch on top. The setters store a colour and ask for a repaint; paintEvent reads the stored
// values when Qt next paints. Until a hatch colour is set, the second pass is skipped.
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

void Shape::paintEvent(QPaintEvent *) {
    {
        // Ends with its block, as a widget takes one active painter at a time.
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing, kind_ == RoundedRectangle);
        p.setPen(QPen(colour(border_), 1));
        p.setBrush(colour(fill_));
        // The 1-pixel pen straddles its path, so a 40-pixel width gives 0.5 to 39.5.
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

} // namespace ui
