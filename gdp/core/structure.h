// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The structure of GDP year by year, as an economist reads it from the table:
// the share of each component in GDP and the growth of GDP and of GDP per
// head over the year before. And the picture of the shares: a bar per year,
// stacked from them.

#include "gdp/core/year_table.h"
#include "shared/core/display_list.h"
#include "shared/core/tabular.h"

#include <QList>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>

namespace gdp {

// Per cent in tenths: 623 is 62,3 %.
using Tenths = int64_t;

// The components in the order of the table's columns: ПР, ВИР, Г, ЧЭ.
inline constexpr int Components = 4;

struct YearStructure {
    int16_t year = 0;
    // The shares of ПР, ВИР, Г and ЧЭ; they add up to 1000 exactly. None when
    // GDP is not above 0: a share of nothing, or of a negative sum, says nothing.
    std::optional<std::array<Tenths, Components>> shares;
    // Over the row before, when that row is the year before and its figure
    // not 0; a fall from a negative figure to a lower one is a fall.
    std::optional<Tenths> vvpGrowth, nvvpGrowth;
    bool operator==(const YearStructure &) const = default;
};

// The parts of a whole in tenths of a per cent, each rounded down and the
// tenths still missing from 1000 given to the largest remainders (ties to the
// part that comes first), so that they add up to 100,0 % exactly. A negative
// part has a negative share. None when the whole, their sum, is not above 0.
std::optional<std::array<Tenths, Components>> sharesOf(const std::array<int64_t, Components> &parts);

// The change from `before` to `now` in tenths of a per cent of |before|,
// rounded half away from zero; none when `before` is 0.
std::optional<Tenths> growthOf(int64_t before, int64_t now);
// The same for GDP per head, a single; none as well when either is not a
// finite number or the change is beyond any sensible figure.
std::optional<Tenths> growthOf(float before, float now);

// Rows 1 to ic - 1 of the table.
QList<YearStructure> structureOf(const Base &base, int16_t ic);

// One decimal after `decimal` ("62,3", "-2,7", "0,0"); "—" for none.
QString percentText(std::optional<Tenths> value, const QString &decimal);

// The table as the window shows it and its copy gives it: the year, the four
// shares, the two growths, under their headings; the figures are numbers
// for the copy.
core::Table structureTable(const QList<YearStructure> &rows, const QString &decimal);

// The texts of the components in the key, and their colours, those of the
// graph's series.
extern const std::array<QString, Components> componentNames;
extern const std::array<uint32_t, Components> componentColours;

// The surface of the picture: its size in pixels and how its font sets texts.
struct BarCanvas {
    int width = 632, height = 280;
    int lineHeight = 13;
    std::function<int(const QString &)> textWidth = [](const QString &s) { return 7 * int(s.size()); };
};

// Where the picture puts its parts, for the drawing and its tests.
struct BarLayout {
    int left = 0, top = 0, right = 0, bottom = 0; // the plot area, bars between left and right
    Tenths high = 1000, low = 0, step = 200;      // the axis, its ends and ticks in tenths
    int slot = 0, barWidth = 0;                   // pixels each year takes, and its bar
    int labelEvery = 1;                           // a year label on every n-th bar
    int y(Tenths value) const;                    // the pixel row of a value
    int barLeft(int index) const;
};
BarLayout layoutOf(const QList<YearStructure> &rows, const BarCanvas &canvas);

// The whole picture: the key, the axis in per cent with its lines, a bar per
// row whose positive shares stack above the zero line and a negative ЧЭ below
// it, and the years under the bars. A year without shares has no bar.
core::DisplayList structurePicture(const QList<YearStructure> &rows, const BarCanvas &canvas);

} // namespace gdp
