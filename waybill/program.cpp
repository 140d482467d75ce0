// SPDX-License-Identifier: GPL-3.0-or-later
#include "waybill/program.h"

#include "waybill/Create.h"
#include "waybill/LineEdit.h"
#include "waybill/MW.h"
#include "waybill/about.h"

// The pictures live in a static library, whose resource table the linker
// would drop unless something refers to it.
static void loadPictures() {
    Q_INIT_RESOURCE(waybill);
}

namespace waybill {

Program::Program(core::FilePath folder, ui::Dialogs &dialogs) : ui::Program(std::move(folder), dialogs) {
    loadPictures();
    mw_ = std::make_unique<MW>(*this);
    create_ = std::make_unique<Create>(*this);
    about_ = std::make_unique<waybill::about>(*this);
    lineEdit_ = std::make_unique<LineEdit>(*this);
}

Program::~Program() = default;

ui::Form &Program::mainWindow() {
    return *mw_;
}

void Program::openHandedOver(const core::FilePath &file) {
    mw_->openFile(file);
}

} // namespace waybill
