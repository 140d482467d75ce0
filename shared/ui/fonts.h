// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The programs' fonts. "MS Sans Serif" and "Arial" are mapped onto installed
// families of the same metrics when the application starts.

#include <QFont>

namespace ui {

QFont sansSerif(double points, bool bold = false, bool underline = false);
// The face the windows are designed in, and the application's font.
inline constexpr double DesignedPoints = 8.25;
// The hinting of the programs' faces: full for regular text, the default for bold.
void setHinting(QFont &font);

} // namespace ui
