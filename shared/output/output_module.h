// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the programs do through libraries that a start does without: SVG
// drawings (Qt SVG), the print preview (Qt Print Support) and the print
// system (libcups). It lives in one library of the programs' own, libtrimel_output.so in lib/ARCH/trimel/
// (TRIMEL_MODULE_DIR) beside bin/, loaded when a command first needs it, so
// that no start pays for loading and relocating those modules.

#include "shared/core/result.h"
#include "shared/output/module/print_system.h"

#include <QByteArray>
#include <QSize>
#include <QString>

#include <functional>

class QPainter;
class QWidget;

namespace ui {

struct PrintJob;

struct SvgPage {
    QSize size;   // pixels, also the view box
    int dpi = 96; // the resolution its texts are measured at
    QString title, description;
};

// What the library offers; the programs and the library are built together,
// so it is plain C++.
struct OutputModule {
    // An SVG document of what `paint` draws on the page.
    QByteArray (*svg)(const SvgPage &page, const std::function<void(QPainter &)> &paint);
    // The print preview of the job's pages: true when the user asked to
    // print from it.
    bool (*preview)(const PrintJob &job, QWidget *parent);
    // The print system, for a thread of its own (print_system.h).
    QueueList (*findQueues)(PrintErrand &errand);
    JobOutcome (*sendJob)(const JobOrder &order, PrintErrand &errand);
};

// Where the library lies, as installed and as built (the tests' folder lies
// beside bin/ as well).
QString outputModulePath();

// The library, loaded at the first call. An error (with its message) when it
// is missing or is not the program's own.
core::Result<const OutputModule *> outputModule();

} // namespace ui

// The one symbol the library exports.
extern "C" const ui::OutputModule *trimelOutputModule();
