// SPDX-License-Identifier: GPL-3.0-or-later
#include "gdp/core/graph_settings.h"

#include "shared/core/conv.h"

#include <limits>

namespace gdp {

int16_t settingValue(const QString &text) {
    const double v = core::leadingNumber(text);
    if (const auto n = core::toInt16(v)) return *n;
    // Reached only when the number does not fit 16 bits, so its sign tells which end is nearer:
    // 70000 becomes 32767.
    return v < 0 ? std::numeric_limits<int16_t>::min() : std::numeric_limits<int16_t>::max();
}

bool keepsSmallSetting(const QString &text) {
    return text.size() <= 2 && core::lastIsDigit(text);
}

bool keepsYStep(const QString &text) {
    return text.size() <= 4 && core::lastIsDigit(text);
}

int16_t yStepOf(const QString &text) {
    const int16_t step = settingValue(text);
    // Only 0 is replaced; a negative step passes unchanged.
    return step == 0 ? int16_t(1) : step;
}

} // namespace gdp
