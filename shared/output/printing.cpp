// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/output/printing.h"

#include "shared/core/recordfile.h"
#include "shared/output/output_module.h"
#include "shared/output/print_dialog.h"
#include "shared/output/print_sending.h"
#include "shared/ui/context_menu.h"
#include "shared/ui/dialogs.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QPdfWriter>
#include <QStandardPaths>
#include <QTextLayout>

namespace ui {

namespace {

// Takes a PrintJob to PDF bytes in memory, to a PDF file, or through the print dialog with an
// optional preview before it. pdfOf() makes the pages, writePdf() stores them and saveAsPdf()
// first asks for a name. printJob() and previewJob() go through the Dialogs object: QtDialogs
// opens real windows, while ScriptedDialogs takes its answers from a list and records what it was
// asked. Helpers for folders, line wrapping and the page font follow.
bool told(const core::Result<bool> &outcome, Dialogs &dialogs) {
    if (!outcome.ok()) {
        dialogs.messageBox(outcome.error().message);
        return false;
    }
    return outcome.value();
}

// The preview first, when asked for and the user prints from it; then the
// print dialog, and the pages where it says.
core::Result<bool> withDialog(const PrintJob &job, bool preview, Dialogs &dialogs) {
    const auto module = outputModule();
    if (!module.ok()) return module.error();
    const OutputModule *output = *module;
    QWidget *parent = QApplication::activeWindow();
    // Leaving the preview without printing counts as a cancel: false and no error, so told() shows
    // no message.
    if (preview && !output->preview(job, parent)) return false;
    PrintDialog dialog(
        job, [output](PrintErrand &errand) { return output->findQueues(errand); }, dialogs, parent);
    if (dialog.exec() != QDialog::Accepted) return false;
    return printTo(
        job, dialog.choice(),
        [output](const JobOrder &order, PrintErrand &errand) { return output->sendJob(order, errand); },
        parent);
}

} // namespace

core::Result<QByteArray> pdfOf(const PrintJob &job, const QString &creator) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        // The block destroys the writer before bytes is returned, so that nothing is left to write
        // into it.
        QPdfWriter writer(&buffer);
        writer.setTitle(job.title);
        writer.setCreator(creator);
        // Has to come before paint(), since the first page takes the layout that is set when
        // painting begins.
        setUpPage(writer, job);
        if (!job.paint(writer)) return pagesNotMade(job);
    }
    return bytes;
}

core::Result<void> writePdf(const PrintJob &job, const QString &creator, const core::FilePath &path) {
    // All pages are made in memory before the file is touched, so a job that cannot be drawn
    // leaves an existing file as it was.
    const auto pdf = pdfOf(job, creator);
    if (!pdf.ok()) return pdf.error();
    return core::writeWholeFile(path, pdf.value());
}

bool saveAsPdf(const PrintJob &job, const QString &proposed, const QString &creator, Dialogs &dialogs) {
    const auto chosen = dialogs.savePdf(proposed);
    if (!chosen) return false;
    if (!chosen->intact()) {
        dialogs.messageBox(notHandedOver(*chosen));
        return false;
    }
    core::FilePath path = *chosen;
    // "report" becomes "report.pdf", while "report.PDF" stays. The suffix is added to the native
    // bytes, so the rest of the name goes through unconverted.
    if (QFileInfo(path.shown()).suffix().compare(QLatin1String("pdf"), Qt::CaseInsensitive) != 0)
        path = core::FilePath::fromNative(path.native() + QByteArrayLiteral(".pdf"));
    const auto written = writePdf(job, creator, path);
    if (!written.ok()) dialogs.messageBox(written.error().message);
    return written.ok();
}

bool printJob(const PrintJob &job, Dialogs &dialogs) {
    return told(dialogs.print(job), dialogs);
}

bool previewJob(const PrintJob &job, Dialogs &dialogs) {
    return told(dialogs.preview(job), dialogs);
}

core::Result<bool> QtDialogs::print(const PrintJob &job) {
    const FocusReturn back;
    return withDialog(job, false, *this);
}

core::Result<bool> QtDialogs::preview(const PrintJob &job) {
    const FocusReturn back;
    return withDialog(job, true, *this);
}

core::Result<bool> ScriptedDialogs::print(const PrintJob &job) {
    return toPrinter("print", job);
}

core::Result<bool> ScriptedDialogs::preview(const PrintJob &job) {
    return toPrinter("preview", job);
}

core::Result<bool> ScriptedDialogs::toPrinter(const char *kind, const PrintJob &job) {
    // Recorded before the answer is looked at, so a cancelled call is listed too.
    opened.emplace_back(QString::fromLatin1(kind));
    printed.push_back(job);
    // A missing or empty answer plays the user's cancel and is used up like any other. Once the
    // list has run out, each further call is a cancel as well.
    if (printers.empty() || !printers.front() || printers.front()->isEmpty()) {
        if (!printers.empty()) printers.pop_front();
        return false;
    }
    // Copied first, because pop_front() destroys the string it came from.
    const QString path = *printers.front();
    printers.pop_front();
    QPdfWriter writer(path);
    writer.setTitle(job.title);
    setUpPage(writer, job);
    if (!job.paint(writer)) return printError(QStringLiteral("Не удалось напечатать «%1».").arg(job.title));
    return true;
}

void addPrintCommands(QWidget &owner, const QList<QWidget *> &targets, const PrintCommands &commands,
                      Dialogs &dialogs) {
    // The actions keep their own copy, as commands may be gone by the time the menu is used;
    // dialogs is held by reference and has to outlive it. c.job() is called anew for each command,
    // so the job is made when the user asks for it.
    const PrintCommands c = commands;
    addContextMenu(owner, targets,
                   {{QStringLiteral("Печать…"), QKeySequence::Print, c.available,
                     [c, &dialogs] { printJob(c.job(), dialogs); }},
                    {QStringLiteral("Предварительный просмотр…"), QKeySequence(), c.available,
                     [c, &dialogs] { previewJob(c.job(), dialogs); }},
                    {QStringLiteral("Сохранить в PDF…"), QKeySequence(), c.available,
                     [c, &dialogs] { saveAsPdf(c.job(), c.pdfName(), c.creator, dialogs); }}});
}

QString documentsFolder() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Falls back on the home folder when the system names no documents folder or the one it names
    // does not exist.
    return !folder.isEmpty() && QFileInfo(folder).isDir() ? folder : QDir::homePath();
}

QString inDocuments(const QString &name) {
    // The name comes without a suffix: "plan.pdf" would end as "plan.pdf.pdf".
    return documentsFolder() + QLatin1Char('/') + name + QStringLiteral(".pdf");
}

QStringList wrapped(const QString &text, const QFont &font, qreal width, QPaintDevice *device) {
    QTextLayout layout(text, font, device);
    QTextOption option;
    // Breaks between words where it can, and inside a word only when the word alone is wider than
    // the line.
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // The width decides how much text the line takes, so it has to be set before textLength()
        // is read and before the next line is created. createLine() returns an invalid line once
        // the text is used up.
        line.setLineWidth(width);
        // Drops the blanks at a break, which would otherwise count in the width when a line is
        // centred or right-aligned.
        lines.append(text.mid(line.textStart(), line.textLength()).trimmed());
    }
    layout.endLayout();
    // The result holds at least one line, even for an empty text.
    if (lines.isEmpty()) lines.append(QString());
    return lines;
}

QFont pageFont(double points, bool bold) {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

} // namespace ui
