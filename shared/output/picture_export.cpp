// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/output/picture_export.h"

#include "shared/core/recordfile.h"
#include "shared/output/output_module.h"
#include "shared/ui/context_menu.h"
#include "shared/ui/controls/picture_box.h"
#include "shared/ui/dialogs.h"

#include <QBuffer>
#include <QClipboard>
#include <QFileInfo>
#include <QFontInfo>
#include <QGuiApplication>
#include <QMimeData>
#include <QPainter>
#include <QPointer>

namespace ui {

namespace {

// Turns the display list of a picture box into PNG or SVG bytes, for the clipboard or a file. Both
// forms fill the background and call render() with the box's font and size, PNG on a QImage and
// SVG on the painter that the output module hands to a callback. savePicture() takes the image and
// a Snapshot before its dialog opens, and learns only afterwards which of them it needs.
// addPictureCommands() puts copying and saving into a context menu.
const QStringList FileTypes = {QStringLiteral("Рисунок PNG (*.png)"), QStringLiteral("Рисунок SVG (*.svg)")};
// The position of the SVG entry in FileTypes, which is compared with the filter the dialog
// returns: the two change together.
constexpr int Svg = 1;

QByteArray png(const QImage &image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// The type a name asks for by its suffix, else the one chosen in the dialog.
int fileType(const Dialogs::SaveChoice &choice) {
    // The typed suffix wins over the filter: "plan.SVG" becomes SVG even under the PNG filter,
    // while "plan" or "plan.txt" follows the filter.
    const QString suffix = QFileInfo(choice.path.shown()).suffix().toLower();
    if (suffix == QLatin1String("svg")) return Svg;
    if (suffix == QLatin1String("png")) return 0;
    return choice.filter;
}

} // namespace

QImage pictureImage(const PictureBox &box) {
    const qreal ratio = box.devicePixelRatioF();
    // The pixels are multiplied, but painting stays in the box's own units thanks to the ratio set
    // next: a box of 400 by 300 at ratio 2 gives 800 by 600 pixels, still painted from 0 to 400.
    QImage image(box.size() * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    // Texts take the box's font at the screen's resolution, as on the screen.
    image.setDotsPerMeterX(qRound(box.logicalDpiX() / 0.0254));
    image.setDotsPerMeterY(qRound(box.logicalDpiY() / 0.0254));
    QPainter painter(&image);
    painter.fillRect(QRect(QPoint(0, 0), box.size()), box.palette().color(QPalette::Window));
    render(box.list(), painter, box.font(), box.size());
    return image;
}

namespace {

// What the box shows at a moment, to be drawn after it may have changed.
struct Snapshot {
    core::DisplayList list;
    QSize size;
    int dpi;
    QFont font;
    QColor back;
    QString description;
};

Snapshot snapshot(const PictureBox &box) {
    // The family that stands in for the box's font here: a program showing
    // the drawing elsewhere knows it by that name.
    QFont font = box.font();
    font.setFamily(QFontInfo(font).family());
    return {box.list(),
            box.size(),
            box.logicalDpiX(),
            font,
            box.palette().color(QPalette::Window),
            box.accessibleDescription()};
}

core::Result<QByteArray> svgOf(const Snapshot &shot, const QString &title) {
    const auto module = outputModule();
    if (!module.ok()) return module.error();
    // The callback holds shot by reference, so it has to run before svgOf() returns.
    return (*module)->svg({shot.size, shot.dpi, title, shot.description}, [&shot](QPainter &painter) {
        painter.setFont(shot.font);
        painter.fillRect(QRect(QPoint(0, 0), shot.size), shot.back);
        render(shot.list, painter, shot.font, shot.size);
    });
}

} // namespace

core::Result<QByteArray> pictureSvg(const PictureBox &box, const QString &title) {
    return svgOf(snapshot(box), title);
}

void copyPicture(const PictureBox &box) {
    const QImage image = pictureImage(box);
    auto *data = new QMimeData;
    data->setData(QStringLiteral("image/png"), png(image));
    data->setImageData(image);
    // The clipboard takes ownership of data, hence no delete here.
    QGuiApplication::clipboard()->setMimeData(data);
}

bool savePicture(const PictureBox &box, const QString &title, Dialogs &dialogs) {
    // The picture of the moment the command was given, whatever the dialog's wait.
    const QImage image = pictureImage(box);
    const Snapshot shot = snapshot(box);
    const auto choice = dialogs.saveFileAs(title + QStringLiteral(".png"), FileTypes);
    if (!choice) return false;
    if (!choice->path.intact()) {
        dialogs.messageBox(notHandedOver(choice->path));
        return false;
    }
    QByteArray bytes;
    if (fileType(*choice) == Svg) {
        const auto svg = svgOf(shot, title);
        if (!svg.ok()) {
            dialogs.messageBox(svg.error().message);
            return false;
        }
        bytes = *svg;
    } else {
        bytes = png(image);
    }
    const auto written = core::writeWholeFile(choice->path, bytes);
    if (!written.ok()) dialogs.messageBox(written.error().message);
    return written.ok();
}

void addPictureCommands(QWidget &owner, PictureBox &box, const QString &title, Dialogs &dialogs) {
    // Becomes null when the box is destroyed, and drawn is false from then on. Both actions use
    // the pointer unchecked and rely on drawn having been asked first; dialogs is held by
    // reference and has to outlive the menu.
    QPointer<PictureBox> shown(&box);
    const auto drawn = [shown] { return shown && !shown->list().items.empty(); };
    addContextMenu(owner, {&box},
                   {{QStringLiteral("Копировать изображение"), QKeySequence::Copy, drawn,
                     [shown] { copyPicture(*shown); }},
                    {QStringLiteral("Сохранить изображение…"), QKeySequence(), drawn,
                     [shown, title, &dialogs] { savePicture(*shown, title, dialogs); }}});
}

} // namespace ui
