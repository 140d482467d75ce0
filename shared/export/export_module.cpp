// SPDX-License-Identifier: GPL-3.0-or-later
// The library the programs load when a command first draws through a Qt module
// that the rest of the program does without (see shared/ui/export_module.h).
#include "shared/ui/export_module.h"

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

const ui::ExportModule Module{&svg};

} // namespace

extern "C" Q_DECL_EXPORT const ui::ExportModule *trimelExportModule() {
    return &Module;
}
