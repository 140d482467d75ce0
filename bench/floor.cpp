// SPDX-License-Identifier: GPL-3.0-or-later
// The least a window of the package can cost: the application set up as the
// programs set it up (translations, fonts), one fixed-size window with a label.
#include "shared/ui/application.h"
#include "shared/ui/desktop_font.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char **argv) {
    const auto app = ui::makeApplication(argc, argv);
    ui::setUpApplication(*app);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Тримель"));
    window.setFixedSize(644, 356);
    QLabel label(QStringLiteral("Тримель: самое простое окно"), &window);
    label.move(24, 24);
    window.show();
    return app->exec();
}
