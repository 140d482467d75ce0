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

    // Shows the main window, which may show another window in its place. A
    // file handed over (on the command line) opens as the Open command opens
    // it: a program whose main window reads it at its load finds it in
    // handedOver(); the others open it in openHandedOver(), once the main
    // window is shown.
    void start(const core::FilePath &file = {}) {
        handedOver_ = file;
        mainWindow().show();
        handedOver_.clear();
        if (!file.isEmpty()) openHandedOver(file);
    }
    const core::FilePath &handedOver() const { return handedOver_; }

protected:
    virtual Form &mainWindow() = 0;
    virtual void openHandedOver(const core::FilePath &) {}

private:
    FormSet forms_; // outlives the windows, which the program that derives from this owns
    Dialogs &dialogs_;
    core::FilePath folder_;
    core::FilePath handedOver_;
};

} // namespace ui
