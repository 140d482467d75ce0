// SPDX-License-Identifier: GPL-3.0-or-later
#include "gdp/structure_pages.h"

#include <QRectF>

namespace gdp {

// Each step moves sheet.y down, so their order sets the layout; the picture comes last because it
// is fitted into whatever height remains.
bool paintStructure(QPagedPaintDevice &device, const StructurePage &page) {
    return paintPage(device, [&page](Page &sheet) {
        sheet.heading(QStringLiteral("Структура ВВП"), page.name, page.date);
        drawTable(sheet, page.table);
        sheet.y += 5 * sheet.mm;
        drawGraph(sheet.p, page.picture, QRectF(0, sheet.y, sheet.width, sheet.height - sheet.y));
    });
}

} // namespace gdp
