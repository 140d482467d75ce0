// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A file dragged from a file manager and dropped on a window: one local file
// is taken, by its name as the file system has it; several files, a folder's
// contents or anything but a local file are not, and the drag says so before
// the drop. What the window does with the file is the window's: it opens it
// as its Open command does.

#include "shared/core/filepath.h"

#include <QList>
#include <QUrl>

#include <functional>
#include <optional>

class QMimeData;
class QWidget;

namespace ui {

// The one local file that a drag carries; nothing for anything else.
std::optional<core::FilePath> droppedFile(const QMimeData *data);

// The window takes a file dropped anywhere on it outside the controls that
// take drops of their own (text boxes): `open` runs on it once the drop is over.
void takeDroppedFiles(QWidget &window, std::function<void(const core::FilePath &)> open);

} // namespace ui
