// SPDX-License-Identifier: GPL-3.0-or-later
#include "gdp/table_print.h"

#include "gdp/core/table_text.h"
#include "gdp/program.h"
#include "gdp/report_pages.h"
#include "shared/output/printing.h"
#include "shared/ui/context_menu.h"
#include "shared/ui/controls/columns.h"
#include "shared/ui/controls/label.h"
#include "shared/ui/controls/picture_box.h"

#include <QFileInfo>
#include <QPointer>

namespace gdp {

// Collects a page's content from the main window and hands it to the shared printing code as jobs.
// The lambdas build a job from the state at the moment they are called. The report or picture is
// then copied into the paint function, so painting no longer reads the window. The lambdas hold a
// reference to the program, which has to outlive the menus.
QString databaseName(const MW &mw) {
    return QFileInfo(mw.Fname.shown()).fileName();
}

QString databaseStem(const MW &mw) {
    return QFileInfo(mw.Fname.shown()).completeBaseName();
}

namespace {

// The name of the table's PDF file: the database's, without ".txt".
QString documentName(const MW &mw) {
    const QString name = databaseStem(mw);
    return name.isEmpty() ? QStringLiteral("ВВП") : name;
}

Report report(Program &program) {
    MW &mw = program.mw();
    // The caption parts its lines with CR LF; empty ones are dropped so that they take no room in
    // the report.
    QStringList lines = mw.controls().legend->caption().split(QStringLiteral("\r\n"));
    lines.removeAll(QString());
    return {databaseName(mw), QDate::currentDate(), yearTable(mw.base, mw.ic), pageSeries(mw.base, mw.ic),
            lines};
}

} // namespace

void addTablePrint(QWidget &owner, Program &program, ui::Columns &columns) {
    ui::PrintCommands commands;
    // ic is the next free row and rows count from 1: ic 1 is an empty table, ic 2 holds one year.
    commands.available = [&program] { return program.mw().ic > 1; };
    commands.job = [&program] {
        const Report pages = report(program);
        return ui::PrintJob{QStringLiteral("ВВП - %1").arg(pages.name), QPageLayout::Portrait,
                            [pages](QPagedPaintDevice &device) { return paintReport(device, pages); },
                            documentName(program.mw())};
    };
    // In the user's documents, under the database's name.
    commands.pdfName = [&program] { return ui::inDocuments(documentName(program.mw())); };
    commands.creator = QStringLiteral("Dunvar");
    ui::addPrintCommands(owner, {&columns}, commands, program.dialogs());
}

void addGraphPrint(QWidget &owner, Program &program, ui::PictureBox &picture) {
    // A QPointer turns null when the picture box is destroyed, so the menu's condition below does
    // not reach into a dead widget.
    QPointer<ui::PictureBox> shown(&picture);
    const auto job = [&program] {
        const GraphPicture graph = program.graph().picture();
        return ui::PrintJob{QStringLiteral("График ВВП"), QPageLayout::Landscape,
                            [graph](QPagedPaintDevice &device) { return paintGraph(device, graph); },
                            QStringLiteral("График ВВП")};
    };
    ui::addContextMenu(owner, {&picture},
                       {{QStringLiteral("Печать…"), QKeySequence(),
                         [shown] { return shown && !shown->list().items.empty(); },
                         [&program, job] { ui::printJob(job(), program.dialogs()); }}});
}

} // namespace gdp
