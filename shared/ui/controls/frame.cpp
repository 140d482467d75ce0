// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/ui/controls/frame.h"

#include <QAccessibleWidget>
#include <QStylePainter>
#include <qdrawutil.h>

namespace ui {

namespace {

// A frame without a caption only draws a line round controls: to a screen
// reader it is no group and has no name. Qt would name it after the frame
// around it, whose group would then be read out twice. A captioned frame is
// the group its caption names.
class Uncaptioned : public QAccessibleWidget {
public:
    explicit Uncaptioned(Frame *frame) : QAccessibleWidget(frame, QAccessible::Client) {}
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? widget()->accessibleName() : QAccessibleWidget::text(t);
    }
};

QAccessibleInterface *uncaptionedFrame(const QString &key, QObject *object) {
    auto *frame = key == QLatin1String("ui::Frame") ? qobject_cast<Frame *>(object) : nullptr;
    if (!frame || !frame->title().isEmpty()) return nullptr;
    return new Uncaptioned(frame);
}

} // namespace

Frame::Frame(const QString &caption, QWidget *parent) : QGroupBox(caption, parent) {
    static const bool factory = (QAccessible::installFactory(uncaptionedFrame), true);
    (void)factory;
}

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
