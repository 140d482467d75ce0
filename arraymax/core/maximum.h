// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The largest element of the array and every position where it stands.

#include "arraymax/core/array_input.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace arraymax {

struct Maximum {
    int16_t maxVal = 0;
    std::vector<int> maxPos; // positions from 1, ascending
};

// The running maximum starts from the first element, so an array of negative
// values still finds its largest; an empty array gives 0 and no positions.
Maximum findMax(const ElemArray &elems);

// The text of the report box: the singular form for one position, the plural
// form (each position on a line of its own) for none or several.
QString maxReport(const Maximum &max);

} // namespace arraymax
