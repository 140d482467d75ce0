// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The graph of the five money series as the printed report draws it: exactly
// the table's years, spread across the picture, and every value inside it,
// on scales chosen from the data for the page rather than the graph window's
// settings. The year labels that would touch are thinned; the value labels
// are whole figures in the paper form. Drawn as the window draws its points:
// a circle at each, a white drop line to the zero line and a segment in the
// series' colour to the next year.

#include "gdp/core/year_table.h"
#include "shared/core/display_list.h"

#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

namespace gdp {

// The table's rows as the report draws them: the year of each and the five
// series in drawing order (k = 1 GDP, 2 government purchases, 3 investment,
// 4 consumer spending, 5 net exports; index 0 is unused).
struct PageSeries {
    std::vector<int> years;
    std::array<std::vector<int32_t>, 6> values;
};
PageSeries pageSeries(const Base &base, int16_t ic);

// The picture's size in its own units and what it knows of its font.
struct PagePicture {
    int width = 720, height = 360;
    int lineHeight = 13;
    std::function<int(const QString &)> textWidth;
};

// The value scale: ticks `step` apart from `low` to `high`, 0 among them.
struct ValueScale {
    int64_t low = 0, high = 1, step = 1;
};
// The least step of 1, 2 or 5 times a power of ten that keeps at most `ticks`
// intervals between the ticks round the values (and 0).
ValueScale valueScale(int64_t least, int64_t most, int ticks);

core::DisplayList plotForPage(const PageSeries &series, const PagePicture &picture);

} // namespace gdp
