#include "gdp/Program.h"
#include "gdp/core/DatabaseFolder.h"
#include "shared/core/conv.h"
#include "shared/ui/application.h"
#include "shared/ui/dialogs.h"

#include <QApplication>

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    ui::setUpApplication(app, QStringLiteral("Dunvar"));
    ui::QtDialogs dialogs;
    const core::Result<QString> folder = gdp::databaseFolder(
        core::appFolder(), {qEnvironmentVariable("XDG_DATA_HOME"), qEnvironmentVariable("HOME")});
    if (!folder.ok()) {
        dialogs.messageBox(folder.error().message);
        return 1;
    }
    gdp::Program program(folder.value(), dialogs);
    program.start();
    return app.exec();
}
