// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The drawings that leave the program through Qt modules that only a command
// needs: an SVG file now (Qt SVG). Those modules are linked into a library of
// the program's own, loaded when a command first needs it, so that no start
// pays for loading and relocating them. Another such module (Qt Print Support,
// for printing) joins as one more entry of ExportModule, built into the same
// library, and reaches the windows through exportModule() in the same way.

#include "shared/core/result.h"

#include <QByteArray>
#include <QSize>
#include <QString>

#include <functional>

class QPainter;

namespace ui {

struct SvgPage {
    QSize size;   // pixels, also the view box
    int dpi = 96; // the resolution its texts are measured at
    QString title, description;
};

// What the library offers; the program and the library are built together,
// so it is plain C++.
struct ExportModule {
    // An SVG document of what `paint` draws on the page.
    QByteArray (*svg)(const SvgPage &page, const std::function<void(QPainter &)> &paint);
};

// The library, loaded at the first call. An error (with its message) when it
// is missing or is not the program's own.
core::Result<const ExportModule *> exportModule();

} // namespace ui

// The one symbol the library exports.
extern "C" const ui::ExportModule *trimelExportModule();
