// SPDX-License-Identifier: GPL-3.0-or-later
// What a desktop lists of Dunvar's windows.
#include "gdp/tests/gdp_fixture.h"

namespace gdp::testing {
namespace {

using WindowKinds = GdpProgram;

// The main window, and the new-database dialog (shown only while the main
// window is hidden), are normal windows of their own, listed in the task bar;
// the input, graph and correction windows are dialogs kept above the main window, not
// utility windows of a hidden owner.
TEST_F(WindowKinds, MainWindowsStandAloneAndTheOthersStayAboveTheMainWindow) {
    testkit::writeFile(path(QStringLiteral("base.txt")), records(2000, 3));
    start();
    testkit::expectWindowKinds(mw(), {{"MW", mw(), false},
                                      {"Wdiag", program->wdiag(), false},
                                      {"Inp", program->inp(), true},
                                      {"graf", program->graph(), true},
                                      {"RowEdit", program->rowEdit(), true}});
}

} // namespace
} // namespace gdp::testing
