// SPDX-License-Identifier: GPL-3.0-or-later
// The library the programs load when a command first needs a library that the
// rest of the program does without (see shared/output/output_module.h): the SVG
// drawing here, the print preview in printer.cpp, the print system in
// print_system.cpp.
#include "shared/output/output_module.h"

#include "shared/output/module/printer.h"

#include <QBuffer>
#include <QPainter>
#include <QSvgGenerator>

namespace {

QByteArray svg(const ui::SvgPage &page, const std::function<void(QPainter &)> &paint) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(page.size);
    generator.setViewBox(QRect(QPoint(0, 0), page.size));
    generator.setResolution(page.dpi);
    generator.setTitle(page.title);
    generator.setDescription(page.description);
    QPainter painter(&generator);
    paint(painter);
    painter.end();
    return bytes;
}

const ui::OutputModule Module{&svg, &ui::previewPages, &ui::findQueues, &ui::sendJob};

} // namespace

extern "C" Q_DECL_EXPORT const ui::OutputModule *trimelOutputModule() {
    return &Module;
}
