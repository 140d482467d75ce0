// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Geometry in the unit the windows are designed in: twips, 1440 to the inch,
// 15 to a pixel at 96 dpi.

class QWidget;

namespace ui {

constexpr int twips(int t) {
    return (t + (t >= 0 ? 7 : -7)) / 15;
}

// Places a control at left, top, width, height given in twips.
void place(QWidget *control, int left, int top, int width, int height);

} // namespace ui
