// SPDX-License-Identifier: GPL-3.0-or-later
#include "gdp/structure_pages.h"

#include <QPagedPaintDevice>
#include <QPainter>

namespace gdp {

bool paintStructure(QPagedPaintDevice &device, const StructurePage &page) {
    QPainter painter;
    if (!painter.begin(&device)) return false;
    const QRect area = device.pageLayout().paintRectPixels(device.logicalDpiX());
    Page sheet{device, painter, qreal(area.width()), qreal(area.height()), device.logicalDpiX() / 25.4};
    sheet.heading(QStringLiteral("Структура ВВП"), page.name, page.date);
    drawTable(sheet, page.table);
    sheet.y += 5 * sheet.mm;
    drawGraph(painter, page.picture, QRectF(0, sheet.y, sheet.width, sheet.height - sheet.y));
    return painter.end();
}

} // namespace gdp
