// SPDX-License-Identifier: GPL-3.0-or-later
#include "gdp/structure_pages.h"

#include "shared/ui/page_table.h"
#include "shared/ui/printing.h"

#include <QPagedPaintDevice>
#include <QPainter>

#include <algorithm>

namespace gdp {

namespace {

struct Sheet {
    QPagedPaintDevice &device;
    QPainter &p;
    qreal width, height, mm;
    qreal y = 0;

    QFontMetricsF metrics(const QFont &font) const { return QFontMetricsF(font, &device); }

    void line(const QString &s, const QFont &font) {
        p.setFont(font);
        p.drawText(QPointF(0, y + metrics(font).ascent()), s);
        y += metrics(font).lineSpacing();
    }
};

// Each column as wide as a figure's usual room, wider where its widest text
// needs it; the figures of a column with their commas lined up, the headings
// at the columns' right edges.
void drawTable(Sheet &sheet, const core::Table &table) {
    const QFont body = ui::pageFont(9), bold = ui::pageFont(9, true);
    const qreal pad = 0.8 * sheet.mm;
    const qreal rowHeight = sheet.metrics(body).lineSpacing() + 2 * pad;
    const qsizetype columns = table.heading.size();
    QList<ui::FigureColumn> figures;
    QList<ui::ColumnSpace> spaces;
    for (qsizetype c = 0; c < columns; ++c) {
        ui::FigureColumn column(body, &sheet.device);
        for (const QStringList &row : table.rows)
            column.measure(row.value(c));
        figures.append(column);
        const qreal least =
            std::max(column.width(), sheet.metrics(bold).horizontalAdvance(table.heading[c])) + 2 * pad;
        spaces.append({22 * sheet.mm, least});
    }
    QList<qreal> lefts = {0};
    for (const qreal width : ui::columnWidths(spaces, sheet.width))
        lefts.append(lefts.back() + width);

    sheet.p.setPen(QPen(Qt::black, 0.2 * sheet.mm));
    sheet.p.setFont(bold);
    for (qsizetype c = 0; c < columns; ++c) {
        sheet.p.drawRect(QRectF(lefts[c], sheet.y, lefts[c + 1] - lefts[c], rowHeight));
        const QString &s = table.heading[c];
        sheet.p.drawText(QPointF(lefts[c + 1] - pad - sheet.metrics(bold).horizontalAdvance(s),
                                 sheet.y + pad + sheet.metrics(bold).ascent()),
                         s);
    }
    sheet.y += rowHeight;
    sheet.p.setFont(body);
    for (const QStringList &row : table.rows) {
        for (qsizetype c = 0; c < columns; ++c) {
            sheet.p.drawRect(QRectF(lefts[c], sheet.y, lefts[c + 1] - lefts[c], rowHeight));
            figures[c].draw(sheet.p, row.value(c), lefts[c] + pad, lefts[c + 1] - pad,
                            sheet.y + pad + sheet.metrics(body).ascent());
        }
        sheet.y += rowHeight;
    }
}

} // namespace

bool paintStructure(QPagedPaintDevice &device, const StructurePage &page) {
    QPainter painter;
    if (!painter.begin(&device)) return false;
    const QRect area = device.pageLayout().paintRectPixels(device.logicalDpiX());
    Sheet sheet{device, painter, qreal(area.width()), qreal(area.height()), device.logicalDpiX() / 25.4};
    sheet.line(QStringLiteral("Структура ВВП"), ui::pageFont(16, true));
    sheet.y += sheet.mm;
    sheet.line(QStringLiteral("База: %1").arg(page.name), ui::pageFont(10));
    sheet.line(QStringLiteral("Дата печати: %1").arg(page.date.toString(QStringLiteral("dd.MM.yyyy"))),
               ui::pageFont(10));
    sheet.y += 3 * sheet.mm;
    drawTable(sheet, page.table);
    sheet.y += 5 * sheet.mm;
    drawGraph(painter, page.picture, QRectF(0, sheet.y, sheet.width, sheet.height - sheet.y));
    return painter.end();
}

} // namespace gdp
