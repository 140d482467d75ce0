/*
 * Paints a push button in two steps: the style draws the button with its text removed, then the
 * caption is drawn centred and word-wrapped inside the contents area the style reports.
 */
#include "arraymax/WrapButton.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace arraymax {

WrapButton::WrapButton(const QString &caption, QWidget *parent) : QPushButton(caption, parent) {}

void WrapButton::paintEvent(QPaintEvent *) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text.clear(); // the style draws the frame; the caption is drawn wrapped below
    painter.drawControl(QStyle::CE_PushButton, option);
    const QRect area = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    // text() still holds the caption; only the copy in the option was cleared.
    style()->drawItemText(&painter, area, Qt::AlignCenter | Qt::TextWordWrap, palette(), isEnabled(), text(),
                          QPalette::ButtonText);
}

} // namespace arraymax
