// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The waybill program: its three windows, its folder and its dialogs.

#include "shared/core/filepath.h"
#include "shared/ui/program.h"

#include <QString>

#include <memory>

namespace ui {
class Dialogs;
}

namespace waybill {

class MW;
class Create;
class LineEdit;
class about;

class Program : public ui::Program {
public:
    Program(core::FilePath folder, ui::Dialogs &dialogs);
    // Defined in program.cpp, where the window classes are complete: unique_ptr cannot delete
    // types that are only declared, as they are here.
    ~Program() override;

    // Usable once the constructor has made the window: MW's constructor is given *this while
    // create_, about_ and lineEdit_ are still null.
    MW &mw() { return *mw_; }
    Create &create() { return *create_; }
    LineEdit &lineEdit() { return *lineEdit_; }
    waybill::about &aboutWindow() { return *about_; }

private:
    ui::Form &mainWindow() override;
    void openHandedOver(const core::FilePath &file) override;
    // Members are destroyed in reverse order, so mw_ goes after the other windows.
    std::unique_ptr<MW> mw_;
    std::unique_ptr<Create> create_;
    std::unique_ptr<waybill::about> about_;
    std::unique_ptr<LineEdit> lineEdit_;
};

} // namespace waybill
