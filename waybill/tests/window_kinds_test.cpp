// SPDX-License-Identifier: GPL-3.0-or-later
// What a desktop lists of Vorbel's windows.
#include "waybill/Create.h"
#include "waybill/LineEdit.h"
#include "waybill/MW.h"
#include "waybill/about.h"
#include "waybill/tests/fixture.h"

namespace waybill {
namespace {

using WindowKinds = testing::VorbelTest;

// The main window is a normal window, listed in the task bar; the editor, the
// line dialog and the about window are dialogs kept above it, not utility
// windows of a hidden owner.
TEST_F(WindowKinds, TheMainWindowStandsAloneAndTheOthersStayAboveIt) {
    program->start();
    testkit::expectWindowKinds(program->mw(), {{"MW", program->mw(), false},
                                               {"Create", program->create(), true},
                                               {"LineEdit", program->lineEdit(), true},
                                               {"about", program->aboutWindow(), true}});
}

} // namespace
} // namespace waybill
