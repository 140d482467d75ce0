// SPDX-License-Identifier: GPL-3.0-or-later
#include "arraymax/program.h"

#include "arraymax/MW.h"

// The pictures live in a static library, whose resource table the linker
// would drop unless something refers to it.
static void loadPictures() {
    Q_INIT_RESOURCE(pellix);
}

namespace arraymax {

Program::Program(core::FilePath folder, ui::Dialogs &dialogs)
    : ui::Program(std::move(folder), dialogs), mw_(std::make_unique<MW>(*this)) {
    loadPictures();
}

Program::~Program() = default;

ui::Form &Program::mainWindow() {
    return *mw_;
}

} // namespace arraymax
