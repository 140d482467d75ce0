// SPDX-License-Identifier: GPL-3.0-or-later
#include "gdp/core/table_text.h"

namespace gdp {

// Turns the table's filled rows into a heading and lines of text for copying. The headings must
// keep the order in which panelItems yields its fields, and bareNumber is applied to each item
// before it joins its row.
core::Table yearTable(const Base &base, int16_t ic) {
    core::Table table;
    table.heading = QStringList{QStringLiteral("ГОД"), QStringLiteral("ПР"),    QStringLiteral("ВИР"),
                                QStringLiteral("Г"),   QStringLiteral("ЧЭ"),    QStringLiteral("НАС"),
                                QStringLiteral("ВВП"), QStringLiteral("ВВП(1)")};
    table.numberColumns = {0, 1, 2, 3, 4, 5, 6, 7};
    for (int r = 1; r < ic && r <= MaxRows; ++r) {
        QStringList row;
        for (const QString &item : panelItems(base[size_t(r)]))
            row.append(core::bareNumber(item));
        table.rows.append(row);
    }
    return table;
}

} // namespace gdp
