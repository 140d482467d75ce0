// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the graph window's setting boxes keep as they are typed, and the
// numbers they stand for.

#include <QString>

#include <cstdint>

namespace gdp {

// A setting box holds a whole number; a pasted text beyond the 16-bit range
// is taken at the nearest end of it.
int16_t settingValue(const QString &text);

// A scale or radius box keeps at most two characters ending in a digit;
// anything else empties it, which counts as 0 until the user types again.
bool keepsSmallSetting(const QString &text);

// The y-step box keeps up to four characters ending in a digit; anything else
// gives way to "10".
bool keepsYStep(const QString &text);
// The step a kept text stands for: 0 counts as 1.
int16_t yStepOf(const QString &text);

} // namespace gdp
