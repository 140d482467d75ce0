#include "shared/ui/frame.h"

#include <QStylePainter>
#include <qdrawutil.h>

namespace ui {

Frame::Frame(const QString &caption, QWidget *parent) : QGroupBox(caption, parent) {}

void Frame::paintEvent(QPaintEvent *) {
    QStylePainter painter(this);
    const QFontMetrics metrics(font());
    const bool captioned = !title().isEmpty();
    // An etched line, drawn by hand: the style's own group box frame begins
    // below the caption, where it would cut through the controls at the top.
    const QRect border = rect().adjusted(0, captioned ? metrics.height() / 2 : 0, 0, 0);
    qDrawShadeRect(&painter, border, palette(), true, 1);
    if (!captioned) return;
    // The caption covers the border behind it, with a little room either side.
    constexpr int Indent = 6, Room = 2;
    const QRect caption(Indent, 0, metrics.horizontalAdvance(title()) + 2 * Room, metrics.height());
    painter.fillRect(caption, palette().window());
    style()->drawItemText(&painter, caption, Qt::AlignCenter | Qt::TextShowMnemonic, palette(), isEnabled(),
                          title(), QPalette::WindowText);
}

} // namespace ui
