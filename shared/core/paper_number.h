// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Figures as they are written on paper in Russian: every digit out in full,
// never an exponent, groups of three digits parted by a no-break space and a
// comma before the fraction ("15 400,75"). The windows keep their own forms.

#include <QString>

#include <limits>

namespace core {

inline constexpr QChar GroupSeparator = QChar(0x00A0);
inline constexpr int AllDecimals = std::numeric_limits<int>::max();

// The figure a window lists (numText's " 12.5", "-.5", "4.045306E+08") with
// its digits as they are: the fraction rounded, half to even, to `most`
// places and filled up with zeros to `least`. A figure that rounds to zero
// has no minus; a text that is no number comes back as it was.
QString paperNumber(const QString &listed, int least, int most);

} // namespace core
