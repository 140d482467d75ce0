// SPDX-License-Identifier: GPL-3.0-or-later
#include "waybill/waybill_print.h"

#include "shared/output/printing.h"
#include "waybill/waybill_pages.h"

#include <QFileInfo>
#include <QListWidget>

namespace waybill {

// Turns five list widgets and a file name source into callbacks and hands them to the shared print
// commands. Nothing is read from the lists here: the job copies their texts when it is called. The
// callbacks keep the raw list pointers, so the lists must still exist whenever a job is made.
void addWaybillPrint(QWidget &owner, const std::array<QListWidget *, 5> &columns,
                     std::function<QString()> fileName, ui::Dialogs &dialogs) {
    ui::PrintCommands commands;
    commands.available = [fileName] { return !fileName().isEmpty(); };
    // The pages of what the window shows at the moment of the command.
    commands.job = [columns, fileName] {
        std::array<QStringList, 5> texts;
        // Each list is read to its own count, so lists of unequal length are passed on unequal.
        for (size_t c = 0; c < columns.size(); ++c)
            for (int i = 0; i < columns[c]->count(); ++i)
                texts[c].append(columns[c]->item(i)->text());
        const WaybillPrint waybill{QFileInfo(fileName()).fileName(), QDate::currentDate(),
                                   waybillSheet(texts)};
        // The painter holds its own copy of the waybill, so painting again gives the same lines
        // and date even if the lists have changed since.
        return ui::PrintJob{QStringLiteral("Накладная %1").arg(waybill.fileName), QPageLayout::Portrait,
                            [waybill](QPagedPaintDevice &device) { return paintWaybill(device, waybill); },
                            QFileInfo(fileName()).completeBaseName()};
    };
    // Beside the waybill, under its name.
    commands.pdfName = [fileName] {
        const QFileInfo file(fileName());
        // Only the last suffix is dropped: "/d/12.03.csv" gives "/d/12.03.pdf".
        return file.absolutePath() + QLatin1Char('/') + file.completeBaseName() + QStringLiteral(".pdf");
    };
    commands.creator = QStringLiteral("Vorbel");
    ui::addPrintCommands(owner, QList<QWidget *>(columns.begin(), columns.end()), commands, dialogs);
}

} // namespace waybill
