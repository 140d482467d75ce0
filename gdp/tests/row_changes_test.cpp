// SPDX-License-Identifier: GPL-3.0-or-later
#include "gdp/core/row_changes.h"
#include "gdp/tests/gdp_fixture.h"

#include <gtest/gtest.h>

using namespace gdp;

namespace {

TEST(RowChanges, ARowReplacedAndTheLastRemovedAsMassignWouldHaveThem) {
    Base base{};
    int16_t ic = 1;
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(massign(base, ic, {40 + i, 20 + i, 30, 10 - i, 3}, int16_t(1995 + i)).ok());
    const Figures f{2950, 900, 1100, -250, 147};
    ASSERT_TRUE(replaceRow(base, ic, 2, f).ok());
    EXPECT_EQ(encode(base[2]), gdp::testing::record(1996, 2950, 900, 1100, -250, 147));
    EXPECT_EQ(ic, 4);
    EXPECT_FALSE(replaceRow(base, ic, 4, f).ok());
    EXPECT_EQ(replaceRow(base, ic, 1, {1, 1, 1, 1, 0}).error().code, YearTableError::NoPopulation);
    EXPECT_EQ(encode(base[1]), gdp::testing::record(1995, 40, 20, 30, 10, 3));

    EXPECT_EQ(removalQuestion(base, ic).text, QStringLiteral("Удалить данные за 1997 год?"));
    removeLastRow(base, ic);
    EXPECT_EQ(ic, 3);
    EXPECT_EQ(base[3], emptyRecord());
}

} // namespace
