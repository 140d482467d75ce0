// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The graph of the five money series: the axes with their year and value
// ticks, each series as a coloured polyline with a circle at every data point
// and a drop line to the base line, and an optional legend box. The picture
// is a function of the canvas settings and the module's series alone.

#include "gdp/core/MM.h"
#include "shared/core/conv.h"
#include "shared/core/display_list.h"

#include <QString>

#include <array>
#include <cstdint>

namespace gdp {

// The settings of the graph window's canvas.
struct Canvas {
    int16_t picW = 573, picH = 277; // pixels
    int16_t xscale = 30;            // pixels per year
    int16_t yscale = 22;            // pixels per y step
    int16_t ystep = 500;            // value of one y step
    int16_t csize = 5;              // radius of the point circles
    bool filled = false;
    bool legendOn = false;
    int lineHeight = 13; // height of a printed line in the picture's font
};

inline constexpr uint32_t graphBackColour = 0xC0C0C0;
inline constexpr uint32_t tickColour = core::rgbColour(255, 255, 0);
inline constexpr uint32_t dropColour = core::rgbColour(255, 255, 255);

// Series k = 1 to 5 in drawing order: GDP, government purchases, investment,
// consumer spending, net exports.
inline constexpr std::array<uint32_t, 6> seriesColour = {
    0,
    core::rgbColour(255, 0, 0),
    core::rgbColour(0, 255, 0),
    core::rgbColour(0, 0, 255),
    core::rgbColour(255, 0, 255),
    core::rgbColour(0, 255, 255),
};
const std::array<int32_t, 21> &series(const MM &mm, int k);

// The text beside value tick j: plain values up to a step of 100, thousands
// ("K") up to 1000, millions ("M") above.
QString valueLabel(int ystep, int j);

// The year axis labels the 21 years from its first year on: 1990 while every
// year the graph visits lies between 1990 and 2010; otherwise the table's
// first year, so that a table of later (or earlier) years stays in sight.
inline constexpr int16_t FixedFirstYear = 1990;
int16_t axisFirstYear(const MM &mm);

// Pixel coordinates of a year and of a value, clamped to what a painter can
// take, so that odd years or huge values from a foreign file cannot overflow.
int yearX(const Canvas &canvas, int year, int firstYear = FixedFirstYear);
int valueY(const Canvas &canvas, int32_t value);

void drawAxes(core::DisplayList &pic, const Canvas &canvas, int firstYear = FixedFirstYear);
void drawSeries(core::DisplayList &pic, const Canvas &canvas, const MM &mm);
void drawLegend(core::DisplayList &pic, const Canvas &canvas);

// The whole picture: cleared to the back colour, then axes, series, legend.
core::DisplayList plot(const Canvas &canvas, const MM &mm);

// The settings that bring every year and value of the table's `rows` rows
// (slots 1 to rows) into the picture, whole circles and all, as a user could
// type them into the boxes: an x scale of 1 to 99, the largest that keeps
// the last year in; of the round steps of 1 to 9999 the least whose ticks
// stay a text line apart at the largest y scale up to 99 that keeps the
// values in. When no step does that, the one that comes closest. The
// radius, the fill and the legend stay.
Canvas fittedCanvas(const Canvas &canvas, const MM &mm, int rows);

} // namespace gdp
