// SPDX-License-Identifier: GPL-3.0-or-later
#include "arraymax/program.h"
#include "shared/core/conv.h"
#include "shared/ui/application.h"
#include "shared/ui/dialogs.h"

#include <QApplication>

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    ui::setUpApplication(app, QStringLiteral("Pellix"));
    ui::QtDialogs dialogs;
    arraymax::Program program(core::appFolder(), dialogs);
    program.start();
    return app.exec();
}
