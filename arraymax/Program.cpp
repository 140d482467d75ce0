/*
 * Builds the one window last, because its constructor already asks the program for its forms.
 */
#include "Program.h"

#include "MW.h"

namespace arraymax {

Program::Program(QString folder, ui::Dialogs &dialogs)
    : folder_(std::move(folder)), dialogs_(dialogs), mw_(std::make_unique<MW>(*this)) {}

Program::~Program() = default;

void Program::start() {
    mw_->show();
}

} // namespace arraymax
