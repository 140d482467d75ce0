// SPDX-License-Identifier: GPL-3.0-or-later
#include "waybill/waybill_copy.h"

#include "shared/ui/context_menu.h"
#include "shared/ui/controls/label.h"
#include "waybill/core/waybill_text.h"

#include <QListWidget>

namespace waybill {

// Lets the user copy the waybill shown as a table, from the columns or the owner window. The texts
// are gathered when the copy is made, so the lists and the total's label must live as long as the
// copy can be called.
void addWaybillCopy(QWidget &owner, const std::array<QListWidget *, 5> &columns, const ui::Label &total) {
    // What the window shows at the moment of the copy.
    const auto shown = [columns, &total] {
        // One list of texts for each column, top to bottom.
        std::array<QStringList, 5> texts;
        for (size_t c = 0; c < columns.size(); ++c)
            for (int i = 0; i < columns[c]->count(); ++i)
                texts[c].append(columns[c]->item(i)->text());
        return waybillTable(texts, total.caption());
    };
    ui::addTableCopy(owner, QList<QWidget *>(columns.begin(), columns.end()),
                     QStringLiteral("Копировать накладную"), shown);
}

} // namespace waybill
