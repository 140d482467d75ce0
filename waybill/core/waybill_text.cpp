#include "waybill/core/waybill_text.h"

#include <algorithm>

namespace waybill {

namespace {

const QString TotalLabel = QStringLiteral("Общая сумма по всем товарам:");
const QString TotalUnit = QStringLiteral(" усл. ед.");

QString unpadded(QString text) {
    while (text.endsWith(QLatin1Char(' ')))
        text.chop(1);
    return text;
}

// The number on "Общая сумма по всем товарам:  1251.5 усл. ед.", or "" when
// the caption holds none (before a Sum and after a Close).
QString totalOf(const QString &caption) {
    if (!caption.startsWith(TotalLabel) || !caption.endsWith(TotalUnit)) return {};
    return caption.mid(TotalLabel.size(), caption.size() - TotalLabel.size() - TotalUnit.size()).trimmed();
}

} // namespace

core::Table waybillTable(const std::array<QStringList, 5> &columns, const QString &totalCaption) {
    core::Table table;
    table.heading =
        QStringList{QStringLiteral("Поставщик"), QStringLiteral("Пункт назначения"),
                    QStringLiteral("Название товара"), QStringLiteral("Количество"), QStringLiteral("Цена")};
    qsizetype rows = 0;
    for (const QStringList &column : columns)
        rows = std::max(rows, column.size());
    for (qsizetype i = 0; i < rows; ++i) {
        const auto item = [&](size_t c) { return columns[c].value(i); };
        table.rows.append(QStringList{unpadded(item(0)), unpadded(item(1)), unpadded(item(2)),
                                      core::bareNumber(item(3)), core::bareNumber(item(4))});
    }
    // A total of no rows is nothing to copy.
    if (const QString total = totalOf(totalCaption); rows > 0 && !total.isEmpty())
        table.rows.append(QStringList{TotalLabel, QString(), QString(), QString(), total});
    return table;
}

} // namespace waybill
