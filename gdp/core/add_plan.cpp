// SPDX-License-Identifier: GPL-3.0-or-later
#include "gdp/core/add_plan.h"

#include <algorithm>
#include <limits>

namespace gdp {

Figures figuresOf(const YearRec &rec) {
    return {rec.pr, rec.invest, rec.gos, rec.pe, rec.popul};
}

std::optional<int32_t> gdpOf(const Figures &f) {
    // The sum is taken in 64 bits, so it cannot wrap before the range test: 2000000000 + 200000000
    // is above 2147483647 and gives nothing.
    const int64_t sum = int64_t(f.pr) + f.invest + f.gos + f.pe;
    if (sum < std::numeric_limits<int32_t>::min() || sum > std::numeric_limits<int32_t>::max())
        return std::nullopt;
    return int32_t(sum);
}

namespace {

core::Error warning(const QString &text) {
    return {{text, core::Icon::Warning, QStringLiteral("Добавление")}};
}

} // namespace

core::Result<AddPlan> planAdd(const Base &base, int16_t ic, int16_t yfirst, int16_t ylast, int16_t year,
                              const Figures &figures) {
    const int rows = std::clamp(ic - 1, 0, MaxRows);
    const bool empty = rows == 0;
    const YearRec last = empty ? YearRec{} : base[size_t(rows)];
    // For an empty table the year before the new one stands in as the last year. Adding 1995 gives
    // 1994, so the order test passes and the gap is 0.
    const int prevYear = empty ? year - 1 : last.year;

    // Runs before the order test, so a year already in the table gets this error and not the
    // warning about earlier years.
    for (int r = 1; r <= rows; ++r)
        if (base[size_t(r)].year == year)
            return core::Error{{QStringLiteral("У вас уже есть сведения по этому году."), core::Icon::Error,
                                QStringLiteral("Ошибка")}};
    if (year < prevYear)
        return warning(QStringLiteral("Год %1 раньше последнего года таблицы (%2): годы идут подряд, новый "
                                      "год добавляется только после последнего.")
                           .arg(year)
                           .arg(prevYear));
    if (!gdpOf(figures))
        return warning(QStringLiteral("Сумма ПР, ВИР, Г и ЧЭ слишком велика: ВВП не помещается в таблицу.\r\n"
                                      "Проверьте введённые показатели."));
    if (figures.popul == 0) return noPopulation();
    // Counts the skipped years: after 2005, adding 2008 gives 2, and the Add needs 3 rows.
    const int gap = std::max(0, year - prevYear - 1);
    if (gap > 0 && last.popul == 0)
        return warning(QStringLiteral("В последней строке таблицы население равно 0: пропущенные годы "
                                      "нельзя заполнить её копией."));
    // ic is the next row to fill, so rows ic to MaxRows are free. The fillers and the new year
    // must all fit, or none is planned.
    const int free = MaxRows + 1 - ic;
    if (gap + 1 > free) return noRoom(free, gap + 1);

    AddPlan plan;
    const Figures copy = figuresOf(last);
    for (int y = prevYear + 1; y < year; ++y)
        plan.rows.push_back({int16_t(y), copy});
    plan.rows.push_back({year, figures});
    plan.yfirst = empty ? year : yfirst;
    plan.ylast = std::max(ylast, year);
    return plan;
}

} // namespace gdp
