// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A table of texts as it leaves a program for a spreadsheet: tab-separated
// lines for the clipboard's plain text, comma-separated values for text/csv;
// and such text read back into fields.

#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>

namespace core {

struct Table {
    QStringList heading;
    QList<QStringList> rows;
    // The columns whose fields are numbers written with a point, as the
    // panels show them (numText without its blank).
    QList<qsizetype> numberColumns = {};
};

// One line per row after the heading, fields parted by tabs, each line ended
// by "\n". A field holding a tab, a line break or a double quote is quoted as
// spreadsheets read it back: between double quotes, its quotes doubled. The
// numbers take the form of `locale`, as plainNumText writes them (its decimal
// separator, a zero before it): a spreadsheet of the desktop's language reads
// a point as text.
QString tabSeparated(const Table &table, const QLocale &locale = QLocale::c());

// The same with commas and CR LF line ends (RFC 4180), for text/csv; the
// numbers keep their point, as CSV writes them in every language.
QString commaSeparated(const Table &table);

// A number written with a point, as plainNumText writes it in `locale`:
// ".5" -> "0,5", "-1.5E+07" -> "-1,5E+07" in a Russian one.
QString localNumber(const QString &number, const QLocale &locale);

// Reads such text back, as a spreadsheet's copy gives it: one record a line
// (CR LF, LF or a lone CR), fields parted by `separator`. Between double
// quotes a field may hold the separator and line ends, and a doubled quote is
// one quote. A last line end makes no empty record.
QList<QStringList> readSeparated(const QString &text, QChar separator);

// The same records with the line of the text each starts on (from 1), which
// is the record's number until a quoted field holds a line end.
struct Record {
    int line = 0;
    QStringList fields;
};
QList<Record> readRecords(const QString &text, QChar separator);

// A number as the panels show it (numText) without its leading blank.
QString bareNumber(const QString &shown);

} // namespace core
