// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The print preview over a PrintJob: part of the library that a program loads
// the first time it prints (output_module.h), and of the library of its code
// that tests link.

#include "shared/output/print_job.h"

class QPrinter;
class QWidget;

namespace ui {

// Sets the page up and draws the job on the printer, as the preview does. An
// error when the printer cannot be painted on.
core::Result<void> printOn(QPrinter &printer, const PrintJob &job);

// The preview of the job's pages; true when the user asked to print them.
bool previewPages(const PrintJob &job, QWidget *parent);

} // namespace ui
