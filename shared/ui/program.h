// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What each program of the package is made of: its windows, the folder its
// files live in and the dialogs it asks through. main() builds the program
// with the executable's folder and the real dialogs, a test with a temporary
// folder and scripted ones. start() shows the main window; the program ends
// when its last window unloads.

#include "shared/core/filepath.h"
#include "shared/ui/form.h"

namespace ui {

class Dialogs;

class Program {
public:
    Program(core::FilePath folder, Dialogs &dialogs) : dialogs_(dialogs), folder_(std::move(folder)) {}
    virtual ~Program() = default;
    Program(const Program &) = delete;
    Program &operator=(const Program &) = delete;

    FormSet &forms() { return forms_; }
    Dialogs &dialogs() { return dialogs_; }
    const core::FilePath &folder() const { return folder_; }

    // Shows the main window, which may show another window in its place.
    void start() { mainWindow().show(); }

protected:
    virtual Form &mainWindow() = 0;

private:
    FormSet forms_; // outlives the windows, which the program that derives from this owns
    Dialogs &dialogs_;
    core::FilePath folder_;
};

} // namespace ui
