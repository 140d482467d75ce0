// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/core/tabular.h"

namespace core {

namespace {

// A field with none of the four special characters passes unchanged. Otherwise its quotes are
// doubled before the outer pair is added, so that pair stays single: a"b becomes "a""b".
QString field(const QString &text, QChar separator) {
    const bool quoted = text.contains(separator) || text.contains(QLatin1Char('"')) ||
                        text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r'));
    if (!quoted) return text;
    QString doubled = text;
    doubled.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + doubled + QLatin1Char('"');
}

// `locale` null: the numbers as they are.
QString joined(const Table &table, QChar separator, const QString &lineEnd, const QLocale *locale) {
    QString out;
    const auto line = [&](const QStringList &fields, bool heading) {
        for (qsizetype i = 0; i < fields.size(); ++i) {
            if (i > 0) out += separator;
            // Column indexes count from 0. The heading is never converted, even above a number
            // column.
            const bool number = !heading && locale && table.numberColumns.contains(i);
            // The number is converted before quoting, so a decimal separator equal to the field
            // separator still gets its field quoted.
            out += field(number ? localNumber(fields[i], *locale) : fields[i], separator);
        }
        out += lineEnd;
    };
    line(table.heading, true);
    for (const QStringList &row : table.rows)
        line(row, false);
    return out;
}

} // namespace

QString tabSeparated(const Table &table, const QLocale &locale) {
    return joined(table, QLatin1Char('\t'), QStringLiteral("\n"), &locale);
}

QString commaSeparated(const Table &table) {
    return joined(table, QLatin1Char(','), QStringLiteral("\r\n"), nullptr);
}

QString localNumber(const QString &number, const QLocale &locale) {
    const qsizetype point = number.indexOf(QLatin1Char('.'));
    if (point < 0) return number;
    // No digit stands before the point in ".5" or "-.5", so a zero goes in after any minus: "-.5"
    // gives "-0,5" with a decimal comma.
    const bool bare = point == 0 || (point == 1 && number[0] == QLatin1Char('-'));
    return number.left(point) + (bare ? QStringLiteral("0") : QString()) + locale.decimalPoint() +
           number.mid(point + 1);
}

QList<QStringList> readSeparated(const QString &text, QChar separator) {
    QList<QStringList> records;
    for (Record &r : readRecords(text, separator))
        records.append(std::move(r.fields));
    return records;
}

// One pass over the characters with a single state, inside or outside quotes. Line numbers advance
// in both states, so a record after a multi-line field still gets its true starting line.
QList<Record> readRecords(const QString &text, QChar separator) {
    QList<Record> records;
    QStringList fields;
    QString field;
    // `any` tells whether the current record has consumed a character outside quotes, the opening
    // quote included.
    bool quoted = false, any = false;
    int line = 1, start = 1;
    const auto endField = [&] {
        fields.append(field);
        field.clear();
    };
    const auto endRecord = [&] {
        endField();
        records.append({start, fields});
        fields.clear();
        any = false;
        // Relies on the caller having counted the line end already.
        start = line;
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // CR LF counts once, at its LF, while both characters stay in the field.
        if (quoted) {
            // A line end in a quoted field is a line of the text all the same.
            if (c == QLatin1Char('\n') ||
                (c == QLatin1Char('\r') && (i + 1 == text.size() || text[i + 1] != QLatin1Char('\n'))))
                ++line;
            if (c != QLatin1Char('"')) {
                field += c;
            } else if (i + 1 < text.size() && text[i + 1] == QLatin1Char('"')) {
                field += c;
                ++i;
            } else {
                quoted = false;
            }
            continue;
        }
        any = true;
        // A quote opens a quoted field only when nothing but blanks precede it, and those blanks
        // are dropped. Elsewhere it is an ordinary character: 5"x stays 5"x.
        if (c == QLatin1Char('"') && field.trimmed().isEmpty()) {
            field.clear();
            quoted = true;
        } else if (c == separator) {
            endField();
        } else if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            if (c == QLatin1Char('\r') && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n')) ++i;
            ++line;
            endRecord();
        } else {
            field += c;
        }
    }
    // Text without a final line end still yields its last record, as does a quote left open. After
    // "a\n" nothing is pending, so one record results.
    if (any || quoted || !field.isEmpty() || !fields.isEmpty()) endRecord();
    return records;
}

// Removes one blank at most.
QString bareNumber(const QString &shown) {
    return shown.startsWith(QLatin1Char(' ')) ? shown.mid(1) : shown;
}

} // namespace core
