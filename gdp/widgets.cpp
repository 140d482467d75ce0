#include "widgets.h"

#include <QCloseEvent>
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
    const QPixmap pic =
        picture_.height() > spare && spare > 0
            ? picture_.scaled(inner.width(), spare, Qt::KeepAspectRatio, Qt::SmoothTransformation)
            : picture_;
    const int top = inner.top() + std::max(0, (spare - pic.height()) / 2);
    p.drawPixmap(inner.left() + (inner.width() - pic.width()) / 2, top, pic);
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

void ClickEdit::mousePressEvent(QMouseEvent *e) {
    QLineEdit::mousePressEvent(e);
    if (onClick) onClick();
}

} // namespace gdp
