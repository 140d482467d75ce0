/*
 * Loads PNG pictures as pixmaps and icons, using a double-size variant where one lies beside the
 * plain file. A file that is absent or can't be decoded gives a null image, not an error.
 */
#include "pictures.h"

#include <QFile>
#include <QGuiApplication>
#include <QImageReader>

namespace ui {

namespace {

QImage readPng(const QString &path) {
    if (!QFile::exists(path)) return {};
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

QString doubled(const QString &path) {
    QString name = path;
    if (name.endsWith(QLatin1String(".png"))) name.insert(name.size() - 4, QLatin1String("@2x"));
    return name;
}

} // namespace

QPixmap picture(const QString &path) {
    if (qApp && qApp->devicePixelRatio() >= 2) {
        QImage sharp = readPng(doubled(path));
        if (!sharp.isNull()) {
            // Two image pixels now count as one logical pixel, so the picture keeps its layout
            // size.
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
