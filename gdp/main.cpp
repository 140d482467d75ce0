// SPDX-License-Identifier: GPL-3.0-or-later
#include "gdp/core/database_folder.h"
#include "gdp/program.h"
#include "shared/core/command_line.h"
#include "shared/core/conv.h"
#include "shared/ui/application.h"
#include "shared/ui/dialogs.h"

// Gives ui::runProgram the command line, the usage text and a factory, and returns its result as
// the exit code. The factory finds the database folder and builds the program on it; without a
// folder it shows the error and returns null.
int main(int argc, char **argv) {
    const core::Usage usage{
        QStringLiteral("Dunvar"),
        QStringLiteral("Структура ВВП по расходам за годы: таблица до 20 лет в файле базы и её графики."),
        QStringLiteral("база (файл *.txt), которую открыть при запуске, как её открывает «Открыть»;"),
        QStringLiteral("«Сохранить» пишет её в папку баз программы под тем же именем.\n"
                       "Файл, который нельзя открыть, называется в сообщении, и программа\n"
                       "начинает, как без него.")};
    return ui::runProgram(argc, argv, usage, [](ui::Dialogs &dialogs) {
        // An unset variable comes as an empty byte array.
        const auto folder =
            gdp::databaseFolder(core::appFolder(), {core::FilePath::fromNative(qgetenv("XDG_DATA_HOME")),
                                                    core::FilePath::fromNative(qgetenv("HOME"))});
        if (!folder.ok()) {
            dialogs.messageBox(folder.error().message);
            // Typed, since both returns must deduce the same type; a bare nullptr would not
            // compile.
            return std::unique_ptr<gdp::Program>();
        }
        return std::make_unique<gdp::Program>(folder.value(), dialogs);
    });
}
