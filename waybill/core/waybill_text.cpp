// SPDX-License-Identifier: GPL-3.0-or-later
#include "waybill/core/waybill_text.h"

#include "shared/core/conv.h"
#include "shared/core/paper_number.h"
#include "waybill/core/totals.h"

#include <algorithm>

namespace waybill {

namespace {

// Lays out the five listed columns as rows, as a plain table for copying and as a numbered sheet
// with sums for paper. Both work from the texts on show, not from the records, and strip the
// blanks that pad them. The table takes its total out of the caption, so it has one only when the
// caption does, while the sheet computes its own through sumOfRows.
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
    // Counted from 0: the quantity and the price.
    table.numberColumns = {3, 4};
    qsizetype rows = 0;
    // The longest column sets the number of rows; value(i) gives an empty text where a shorter one
    // has run out.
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

WaybillSheet waybillSheet(const std::array<QStringList, 5> &columns) {
    WaybillSheet sheet;
    sheet.heading = QStringList{QStringLiteral("№"),
                                QStringLiteral("Поставщик"),
                                QStringLiteral("Пункт назначения"),
                                QStringLiteral("Название товара"),
                                QStringLiteral("Количество"),
                                QStringLiteral("Цена"),
                                QStringLiteral("Сумма")};
    const QStringList &quant = columns[3];
    const QStringList &price = columns[4];
    // A sum out of range becomes an empty text here, and the warning that sumOfRows returns is
    // dropped.
    const auto money = [](const core::Result<float> &sum) {
        return sum.ok() ? core::paperNumber(core::numText(sum.value()), 2, 2) : QString();
    };
    // Lines follow the prices, as in sumOfRows, so the sheet lists exactly the rows its total
    // counts.
    for (qsizetype i = 0; i < price.size(); ++i) {
        // A line's sum is a total of one row: quantity 3 at 2.5 gives 7.5. Each is rounded by
        // itself, so the printed sums need not add up exactly to the printed total.
        const QString q = quant.value(i), p = price.at(i);
        sheet.lines.append(QStringList{QString::number(i + 1), unpadded(columns[0].value(i)),
                                       unpadded(columns[1].value(i)), unpadded(columns[2].value(i)),
                                       core::paperNumber(q, 0, 0), core::paperNumber(p, 2, core::AllDecimals),
                                       money(sumOfRows({q}, {p}))});
    }
    // Cutting the label's colon lets the unit come before it: "Общая сумма по всем товарам, усл.
    // ед.:".
    sheet.totalLabel = TotalLabel.chopped(1) + QStringLiteral(",") + TotalUnit + QStringLiteral(":");
    sheet.total = money(sumOfRows(quant, price));
    return sheet;
}

} // namespace waybill
