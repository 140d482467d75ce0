// SPDX-License-Identifier: GPL-3.0-or-later
#include "arraymax/program.h"
#include "shared/core/conv.h"
#include "shared/ui/application.h"

int main(int argc, char **argv) {
    // A factory: runProgram supplies the dialogs through which the new program's window shows its
    // messages.
    return ui::runProgram(argc, argv, QStringLiteral("Pellix"), [](ui::Dialogs &dialogs) {
        return std::make_unique<arraymax::Program>(core::appFolder(), dialogs);
    });
}
