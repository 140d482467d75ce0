// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Colours in the terms the windows are designed in: &H00BBGGRR, or a system
// colour &H80000000 + index taken from the desktop's palette; and how well a
// text reads on the colour it is drawn on.

#include <QColor>

#include <cstdint>

class QWidget;

namespace ui {

// System colours: &H80000000 plus an index.
constexpr uint32_t systemColour(int index) {
    return 0x80000000u | uint32_t(index);
}
constexpr bool isSystemColour(uint32_t value) {
    return value & 0x80000000u;
}
inline constexpr uint32_t WindowFrame = systemColour(6);
inline constexpr uint32_t Highlight = systemColour(13);
inline constexpr uint32_t HighlightText = systemColour(14);
inline constexpr uint32_t ButtonFace = systemColour(15);
inline constexpr uint32_t ThreeDHighlight = systemColour(20);

// The colour a value names: 24-bit r + 256 g + 65536 b, or a system colour
// taken from the application's palette.
QColor colour(uint32_t value);

void setBackColour(QWidget *control, uint32_t value);
void setForeColour(QWidget *control, uint32_t value);
void setForeColour(QWidget *control, const QColor &colour);

// How well a text reads on a back colour: the ratio of their relative
// luminances (each plus 0.05), from 1 (the same) to 21 (black on white).
double relativeLuminance(const QColor &colour);
double contrastRatio(const QColor &a, const QColor &b);
// The least ratio at which a text of the windows' size reads.
inline constexpr double ReadableContrast = 4.5;
// A text colour moved in lightness away from `back`, keeping its hue, until
// the two read together.
QColor readableOn(QColor text, const QColor &back);
// The fore colour of a control whose text lies straight over its container (a
// label), made to read on what the container shows: its own back colour, or
// the desktop's.
void setReadableForeColour(QWidget *control, uint32_t value);

} // namespace ui
