// Opens the GDP program's windows on a small database and saves a picture of
// each into the folder given as the first argument (Dunvar-<window>.png): the
// new-database dialog of a first start, the main window on three years, the
// input window with a row typed, and the graph with its legend on. Exits 1
// when a picture could not be made or a message box came up on the way.

#include "gdp/Program.h"
#include "shared/ui/application.h"
#include "shared/ui/columns.h"
#include "shared/ui/dialogs.h"

#include "shared/tests/screens.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

namespace {

QByteArray database() {
    struct Row {
        int16_t year;
        int32_t pr, invest, gos, pe, popul;
    };
    // Figures of the size the graph's default scale is made for, one net export below zero.
    const Row rows[] = {{1995, 2100, 700, 900, 300, 148},
                        {1996, 2400, 750, 1000, -150, 148},
                        {1997, 2700, 850, 1050, 200, 147}};
    QByteArray bytes;
    for (const Row &r : rows) {
        gdp::Base base{};
        int16_t ic = 1;
        gdp::massign(base, ic, r.popul, r.gos, r.invest, r.pr, r.pe, r.year);
        bytes += gdp::encode(base[1]);
    }
    return bytes;
}

} // namespace

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    ui::setUpApplication(app);
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QDir().mkpath(out);
    ui::ScriptedDialogs dialogs;
    bool ok = true;

    {
        QTemporaryDir empty;
        gdp::Program first(empty.path(), dialogs);
        first.forms().onLastUnload = [] {};
        first.start();
        ok = screens::save(first.wdiag().window(), out, QStringLiteral("Dunvar-Wdiag")) && ok;
    }

    QTemporaryDir folder;
    QFile file(folder.filePath(QStringLiteral("gdp.txt")));
    if (!file.open(QIODevice::WriteOnly) || file.write(database()) != 90) return 1;
    file.close();
    gdp::Program program(folder.path(), dialogs);
    program.forms().onLastUnload = [] {};
    program.start();
    ok = screens::save(program.mw().window(), out, QStringLiteral("Dunvar-MW")) && ok;
    // The columns' menu, opened on the second year's row.
    ui::Columns *columns = program.mw().controls().list_m;
    ok = screens::saveMenu(*columns, columns->itemRect(2, 3).center(), out,
                           QStringLiteral("Dunvar-MW-menu")) &&
         ok;

    program.mw().controls().m_inp->trigger();
    gdp::Inp &inp = program.inp();
    inp.controls().txt_potr->setText(QStringLiteral("2950"));
    inp.controls().txt_invest->setText(QStringLiteral("900"));
    inp.controls().txt_gos->setText(QStringLiteral("1100"));
    inp.controls().txt_pure->setText(QStringLiteral("250"));
    inp.controls().txt_nas->setText(QStringLiteral("147"));
    ok = screens::save(inp.window(), out, QStringLiteral("Dunvar-Inp")) && ok;

    program.mw().controls().m_graf->trigger();
    gdp::graf &graph = program.graph();
    if (!graph.isLoaded()) return 1;
    if (auto *legend = graph.window().findChild<QPushButton *>(QStringLiteral("ch_legend"))) legend->click();
    ok = screens::save(graph.window(), out, QStringLiteral("Dunvar-graf")) && ok;
    if (auto *picture = graph.window().findChild<QWidget *>(QStringLiteral("img_main")))
        ok = screens::saveMenu(*picture, QPoint(picture->width() / 2, picture->height() / 3), out,
                               QStringLiteral("Dunvar-graf-menu")) &&
             ok;
    return ok && dialogs.shown.empty() ? 0 : 1;
}
