// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A job on its way to a printer, while the window goes on: the pages are sent
// on a thread of their own, and a note that can be cancelled stays over the
// window until the print system answers. What then comes of the job is told as
// it is known: taken, refused, not sent, or sent without an answer, in which
// case it may still print.

#include "shared/output/module/print_system.h"
#include "shared/output/print_dialog.h"

#include <QByteArray>

class QWidget;

namespace ui {

using JobSender = std::function<JobOutcome(const JobOrder &, PrintErrand &)>;

// The box that tells an outcome other than a job taken, or a cancel before
// the pages went (nothing to tell).
std::optional<core::Message> jobMessage(const JobOutcome &outcome, const QString &title,
                                        const QString &queue);

// Sends the pages with `send` under the note; true when the queue took them,
// false when the user cancelled before they went, an error otherwise.
core::Result<bool> sendWithNote(const JobSender &send, JobOrder order, const QString &title, QWidget *parent);

// The job's pages where the print dialog chose: written to the PDF file, or
// sent to the printer.
core::Result<bool> printTo(const PrintJob &job, const PrintChoice &choice, const JobSender &send,
                           QWidget *parent);

} // namespace ui
