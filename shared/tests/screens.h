#pragma once
// What the screenshot drivers share: let a window take its place and paint,
// then save a picture of it.

#include <QCoreApplication>
#include <QPixmap>
#include <QString>
#include <QTextStream>
#include <QThread>
#include <QWidget>

namespace screens {

inline void settle() {
    for (int i = 0; i < 10; ++i) {
        QCoreApplication::processEvents();
        QThread::msleep(20);
    }
}

// Saves the window as FOLDER/NAME.png; false (and a line on stderr) when it cannot.
inline bool save(QWidget &window, const QString &folder, const QString &name) {
    settle();
    const QString path = folder + QLatin1Char('/') + name + QStringLiteral(".png");
    if (window.grab().save(path)) return true;
    QTextStream(stderr) << "cannot write " << path << '\n';
    return false;
}

} // namespace screens
