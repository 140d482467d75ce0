// SPDX-License-Identifier: GPL-3.0-or-later
// Pellix: a keystroke in the element box, which recolours the input indicator.
#include "arraymax/MW.h"
#include "arraymax/program.h"
#include "bench/keystrokes.h"

#include "shared/ui/dialogs.h"

#include <QTemporaryDir>

namespace {

// Starts the program on an empty temporary folder, finds txt_One in its window and hands it to the
// shared keystroke loop with two keys that cancel out.
void pellix_keystroke(benchmark::State &state) {
    QTemporaryDir dir;
    ui::ScriptedDialogs dialogs;
    arraymax::Program program(dir.path(), dialogs);
    program.forms().onLastUnload = [] {};
    program.start();
    auto *txt_One = bench::control<QLineEdit>(program.mw().window(), "txt_One");
    if (!txt_One) return state.SkipWithError("the window has no txt_One");
    txt_One->setText(QStringLiteral("1"));
    // 7 turns "1" into "17" and Backspace restores "1", so the text does not grow with the
    // iterations.
    bench::keystrokes(state, txt_One, {Qt::Key_7, Qt::Key_Backspace});
}
BENCHMARK(pellix_keystroke)->ArgName("paint")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace
