// SPDX-License-Identifier: GPL-3.0-or-later
#include "waybill/refusal_note.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QFontMetrics>
#include <QScreen>
#include <QStyleOption>
#include <QStylePainter>
#include <QTimerEvent>
#include <QToolTip>

#include <algorithm>

namespace waybill {

namespace {

QRect onScreen(const QWidget &w) {
    return {w.mapToGlobal(QPoint(0, 0)), w.size()};
}

// The box and the controls after it in the tab order of its window: what the
// user is still to type into or press.
QList<QRect> stillAhead(const QWidget &box) {
    QList<QRect> ahead;
    for (const QWidget *w = &box; w && !w->isWindow(); w = w->nextInFocusChain()) {
        if (w->isVisible() && (w->focusPolicy() & Qt::TabFocus)) ahead << onScreen(*w);
        if (w->nextInFocusChain() == &box) break;
    }
    return ahead;
}

// Beside the box, at its right, level with its top or its bottom; else right
// above it, over what was typed already; else at its left: the first of these
// places that the screen holds and that hides nothing still ahead. Where none
// does, under the box, moved as far as it must be to be on the screen.
QPoint placeBeside(const QWidget &box, QSize size) {
    constexpr int Gap = 2;
    const QRect at = onScreen(box);
    const QRect screen = box.screen()->availableGeometry();
    const int right = at.right() + 1 + Gap, left = at.left() - Gap - size.width();
    const QRect places[] = {
        {QPoint(right, at.top()), size},
        {QPoint(right, at.bottom() + 1 - size.height()), size},
        {QPoint(std::min(at.left(), screen.right() + 1 - size.width()), at.top() - Gap - size.height()),
         size},
        {QPoint(left, at.top()), size},
    };
    const QList<QRect> ahead = stillAhead(box);
    for (const QRect &place : places) {
        const bool hides =
            std::any_of(ahead.begin(), ahead.end(), [&](const QRect &r) { return r.intersects(place); });
        if (screen.contains(place) && !hides) return place.topLeft();
    }
    const int x = std::max(screen.left(), std::min(at.left(), screen.right() + 1 - size.width()));
    const int y =
        std::max(screen.top(), std::min(at.bottom() + 1 + Gap, screen.bottom() + 1 - size.height()));
    return {x, y};
}

// How long a note of `text` stays: ten seconds, and for a text of more than
// a hundred characters 40 ms for each of the others, to read them.
int staysMs(const QString &text) {
    return 10000 + 40 * std::max<int>(0, int(text.size()) - 100);
}

// A screen reader finds the note as it finds the desktop's tips: a tool tip
// named by its text.
class AccessibleNote : public QAccessibleWidget {
public:
    explicit AccessibleNote(QWidget *note) : QAccessibleWidget(note, QAccessible::ToolTip) {}
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? static_cast<const QLabel *>(widget())->text()
                                      : QAccessibleWidget::text(t);
    }
};

QAccessibleInterface *accessibleNote(const QString &className, QObject *object) {
    if (className == QLatin1String(RefusalNote::staticMetaObject.className()))
        return new AccessibleNote(static_cast<QWidget *>(object));
    return nullptr;
}

} // namespace

RefusalNote::RefusalNote() : QLabel(nullptr, Qt::ToolTip | Qt::FramelessWindowHint) {
    static const bool spoken = (QAccessible::installFactory(accessibleNote), true);
    Q_UNUSED(spoken);
    setForegroundRole(QPalette::ToolTipText);
    setBackgroundRole(QPalette::ToolTipBase);
    setTextFormat(Qt::PlainText);
    setFrameStyle(QFrame::NoFrame);
    setAlignment(Qt::AlignLeft);
    setIndent(1);
}

RefusalNote *RefusalNote::shown() {
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *note = qobject_cast<RefusalNote *>(w); note && note->isVisible()) return note;
    return nullptr;
}

// The desktop's tips as they are now: a desktop whose colours or fonts changed
// since the last note gives the next one its new ones.
void RefusalNote::lookAsTheDesktopsTips() {
    setPalette(QToolTip::palette());
    setFont(QToolTip::font());
    ensurePolished();
    setMargin(1 + style()->pixelMetric(QStyle::PM_ToolTipLabelFrameWidth, nullptr, this));
    setWindowOpacity(style()->styleHint(QStyle::SH_ToolTipLabel_Opacity, nullptr, this) / 255.0);
}

// One line, unless it is wider than the screen; a pixel wider than the text,
// and one taller for a font of small descent, as the desktop's tips are drawn.
void RefusalNote::fitText() {
    setWordWrap(false);
    QSize size = sizeHint();
    if (size.width() > screen()->geometry().width()) {
        setWordWrap(true);
        size = sizeHint();
    }
    const QFontMetrics metrics(font());
    size += QSize(1, metrics.descent() == 2 && metrics.ascent() >= 11 ? 1 : 0);
    resize(size);
}

void RefusalNote::showBeside(const QWidget &box, const QString &text) {
    // One tip at a time: a control's own tip gives way to the note.
    QToolTip::hideText();
    setScreen(box.screen());
    setText(text);
    lookAsTheDesktopsTips();
    fitText();
    move(placeBeside(box, size()));
    leaving_.stop();
    expiry_.start(staysMs(text), this);
    if (isVisible()) return;
    qApp->installEventFilter(this);
    show();
}

bool RefusalNote::eventFilter(QObject *watched, QEvent *event) {
    switch (event->type()) {
    case QEvent::Leave:
        if (!leaving_.isActive()) leaving_.start(300, this);
        break;
    case QEvent::WindowActivate:
    case QEvent::WindowDeactivate:
    case QEvent::FocusIn:
    case QEvent::FocusOut:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
        hide();
        break;
    case QEvent::ToolTip:
        // A control's own tip takes the note's place.
        if (auto *w = qobject_cast<QWidget *>(watched); w && !w->toolTip().isEmpty()) hide();
        break;
    default:
        break;
    }
    return false;
}

void RefusalNote::timerEvent(QTimerEvent *event) {
    if (event->timerId() == expiry_.timerId() || event->timerId() == leaving_.timerId())
        hide();
    else
        QLabel::timerEvent(event);
}

void RefusalNote::paintEvent(QPaintEvent *event) {
    QStylePainter painter(this);
    QStyleOptionFrame option;
    option.initFrom(this);
    painter.drawPrimitive(QStyle::PE_PanelTipLabel, option);
    painter.end();
    QLabel::paintEvent(event);
}

// A style may give its tips a shape other than a rectangle.
void RefusalNote::resizeEvent(QResizeEvent *event) {
    QStyleHintReturnMask mask;
    QStyleOption option;
    option.initFrom(this);
    if (style()->styleHint(QStyle::SH_ToolTip_Mask, &option, this, &mask)) setMask(mask.region);
    QLabel::resizeEvent(event);
}

void RefusalNote::hideEvent(QHideEvent *event) {
    qApp->removeEventFilter(this);
    expiry_.stop();
    leaving_.stop();
    QLabel::hideEvent(event);
}

} // namespace waybill
