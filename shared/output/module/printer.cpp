// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/output/module/printer.h"

#include "shared/output/module/print_preview.h"

#include <QCoreApplication>
#include <QPrinter>

#include <cups/cups.h>

namespace ui {

namespace {

// Qt's printer asks the print system for its default printer as it is made,
// and libcups waits a minute at a time for a server that does not answer. The
// window's thread talks to the print system only through errands on threads
// of their own (print_system.h), so for this thread libcups is pointed at a
// server that refuses at once: a socket under /dev/null, which cannot exist.
// libcups keeps the server for each thread apart; the errands' threads still
// reach the user's.
void keepThisThreadOffThePrintSystem() {
    static thread_local const bool done = [] {
        cupsSetServer("/dev/null/no-print-server");
        return true;
    }();
    (void)done;
}

} // namespace

core::Result<void> printOn(QPrinter &printer, const PrintJob &job) {
    printer.setDocName(job.title);
    printer.setCreator(QCoreApplication::applicationName());
    setUpPage(printer, job);
    if (!job.paint(printer) || printer.printerState() == QPrinter::Error) return pagesNotMade(job);
    return {};
}

bool previewPages(const PrintJob &job, QWidget *parent) {
    keepThisThreadOffThePrintSystem();
    // Without a print server this printer draws for the screen alone (Qt's
    // PDF engine), on the same page and at the same resolution as the PDF.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    setUpPage(printer, job);
    printer.setDocName(job.title);
    PrintPreview preview(job, printer, parent);
    return preview.exec() == QDialog::Accepted;
}

} // namespace ui
