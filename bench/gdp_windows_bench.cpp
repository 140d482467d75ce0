// Dunvar: a keystroke in the input window, through the change handler and the
// GDP preview; and one in the graph window's x scale, which redraws the graph.
#include "Program.h"
#include "gdp_years.h"
#include "keystrokes.h"

#include "dialogs.h"

#include <QAction>
#include <QLabel>
#include <QTemporaryDir>

#include <memory>

namespace {

// The program started on a folder that holds a database of 20 years.
struct Dunvar {
    QTemporaryDir dir;
    ui::ScriptedDialogs dialogs;
    std::unique_ptr<gdp::Program> program;
    Dunvar() {
        const bench::TwentyYears years;
        gdp::saveBase(dir.filePath(QStringLiteral("base.txt")), years.base, years.ic);
        program = std::make_unique<gdp::Program>(dir.path(), dialogs);
        program->forms().onLastUnload = [] {};
        program->start();
    }
    bool command(const char *name) {
        auto *action = bench::control<QAction>(program->mw().window(), name);
        if (action) action->trigger();
        return action;
    }
};

void dunvar_inputKeystroke(benchmark::State &state) {
    Dunvar dunvar;
    if (!dunvar.command("m_inp")) return state.SkipWithError("the main window has no m_inp");
    QWidget &inp = dunvar.program->inp().window();
    auto *txt_potr = bench::control<QLineEdit>(inp, "txt_potr");
    auto *lb_vvp = bench::control<QLabel>(inp, "lb_vvp");
    if (!txt_potr || !lb_vvp) return state.SkipWithError("the input window has no txt_potr or lb_vvp");
    QTest::keyClicks(txt_potr, QStringLiteral("12"));
    if (!lb_vvp->text().contains(QStringLiteral("12")))
        return state.SkipWithError("typing into txt_potr does not update lb_vvp");
    bench::keystrokes(state, txt_potr, {Qt::Key_Backspace, Qt::Key_2});
}
BENCHMARK(dunvar_inputKeystroke)->ArgName("paint")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void dunvar_graphKeystroke(benchmark::State &state) {
    Dunvar dunvar;
    if (!dunvar.command("m_graf")) return state.SkipWithError("the main window has no m_graf");
    auto *txt_xscale = bench::control<QLineEdit>(dunvar.program->graph().window(), "txt_xscale");
    if (!txt_xscale) return state.SkipWithError("the graph window has no txt_xscale");
    // "30" -> "3" -> "30": two scales, each a full redraw.
    bench::keystrokes(state, txt_xscale, {Qt::Key_Backspace, Qt::Key_0});
}
BENCHMARK(dunvar_graphKeystroke)->ArgName("paint")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace
