// SPDX-License-Identifier: GPL-3.0-or-later
#include "gdp/core/database_folder.h"
#include "gdp/program.h"
#include "shared/core/conv.h"
#include "shared/ui/application.h"
#include "shared/ui/dialogs.h"

#include <QApplication>

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    ui::setUpApplication(app, QStringLiteral("Dunvar"));
    ui::QtDialogs dialogs;
    const auto folder =
        gdp::databaseFolder(core::appFolder(), {core::FilePath::fromNative(qgetenv("XDG_DATA_HOME")),
                                                core::FilePath::fromNative(qgetenv("HOME"))});
    if (!folder.ok()) {
        dialogs.messageBox(folder.error().message);
        return 1;
    }
    gdp::Program program(folder.value(), dialogs);
    program.start();
    return app.exec();
}
