// SPDX-License-Identifier: GPL-3.0-or-later
// What the graph's setting boxes keep and the numbers they stand for.
#include "gdp/core/graph_settings.h"

#include <gtest/gtest.h>

namespace gdp {
namespace {

// Checks, from tables of texts, whether a graph box keeps what was typed and what 16-bit number a
// text gives. The two are separate: an empty text is not kept, yet it counts as 0, or as 1 for a
// step.
TEST(GraphSettings, BoxesKeepShortTextsEndingInADigit) {
    const struct {
        const char *typed;
        // The two rules differ here only in length: "123" is too long for a small setting but fine
        // as a step, and "12345" is too long for both.
        bool small, yStep;
    } cases[] = {
        {"5", true, true},     {"45", true, true},      {"-5", true, true},   {"123", false, true},
        {"9999", false, true}, {"12345", false, false}, {"7a", false, false}, {"5 ", false, false},
        {"-", false, false},   {"", false, false},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(keepsSmallSetting(QString::fromUtf8(c.typed)), c.small) << c.typed;
        EXPECT_EQ(keepsYStep(QString::fromUtf8(c.typed)), c.yStep) << c.typed;
    }
}

TEST(GraphSettings, ValuesRoundToSixteenBitsAndHoldAtTheEnds) {
    // 2.5 goes to the even 2, and 32768 stops at 32767 instead of wrapping round to a negative
    // number.
    const struct {
        const char *text;
        int value, yStep;
    } cases[] = {
        {"", 0, 1},
        {"0", 0, 1},
        {"12", 12, 12},
        {"2.5", 2, 2},
        {"-7", -7, -7},
        {"32767", 32767, 32767},
        {"32768", 32767, 32767},
        {"1e9", 32767, 32767},
        {"-1e9", -32768, -32768},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(settingValue(QString::fromUtf8(c.text)), c.value) << c.text;
        EXPECT_EQ(yStepOf(QString::fromUtf8(c.text)), c.yStep) << c.text;
    }
}

} // namespace
} // namespace gdp
