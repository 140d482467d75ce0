// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/ui/pictures.h"

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace ui;

namespace {

// A picture whose pixels tell the channels apart and whose edges are partly
// transparent, as the drawn ones are.
QImage sample(int width, int height) {
    QImage image(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y,
                           qRgba(40 * x % 256, 30 * y % 256, (x * y * 7) % 256, (x + 3 * y) * 17 % 256));
    return image;
}

QByteArray pamHeader(int width, int height) {
    return QStringLiteral("P7\nWIDTH %1\nHEIGHT %2\nDEPTH 4\nMAXVAL 255\nTUPLTYPE RGB_ALPHA\nENDHDR\n")
        .arg(width)
        .arg(height)
        .toLatin1();
}

QByteArray pam(const QImage &image) {
    QByteArray bytes = pamHeader(image.width(), image.height());
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            bytes += char(qRed(p));
            bytes += char(qGreen(p));
            bytes += char(qBlue(p));
            bytes += char(qAlpha(p));
        }
    return bytes;
}

class PicturesTest : public testing::Test {
protected:
    QTemporaryDir dir;
    QString path(const QString &name) const { return dir.filePath(name); }
    void write(const QString &name, const QByteArray &bytes) const {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // The same pictures, NAME and NAME@2x, as PNG and as PAM files.
    void writeBoth(const QString &name) const {
        const QImage one = sample(12, 10), two = sample(24, 20);
        ASSERT_TRUE(one.save(path(name + QStringLiteral(".png")), "PNG"));
        ASSERT_TRUE(two.save(path(name + QStringLiteral("@2x.png")), "PNG"));
        write(name + QStringLiteral(".pam"), pam(one));
        write(name + QStringLiteral("@2x.pam"), pam(two));
    }
};

TEST_F(PicturesTest, APamShowsAsThePngOfTheSamePixels) {
    writeBoth(QStringLiteral("arrow"));
    const QImage fromPam = picture(path(QStringLiteral("arrow.pam"))).toImage();
    ASSERT_FALSE(fromPam.isNull());
    EXPECT_EQ(fromPam, picture(path(QStringLiteral("arrow.png"))).toImage());
    EXPECT_EQ(fromPam.size(), QSize(12, 10));
}

// Qt's image reader takes a NAME@2x file for twice the pixels in the same
// size; the icon does the same with the PAM, or at scale 1 it would shrink
// the sharp picture in place of showing the plain one.
TEST_F(PicturesTest, AnIconsSharpPictureIsTheSameSizeOnTheScreen) {
    writeBoth(QStringLiteral("arrow"));
    const QIcon fromPam = icon(path(QStringLiteral("arrow.pam")));
    const QIcon fromPng = icon(path(QStringLiteral("arrow.png")));
    // The size a button asks of its icon, on a plain screen and one scaled by two.
    for (const qreal ratio : {1.0, 2.0}) {
        SCOPED_TRACE(ratio);
        const QImage shown = fromPam.pixmap(QSize(16, 16), ratio).toImage();
        ASSERT_FALSE(shown.isNull());
        EXPECT_EQ(shown, fromPng.pixmap(QSize(16, 16), ratio).toImage());
    }
}

TEST_F(PicturesTest, AnythingButAnRgbAlphaPamOfItsSizeShowsNothing) {
    const QByteArray pixels(12 * 10 * 4, '\x7f');
    const QByteArray header = pamHeader(12, 10);
    const struct {
        const char *what;
        QByteArray bytes;
    } cases[] = {
        {"empty", {}},
        {"a PNG's signature", QByteArray("\x89PNG\r\n\x1a\n") + pixels},
        {"a plain PPM", QByteArray("P6\n12 10\n255\n") + QByteArray(12 * 10 * 3, '\x7f')},
        {"three channels",
         QByteArray(header).replace("DEPTH 4", "DEPTH 3").replace("RGB_ALPHA", "RGB") + pixels},
        {"16 bits a channel", QByteArray(header).replace("MAXVAL 255", "MAXVAL 65535") + pixels + pixels},
        {"grey with alpha", QByteArray(header).replace("RGB_ALPHA", "GRAYSCALE_ALPHA") + pixels},
        {"no width", QByteArray(header).replace("WIDTH 12\n", "") + pixels},
        {"a pixel short", header + pixels.left(pixels.size() - 4)},
        {"a pixel over", header + pixels + "\x7f\x7f\x7f\x7f"},
        {"no end of the header", header.left(header.indexOf("ENDHDR"))},
        {"a header cut in a line", header.left(10)},
        // Sides whose product overflows: the size check must not wrap round to the pixels given.
        {"sides too large", QByteArray(header)
                                    .replace("WIDTH 12", "WIDTH 2147483647")
                                    .replace("HEIGHT 10", "HEIGHT 2147483647") +
                                pixels},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        write(QStringLiteral("bad.pam"), c.bytes);
        EXPECT_TRUE(picture(path(QStringLiteral("bad.pam"))).isNull());
    }
    EXPECT_TRUE(picture(path(QStringLiteral("missing.pam"))).isNull());
    write(QStringLiteral("good.pam"), header + pixels);
    EXPECT_FALSE(picture(path(QStringLiteral("good.pam"))).isNull());
}

} // namespace
