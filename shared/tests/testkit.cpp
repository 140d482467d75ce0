#include "testkit.h"

#include <QApplication>
#include <QFile>
#include <QTest>
#include <QWidget>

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
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

void writeFile(const QString &path, const QByteArray &bytes) {
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write(bytes);
}

bool permissionsBite(const QString &) { return ::geteuid() != 0; }

} // namespace testkit
