/*
 * Sets up the Qt application, starts the waybill program with its folder and dialogs, and runs the
 * event loop.
 */
#include "Program.h"

#include "application.h"
#include "conv.h"
#include "dialogs.h"

#include <QApplication>

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    ui::setUpApplication(app);
    ui::QtDialogs dialogs;
    waybill::Program program(core::appFolder(), dialogs);
    program.start();
    return app.exec();
}
