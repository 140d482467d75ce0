#include "shared/ui/pictures.h"

#include <QFile>
#include <QGuiApplication>
#include <QImageReader>

namespace ui {

namespace {

QImage readPng(const QString &path) {
    if (path.isEmpty() || !QFile::exists(path)) return {};
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

// NAME@2x.png for NAME.png; nothing for a name that is not a PNG's.
QString doubled(const QString &path) {
    if (!path.endsWith(QLatin1String(".png"))) return {};
    QString name = path;
    return name.insert(name.size() - 4, QLatin1String("@2x"));
}

} // namespace

QPixmap picture(const QString &path) {
    if (qApp && qApp->devicePixelRatio() >= 2) {
        QImage sharp = readPng(doubled(path));
        if (!sharp.isNull()) {
            sharp.setDevicePixelRatio(2);
            return QPixmap::fromImage(sharp);
        }
    }
    return QPixmap::fromImage(readPng(path));
}

QIcon icon(const QString &path) {
    QIcon result;
    result.addPixmap(QPixmap::fromImage(readPng(path)));
    const QImage sharp = readPng(doubled(path));
    if (!sharp.isNull()) result.addPixmap(QPixmap::fromImage(sharp));
    return result;
}

} // namespace ui
