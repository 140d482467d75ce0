#pragma once
// The waybill program: its three windows, its folder and its dialogs.

#include "shared/core/filepath.h"
#include "shared/ui/form.h"

#include <QString>

#include <memory>

namespace ui {
class Dialogs;
}

namespace waybill {

class MW;
class Create;
class about;

class Program {
public:
    Program(core::FilePath folder, ui::Dialogs &dialogs);
    ~Program();
    Program(const Program &) = delete;
    Program &operator=(const Program &) = delete;

    ui::FormSet &forms() { return forms_; }
    const core::FilePath &folder() const { return folder_; }
    ui::Dialogs &dialogs() { return dialogs_; }

    MW &mw() { return *mw_; }
    Create &create() { return *create_; }
    waybill::about &aboutWindow() { return *about_; }

    // Shows the main window.
    void start();

private:
    core::FilePath folder_;
    ui::Dialogs &dialogs_;
    ui::FormSet forms_; // outlives the windows
    std::unique_ptr<MW> mw_;
    std::unique_ptr<Create> create_;
    std::unique_ptr<waybill::about> about_;
};

} // namespace waybill
