// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A table of texts as it leaves a program for a spreadsheet: tab-separated
// lines for the clipboard's plain text, comma-separated values for text/csv;
// and such text read back into fields.

#include <QList>
#include <QString>
#include <QStringList>

namespace core {

struct Table {
    QStringList heading;
    QList<QStringList> rows;
};

// One line per row after the heading, fields parted by tabs, each line ended
// by "\n". A field holding a tab, a line break or a double quote is quoted as
// spreadsheets read it back: between double quotes, its quotes doubled.
QString tabSeparated(const Table &table);

// The same with commas and CR LF line ends (RFC 4180), for text/csv.
QString commaSeparated(const Table &table);

// Reads such text back, as a spreadsheet's copy gives it: one record a line
// (CR LF, LF or a lone CR), fields parted by `separator`. Between double
// quotes a field may hold the separator and line ends, and a doubled quote is
// one quote. A last line end makes no empty record.
QList<QStringList> readSeparated(const QString &text, QChar separator);

// A number as the panels show it (numText) without its leading blank.
QString bareNumber(const QString &shown);

} // namespace core
