// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Qt's print dialog and print preview over a PrintJob: part of the library
// that a program loads the first time it prints (output_module.h), and of
// the library of its code that tests link.

#include "shared/ui/dialogs.h"

class QPrinter;

namespace ui {

// Sets the page up and draws the job on the printer, as the print dialog's
// OK and the preview's print button do. An error when the printer cannot be
// painted on or the print system refused the job.
core::Result<void> printOn(QPrinter &printer, const PrintJob &job);

// The print dialog (or with `preview` the preview dialog), then the pages:
// true printed, false cancelled.
core::Result<bool> printWithDialog(const PrintJob &job, bool preview);

} // namespace ui
