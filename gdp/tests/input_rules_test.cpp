// SPDX-License-Identifier: GPL-3.0-or-later
// The input window's rules that the core decides: the years offered, the
// list after an Add, the figures a box keeps and the GDP per head shown.
#include "gdp/core/input_rules.h"

#include <gtest/gtest.h>

#include <numeric>

namespace gdp {
namespace {

// Both ends count, so span(1990, 2010) holds 21 years. The size is cast to size_t before use, so
// last must not lie more than one below first.
std::vector<int> span(int first, int last) {
    std::vector<int> years(size_t(last - first + 1));
    std::iota(years.begin(), years.end(), first);
    return years;
}

TEST(InputRules, TheListOffersTheRangeAndRoomToGrowButNoMoreThan21YearsAfterARow) {
    // With rows in the table the last year offered is ylast held between yfirst + 19 and yfirst +
    // 20: 2000 becomes 2014 for a start in 1995, and 5000 becomes 1020 for a start in 1000. With
    // no rows the list reaches at least yfirst + 20, and a longer range such as 1990 to 2026 stays
    // whole. 32767, the top of int16_t, cuts off both.
    const struct {
        const char *why;
        int16_t yfirst, ylast;
        int rows;
        int first, last;
    } cases[] = {
        {"a new database", 1990, 2010, 0, 1990, 2010},
        {"a new database in a later year", 1990, 2026, 0, 1990, 2026},
        {"an empty table after a short database offers 21 years", 1995, 1997, 0, 1995, 2015},
        {"an empty table never past 32767", 32760, 32767, 0, 32760, 32767},
        {"a short database reaches on to 20 years", 1995, 2000, 6, 1995, 2014},
        {"a database of 20 years", 1995, 2014, 20, 1995, 2014},
        {"a database of 21 years", 1995, 2015, 20, 1995, 2015},
        {"a first row added to a new database", 2000, 2026, 1, 2000, 2020},
        {"a file spanning thousands of years", 1000, 5000, 2, 1000, 1020},
        {"a last year before the first", 2000, 1990, 2, 2000, 2019},
        {"never past 32767", 32760, 32767, 8, 32760, 32767},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(offeredYears(c.yfirst, c.ylast, c.rows), span(c.first, c.last));
    }
}

// The counter starts one above the number of years offered, but not below 22 and not above 32767:
// 37 years, as from 1990 to 2026, give 38.
TEST(InputRules, TheListLastsForEveryYearItOffers) {
    EXPECT_EQ(listLeftFor(20), 22);
    EXPECT_EQ(listLeftFor(21), 22);
    EXPECT_EQ(listLeftFor(37), 38);
    EXPECT_EQ(listLeftFor(65536), 32767);
}

TEST(InputRules, AnAddTakesTheChosenYearAndThoseBeforeItOffTheList) {
    // An index counts from 0, so index 5 removes 6 entries and 22 falls to 16. The spent case
    // looks at the count before the subtraction: 1 less 4 goes on to -3 without being spent, while
    // a count already at 0 removes nothing.
    const struct {
        const char *why;
        int16_t listLeft;
        int index;
        int removed;
        int16_t listLeftAfter;
        bool spent;
    } cases[] = {
        {"the first year", 22, 0, 1, 21, false},
        {"a later year takes the earlier ones along", 22, 5, 6, 16, false},
        {"the count may pass 0 and go on", 1, 3, 4, -3, false},
        {"at 0 the list is spent and nothing leaves it", 0, 2, 0, 0, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.why);
        const ListAfterAdd after = shrinkYearList(c.listLeft, c.index);
        EXPECT_EQ(after.removed, c.removed);
        EXPECT_EQ(after.listLeft, c.listLeftAfter);
        EXPECT_EQ(after.spent, c.spent);
    }
}

TEST(InputRules, ABoxKeepsATextEndingInADigitWhoseNumberFits32Bits) {
    // Spaces inside the text are skipped, yet a trailing one refuses it because the last character
    // must be a digit. Halves round to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. The
    // lowest value is written as a subtraction because 2147483648 does not fit a 32-bit int.
    const struct {
        const char *typed;
        std::optional<int32_t> kept;
    } cases[] = {
        {"12", 12},
        {"0", 0},
        {"-5", -5},
        {"1 2", 12},
        {"2.5", 2},
        {"3.5", 4},
        {"1e3", 1000},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"2147483648", std::nullopt},
        {"9e99", std::nullopt},
        {"", std::nullopt},
        {"-", std::nullopt},
        {"12a", std::nullopt},
        {"12 ", std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(typedFigure(QString::fromUtf8(c.typed)), c.kept) << c.typed;
}

// Only the net exports' box keeps a "-" alone, as the start of a negative figure.
TEST(InputRules, EachBoxKeepsItsOwnTexts) {
    using enum FigureBox;
    const std::optional<int32_t> none;
    // The lone minus counts as 0 and must be the whole text, since a leading space or a second
    // minus refuses it. Negative numbers pass in all three boxes, as the limits are checked
    // separately by figuresFault.
    const struct {
        const char *typed;
        std::optional<int32_t> component, netExports, population;
    } cases[] = {
        {"-", none, 0, none},     {"-7", -7, -7, -7},       {"-999", -999, -999, -999},
        {"12", 12, 12, 12},       {"", none, none, none},   {" -", none, none, none},
        {"--", none, none, none}, {"-a", none, none, none}, {"5-", none, none, none},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        const QString text = QString::fromUtf8(c.typed);
        EXPECT_EQ(typedFigure(text, Component), c.component);
        EXPECT_EQ(typedFigure(text, NetExports), c.netExports);
        EXPECT_EQ(typedFigure(text, Population), c.population);
    }
    // An empty text is itself refused by typedFigure, whereas the population's reset text is a
    // valid figure, the lowest its limits allow.
    EXPECT_EQ(resetText(Component), "");
    EXPECT_EQ(resetText(NetExports), "");
    EXPECT_EQ(resetText(Population), "1");
}

TEST(InputRules, FiguresWithinTheInputWindowsLimits) {
    // An empty string means no fault. Otherwise each figure out of range adds its own part, in
    // field order and parted by semicolons; the second figure, 0, is within limits and is left
    // out.
    EXPECT_EQ(figuresFault({0, 9999, 9999, -999, 2147483647}), QString());
    EXPECT_EQ(figuresFault({-1, 0, 10000, 10000, -3}),
              QStringLiteral("ПР -1 вне пределов 0–9999; Г 10000 вне пределов 0–9999; ЧЭ 10000 вне пределов "
                             "-999–9999; НАС -3 вне пределов 1–2147483647"));
}

TEST(InputRules, GdpPerHeadNeedsAGdpAndAPopulation) {
    // The first four figures are summed and divided by the fifth: 40 + 20 + 30 + 10 over 3. A
    // negative sum or population still gives a result, but a zero population or a sum past
    // 2147483647 gives none.
    const struct {
        const char *why;
        Figures figures;
        std::optional<float> perHead;
    } cases[] = {
        {"a third", {40, 20, 30, 10, 3}, float(100.0 / 3.0)},
        {"a negative GDP", {-50, 0, 0, 0, 2}, -25.0f},
        {"a negative population", {40, 20, 30, 10, -4}, -25.0f},
        {"population 0", {40, 20, 30, 10, 0}, std::nullopt},
        {"a GDP beyond 32 bits", {2147483647, 1, 0, 0, 1}, std::nullopt},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(gdpPerHead(c.figures), c.perHead);
    }
}

} // namespace
} // namespace gdp
