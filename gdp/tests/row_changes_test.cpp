// SPDX-License-Identifier: GPL-3.0-or-later
#include "gdp/core/row_changes.h"
#include "gdp/tests/gdp_fixture.h"

#include <gtest/gtest.h>

using namespace gdp;

namespace {

// A table and its next free row, counted from 1, so a new one is empty. The tests unpack it into
// base and ic.
struct Table {
    Base base{};
    int16_t ic = 1;
};

// 1995 to 1997, each row with figures of its own.
Table threeYears() {
    Table t;
    // Gives 40, 20, 30, 10 for 1995, then 41, 21, 30, 9 and 42, 22, 30, 8; the population stays 3.
    // ic ends at 4.
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(massign(t.base, t.ic, {40 + i, 20 + i, 30, 10 - i, 3}, int16_t(1995 + i)).ok());
    return t;
}

TEST(RowChanges, ARowReplacedAndTheLastRemovedAsMassignWouldHaveThem) {
    auto [base, ic] = threeYears();
    const Figures f{2950, 900, 1100, -250, 147};
    ASSERT_TRUE(replaceRow(base, ic, 2, f).ok());
    EXPECT_EQ(encode(base[2]), gdp::testing::record(1996, 2950, 900, 1100, -250, 147));
    EXPECT_EQ(ic, 4);
    // Row 4 is the free one after the last, so there is nothing in it to replace.
    EXPECT_FALSE(replaceRow(base, ic, 4, f).ok());
    EXPECT_EQ(replaceRow(base, ic, 1, {1, 1, 1, 1, 0}).error().code, YearTableError::NoPopulation);
    EXPECT_EQ(encode(base[1]), gdp::testing::record(1995, 40, 20, 30, 10, 3));

    EXPECT_EQ(removalQuestion(base, ic).text, QStringLiteral("Удалить данные за 1997 год?"));
    removeLastRow(base, ic);
    EXPECT_EQ(ic, 3);
    // The freed row is blanked as well as dropped from the count.
    EXPECT_EQ(base[3], emptyRecord());
}

// A correction refused leaves every row as it was and says why under the
// correction's own title.
TEST(RowChanges, ARefusedCorrectionChangesNoRow) {
    auto [base, ic] = threeYears();
    const struct {
        int row;
        Figures figures;
        QString says;
    } cases[] = {
        {0, {1, 1, 1, 1, 1}, QStringLiteral("В таблице нет строки 0.")},
        {4, {1, 1, 1, 1, 1}, QStringLiteral("В таблице нет строки 4.")},
        {2, {1, 1, 1, 1, 0}, noPopulation().message.text},
    };
    for (const auto &c : cases) {
        // A fresh copy for each case, so that a change made by one cannot hide in the next.
        Base changed = base;
        const auto refused = replaceRow(changed, ic, c.row, c.figures);
        // Stops here on success, because error() below needs a refusal.
        ASSERT_FALSE(refused.ok()) << c.row;
        EXPECT_EQ(refused.error().message.text, c.says) << c.row;
        EXPECT_EQ(refused.error().message.title, QStringLiteral("Исправление записи")) << c.row;
        EXPECT_EQ(changed, base) << c.row;
    }
}

TEST(RowChanges, AnEmptyTableLosesNoRow) {
    Base base{};
    int16_t ic = 1;
    // ic must stay at 1, the value that means no rows.
    removeLastRow(base, ic);
    EXPECT_EQ(ic, 1);
    EXPECT_EQ(base, Base{});
}

} // namespace
