#pragma once
// The array-maximum program: its one window and what the window needs from
// outside it.

#include "shared/core/filepath.h"
#include "shared/ui/form.h"

#include <QString>

#include <memory>

namespace ui {
class Dialogs;
}

namespace arraymax {

class MW;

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

    void start(); // shows the main window

private:
    core::FilePath folder_;
    ui::Dialogs &dialogs_;
    ui::FormSet forms_;
    std::unique_ptr<MW> mw_;
};

} // namespace arraymax
