// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The printing module: Qt's print dialog and print preview over a PrintJob.
// Built as a module that a program loads the first time it prints, and as a
// library that tests link.

#include "shared/ui/dialogs.h"

class QPrinter;

namespace ui {

// Sets the page up and draws the job on the printer, as the print dialog's
// OK and the preview's print button do. An error when the printer cannot be
// painted on or the print system refused the job.
core::Result<void> printOn(QPrinter &printer, const PrintJob &job);

// The module's entry: the print dialog (or with `preview` the preview
// dialog), then the pages. 0 printed, 1 cancelled, 2 failed with `error`.
using PrintEntry = int (*)(const PrintJob *job, bool preview, core::Message *error);
inline constexpr char PrintEntryName[] = "trimelPrint";

} // namespace ui
