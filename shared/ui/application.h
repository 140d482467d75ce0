// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What every program sets up before its first window: Qt's own Russian texts,
// the fonts the windows are designed with, and the end of the program left to
// its windows (FormSet) rather than to Qt's last-window rule, and a file-size
// limit turned from a killing signal into an error of the write.

#include <QString>

#include <functional>
#include <memory>

class QApplication;
class QStyle;

namespace core {
struct Usage;
}

namespace ui {

class Dialogs;
class Program;

// The desktop ID of a program (Dunvar, Vorbel, Pellix): the name of its
// desktop entry, metainfo and icons, and the class of its windows, so that a
// desktop ties a running window to its menu entry. desktop/CMakeLists.txt
// installs under the same names.
QString desktopId(const QString &program);

// The programs' style over a desktop style, named as QStyleFactory names it
// ("Fusion", "Adwaita"); empty: the desktop's own. setUpApplication sets it.
QStyle *programStyle(const QString &desktopStyle = {});

// A program names itself; tests and drivers, which are no installed program, do not.
void setUpApplication(QApplication &app, const QString &program = {});

// The whole of a program's main(): the command line read (--help and
// --version answered, and what the program does not take refused, before any
// display is opened); then the application set up under the program's
// desktop ID, the real dialogs, and the program that `make` builds on them,
// started with the file the command line hands over. `make` gives nothing
// when the program cannot start (it has told the user why): main() then
// returns 1.
using MakeProgram = std::function<std::unique_ptr<Program>(Dialogs &dialogs)>;
int runProgram(int argc, char **argv, const core::Usage &usage, const MakeProgram &make);

} // namespace ui
