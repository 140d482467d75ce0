// SPDX-License-Identifier: GPL-3.0-or-later
// The rules of an Add, decided from the table alone: the rows it appends, the
// year range after it, and every refusal with its message.
#include "gdp/core/add_plan.h"

#include "shared/tests/testkit.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace gdp {

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// PlannedRow, outside the unnamed one. When a comparison of row vectors fails, it prints each row
// as, for example, "1996: 1 2 3 4 / 5", with the population after the slash.
void PrintTo(const PlannedRow &row, std::ostream *os) {
    const Figures &f = row.figures;
    *os << row.year << ": " << f.pr << ' ' << f.invest << ' ' << f.gos << ' ' << f.pe << " / " << f.popul;
}

namespace {

// The first four figures add up to the GDP, here 40 + 20 + 30 + 10 = 100; the fifth is the
// population and stays out of the sum. B differs from A in every field, so a copied gap row can't
// pass for the typed one.
const Figures A{40, 20, 30, 10, 3};
const Figures B{1, 2, 3, 4, 5};

// The table as planAdd takes it: the rows and the index of the next free one. Rows start at index
// 1, so ic is 1 for an empty table and 21 for one with 20 rows.
struct Table {
    Base base{};
    int16_t ic = 1;
};

// Rows written as a loaded file may hold them, a population of 0 included.
Table table(int first, int count, const Figures &f = A) {
    Table t;
    for (int i = 0; i < count; ++i) {
        // The index is taken before ic moves on: two rows land at 1 and 2 and leave ic at 3.
        YearRec &row = t.base[size_t(t.ic++)];
        row.year = int16_t(first + i);
        row.pr = f.pr;
        row.invest = f.invest;
        row.gos = f.gos;
        row.pe = f.pe;
        row.popul = f.popul;
    }
    return t;
}

// Takes years as plain int so that the cases stay short; the cast is needed because a braced
// initializer refuses to narrow an int variable to int16_t.
std::vector<PlannedRow> rows(std::initializer_list<std::pair<int, Figures>> list) {
    std::vector<PlannedRow> result;
    for (const auto &[year, f] : list)
        result.push_back({int16_t(year), f});
    return result;
}

TEST(PlanAdd, AppendsTheGapCopiesThenTheNewRow) {
    // Holds 2000 and 2001, while its case passes a range starting at 1990. Adding 2003 must
    // therefore copy one row, 2002.
    Table gapAfterLoad = table(2000, 2);
    // Its population is 0, which matters only if the row is copied: 1996 follows directly and is
    // accepted, while the refusal test adds 1997 to the same row and is turned down.
    Table lastRowEmpty = table(1995, 1, {7, 8, 9, 10, 0});
    const struct {
        const char *why;
        Table table;
        int16_t yfirst, ylast, year;
        Figures typed;
        std::vector<PlannedRow> rows;
        int16_t yfirstAfter, ylastAfter;
    } cases[] = {
        {"the first Add starts the table at its year", Table{}, 1990, 2010, 1995, A, rows({{1995, A}}), 1995,
         2010},
        {"an empty table fills no gap, even far from the first year", Table{}, 1990, 2010, 2010, A,
         rows({{2010, A}}), 2010, 2010},
        {"the next year", table(1995, 1), 1995, 2010, 1996, B, rows({{1996, B}}), 1995, 2010},
        {"skipped years are copies of the last row", table(1995, 1), 1995, 2010, 1999, B,
         rows({{1996, A}, {1997, A}, {1998, A}, {1999, B}}), 1995, 2010},
        {"the last year comes from the table, not the year range", gapAfterLoad, 1990, 2010, 2003, B,
         rows({{2002, A}, {2003, B}}), 1990, 2010},
        {"a year past the last of the range raises it", table(1990, 10), 1990, 1999, 2001, B,
         rows({{2000, A}, {2001, B}}), 1990, 2001},
        {"a gap that just fits the last free rows", table(1990, 18), 1990, 2010, 2009, B,
         rows({{2008, A}, {2009, B}}), 1990, 2010},
        {"the last free row", table(1990, 19), 1990, 2010, 2009, B, rows({{2009, B}}), 1990, 2010},
        {"a last row without population is fine when no gap copies it", lastRowEmpty, 1995, 2010, 1996, B,
         rows({{1996, B}}), 1995, 2010},
        {"a GDP of exactly 32 bits fits",
         Table{},
         1990,
         2010,
         1995,
         {2147483647, 0, 0, 0, 1},
         rows({{1995, {2147483647, 0, 0, 0, 1}}}),
         1995,
         2010},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.why);
        const auto planned = planAdd(c.table.base, c.table.ic, c.yfirst, c.ylast, c.year, c.typed);
        // A failed ASSERT leaves the whole test, so later cases don't run; it has to come before
        // value(), which needs a plan to return.
        ASSERT_TRUE(planned.ok()) << planned.error().message.text.toStdString();
        const AddPlan *plan = &planned.value();
        // Compares order and count as well as figures: the gap years ascend and the typed row
        // comes last.
        EXPECT_EQ(plan->rows, c.rows);
        EXPECT_EQ(plan->yfirst, c.yfirstAfter);
        EXPECT_EQ(plan->ylast, c.ylastAfter);
    }
}

