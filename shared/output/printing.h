// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Pages of a program on paper and in PDF files. A program describes its pages
// as a PrintJob; the same drawing goes to the printer the print dialog chose,
// to the print preview and into a PDF file, so that paper and file cannot
// differ: a printer gets the pages as that PDF. The preview (printer.h) and
// the talk with the print system (print_system.h) live in the library of
// output_module.h, loaded the first time the user prints, so that starting a
// program loads neither Qt's printing library nor libcups.

#include "shared/core/filepath.h"
#include "shared/output/print_job.h"

#include <QByteArray>
#include <QFont>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class QPaintDevice;
class QWidget;

namespace ui {

class Dialogs;

// The job's pages as the bytes of a PDF file: its texts stay texts, in the
// fonts they were drawn in, embedded.
core::Result<QByteArray> pdfOf(const PrintJob &job, const QString &creator);

// The job's pages written to a PDF file, as the databases are written.
core::Result<void> writePdf(const PrintJob &job, const QString &creator, const core::FilePath &path);

// "Сохранить в PDF…": asks for a name (`proposed` first; ".pdf" is added to a
// name without it) and writes the file as the databases are written, so a
// failure leaves nothing half-written under the name and is told in a box.
// False when nothing was written.
bool saveAsPdf(const PrintJob &job, const QString &proposed, const QString &creator, Dialogs &dialogs);

// Print and preview; a refused job is told in a box. False when nothing printed.
bool printJob(const PrintJob &job, Dialogs &dialogs);
bool previewJob(const PrintJob &job, Dialogs &dialogs);

// The user's documents folder, or the home folder when there is none.
QString documentsFolder();
// A PDF file of that name there: "name.pdf".
QString inDocuments(const QString &name);

struct PrintCommands {
    std::function<bool()> available;  // false: the items are disabled and Ctrl+P does nothing
    std::function<PrintJob()> job;    // the pages of the moment of the command
    std::function<QString()> pdfName; // the name the PDF dialog proposes
    QString creator;                  // the program, written into the PDF
};
// "Печать…" (also Ctrl+P in the whole window), "Предварительный просмотр…"
// and "Сохранить в PDF…" on the targets' context menu.
void addPrintCommands(QWidget &owner, const QList<QWidget *> &targets, const PrintCommands &commands,
                      Dialogs &dialogs);

// The lines a text takes at `width` in `font` on `device`: broken between
// words, and inside a word only where it is wider than the width alone.
QStringList wrapped(const QString &text, const QFont &font, qreal width, QPaintDevice *device);

// A font of `points` on a page of the device, whatever its resolution.
QFont pageFont(double points, bool bold = false);

} // namespace ui
