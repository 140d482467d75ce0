// SPDX-License-Identifier: GPL-3.0-or-later
#include "gdp/core/structure.h"
#include "gdp/tests/us_table.h"

#include <gtest/gtest.h>

#include <limits>

namespace gdp {
namespace {

using Shares = std::array<Tenths, Components>;

// The rule is floor first, then hand out the tenths still short of 1000 by descending remainder.
// Parts 2, 2, 2, 1 of a GDP of 7 give floors 285, 285, 285, 142, which make 997; the remainders
// are 5/7 three times and 6/7, so the fourth part gets the first tenth and the first two parts the
// others. A GDP of 0 or less yields no shares at all.
TEST(SharesOf, RoundToExactlyAHundredPerCentByTheLargestRemainders) {
    const struct {
        const char *name;
        std::array<int64_t, Components> parts;
        std::optional<Shares> shares;
    } cases[] = {
        {"whole tenths", {500, 250, 150, 100}, Shares{500, 250, 150, 100}},
        // 28.57 % three times and 14.29 %: rounded each, they make 100.1 %.
        {"rounding each would give 100,1", {2, 2, 2, 1}, Shares{286, 286, 285, 143}},
        // Three thirds: the tenth left over goes to the first of the ties.
        {"ties to the first", {1, 1, 1, 0}, Shares{334, 333, 333, 0}},
        {"a negative net export", {62, 18, 23, -3}, Shares{620, 180, 230, -30}},
        // 68.741, 18.385, 18.526 and -5.652 %: rounded each, 99.9 %. The
        // floor of -56.52 tenths is -57, and its remainder the second largest.
        {"the U.S. in 2005", {8794, 2352, 2370, -723}, Shares{687, 184, 185, -56}},
        {"all in one", {0, 0, 7, 0}, Shares{0, 0, 1000, 0}},
        {"GDP of 0", {5, 0, 0, -5}, std::nullopt},
        {"nothing at all", {0, 0, 0, 0}, std::nullopt},
        {"GDP below 0", {100, 0, 0, -500}, std::nullopt},
        // Figures of a file written elsewhere, far beyond what the boxes take.
        {"32-bit figures", {2147483647, 2147483647, 0, -2147483647}, Shares{1000, 1000, 0, -1000}},
    };
    for (const auto &c : cases) {
        const auto shares = sharesOf(c.parts);
        EXPECT_EQ(shares, c.shares) << c.name;
        // An empty optional has no shares to add up, and dereferencing it would be undefined
        // behaviour.
        if (!shares) continue;
        Tenths sum = 0;
        for (const Tenths s : *shares)
            sum += s;
        // The sum is checked on the result itself, negative shares included, so a slip in the
        // expected figures above cannot hide a total other than 100 %.
        EXPECT_EQ(sum, 1000) << c.name;
    }
}

// Growth is the change divided by the absolute value of the year before, which keeps the sign
// right after a negative year: from -100 to 50 it is 150 / 100, or 1500 tenths. From 12793 to
// 13541 it is 748 / 12793, or 58.47 tenths, rounded to 58. A year before of 0 gives no growth. The
// widest step, 4294967295, does not fit 32 bits, hence the 64-bit arguments.
TEST(GrowthOf, OverTheYearBeforeInTenthsOfAPerCent) {
    const struct {
        const char *name;
        int64_t before, now;
        std::optional<Tenths> growth;
    } cases[] = {
        {"a rise", 12793, 13541, 58},
        {"a fall", 14394, 14186, -14},
        {"no change", 500, 500, 0},
        {"half a tenth rounds away from zero, up", 2000, 2001, 1},
        {"half a tenth rounds away from zero, down", 2000, 1999, -1},
        {"from 0", 0, 50, std::nullopt},
        {"from 0 to 0", 0, 0, std::nullopt},
        // A rise from a negative year is a rise, and a fall a fall.
        {"from a negative year upwards", -100, 50, 1500},
        {"from a negative year downwards", -100, -150, -500},
        {"to 0", 80, 0, -1000},
        {"the widest 32-bit step", std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max(),
         2000},
    };
    for (const auto &c : cases)
        EXPECT_EQ(growthOf(c.before, c.now), c.growth) << c.name;
}

// The same rule applied to floats: 43.21959 to 45.4396 is a change of 2.22001, or 51.4 tenths,
// rounded to 51. Floats add inputs that no integer can have, and for these the answer must be an
// empty optional, since converting NaN, infinity or a value out of range to an integer is
// undefined. From 1e-30 to 1e30 the inputs are finite, but the ratio is about 1e60, too large for
// a 64-bit integer.
TEST(GrowthOf, PerHeadOfSinglesThatMayBeAnything) {
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    const struct {
        const char *name;
        float before, now;
        std::optional<Tenths> growth;
    } cases[] = {
        {"a rise", 43.21959f, 45.4396f, 51},
        {"a fall", 64.07012f, 63.25982f, -13},
        {"from a negative year upwards", -2.5f, 2.5f, 2000},
        {"from 0", 0.0f, 1.0f, std::nullopt},
        {"not a number", nan, 1.0f, std::nullopt},
        {"to infinity", 1.0f, inf, std::nullopt},
        {"beyond any figure", 1e-30f, 1e30f, std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(growthOf(c.before, c.now), c.growth) << c.name;
}

// Fills a table from row 1 and hands back through `ic` the position after the last row, which
// structureOf needs beside the base. The incoming value of `ic` is overwritten. The figures go to
// massign as popul, gos, invest, pr, pe, year, an order unlike that of the braces in the cases
// below, which start with the year and end with the population.
Base tableOf(const QList<testing::UsYear> &years, int16_t &ic) {
    Base base{};
    ic = 1;
    for (const testing::UsYear &y : years)
        EXPECT_TRUE(massign(base, ic, y.popul, y.gos, y.invest, y.pr, y.pe, y.year).ok());
    // A refused row is reported by EXPECT_TRUE and the filling goes on: the ASSERT macros return
    // without a value, so they cannot stand in a function that returns a Base.
    return base;
}

// One string per row, cells parted by tabs, so that a whole table compares with a list of literals
// and a failure prints readable rows. The heading is left out and has to be checked apart.
QStringList lines(const core::Table &table) {
    QStringList out;
    for (const QStringList &row : table.rows)
        out << row.join(QLatin1Char('\t'));
    return out;
}

// The twenty U.S. years, 2005 to 2024, computed by hand with exact fractions.
const QStringList UsStructure = {
    "2005\t68,7\t18,4\t18,5\t-5,6\t—\t—",       "2006\t68,7\t18,4\t18,6\t-5,7\t5,8\t5,1",
    "2007\t68,9\t17,3\t18,9\t-5,1\t4,5\t3,5",   "2008\t69,6\t15,6\t19,8\t-5,0\t1,7\t0,7",
    "2009\t69,4\t12,4\t21,0\t-2,8\t-1,4\t-2,4", "2010\t69,0\t13,7\t20,8\t-3,5\t4,2\t3,5",
    "2011\t69,9\t13,8\t20,1\t-3,8\t3,4\t2,8",   "2012\t69,4\t14,6\t19,6\t-3,6\t4,2\t3,6",
    "2013\t68,9\t15,2\t18,9\t-3,0\t3,4\t2,8",   "2014\t68,9\t15,7\t18,4\t-3,0\t4,4\t3,4",
    "2015\t68,9\t16,0\t18,0\t-2,9\t3,6\t3,0",   "2016\t69,3\t15,5\t17,9\t-2,7\t3,0\t2,3",
    "2017\t69,3\t15,7\t17,8\t-2,8\t4,4\t3,8",   "2018\t69,2\t16,0\t17,8\t-3,0\t5,1\t4,5",
    "2019\t68,6\t16,2\t17,9\t-2,7\t4,3\t3,7",   "2020\t67,9\t16,0\t19,1\t-3,0\t-0,4\t-1,3",
    "2021\t68,5\t16,8\t18,4\t-3,7\t10,8\t10,5", "2022\t68,5\t17,7\t17,5\t-3,7\t10,1\t9,5",
    "2023\t67,8\t17,5\t17,6\t-2,9\t8,7\t8,4",   "2024\t68,1\t17,5\t17,5\t-3,1\t4,8\t4,1",
};

// Takes the whole path from stored figures to printed cells. In the case with a year missing, 44,
// 20, 30 and 10 of 104 have the floors 423, 192, 288 and 96, one tenth short; the largest
// remainder is that of 288.46, so the third share prints as 28,9 though rounding it alone would
// give 28,8.
TEST(StructureOf, TheTableYearByYear) {
    const QList<testing::UsYear> us(std::begin(testing::UsYears), std::end(testing::UsYears));
    const struct {
        const char *name;
        QList<testing::UsYear> years;
        QStringList lines;
    } cases[] = {
        {"no rows", {}, {}},
        {"one row", {{1995, 40, 20, 30, 10, 3}}, {"1995\t40,0\t20,0\t30,0\t10,0\t—\t—"}},
        // GDP of 0 has no shares; the year after it no growth of GDP, nor
        // of GDP per head, which is 0 too.
        {"GDP of 0 and a growth from it",
         {{1995, 5, 0, 0, -5, 3}, {1996, 40, 20, 30, 10, 4}, {1997, 40, 20, 30, 30, 4}},
         {"1995\t—\t—\t—\t—\t—\t—", "1996\t40,0\t20,0\t30,0\t10,0\t—\t—",
          "1997\t33,3\t16,7\t25,0\t25,0\t20,0\t20,0"}},
        {"GDP below 0, then a rise from it",
         {{1995, 100, 0, 0, -500, 4}, {1996, 100, 0, 0, 100, 4}},
         {"1995\t—\t—\t—\t—\t—\t—", "1996\t50,0\t0,0\t0,0\t50,0\t150,0\t150,0"}},
        // Rows of a file written elsewhere need not follow one another: a
        // change over two years is no growth over the year before.
        {"a year missing",
         {{1995, 40, 20, 30, 10, 3}, {1997, 44, 20, 30, 10, 3}},
         {"1995\t40,0\t20,0\t30,0\t10,0\t—\t—", "1997\t42,3\t19,2\t28,9\t9,6\t—\t—"}},
        {"the twenty U.S. years", us, UsStructure},
    };
    for (const auto &c : cases) {
        int16_t ic = 1;
        // This has to come before structureOf, because it is tableOf that moves `ic` past the rows
        // just added.
        const Base base = tableOf(c.years, ic);
        EXPECT_EQ(lines(structureTable(structureOf(base, ic), QStringLiteral(","))), c.lines) << c.name;
    }
}

// The rows are written by hand, so formatting is checked without any arithmetic of shares or
// growth. A value of -5 tenths must print as -0.5, keeping its sign although the whole part is 0.
// Missing values are independent of one another: 2002 has neither shares nor growth of GDP, yet
// shows its growth per head.
TEST(StructureTable, HeadingsAndTheDecimalSeparatorAsked) {
    const QList<YearStructure> rows = {{2001, Shares{623, 180, 224, -27}, 34, -5},
                                       {2002, std::nullopt, std::nullopt, 1234}};
    const core::Table table = structureTable(rows, QStringLiteral("."));
    EXPECT_EQ(table.heading,
              (QStringList{"ГОД", "ПР, %", "ВИР, %", "Г, %", "ЧЭ, %", "Рост ВВП, %", "Рост ВВП(1), %"}));
    EXPECT_EQ(lines(table),
              (QStringList{"2001\t62.3\t18.0\t22.4\t-2.7\t3.4\t-0.5", "2002\t—\t—\t—\t—\t—\t123.4"}));
}

// Fixed-width texts, so that the tests know where each text ends.
BarCanvas canvas(int width, int height) {
    BarCanvas c;
    c.width = width;
    c.height = height;
    c.lineHeight = 13;
    // Six pixels a character make a year label 24 wide and "100 %" 30, whatever fonts the machine
    // has.
    c.textWidth = [](const QString &s) { return 6 * int(s.size()); };
    return c;
}

// Consecutive years with the same shares and no growth. The default shares add up to 1000 with a
// negative last one, so pictures drawn from them have a part below the zero line too. The years
// must fit 16 bits, as the cast would change a larger one.
QList<YearStructure> years(int first, int count, Shares shares = {620, 180, 230, -30}) {
    QList<YearStructure> rows;
    for (int i = 0; i < count; ++i)
        rows.append({int16_t(first + i), shares, std::nullopt, std::nullopt});
    return rows;
}

// Picks the primitives of one type out of the mixed list, as copies and in drawing order. Callers
// lean on that order when they index the bars, take the first year label or compare neighbouring
// ticks.
template <typename T> std::vector<T> only(const core::DisplayList &pic) {
    std::vector<T> out;
    for (const core::Primitive &p : pic.items)
        if (const T *t = std::get_if<T>(&p)) out.push_back(*t);
    return out;
}

// The filled boxes of the bars, below the key.
std::vector<core::Box> bars(const core::DisplayList &pic, const BarLayout &l) {
    std::vector<core::Box> out;
    // Pixel y grows downwards, so a box whose y1 is above the top of the axis belongs to the key.
    // The 1 leaves a pixel of slack at the top edge.
    for (const core::Box &b : only<core::Box>(pic))
        if (b.filled && b.y1 >= l.y(l.high) - 1) out.push_back(b);
    return out;
}

TEST(StructurePicture, PositiveSharesStackUpwardsANegativeNetExportHangsBelowTheZeroLine) {
    const QList<YearStructure> rows = years(1995, 1, {600, 200, 250, -50});
    const BarCanvas c = canvas(632, 280);
    // The layout must be computed from the same rows and canvas as the picture, or its coordinates
    // would not be those of the boxes drawn.
    const BarLayout l = layoutOf(rows, c);
    const core::DisplayList pic = structurePicture(rows, c);
    const std::vector<core::Box> b = bars(pic, l);
    // The checks below index four boxes, so a wrong number has to end the test here.
    ASSERT_EQ(b.size(), 4u);
    const int zero = l.y(0);
    // ПР from the zero line up, ВИР on it, Г on that; ЧЭ from the zero line down.
    const struct {
        uint32_t colour;
        Tenths from, to;
    } expected[] = {{componentColours[0], 0, 600},
                    {componentColours[1], 600, 800},
                    {componentColours[2], 800, 1050},
                    {componentColours[3], 0, -50}};
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(b[i].colour, expected[i].colour);
        // Comparing the larger and the smaller y apart leaves open which corner a box names first.
        // For the negative share the end at -50 is the lower one on the screen and so has the
        // larger y.
        EXPECT_EQ(std::max(b[i].y1, b[i].y2), std::max(l.y(expected[i].from), l.y(expected[i].to)));
        EXPECT_EQ(std::min(b[i].y1, b[i].y2), std::min(l.y(expected[i].from), l.y(expected[i].to)));
    }
    EXPECT_LT(b[2].y1, b[1].y1);
    EXPECT_LT(b[1].y1, b[0].y1);
    EXPECT_EQ(std::max(b[0].y1, b[0].y2), zero);
    EXPECT_EQ(std::min(b[3].y1, b[3].y2), zero);
    EXPECT_GT(std::max(b[3].y1, b[3].y2), zero);
    // The heights in proportion: ПР 600 tenths, ВИР 200.
    const double pr = b[0].y2 - b[0].y1, vir = b[1].y2 - b[1].y1;
    // 600 / 200 is 3; the tolerance covers the rounding of both heights to whole pixels.
    EXPECT_NEAR(pr / vir, 3.0, 0.1);
    // The positive shares reach 105 %: the axis goes beyond 100, with its label.
    EXPECT_GE(l.high, 1050);
    // The axis must also reach down to the negative share, or its box would run out below the
    // scale.
    EXPECT_LE(l.low, -50);
    bool labelled = false;
    for (const core::Text &t : only<core::Text>(pic))
        labelled = labelled || t.text == QString::number(l.high / 10) + QStringLiteral(" %");
    EXPECT_TRUE(labelled);
}

TEST(StructurePicture, AYearWithoutSharesHasNoBarButKeepsItsYear) {
    QList<YearStructure> rows = years(1995, 3);
    // The middle year is the one emptied, so that there is a next bar whose left edge bounds its
    // slot.
    rows[1].shares.reset();
    const BarCanvas c = canvas(632, 280);
    const BarLayout l = layoutOf(rows, c);
    const core::DisplayList pic = structurePicture(rows, c);
    for (const core::Box &b : bars(pic, l)) {
        // A box counts as the emptied year's if its left edge lies from the start of slot 1 up to,
        // but not including, the start of slot 2.
        EXPECT_FALSE(b.x1 >= l.barLeft(1) && b.x1 < l.barLeft(2)) << b.x1;
    }
    QStringList texts;
    for (const core::Text &t : only<core::Text>(pic))
        texts << t.text;
    EXPECT_TRUE(texts.contains("1996"));
    EXPECT_TRUE(texts.contains("—"));
}

// Year labels of bars too narrow for them: every n-th, and never touching.
TEST(StructurePicture, TheYearsStartAtTheTablesFirstAndNeverTouch) {
    const struct {
        int width, first, count;
        bool everyYear;
    } cases[] = {
        {632, 2005, 20, true},
        {632, 1990, 1, true},
        {300, 2005, 20, false},
        {120, 1830, 20, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.width);
        const QList<YearStructure> rows = years(c.first, c.count);
        const BarCanvas bc = canvas(c.width, 280);
        const BarLayout l = layoutOf(rows, bc);
        // Year labels are told from the other texts by position: they are the ones that start
        // below the bottom of the bars.
        std::vector<core::Text> labels;
        for (const core::Text &t : only<core::Text>(structurePicture(rows, bc)))
            if (t.y > l.bottom) labels.push_back(t);
        // front() on an empty vector is undefined, and the loop over neighbours would pass with
        // nothing to compare.
        ASSERT_FALSE(labels.empty());
        EXPECT_EQ(labels.front().text, QString::number(c.first));
        // Twenty labels of 24 pixels need 480, so a picture 300 or 120 wide has to skip some,
        // while 632 has room for all of them.
        EXPECT_EQ(labels.size() == size_t(c.count), c.everyYear) << labels.size();
        // x plus the width is the first pixel after a label, so the strict comparison asks for at
        // least one free pixel between two.
        for (size_t i = 1; i < labels.size(); ++i)
            EXPECT_GT(labels[i].x, labels[i - 1].x + bc.textWidth(labels[i - 1].text)) << i;
    }
}

TEST(StructurePicture, EverythingLiesInsideThePictureAndTheTickLabelsApart) {
    QList<YearStructure> foreign = years(1995, 2);
    // These still add up to 1000, but the stack reaches 200 % and the part below zero is as long
    // as a whole GDP, so the axis has to stretch both ways.
    foreign[1].shares = Shares{1000, 1000, 0, -1000};
    // 32-bit figures of a file written elsewhere, whose sum is 1.
    int16_t ic = 1;
    Base base{};
    ASSERT_TRUE(massign(base, ic, 1, 0, 0, 2147483647, -2147483646, 1995).ok());
    // With a GDP of 1 the first share is 2147483647000 tenths, beyond 32 bits, so scaling to
    // pixels must not pass through a narrower integer.
    const QList<YearStructure> huge = structureOf(base, ic);
    const struct {
        const char *name;
        QList<YearStructure> rows;
        int width, height;
    } cases[] = {
        {"no rows", {}, 632, 280},
        {"one row", years(1995, 1), 632, 280},
        {"twenty rows", years(2005, 20), 632, 280},
        {"twenty rows, small", years(2005, 20), 220, 140},
        {"a net export of -100 %", foreign, 632, 280},
        {"shares in the billions of per cent", huge, 632, 280},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const BarCanvas bc = canvas(c.width, c.height);
        const core::DisplayList pic = structurePicture(c.rows, bc);
        // Box and line coordinates name pixels, so the last one allowed is the width or height
        // less 1. Corners may come in either order, hence the minimum and maximum.
        for (const core::Box &b : only<core::Box>(pic)) {
            EXPECT_GE(std::min(b.x1, b.x2), 0);
            EXPECT_GE(std::min(b.y1, b.y2), 0);
            EXPECT_LT(std::max(b.x1, b.x2), c.width);
            EXPECT_LT(std::max(b.y1, b.y2), c.height);
        }
        for (const core::Line &line : only<core::Line>(pic)) {
            EXPECT_GE(std::min({line.x1, line.x2, line.y1, line.y2}), 0);
            EXPECT_LT(std::max(line.x1, line.x2), c.width);
            EXPECT_LT(std::max(line.y1, line.y2), c.height);
        }
        std::vector<int> ticks;
        for (const core::Text &t : only<core::Text>(pic)) {
            EXPECT_GE(t.x, 0) << t.text.toStdString();
            EXPECT_GE(t.y, 0) << t.text.toStdString();
            // The end of a text is the first pixel after it, so it may equal the width: in 632
            // pixels a label 30 wide can start at 602 at the latest.
            EXPECT_LE(t.x + bc.textWidth(t.text), c.width) << t.text.toStdString();
            EXPECT_LE(t.y + bc.lineHeight, c.height) << t.text.toStdString();
            if (t.text.endsWith(QStringLiteral(" %"))) ticks.push_back(t.y);
        }
        // The axis keeps at least two labelled ticks even without rows; with fewer, the spacing
        // check below would compare nothing.
        ASSERT_GE(ticks.size(), 2u);
        // Ticks are expected in drawing order from the bottom up, so y falls from one to the next,
        // by a full line height or more to keep the labels from overlapping.
        for (size_t i = 1; i < ticks.size(); ++i)
            EXPECT_GE(ticks[i - 1] - ticks[i], bc.lineHeight) << i;
    }
}

} // namespace
} // namespace gdp