TEST(PlanAdd, RefusesWithTheMessageTheWindowShows) {
    using core::Icon;
    const QString duplicate = QStringLiteral("У вас уже есть сведения по этому году.");
    const QString tooBig =
        QStringLiteral("Сумма ПР, ВИР, Г и ЧЭ слишком велика: ВВП не помещается в таблицу.\r\n"
                       "Проверьте введённые показатели.");
    const QString noPopulation = QStringLiteral("Население равно 0: ВВП на душу населения не вычисляется.\r\n"
                                                "Введите численность населения.");
    const QString noCopy = QStringLiteral(
        "В последней строке таблицы население равно 0: пропущенные годы нельзя заполнить её копией.");
    // The first arg fills %1, the free rows, and the second %2, the rows needed. With 1990 to 2007
    // filled, 20 - 18 = 2 are free, but adding 2010 needs 2008, 2009 and 2010, hence noRoom(2, 3).
    const auto noRoom = [](int free, int needed) {
        return QStringLiteral("В таблице нет места: в ней помещается не более 20 лет, свободно строк: %1, а "
                              "нужно: %2.")
            .arg(free)
            .arg(needed);
    };
    // Each figure fits 32 bits alone; only the sum, 3000000000, exceeds 2147483647. The next
    // constant mirrors this below the lower limit.
    const Figures overflowing{1000000000, 1000000000, 1000000000, 0, 3};
    const Figures underflowing{-1000000000, -1000000000, -1000000000, 0, 3};
    const struct {
        const char *why;
        Table table;
        int16_t year;
        Figures typed;
        Icon icon;
        QString text;
    } cases[] = {
        {"the last year again", table(1995, 3), 1997, A, Icon::Error, duplicate},
        {"a year of an earlier row", table(1995, 3), 1996, A, Icon::Error, duplicate},
        {"a year the table holds, whatever the figures",
         table(1995, 3),
         1995,
         {0, 0, 0, 0, 0},
         Icon::Error,
         duplicate},
        {"a year before the first row", table(1995, 3), 1993, A, Icon::Warning,
         QStringLiteral("Год 1993 раньше последнего года таблицы (1997): годы идут подряд, новый год "
                        "добавляется только после последнего.")},
        {"a GDP beyond 32 bits", Table{}, 1995, overflowing, Icon::Warning, tooBig},
        {"a GDP below 32 bits", Table{}, 1995, underflowing, Icon::Warning, tooBig},
        {"the GDP is told before the population",
         Table{},
         1995,
         {1000000000, 1000000000, 1000000000, 0, 0},
         Icon::Warning,
         tooBig},
        {"population 0", Table{}, 1995, {1, 2, 3, 4, 0}, Icon::Warning, noPopulation},
        {"population 0 after rows", table(1995, 2), 1997, {1, 2, 3, 4, 0}, Icon::Warning, noPopulation},
        {"a gap copying a row without population", table(1995, 1, {7, 8, 9, 10, 0}), 1997, B, Icon::Warning,
         noCopy},
        {"a full table", table(1990, 20), 2010, B, Icon::Warning, noRoom(0, 1)},
        {"a gap that does not fit", table(1990, 18), 2010, B, Icon::Warning, noRoom(2, 3)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.why);
        // The range is the same for every case, and every typed year lies within 1990 to 2010, so
        // the refusals come from the table and the figures alone.
        const auto planned = planAdd(c.table.base, c.table.ic, 1990, 2010, c.year, c.typed);
        ASSERT_FALSE(planned.ok());
        EXPECT_EQ(planned.error().message.icon, c.icon);
        EXPECT_EQ(planned.error().message.text, c.text);
        // A year already there is an error; whatever else stops an Add is a warning about it.
        EXPECT_EQ(planned.error().message.title, c.icon == Icon::Error ? "Ошибка" : "Добавление");
    }
}

// The population, last in each list, never counts towards the result, and negative figures are
// summed like others: -5 + 2 + 0 + 1 = -2.
TEST(PlanAdd, GdpIsTheSumWhenItFitsThirtyTwoBits) {
    EXPECT_EQ(gdpOf(A), 100);
    EXPECT_EQ(gdpOf({-5, 2, 0, 1, 1}), -2);
    // The running sum passes the 32-bit limit at the second figure and returns with the third, so
    // only the final total may decide whether the GDP fits.
    EXPECT_EQ(gdpOf({2147483647, 1, -1, 0, 1}), 2147483647);
    EXPECT_EQ(gdpOf({2147483647, 1, 0, 0, 1}), std::nullopt);
    // The lowest 32-bit value is written as a subtraction because 2147483648 is too big for an int
    // literal. It still fits; one less, in the next check, gives no value.
    EXPECT_EQ(gdpOf({-2147483647 - 1, 0, 0, 0, 1}), -2147483647 - 1);
    EXPECT_EQ(gdpOf({-2147483647 - 1, -1, 0, 0, 1}), std::nullopt);
}

} // namespace
} // namespace gdp
