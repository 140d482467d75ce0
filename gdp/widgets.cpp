#include "gdp/widgets.h"

#include <QPainter>
#include <QPainterPath>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace gdp {

PictureButton::PictureButton(const QString &caption, const QPixmap &picture, QWidget *parent)
    : QPushButton(caption, parent), picture_(picture) {}

void PictureButton::setPicture(const QPixmap &picture) {
    picture_ = picture;
    update();
}

void PictureButton::paintEvent(QPaintEvent *) {
    QStylePainter p(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text.clear();
    option.icon = QIcon();
    p.drawControl(QStyle::CE_PushButtonBevel, option);

    const QRect inner = rect().adjusted(3, 3, -3, -3);
    const int textHeight =
        text().isEmpty() ? 0 : fontMetrics().boundingRect(inner, Qt::TextWordWrap, text()).height();
    const int spare = inner.height() - textHeight;
    // Sizes are in the widget's units, whatever the picture's pixel ratio.
    const QSizeF full = picture_.deviceIndependentSize();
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

void setBoxText(QLineEdit *box, const QString &text) {
    box->setText(text); // runs the box's change handler, which may set it again
    const int length = int(box->text().size());
    if (box->hasFocus())
        box->setSelection(length, -length); // the caret at the start
    else
        box->setCursorPosition(0);
}

HatchedShape::HatchedShape(uint32_t backColour, uint32_t hatchColour, QWidget *parent)
    : ui::Shape(RoundedRectangle, parent), hatch_(hatchColour) {
    setFillColour(backColour);
}

void HatchedShape::paintEvent(QPaintEvent *e) {
    ui::Shape::paintEvent(e);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5);
    const qreal radius = std::min(r.width(), r.height()) / 4;
    QPainterPath path;
    path.addRoundedRect(r, radius, radius);
    p.fillPath(path, QBrush(ui::colour(hatch_), Qt::CrossPattern));
}

} // namespace gdp
