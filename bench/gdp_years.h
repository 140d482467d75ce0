// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A full GDP table for the benchmarks.

#include "gdp/core/year_table.h"

#include <cstdlib>

namespace bench {

// Twenty years 1990 to 2009 of growing figures, as the input window adds them.
struct TwentyYears {
    gdp::Base base{};
    int16_t ic = 1;
    gdp::MM mm;
    TwentyYears() {
        // Twenty years with populations fill the table exactly: a refusal is a
        // fault of the table, and no benchmark should run on what it left.
        for (int i = 0; i < 20; ++i)
            if (!gdp::massign(base, ic, 148 - i / 4, 900 + 20 * i, 600 + 15 * i, 2000 + 40 * i, 50 - 7 * i,
                              int16_t(1990 + i))
                     .ok())
                std::abort();
        // What the graph command copies into the module, on a loaded database.
        mm.yfirst = 1990;
        mm.ylast = 2009;
        gdp::copySeries(base, ic, mm);
    }
};

} // namespace bench
