// SPDX-License-Identifier: GPL-3.0-or-later
#include "waybill/program.h"

#include "shared/core/command_line.h"
#include "shared/core/conv.h"
#include "shared/ui/application.h"

// Hands ui::runProgram the help texts and a factory instead of a finished Program, because the
// Program needs the dialogs that runProgram passes to the factory. What runProgram returns becomes
// the exit code of the process.
int main(int argc, char **argv) {
    const core::Usage usage{
        QStringLiteral("Vorbel"), QStringLiteral("Составление и просмотр товарных накладных."),
        QStringLiteral("накладная, которую показать при запуске, как её открывает «Открыть накладную»;"),
        QStringLiteral("Файл, который нельзя открыть (его нет, это папка...), называется\n"
                       "в сообщении, и программа начинает, как без него.")};
    return ui::runProgram(argc, argv, usage, [](ui::Dialogs &dialogs) {
        return std::make_unique<waybill::Program>(core::appFolder(), dialogs);
    });
}
