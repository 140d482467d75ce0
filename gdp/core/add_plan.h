// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What adding one year to the table means: the rules of the input window's Add,
// decided from the table alone, so that the window only reads its boxes,
// shows a refusal and hands the rows on.

#include "gdp/core/year_table.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace gdp {

// The figures a row of the table holds.
Figures figuresOf(const YearRec &rec);

// GDP, the sum of the four components, when it fits the table's 32 bits.
std::optional<int32_t> gdpOf(const Figures &figures);

struct PlannedRow {
    int16_t year = 0;
    Figures figures;
    bool operator==(const PlannedRow &) const = default;
};

// An Add that goes ahead: the rows to append in order (a copy of the last row
// for every skipped year, then the new year), and the year range afterwards.
struct AddPlan {
    std::vector<PlannedRow> rows;
    int16_t yfirst = 0, ylast = 0;
};

// Plans adding `year` with `figures` to rows 1 to ic - 1 of `base`. An empty
// table starts at the chosen year; a table with rows goes on from its last
// row, whose year is the last year of the table. A refused Add changes
// nothing; its message is an error when the year is already there, a warning
// when the figures or the table do not allow it.
core::Result<AddPlan> planAdd(const Base &base, int16_t ic, int16_t yfirst, int16_t ylast, int16_t year,
                              const Figures &figures);

} // namespace gdp
