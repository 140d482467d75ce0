// SPDX-License-Identifier: GPL-3.0-or-later
// Dunvar: a keystroke in the input window, through the change handler and the
// GDP preview; one in the graph window's x scale, which redraws the graph; and
// "Сохранить в PDF…" of a 20-row table, from the menu item to the file written;
// Ctrl+V of a 100 MB clipboard, from the shortcut to the message it gives.
#include "bench/gdp_years.h"
#include "bench/keystrokes.h"
#include "gdp/program.h"

#include "shared/ui/controls/columns.h"
#include "shared/ui/controls/label.h"
#include "shared/ui/dialogs.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>

#include <sys/resource.h>

#include <fstream>
#include <memory>
#include <string>

namespace {

// The program started on a folder that holds a database of 20 years.
struct Dunvar {
    QTemporaryDir dir;
    ui::ScriptedDialogs dialogs;
    std::unique_ptr<gdp::Program> program;
    Dunvar() {
        const bench::TwentyYears years;
        (void)gdp::saveBase(dir.filePath(QStringLiteral("base.txt")), years.base, years.ic);
        program = std::make_unique<gdp::Program>(dir.path(), dialogs);
        program->forms().onLastUnload = [] {};
        program->start();
    }
};

void dunvar_inputKeystroke(benchmark::State &state) {
    Dunvar dunvar;
    dunvar.program->mw().controls().m_inp->trigger();
    gdp::Inp &inp = dunvar.program->inp();
    QLineEdit *txt_potr = inp.controls().txt_potr;
    QTest::keyClicks(txt_potr, QStringLiteral("12"));
    if (!inp.controls().lb_vvp->text().contains(QStringLiteral("12")))
        return state.SkipWithError("typing into txt_potr does not update lb_vvp");
    bench::keystrokes(state, txt_potr, {Qt::Key_Backspace, Qt::Key_2});
}
BENCHMARK(dunvar_inputKeystroke)->ArgName("paint")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void dunvar_graphKeystroke(benchmark::State &state) {
    Dunvar dunvar;
    dunvar.program->mw().controls().m_graf->trigger();
    auto *txt_xscale = bench::control<QLineEdit>(dunvar.program->graph().window(), "txt_xscale");
    if (!txt_xscale) return state.SkipWithError("the graph window has no txt_xscale");
    // "30" -> "3" -> "30": two scales, each a full redraw.
    bench::keystrokes(state, txt_xscale, {Qt::Key_Backspace, Qt::Key_0});
}
BENCHMARK(dunvar_graphKeystroke)->ArgName("paint")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void dunvar_tableToPdf(benchmark::State &state) {
    Dunvar dunvar;
    ui::Columns *columns = dunvar.program->mw().controls().list_m;
    QContextMenuEvent e(QContextMenuEvent::Mouse, QPoint(5, 5), columns->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(columns, &e);
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    QAction *item = nullptr;
    for (QAction *a : menu ? menu->actions() : QList<QAction *>())
        if (a->text() == QStringLiteral("Сохранить в PDF…")) item = a;
    if (!item) return state.SkipWithError("the columns' menu has no Сохранить в PDF…");
    menu->close();
    const QString file = dunvar.dir.filePath(QStringLiteral("report.pdf"));
    for (auto _ : state) {
        dunvar.dialogs.files.push_back(file);
        item->trigger();
    }
    if (!dunvar.dialogs.shown.empty() || QFileInfo(file).size() < 1000)
        state.SkipWithError("no PDF was written");
}
BENCHMARK(dunvar_tableToPdf)->Unit(benchmark::kMillisecond);

// The resident memory now and at its peak, in MiB.
double residentMiB() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024;
    return 0;
}
double peakMiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024;
}

// Ctrl+V of 100 MB: rows of figures (0), one line without a break (1),
// lines of one word (2), or the rows as text/csv (3). The clipboard's own
// copy is counted in the peak; the counters say how far the paste grew the
// program beyond it.
void dunvar_pasteHuge(benchmark::State &state) {
    QTemporaryDir dir;
    const bench::TwentyYears years;
    (void)gdp::saveBase(dir.filePath(QStringLiteral("base.txt")), years.base, 4); // three years
    ui::ScriptedDialogs dialogs;
    gdp::Program program(dir.path(), dialogs);
    program.forms().onLastUnload = [] {};
    program.start();
    QAction *paste = nullptr;
    for (QAction *a : program.mw().window().findChildren<QAction *>())
        if (a->text() == QStringLiteral("Вставить строки")) paste = a;
    if (!paste) return state.SkipWithError("the main window has no Вставить строки");

    constexpr qsizetype Size = 100 << 20;
    const QByteArray piece = state.range(0) == 1   ? QByteArray("1234567890")
                             : state.range(0) == 2 ? QByteArray("x\n")
                                                   : QByteArray("1995\t2950\t900\t1100\t-250\t147\n");
    QByteArray bytes;
    bytes.reserve(Size);
    while (bytes.size() + piece.size() <= Size)
        bytes += piece;
    auto *data = new QMimeData;
    if (state.range(0) == 3)
        data->setData(QStringLiteral("text/csv"), bytes.replace('\t', ','));
    else
        data->setText(QString::fromLatin1(bytes));
    bytes = QByteArray();
    QGuiApplication::clipboard()->setMimeData(data);

    const double before = residentMiB();
    for (auto _ : state) {
        dialogs.shown.clear();
        paste->trigger();
    }
    if (dialogs.shown.size() != 1) return state.SkipWithError("the paste said nothing, or asked");
    state.counters["rss_before_MiB"] = before;
    state.counters["peak_MiB"] = peakMiB();
    state.counters["rss_after_MiB"] = residentMiB();
    QGuiApplication::clipboard()->clear();
}
BENCHMARK(dunvar_pasteHuge)->ArgName("shape")->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

} // namespace
