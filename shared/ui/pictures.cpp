// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/ui/pictures.h"

#include <QFile>
#include <QGuiApplication>
#include <QImageReader>
#include <QResource>

namespace ui {

namespace {

const QLatin1String Pam(".pam"), Png(".png");

QByteArray contents(const QString &path) {
    // A resource stored as it is needs not even be read: its bytes are in the program.
    const QResource resource(path);
    if (resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression)
        return QByteArray::fromRawData(reinterpret_cast<const char *>(resource.data()), resource.size());
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A PAM file of 8-bit RGB_ALPHA tuples, as ImageMagick writes one; null for
// any other.
QImage readPam(const QString &path) {
    const QByteArray bytes = contents(path);
    qsizetype at = 0;
    const auto line = [&] {
        qsizetype end = bytes.indexOf('\n', at);
        if (end < 0) end = bytes.size();
        const QByteArray text = bytes.mid(at, end - at);
        at = end + 1;
        return text;
    };
    if (line() != "P7") return {};
    int width = 0, height = 0, depth = 0, maxval = 0;
    QByteArray type;
    for (QByteArray text = line(); text != "ENDHDR"; text = line()) {
        if (at > bytes.size()) return {};
        const qsizetype space = text.indexOf(' ');
        const QByteArray key = text.left(space), value = space < 0 ? QByteArray() : text.mid(space + 1);
        if (key == "WIDTH")
            width = value.toInt();
        else if (key == "HEIGHT")
            height = value.toInt();
        else if (key == "DEPTH")
            depth = value.toInt();
        else if (key == "MAXVAL")
            maxval = value.toInt();
        else if (key == "TUPLTYPE")
            type = value;
    }
    // A side past 16384 pixels is no picture of these programs, and would overflow the sizes below.
    if (width <= 0 || height <= 0 || width > 16384 || height > 16384 || depth != 4 || maxval != 255 ||
        type != "RGB_ALPHA")
        return {};
    if (bytes.size() - at != qsizetype(width) * height * 4) return {};
    const QImage tuples(reinterpret_cast<const uchar *>(bytes.constData() + at), width, height, width * 4,
                        QImage::Format_RGBA8888);
    // The format a PNG with an alpha channel is read in, and a copy that owns its pixels.
    return tuples.convertToFormat(QImage::Format_ARGB32);
}

QImage read(const QString &path) {
    if (path.isEmpty()) return {};
    if (path.endsWith(Pam)) return readPam(path);
    if (!QFile::exists(path)) return {};
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

// NAME@2x.pam for NAME.pam, NAME@2x.png for NAME.png; nothing for a name of
// another kind.
QString doubled(const QString &path) {
    if (!path.endsWith(Pam) && !path.endsWith(Png)) return {};
    QString name = path;
    return name.insert(name.size() - 4, QLatin1String("@2x"));
}

} // namespace

QPixmap picture(const QString &path) {
    if (qApp && qApp->devicePixelRatio() >= 2) {
        QImage sharp = read(doubled(path));
        if (!sharp.isNull()) {
            sharp.setDevicePixelRatio(2);
            return QPixmap::fromImage(sharp);
        }
    }
    return QPixmap::fromImage(read(path));
}

QIcon icon(const QString &path) {
    QIcon result;
    result.addPixmap(QPixmap::fromImage(read(path)));
    // The sharp picture is the same size on the screen, in twice the pixels.
    QImage sharp = read(doubled(path));
    if (!sharp.isNull()) {
        sharp.setDevicePixelRatio(2);
        result.addPixmap(QPixmap::fromImage(sharp));
    }
    return result;
}

} // namespace ui
