// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/ui/controls/button.h"

#include "shared/ui/colour.h"

#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <qdrawutil.h>

namespace ui {

// Paints a push button in one of two ways, chosen by whether setPicture() was ever called. Without
// a picture the style draws the frame and the caption is wrapped inside it. With one, the bevel,
// the face colour, the picture, the caption and the focus frame are laid over each other in that
// order, and a checked button is shaded last.
Button::Button(const QString &caption, QWidget *parent) : QPushButton(caption, parent) {}

void Button::setPicture(const QPixmap &picture) {
    picture_ = picture;
    graphical_ = true;
    update();
}

void Button::setFaceColour(uint32_t value) {
    // Kept as a value and resolved at each paint, so a system colour follows the palette. Without
    // a picture it has no effect.
    face_ = value;
    update();
}

void Button::paintEvent(QPaintEvent *) {
    if (graphical_)
        paintGraphical();
    else
        paintWrapped();
}

// The style draws the frame; the caption is drawn wrapped inside it.
void Button::paintWrapped() {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // Cleared so that the style does not draw the caption on one line beneath the wrapped one.
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);
    const QRect area = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    style()->drawItemText(&painter, area, Qt::AlignCenter | Qt::TextWordWrap, palette(), isEnabled(), text(),
                          QPalette::ButtonText);
}

void Button::paintGraphical() {
    {
        // The block ends this painter before a second one opens on the same widget.
        QStylePainter p(this);
        QStyleOptionButton option;
        initStyleOption(&option);
        option.text.clear();
        option.icon = QIcon();
        p.drawControl(QStyle::CE_PushButtonBevel, option);
        if (face_) {
            const QColor face = colour(*face_);
            p.fillRect(rect().adjusted(2, 2, -2, -2), isDown() ? face.darker(120) : face);
        }

        const QRect inner = rect().adjusted(3, 3, -3, -3);
        const int textHeight =
            text().isEmpty() ? 0 : fontMetrics().boundingRect(inner, Qt::TextWordWrap, text()).height();
        const int spare = inner.height() - textHeight;
        // Sizes are in the widget's units, whatever the picture's pixel ratio.
        const QSizeF full = picture_.deviceIndependentSize();
        // With an inner area of 74 by 60 and a caption 16 high, 44 is spare: a 64 by 64 picture
        // shrinks to 44 by 44, while a 32 by 32 one keeps its size and starts 6 below the inner
        // top.
        const QSize size = full.height() > spare && spare > 0
                               ? full.scaled(inner.width(), spare, Qt::KeepAspectRatio).toSize()
                               : full.toSize();
        const int top = inner.top() + std::max(0, (spare - size.height()) / 2);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawPixmap(QRect(QPoint(inner.left() + (inner.width() - size.width()) / 2, top), size), picture_);
        if (textHeight > 0) {
            p.setPen(palette().color(isEnabled() ? QPalette::ButtonText : QPalette::PlaceholderText));
            p.drawText(QRect(inner.left(), inner.bottom() - textHeight + 1, inner.width(), textHeight),
                       Qt::AlignHCenter | Qt::AlignBottom | Qt::TextWordWrap, text());
        }
        if (hasFocus()) {
            QStyleOptionFocusRect focus;
            focus.initFrom(this);
            focus.rect = inner;
            p.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
        }
    }
    if (!isCheckable() || !isChecked()) return;
    QPainter p(this);
    p.fillRect(rect().adjusted(2, 2, -2, -2), QColor(0, 0, 0, 48));
    qDrawShadePanel(&p, rect(), palette(), true, 2);
}

} // namespace ui
