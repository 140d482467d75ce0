// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/ui/colour.h"

#include <QApplication>
#include <QPalette>

#include <gtest/gtest.h>

using namespace ui;

// Checks how colour() reads a number: the lowest byte is red and the third blue, so 0x00FF0000 is
// blue, while system indices follow the application's palette.
TEST(Colours, ValuesAreBgrAndSystemIndicesMapToThePalette) {
    EXPECT_EQ(colour(0x000000FF), QColor(255, 0, 0));
    EXPECT_EQ(colour(0x00C0C0C0), QColor(192, 192, 192));
    EXPECT_EQ(colour(0x00FF0000), QColor(0, 0, 255));
    EXPECT_EQ(colour(ButtonFace), QApplication::palette().color(QPalette::Button));
    EXPECT_EQ(colour(Highlight), QApplication::palette().color(QPalette::Highlight));
}
