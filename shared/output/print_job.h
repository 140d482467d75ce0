// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Pages on their way to paper or a PDF, as a program describes them: what the
// print commands, the print dialog and the preview of the output module all
// take.

#include "shared/core/result.h"

#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QString>

#include <functional>

namespace ui {

// The document's name (for the print queue and the dialogs), the way the page
// lies, and what draws the pages on a paged device (a printer, a PDF writer),
// one after another; false when the device cannot be painted on.
struct PrintJob {
    QString title;
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    std::function<bool(QPagedPaintDevice &device)> paint;
    // The name a print to a file proposes, without folder and ".pdf"; the
    // title when empty.
    QString documentName = {};
};

// What the print commands and their dialogs tell, in a box titled as they are.
inline core::Message printMessage(const QString &text, core::Icon icon = core::Icon::Error) {
    return {text, icon, QStringLiteral("Печать")};
}
inline core::Error printError(const QString &text) {
    return {printMessage(text)};
}
// The job's pages could not be drawn on the device.
inline core::Error pagesNotMade(const PrintJob &job) {
    return printError(QStringLiteral("Не удалось составить страницы «%1».").arg(job.title));
}

// A4 with margins of 15 mm, lying as the job asks.
inline void setUpPage(QPagedPaintDevice &device, const PrintJob &job) {
    device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), job.orientation, QMarginsF(15, 15, 15, 15),
                                     QPageLayout::Millimeter));
}

} // namespace ui
