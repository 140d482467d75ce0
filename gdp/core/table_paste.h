// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A paste into the table: the rows of a spreadsheet's copy, read field by
// field, and planned as Adds of the years after the table's last one and new
// figures for the years it holds. Decided from the table alone, so that the
// main window only asks, shows a refusal and carries the plan out.

#include "gdp/core/input_rules.h"
#include "shared/core/message.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace gdp {

// A field as a spreadsheet writes a whole number: blanks around it, blanks or
// no-break spaces between groups of digits, a leading minus, and a point or a
// comma before a fraction of zeros only ("1995,00"). Three zeros after the
// mark are refused too: "1.000" may be a thousand. Otherwise the value, or
// why the field is no whole number. A value beyond a billion billions is
// held at that bound, so that no sum overflows; `text` is the number as
// read, for messages: its sign and digits, cut after a few dozen.
struct FieldNumber {
    std::optional<int64_t> value;
    QString why;
    QString text;
};
FieldNumber wholeNumber(const QString &field);

// A pasted line that gives a row, by its number in the pasted text (from 1).
// The year is the field's whole number, held to the table's range only when
// the paste is planned.
struct PastedRow {
    int line = 0;
    int64_t year = 0;
    QString yearText; // as a message shows it
    Figures figures;
};
struct LineFault {
    int line = 0;
    QString why;
};
struct PastedTable {
    std::vector<PastedRow> rows;
    std::vector<LineFault> faults; // the first lines that cannot be taken, as many as a refusal names
    int untold = 0;                // how many lines after those cannot be taken either
    // The first line names columns, and not as a paste can take them: its
    // refusal says which headings are known.
    bool headingRefused = false;
};

// The field separator of a copy, from the first line that holds a tab, a
// semicolon or a comma outside quotes (blank lines and a one-column line
// come before it): a tab when that line has one, else a semicolon when it
// has one, else a comma. A comma too when no line has any.
QChar separatorOf(const QString &text);

// The rows of a pasted table. When its first line names columns (the headings
// of the copy, ГОД ... ВВП(1), their names in the legend and the input
// window, the record's field names, and those of English sources such as
// gretl's "obs", "cons", "inv", "govt", "nx", "pop"; any case), they are taken
// by name and other columns are left out; otherwise by position: ГОД, ПР,
// ВИР, Г, ЧЭ, НАС. ВВП and ВВП(1) are always left out: the table computes
// them. Blank lines are skipped; every other line gives a row or a fault.
PastedTable readPastedTable(const QString &text, QChar separator);

// A paste that goes ahead: rows for the years after the table's last one (a
// copy of the last row for every year skipped before the first of them, as
// Add fills them), rows of years the table holds with new figures, the year
// range afterwards, and the question that says all this.
struct ReplacedRow {
    int row = 0; // in the table, from 1
    Figures figures;
};
struct PastePlan {
    std::vector<PlannedRow> added;
    std::vector<int16_t> filled; // the skipped years among the added
    std::vector<ReplacedRow> replaced;
    int16_t yfirst = 0, ylast = 0;
    core::Message question;
};

// Plans the paste over rows 1 to ic - 1. Taken one row at a time in the order
// of the years: a year must lie in the range the input window offers (from
// the table's first year when it has rows), the pasted years must follow one
// another, each once, and the rows must fit the table. A refusal names every
// line that cannot be taken; nothing is planned then.
core::Result<PastePlan> planPaste(const Base &base, int16_t ic, int16_t yfirst, int16_t ylast,
                                  const PastedTable &table);

// The most characters a pasted text can hold and still be a table of 20
// rows, generously: a heading line and the rows, each of up to twice the
// eight columns of the copy (a sheet may carry columns of its own), every
// field as wide as a heading or a figure can be, quoted, with a blank on
// either side and its separator, and a blank line after each line. The
// longest heading known, a legend's line, has 107 characters; the widest
// figure is a population with groups and gretl's six zero decimals,
// "2 147 483 647,000000".
inline constexpr qsizetype WidestHeading = 128;
inline constexpr qsizetype WidestFigure = 20 + 2 + 2;
inline constexpr qsizetype FieldsPerLine = 2 * 8;
inline constexpr qsizetype LineEnd = 2;
inline constexpr qsizetype LongestPaste = FieldsPerLine * (WidestHeading + 1) + LineEnd +
                                          MaxRows * (FieldsPerLine * (WidestFigure + 1) + LineEnd) +
                                          (MaxRows + 1) * (FieldsPerLine + LineEnd);

// The refusal of a text longer than LongestPaste, given before it is read.
core::Error tooLongToPaste();

// The plan of a pasted text as the clipboard gives it: refused unread when it
// is longer than LongestPaste, else read by the separator of its first line
// and planned.
core::Result<PastePlan> planPastedText(const Base &base, int16_t ic, int16_t yfirst, int16_t ylast,
                                       const QString &text);

// "1 год", "3 года", "5 лет".
QString yearsCount(int count);

} // namespace gdp
