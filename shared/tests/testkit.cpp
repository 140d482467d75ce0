#include "testkit.h"

#include <QApplication>
#include <QFile>
#include <QTest>
#include <QThreadPool>
#include <QWidget>

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testkit {

void type(QWidget *widget, const QString &text) {
    for (QChar ch : text) {
        Qt::Key key = Qt::Key_unknown;
        if (ch == QLatin1Char(' '))
            key = Qt::Key_Space;
        else if (ch.isDigit())
            key = Qt::Key(Qt::Key_0 + ch.digitValue());
        QTest::sendKeyEvent(QTest::Click, widget, key, QString(ch), Qt::NoModifier);
    }
}

void settle() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QByteArray readFile(const QString &path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

void writeFile(const QString &path, const QByteArray &bytes) {
    QFile f(path);
    if (f.open(QIODevice::WriteOnly)) f.write(bytes);
}

bool permissionsBite(const QString &) {
    return ::geteuid() != 0;
}

int runUnprivileged(const std::function<int()> &body, const QStringList &owned) {
    const uid_t nobody = 65534;
    if (::geteuid() == 0)
        for (const QString &path : owned)
            if (::chown(QFile::encodeName(path).constData(), nobody, nobody) != 0) return -1;
    // Qt's pool threads do not survive a fork; with a pool that believes they
    // did, the child would wait for them the first time it paints.
    QThreadPool::globalInstance()->waitForDone();
    const pid_t child = ::fork();
    if (child < 0) return -1;
    if (child == 0) {
        if (::geteuid() == 0 &&
            (::setgroups(0, nullptr) != 0 || ::setgid(nobody) != 0 || ::setuid(nobody) != 0))
            ::_exit(255);
        ::_exit(body());
    }
    int status = 0;
    if (::waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status) == 255 ? -1 : WEXITSTATUS(status);
}

} // namespace testkit
