// SPDX-License-Identifier: GPL-3.0-or-later
// The window on the desktop the run was started under: CTest runs these under
// Fusion, Adwaita, Adwaita-Dark and qt6ct with desktop fonts of 9 and 12
// points. Every text is whole in its control, drawn in the designed face and
// readable on what lies under it, and the window is grown as much as the
// desktop's font is larger than the designed one.
#include "arraymax/tests/fixture.h"

#include <QAbstractButton>
#include <QFontDatabase>
#include <QLineEdit>

#include <functional>

namespace arraymax::testing {
namespace {

class PellixLook : public PellixProgram {
protected:
    void click(const char *name) { get<QAbstractButton>(name)->click(); }
};

TEST_F(PellixLook, TheWindowGrowsAsMuchAsTheDesktopFontIsLarger) {
    if (testkit::desktopPoints() > 0) {
        ASSERT_EQ(QFontDatabase::systemFont(QFontDatabase::GeneralFont).pointSizeF(),
                  testkit::desktopPoints())
            << "the run's desktop font is not in effect";
    }
    EXPECT_NEAR(window().devicePixelRatioF(), testkit::expectedGrowth(), 1e-4);
}

// Each state in which the labels of the entry boxes take another colour: at
// start, in one-by-one entry, and after a list has been taken.
TEST_F(PellixLook, EveryTextIsWholeInTheDesignedFaceAndReads) {
    const struct {
        const char *state;
        std::function<void()> reach;
    } states[] = {
        {"at start", [] {}},
        {"one by one", [&] { click("sel_One"); }},
        {"a list taken",
         [&] {
             click("sel_All");
             get<QLineEdit>("txt_All")->setText(QStringLiteral("12 7 -3 45 7 45 0"));
             click("btn_End");
         }},
    };
    for (const auto &s : states) {
        s.reach();
        testkit::settle();
        EXPECT_EQ(testkit::lookFaults(window()), "") << s.state;
    }
}

} // namespace
} // namespace arraymax::testing
