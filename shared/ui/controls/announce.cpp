// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/ui/controls/announce.h"

#include <QAccessibleWidget>
#include <QString>
#include <QTimer>
#include <QWidget>

namespace ui {

namespace {

// Keeps one tiny hidden child per window and shows it with the news as its accessible name, for
// ShownMs at a time. announce() finds or makes that Notice and either tells the text at once or
// leaves it pending on a timer. The accessible factory gives the widget the Notification role, so
// it has to be installed before the first Notice is shown.
constexpr int ShownMs = 1500;

// Announced as a notification, which a screen reader speaks when it shows.
class Notice : public QWidget {
    Q_OBJECT
public:
    explicit Notice(QWidget &window) : QWidget(&window) {
        setObjectName(QStringLiteral("ui_notice"));
        setFocusPolicy(Qt::NoFocus);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setGeometry(0, 0, 1, 1);
        hide();
        gone_.setSingleShot(true);
        connect(&gone_, &QTimer::timeout, this, &QWidget::hide);
        later_.setSingleShot(true);
        connect(&later_, &QTimer::timeout, this, [this] { tell(pending_); });
    }

    void tell(const QString &text) {
        // News told now drops any still waiting, so an older text cannot follow it.
        later_.stop();
        hide(); // shown again, it is news again
        setAccessibleName(text);
        show();
        gone_.start(ShownMs);
    }
    void tellLater(const QString &text, int delayMs) {
        pending_ = text;
        // Starting a running timer restarts it, so only the last text of a quick series is told.
        later_.start(delayMs);
    }

protected:
    void paintEvent(QPaintEvent *) override {}

private:
    QTimer gone_, later_;
    QString pending_;
};

QAccessibleInterface *noticeAccessible(const QString &key, QObject *object) {
    // The key is the class name from the meta-object, namespace included.
    if (key == QLatin1String("ui::Notice") && object && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Notification);
    return nullptr;
}

} // namespace

QWidget *notice(QWidget &window) {
    return window.window()->findChild<Notice *>(QStringLiteral("ui_notice"), Qt::FindDirectChildrenOnly);
}

void announce(QWidget &widget, const QString &text, int delayMs) {
    static const bool factory = (QAccessible::installFactory(noticeAccessible), true);
    (void)factory;
    QWidget &window = *widget.window();
    auto *n = static_cast<Notice *>(notice(window));
    if (!n) n = new Notice(window);
    if (delayMs > 0)
        n->tellLater(text, delayMs);
    else
        n->tell(text);
}

} // namespace ui

#include "announce.moc"
