// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The array-maximum program: its one window and what the window needs from
// outside it.

#include "shared/core/filepath.h"
#include "shared/ui/program.h"

#include <QString>

#include <memory>

namespace ui {
class Dialogs;
}

namespace arraymax {

class MW;

class Program : public ui::Program {
public:
    Program(core::FilePath folder, ui::Dialogs &dialogs);
    ~Program() override;

    MW &mw() { return *mw_; }

private:
    ui::Form &mainWindow() override;
    std::unique_ptr<MW> mw_;
};

} // namespace arraymax
