// SPDX-License-Identifier: GPL-3.0-or-later
// Loaded into a program with LD_PRELOAD by the measurements only: the program
// ends right after its first window's first paint has been handed to the
// window system, so that a profiler's count covers the start-up to the first
// frame and nothing after it. The programs know nothing of it.
#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <unistd.h>

namespace {

class FirstPaint : public QObject {
protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget *>(watched)->isWindow()) {
            QCoreApplication::instance()->removeEventFilter(this);
            // The paint of the whole window and its flush finish before the
            // event loop comes to the timer; exiting at once skips teardown.
            QTimer::singleShot(0, [] { _exit(0); });
        }
        return false;
    }
};

void install() {
    QCoreApplication::instance()->installEventFilter(new FirstPaint);
}

const bool installed = (qAddPreRoutine(install), true);

} // namespace
