// What a desktop lists of Dunvar's windows.
#include "gdp/tests/gdp_fixture.h"

#include <QWindow>

namespace gdp::testing {
namespace {

using WindowKinds = GdpProgram;

// The main window, and the new-database dialog (shown only while the main
// window is hidden), are normal windows of their own, listed in the task bar;
// the input and graph windows are dialogs kept above the main window, not
// utility windows of a hidden owner.
TEST_F(WindowKinds, MainWindowsStandAloneAndTheOthersStayAboveTheMainWindow) {
    testkit::writeFile(path(QStringLiteral("base.txt")), records(2000, 3));
    start();
    QWindow *main = mw().window().windowHandle();
    ASSERT_NE(main, nullptr);
    const struct {
        const char *name;
        ui::Form &form;
        bool dialog;
    } windows[] = {{"MW", mw(), false},
                   {"Wdiag", program->wdiag(), false},
                   {"Inp", program->inp(), true},
                   {"graf", program->graph(), true}};
    for (const auto &w : windows) {
        QWidget &window = w.form.window();
        window.winId();
        EXPECT_EQ(window.windowType(), w.dialog ? Qt::Dialog : Qt::Window) << w.name;
        EXPECT_EQ(window.windowHandle()->transientParent(), w.dialog ? main : nullptr) << w.name;
    }
}

} // namespace
} // namespace gdp::testing
