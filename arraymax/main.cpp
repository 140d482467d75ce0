// SPDX-License-Identifier: GPL-3.0-or-later
#include "arraymax/program.h"
#include "shared/core/command_line.h"
#include "shared/core/conv.h"
#include "shared/ui/application.h"

int main(int argc, char **argv) {
    const core::Usage usage{QStringLiteral("Pellix"),
                            QStringLiteral("Наибольший элемент массива целых чисел и все его места."),
                            {},
                            {}};
    // The program is built inside the callback, with the dialogs runProgram hands it, so Program
    // itself never chooses between real dialogs and the scripted ones of the screens tool.
    return ui::runProgram(argc, argv, usage, [](ui::Dialogs &dialogs) {
        return std::make_unique<arraymax::Program>(core::appFolder(), dialogs);
    });
}
