// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The picture of a picture box as it leaves the program: an image of the
// box's size for the clipboard or a PNG file, and an SVG drawing whose lines
// and texts stay sharp at any size. Both are drawn from the box's display
// list, as the box itself is.

#include "shared/core/result.h"

#include <QByteArray>
#include <QImage>
#include <QString>

class QWidget;

namespace ui {

class Dialogs;
class PictureBox;

// At the box's size in the screen's pixels, as it is drawn there.
QImage pictureImage(const PictureBox &box);
// An error when the library that writes SVG cannot be loaded.
core::Result<QByteArray> pictureSvg(const PictureBox &box, const QString &title);

// PNG on the clipboard, also as an image for programs that take one.
void copyPicture(const PictureBox &box);

// Asks for a name (PNG or SVG) and writes the picture there; a failure is
// told in a message box. False when nothing was written.
bool savePicture(const PictureBox &box, const QString &title, Dialogs &dialogs);

// The picture box's context menu: "Копировать изображение" (also Ctrl+C in
// the whole window) and "Сохранить изображение…"; both disabled while the
// box shows nothing.
void addPictureCommands(QWidget &owner, PictureBox &box, const QString &title, Dialogs &dialogs);

} // namespace ui
