// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/ui/printer.h"

#include "shared/ui/printing.h"

#include <QApplication>
#include <QLibrary>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

namespace ui {

namespace {

// The print system's answer to the last request of this thread, which after
// a print to a queue is the job's submission. Qt's printer reports no refusal
// itself; the CUPS library the printer plugin has loaded knows it.
std::optional<QString> refusal() {
    QLibrary cups(QStringLiteral("cups"), 2);
    using LastError = int (*)();
    using LastErrorText = const char *(*)();
    const auto lastError = reinterpret_cast<LastError>(cups.resolve("cupsLastError"));
    const auto lastErrorText = reinterpret_cast<LastErrorText>(cups.resolve("cupsLastErrorString"));
    // Codes from 0x0400 on are the client's and the server's errors.
    if (!lastError || lastError() < 0x0400) return std::nullopt;
    return lastErrorText ? QString::fromUtf8(lastErrorText()) : QStringLiteral("ошибка системы печати");
}

QWidget *parentWindow() {
    return QApplication::activeWindow();
}

} // namespace

core::Result<void> printOn(QPrinter &printer, const PrintJob &job) {
    printer.setDocName(job.title);
    printer.setCreator(QCoreApplication::applicationName());
    setUpPage(printer, job);
    const QString name =
        printer.outputFileName().isEmpty() ? printer.printerName() : printer.outputFileName();
    if (!job.paint(printer) || printer.printerState() == QPrinter::Error)
        return printError(QStringLiteral("Не удалось напечатать «%1» на «%2».").arg(job.title, name));
    if (printer.outputFormat() == QPrinter::NativeFormat && printer.outputFileName().isEmpty())
        if (const auto why = refusal())
            return printError(
                QStringLiteral("Принтер «%1» не принял задание «%2»: %3.").arg(name, job.title, *why));
    return {};
}

core::Result<bool> printWithDialog(const PrintJob &job, bool preview) {
    QPrinter printer(QPrinter::HighResolution);
    setUpPage(printer, job);
    printer.setDocName(job.title);
    std::optional<core::Error> failed;
    bool printed = false;
    if (preview) {
        QPrintPreviewDialog dialog(&printer, parentWindow());
        dialog.setWindowTitle(QStringLiteral("Предварительный просмотр: %1").arg(job.title));
        // The preview draws the pages for itself, then once more for the
        // printer when the user prints from it, which accepts the dialog:
        // the last drawing is the one that tells.
        QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog, [&](QPrinter *target) {
            const auto done = printOn(*target, job);
            failed = done.ok() ? std::nullopt : std::optional<core::Error>(done.error());
        });
        printed = dialog.exec() == QDialog::Accepted;
        if (!printed) failed.reset();
    } else {
        QPrintDialog dialog(&printer, parentWindow());
        dialog.setWindowTitle(QStringLiteral("Печать: %1").arg(job.title));
        if (dialog.exec() == QDialog::Accepted) {
            printed = true;
            const auto done = printOn(printer, job);
            if (!done.ok()) failed = done.error();
        }
    }
    if (failed) return *failed;
    return printed;
}

} // namespace ui
