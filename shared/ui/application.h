// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What every program sets up before its first window: Qt's own Russian texts,
// the fonts the windows are designed with, and the end of the program left to
// its windows (FormSet) rather than to Qt's last-window rule, and a file-size
// limit turned from a killing signal into an error of the write.

#include <QString>

class QApplication;

namespace ui {

// The desktop ID of a program (Dunvar, Vorbel, Pellix): the name of its
// desktop entry, metainfo and icons, and the class of its windows, so that a
// desktop ties a running window to its menu entry. desktop/CMakeLists.txt
// installs under the same names.
QString desktopId(const QString &program);

// A program names itself; tests and drivers, which are no installed program, do not.
void setUpApplication(QApplication &app, const QString &program = {});

} // namespace ui
