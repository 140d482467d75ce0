// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the programs do through libraries that a start does without: SVG
// drawings (Qt SVG), the print preview (Qt Print Support) and the print
// system (libcups). It lives in one library of the programs' own, libtrimel_output.so in lib/ARCH/trimel/
// (TRIMEL_MODULE_DIR) beside bin/, loaded when a command first needs it, so
// that no start pays for loading and relocating those modules.
//
// The library is a Qt plugin. What crosses between it and a program is plain
// C++ (std::function, QByteArray, Result, PrintJob), sound only between a
// program and the library built with it from the same sources, so the
// plugin's interface ID names the package's version and a digest of the
// headers those types come from (output_module_iid.h, made by the build).
// Qt reads the ID, with the Qt version the library was built against, from
// the file itself; a library whose ID differs is refused before any of its
// code is loaded.

#include "shared/core/result.h"
#include "shared/output/module/print_system.h"
#include "shared/output/print_job.h"

#include <QByteArray>
#include <QSize>
#include <QString>

#include <functional>

class QPainter;
class QWidget;

namespace ui {

struct SvgPage {
    QSize size;   // pixels, also the view box
    int dpi = 96; // the resolution its texts are measured at
    QString title, description;
};

// What the library offers.
class OutputModule {
public:
    virtual ~OutputModule() = default;
    // An SVG document of what `paint` draws on the page.
    virtual QByteArray svg(const SvgPage &page, const std::function<void(QPainter &)> &paint) const = 0;
    // The print preview of the job's pages: true when the user asked to
    // print from it.
    virtual bool preview(const PrintJob &job, QWidget *parent) const = 0;
    // The print system, for a thread of its own (print_system.h).
    virtual QueueList findQueues(PrintErrand &errand) const = 0;
    virtual JobOutcome sendJob(const JobOrder &order, PrintErrand &errand) const = 0;
};

// Where the library lies, as installed and as built (the tests' folder lies
// beside bin/ as well).
QString outputModulePath();

// The library at `path`, loaded: an error (with its message) when it is
// missing or is not the program's own. What outputModule() does the first
// time.
core::Result<const OutputModule *> loadOutputModule(const QString &path);

// The library, loaded at the first call.
core::Result<const OutputModule *> outputModule();

} // namespace ui
