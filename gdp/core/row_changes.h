// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The changes the main window makes to rows the table already holds: one row
// corrected, the last year removed. Each is decided from the table alone, so
// that the window only asks, shows a refusal and carries it out.

#include "gdp/core/year_table.h"
#include "shared/core/message.h"
#include "shared/core/result.h"

#include <cstdint>

namespace gdp {

// Row `row` takes new figures; GDP and GDP per head are computed as Massign
// computes them, the year stays.
core::Result<void> replaceRow(Base &base, int16_t ic, int row, const Figures &figures);

// "Удалить данные за 2000 год?" for the last row.
core::Message removalQuestion(const Base &base, int16_t ic);
// The last row becomes an empty record; ic goes down by one.
void removeLastRow(Base &base, int16_t &ic);

} // namespace gdp
