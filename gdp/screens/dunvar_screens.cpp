// SPDX-License-Identifier: GPL-3.0-or-later
// Opens the GDP program's windows on a small database and saves a picture of
// each into the folder given as the first argument (Dunvar-<window>.png): the
// new-database dialog of a first start, the main window on three years, the
// input window with a row typed, and the graph with its legend on; the
// question and the refusal of a paste and the correction of a row, and the
// columns' menu offering to take that correction back; and the
// graph of twenty real years, 2005 to 2024, its scale fitted from its menu,
// and their structure with its menu. Given a second folder, it prints there
// the report of those twenty years, their graph alone and their structure,
// as the pages look (Dunvar-report.png, Dunvar-graph.png,
// Dunvar-structure.png). Exits 1 when a picture could not be made or a
// message box came up on the way.

#include "gdp/program.h"
#include "gdp/table_edit.h"
#include "shared/ui/application.h"
#include "shared/ui/controls/columns.h"
#include "shared/ui/desktop_font.h"
#include "shared/ui/dialogs.h"

#include "gdp/tests/us_table.h"
#include "shared/tests/screens.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextStream>

#include <cstdlib>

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
        // One row with a population into an empty table: nothing to refuse, and
        // a picture of a fixture the table did refuse would show a fault.
        if (!gdp::massign(base, ic, r.popul, r.gos, r.invest, r.pr, r.pe, r.year).ok()) std::abort();
        bytes += gdp::encode(base[1]);
    }
    return bytes;
}

} // namespace

namespace {

// The command of that name among the window's, run as its menu item runs it.
bool trigger(QWidget &window, const QString &name) {
    for (QAction *action : window.findChildren<QAction *>())
        if (action->text() == name) {
            action->trigger();
            screens::settle();
            return true;
        }
    QTextStream(stderr) << "no command " << name << '\n';
    return false;
}

// Twenty U.S. years: the graph window, its scale fitted, and the structure
// window with its menu on the third year; with `prints`, the report, the
// graph alone and the structure printed there.
bool twentyYears(screens::SnapDialogs &dialogs, const QString &out, const QString &prints) {
    QTemporaryDir folder;
    QFile file(folder.filePath(QStringLiteral("США.txt")));
    const QByteArray bytes = gdp::testing::usDatabase();
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) return false;
    file.close();
    gdp::Program program(folder.path(), dialogs);
    screens::start(program);
    program.mw().controls().m_graf->trigger();
    gdp::graf &graph = program.graph();
    if (!graph.isLoaded()) return false;
    bool ok = trigger(graph.window(), QStringLiteral("Подобрать масштаб"));
    ok = screens::save(graph.window(), out, QStringLiteral("Dunvar-graf-2005-2024")) && ok;
    gdp::GdpStructure &structure = program.structure();
    structure.open();
    ok = screens::save(structure.window(), out, QStringLiteral("Dunvar-structure")) && ok;
    QTableWidget *shares = structure.controls().tbl_shares;
    shares->setCurrentCell(2, 0);
    const QPoint third =
        shares->viewport()->mapTo(shares, shares->visualItemRect(shares->item(2, 1)).center());
    ok = screens::saveMenu(*shares, third, out, QStringLiteral("Dunvar-structure-menu")) && ok;
    if (prints.isEmpty()) return ok;
    const QString page = folder.filePath(QStringLiteral("structure.pdf"));
    dialogs.files.push_back(page);
    ok = trigger(structure.window(), QStringLiteral("Сохранить в PDF…")) && ok;
    ok = screens::savePdfPages(page, prints, QStringLiteral("Dunvar-structure")) && ok;
    const QString report = folder.filePath(QStringLiteral("report.pdf"));
    dialogs.files.push_back(report);
    ok = trigger(program.mw().window(), QStringLiteral("Сохранить в PDF…")) && ok;
    ok = screens::savePdfPages(report, prints, QStringLiteral("Dunvar-report")) && ok;
    const QString alone = folder.filePath(QStringLiteral("graph.pdf"));
    dialogs.printers.push_back(alone);
    ok = trigger(graph.window(), QStringLiteral("Печать…")) && ok;
    return screens::savePdfPages(alone, prints, QStringLiteral("Dunvar-graph")) && ok;
}

} // namespace

int main(int argc, char **argv) {
    const auto app = ui::makeApplication(argc, argv);
    ui::setUpApplication(*app);
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QDir().mkpath(out);
    const QString prints = screens::printFolder(argc, argv);
    screens::SnapDialogs dialogs;
    dialogs.folder = out;
    bool ok = true;

    {
        QTemporaryDir empty;
        gdp::Program first(empty.path(), dialogs);
        screens::start(first);
        ok = screens::save(first.wdiag().window(), out, QStringLiteral("Dunvar-Wdiag")) && ok;
    }

    QTemporaryDir folder;
    QFile file(folder.filePath(QStringLiteral("gdp.txt")));
    if (!file.open(QIODevice::WriteOnly) || file.write(database()) != 90) return 1;
    file.close();
    gdp::Program program(folder.path(), dialogs);
    screens::start(program);
    ok = screens::save(program.mw().window(), out, QStringLiteral("Dunvar-MW")) && ok;
    // Three years on the clipboard, for the menu and the paste's question.
    QGuiApplication::clipboard()->setText(QStringLiteral("ГОД\tПР\tВИР\tГ\tЧЭ\tНАС\n"
                                                         "1998\t2950\t900\t1100\t250\t147\n"
                                                         "1999\t3100\t950\t1150\t300\t146\n"
                                                         "2000\t3300\t1000\t1200\t350\t146\n"));
    // The columns' menu, opened on the second year's row.
    ui::Columns *columns = program.mw().controls().list_m;
    columns->focusOn(2);
    columns->setCurrentRow(2, 3);
    ok = screens::saveMenu(*columns, columns->itemRect(2, 3).center(), out,
                           QStringLiteral("Dunvar-MW-menu")) &&
         ok;

    // The paste's question, a paste with a line the table cannot take, and
    // the correction of the second year with a figure changed.
    dialogs.snaps = {QStringLiteral("Dunvar-paste-question")};
    gdp::pasteRows(program);
    QGuiApplication::clipboard()->setText(QStringLiteral("1998\t2950\t900\t1100\t250\t147\n"
                                                         "1999\t3100\t950\t1150\t300\t146\n"
                                                         "2000\t3300\t1000\t1200\t350\t146\n"
                                                         "1850\t100\t50\t60\t5\t40\n"));
    dialogs.snaps = {QStringLiteral("Dunvar-paste-refused")};
    gdp::pasteRows(program);
    ok = dialogs.ok && dialogs.snaps.isEmpty() && ok;
    gdp::RowEdit &edit = program.rowEdit();
    edit.open(2);
    edit.controls().txt_pure->setText(QStringLiteral("-120"));
    ok = screens::save(edit.window(), out, QStringLiteral("Dunvar-RowEdit")) && ok;
    edit.unload();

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

    // The columns' menu after a correction, naming the step that Ctrl+Z takes back.
    if (auto *close = graph.window().findChild<QPushButton *>(QStringLiteral("btn_OK"))) close->click();
    inp.controls().btn_OK->click();
    edit.open(2);
    edit.controls().txt_pure->setText(QStringLiteral("-120"));
    edit.controls().btn_ok->click();
    ok = screens::saveMenu(*columns, columns->itemRect(2, 3).center(), out,
                           QStringLiteral("Dunvar-MW-undo")) &&
         ok;
    ok = twentyYears(dialogs, out, prints) && ok;
    return ok && dialogs.shown.empty() ? 0 : 1;
}
