// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The input window's rules besides the Add itself: which years its list
// offers, how an Add shortens that list, which typed texts a figure box keeps,
// and the GDP per head its preview shows.

#include "gdp/core/add_plan.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace gdp {

// The years the list offers when the window loads, over a table of `rows`
// rows. An empty table starts at any year of the range, at least 21 years: a
// new database offers 1990 to this year. A table with rows goes on from the
// range's first year, past its last one so that the table can grow, but never
// more than 21 years (a file written elsewhere may span thousands of years).
// Never past 32767.
std::vector<int> offeredYears(int16_t yfirst, int16_t ylast, int rows);

// What listLeft starts from when the list offers `offered` years: 22 for the
// 21 years of a new database, and one more than the years offered otherwise,
// so that adding one year after another never runs the list out.
int16_t listLeftFor(size_t offered);

// What an Add that took the list's item `index` does to the list. While
// `listLeft` is not 0, the chosen year and those before it leave the list,
// each taking one from `listLeft`; at 0 the list is spent: it goes off and the
// year range ends at the year added.
struct ListAfterAdd {
    int removed = 0; // items 0 to removed - 1 leave the list
    int16_t listLeft = 0;
    bool spent = false;
};
ListAfterAdd shrinkYearList(int16_t listLeft, int index);

// The figure a box keeps for its typed text: the text must end in a digit and
// its number fit 32 bits. Nothing: the box gives way to its reset text.
std::optional<int32_t> typedFigure(const QString &text);

// The window's figure boxes by the rule their typed text follows. The four
// components keep a text ending in a digit. Net exports are negative in many
// years, so that box also keeps a "-" alone, the start of a negative figure
// being typed; it counts 0. The population gives way to "1", not to an empty box.
enum class FigureBox { Component, NetExports, Population };
std::optional<int32_t> typedFigure(const QString &text, FigureBox box);
// The text a box gives way to when it does not keep its typed text.
QString resetText(FigureBox box);

// The limits a year's figures are held to however they come into the table,
// typed, pasted or corrected: what the input window's four-character boxes
// take when typed. ПР, ВИР and Г 0 to 9999, ЧЭ -999 to 9999 (a minus and
// three digits), НАС 1 to 2147483647 (its box has no length limit; 0 leaves
// GDP per head without a value, and no count of people is negative).
enum class FigureColumn { Pr, Invest, Gos, Pe, Popul };
// What is wrong with one figure ("ПР -5 вне пределов 0–9999"); empty when
// it keeps its column's limits.
QString figureFault(FigureColumn column, int64_t value);
// What is wrong with a row's figures, each fault in the columns' order;
// empty when the row may go into the table.
QString figuresFault(const Figures &figures);

// GDP per head, when there is a GDP (the sum fits 32 bits) and a population.
std::optional<float> gdpPerHead(const Figures &figures);

} // namespace gdp
