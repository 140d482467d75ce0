// SPDX-License-Identifier: GPL-3.0-or-later
// Runs every test with one QApplication on the offscreen platform, set up as
// the programs set themselves up.
#include "shared/tests/quiet_offscreen.h"
#include "shared/tests/testkit.h"
#include "shared/ui/application.h"
#include "shared/ui/desktop_font.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char **argv) {
    testkit::useQuietOffscreenPlatform();
    ::testing::InitGoogleTest(&argc, argv);
    const auto app = ui::makeApplication(argc, argv);
    ui::setUpApplication(*app);
    // Tests answer their boxes at once; one left open is a fault, not a wait.
    const testkit::ForgottenBoxes guard(std::chrono::seconds(10));
    return RUN_ALL_TESTS();
}
