// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures of the window for the documentation: arraymax_screens <outdir>
// saves the window as it opens and after a short list has been taken.
#include "arraymax/MW.h"
#include "arraymax/program.h"
#include "shared/ui/application.h"
#include "shared/ui/desktop_font.h"
#include "shared/ui/dialogs.h"

#include "shared/tests/screens.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QTemporaryDir>

namespace {

bool save(QWidget &window, const QString &folder, const QString &name) {
    return screens::save(window, folder, QStringLiteral("Pellix-") + name);
}

// Gives null when no child has this name and type, and the calls below use the result unchecked,
// so the names must match the window's controls.
template <typename T> T *control(QWidget &window, const char *name) {
    return window.findChild<T *>(QString::fromLatin1(name));
}

} // namespace

int main(int argc, char **argv) {
    const auto app = ui::makeApplication(argc, argv);
    ui::setUpApplication(*app);
    const QString out = screens::outFolder(argc, argv, "usage: arraymax_screens <outdir>\n");
    if (out.isEmpty()) return 2;

    QTemporaryDir folder;
    ui::ScriptedDialogs dialogs;
    arraymax::Program program(folder.path(), dialogs);
    screens::start(program);
    QWidget &window = program.mw().window();
    bool ok = save(window, out, QStringLiteral("MW"));

    // This sets list entry; without it End would ignore the list and show an empty array.
    control<QAbstractButton>(window, "sel_All")->click();
    control<QLineEdit>(window, "txt_All")->setText(QStringLiteral("12 7 -3 45 7 45 0"));
    control<QAbstractButton>(window, "btn_End")->click();
    // save stands before the && so that the second picture is written even when the first failed.
    ok = save(window, out, QStringLiteral("MW-End")) && ok;

    program.mw().unload();
    // A message box here means the list was refused, so the second picture would not show the
    // array: that counts as failure too.
    return ok && dialogs.shown.empty() ? 0 : 1;
}
