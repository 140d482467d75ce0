// What a desktop lists of Vorbel's windows.
#include "waybill/Create.h"
#include "waybill/MW.h"
#include "waybill/about.h"
#include "waybill/tests/fixture.h"

#include <QWindow>

namespace waybill {
namespace {

using WindowKinds = testing::VorbelTest;

// The main window is a normal window, listed in the task bar; the editor and
// the about window are dialogs kept above it, not utility windows of a hidden
// owner.
TEST_F(WindowKinds, TheMainWindowStandsAloneAndTheOthersStayAboveIt) {
    program->start();
    QWindow *main = program->mw().window().windowHandle();
    ASSERT_NE(main, nullptr);
    const struct {
        const char *name;
        ui::Form &form;
        bool dialog;
    } windows[] = {{"MW", program->mw(), false},
                   {"Create", program->create(), true},
                   {"about", program->aboutWindow(), true}};
    for (const auto &w : windows) {
        QWidget &window = w.form.window();
        window.winId();
        EXPECT_EQ(window.windowType(), w.dialog ? Qt::Dialog : Qt::Window) << w.name;
        EXPECT_EQ(window.windowHandle()->transientParent(), w.dialog ? main : nullptr) << w.name;
    }
}

} // namespace
} // namespace waybill
