// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The module that the GDP main window shares with the graph window: the year
// range of the database and the five money series, index 1 to 20.

#include <array>
#include <cstdint>

namespace gdp {

struct MM {
    int16_t yfirst = 1990;
    int16_t ylast = 2010;
    // Element 0 is unused so that element r belongs to table row r.
    std::array<int32_t, 21> mvvp{}, mpr{}, minvest{}, mgos{}, mpe{};
};

} // namespace gdp
