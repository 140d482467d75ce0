// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The GDP table as it is copied out of the main window: a heading of the
// column names, then one line per row with the numbers of the panel.

#include "gdp/core/year_table.h"
#include "shared/core/tabular.h"

namespace gdp {

// Rows 1 to ic - 1, in the panel's column order.
core::Table yearTable(const Base &base, int16_t ic);

} // namespace gdp
