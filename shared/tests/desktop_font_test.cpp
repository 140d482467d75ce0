// SPDX-License-Identifier: GPL-3.0-or-later
// How much a desktop's font grows the windows, and the designed face kept
// when a platform theme sets another one.
#include "shared/tests/testkit.h"
#include "shared/ui/desktop_font.h"
#include "shared/ui/fonts.h"

#include <QApplication>
#include <QFont>
#include <QFontInfo>

#include <gtest/gtest.h>

namespace {

struct Desktop : testkit::Case {
    QFont font;
    double scale;
};

QFont inPixels(const char *family, int pixels) {
    QFont font(QString::fromLatin1(family));
    font.setPixelSize(pixels);
    return font;
}

const Desktop Desktops[] = {
    {"qt6ct_default", QFont(QStringLiteral("DejaVu Sans"), 9), 9 / 8.25},
    {"raised_for_low_vision", QFont(QStringLiteral("DejaVu Sans"), 12), 12 / 8.25},
    {"the_designed_size", QFont(QStringLiteral("Liberation Sans"), 8), 1},
    {"smaller_than_designed", QFont(QStringLiteral("Noto Sans"), 7), 1},
    {"given_in_pixels", inPixels("Noto Sans", 16), 12 / 8.25},
    // Qt's own stand-in where no desktop names a font: nothing asks for growth.
    {"no_desktop_font", QFont(QStringLiteral("Sans Serif"), 9), 1},
    // The same family chosen at another size is a desktop's choice.
    {"the_stand_in_family_raised", QFont(QStringLiteral("Sans Serif"), 11), 11 / 8.25},
};

class DesktopScale : public ::testing::TestWithParam<Desktop> {};

TEST_P(DesktopScale, IsTheRatioOfALargerDesktopFontToTheDesignedOne) {
    EXPECT_DOUBLE_EQ(ui::desktopScale(GetParam().font), GetParam().scale);
}

INSTANTIATE_TEST_SUITE_P(Fonts, DesktopScale, ::testing::ValuesIn(Desktops), testkit::caseName);

// A platform theme (qt6ct) sets its font after start-up, and again when its
// settings change: each time the designed face comes back.
TEST(DesignedFace, ComesBackWhenTheDesktopSetsAnother) {
    const QString designed = QFontInfo(ui::sansSerif(ui::DesignedPoints)).family();
    ASSERT_EQ(QFontInfo(QApplication::font()).family(), designed);
    for (int points : {9, 12}) {
        QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), points));
        EXPECT_EQ(QFontInfo(QApplication::font()).family(), designed) << points;
        EXPECT_DOUBLE_EQ(QApplication::font().pointSizeF(), ui::DesignedPoints) << points;
    }
}

} // namespace
