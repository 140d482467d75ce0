// SPDX-License-Identifier: GPL-3.0-or-later
#include "gdp/core/database_folder.h"
#include "gdp/program.h"
#include "shared/core/conv.h"
#include "shared/ui/application.h"
#include "shared/ui/dialogs.h"

// Finds the database folder from the application's folder and two environment variables and hands
// the runner a program built on it. When no folder is found, the message box tells why and a null
// program is returned.
int main(int argc, char **argv) {
    return ui::runProgram(argc, argv, QStringLiteral("Dunvar"), [](ui::Dialogs &dialogs) {
        const auto folder =
            gdp::databaseFolder(core::appFolder(), {core::FilePath::fromNative(qgetenv("XDG_DATA_HOME")),
                                                    core::FilePath::fromNative(qgetenv("HOME"))});
        if (!folder.ok()) {
            dialogs.messageBox(folder.error().message);
            return std::unique_ptr<gdp::Program>();
        }
        return std::make_unique<gdp::Program>(folder.value(), dialogs);
    });
}
