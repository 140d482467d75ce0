#include "shared/core/tabular.h"

namespace core {

namespace {

QString field(const QString &text, QChar separator) {
    const bool quoted = text.contains(separator) || text.contains(QLatin1Char('"')) ||
                        text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r'));
    if (!quoted) return text;
    QString doubled = text;
    doubled.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + doubled + QLatin1Char('"');
}

QString joined(const Table &table, QChar separator, const QString &lineEnd) {
    QString out;
    const auto line = [&](const QStringList &fields) {
        for (qsizetype i = 0; i < fields.size(); ++i) {
            if (i > 0) out += separator;
            out += field(fields[i], separator);
        }
        out += lineEnd;
    };
    line(table.heading);
    for (const QStringList &row : table.rows)
        line(row);
    return out;
}

} // namespace

QString tabSeparated(const Table &table) {
    return joined(table, QLatin1Char('\t'), QStringLiteral("\n"));
}

QString commaSeparated(const Table &table) {
    return joined(table, QLatin1Char(','), QStringLiteral("\r\n"));
}

QString bareNumber(const QString &shown) {
    return shown.startsWith(QLatin1Char(' ')) ? shown.mid(1) : shown;
}

} // namespace core
