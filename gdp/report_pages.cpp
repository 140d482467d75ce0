// SPDX-License-Identifier: GPL-3.0-or-later
#include "gdp/report_pages.h"

#include "shared/ui/printing.h"
#include "shared/ui/toolkit.h"

#include <QFontInfo>
#include <QPagedPaintDevice>
#include <QPainter>

namespace gdp {

namespace {

// Lays out the printed report and the lone graph as drawing commands on a paged device. In
// paintReport one cursor, Page::y, moves down the sheet through title, table and graph, so the
// order of the calls is the order on paper; it then jumps to the height reserved for the legend at
// the bottom. The graph is fitted into whatever room the table and that reserve leave. Both entry
// points return false when the painter cannot begin, and otherwise what its end() reports.
struct Page {
    QPagedPaintDevice &device;
    QPainter &p;
    qreal width, height, mm;
    qreal y = 0;

    // Measured against the device, as its resolution and not the screen's decides how many pixels
    // a point size takes.
    qreal ascent(const QFont &font) const { return QFontMetricsF(font, &device).ascent(); }
    qreal line(const QFont &font) const { return QFontMetricsF(font, &device).lineSpacing(); }

    void text(const QString &s, const QFont &font) {
        p.setFont(font);
        // drawText at a point takes the baseline, while y is the top of the line.
        p.drawText(QPointF(0, y + ascent(font)), s);
        y += line(font);
    }
};

// The picture in `place` at the scale that fits it there, its texts in the
// picture's own pixels so that they keep their place among the lines.
void drawGraph(QPainter &p, const GraphPicture &graph, const QRectF &place) {
    // The smaller ratio fits both ways: 600 by 300 in a place of 1200 by 400 gets min(2, 1.33), is
    // 800 wide and starts 200 from the left.
    const qreal scale = std::min(place.width() / graph.size.width(), place.height() / graph.size.height());
    QFont font = graph.font;
    // A pixel size is tied to the picture's units; a point size would grow with the printer's
    // resolution and then be scaled again.
    font.setPixelSize(QFontInfo(graph.font).pixelSize());
    p.save();
    p.translate(place.left() + (place.width() - graph.size.width() * scale) / 2, place.top());
    p.scale(scale, scale);
    p.setClipRect(QRect(QPoint(0, 0), graph.size));
    // A clip hides a text but leaves it in a PDF, where a reader would find
    // the labels of ticks far above the picture: they are left out.
    core::DisplayList shown = graph.list;
    const int lineHeight = QFontMetrics(font).height();
    // A text's y is its top: at -5 with a line of 12 it still shows 7 pixels and stays.
    std::erase_if(shown.items, [&](const core::Primitive &item) {
        const auto *text = std::get_if<core::Text>(&item);
        return text &&
               (text->y + lineHeight <= 0 || text->y >= graph.size.height() || text->x >= graph.size.width());
    });
    ui::render(shown, p, font, graph.size);
    p.restore();
}

void drawTable(Page &page, const core::Table &table) {
    const QFont body = ui::pageFont(9), bold = ui::pageFont(9, true);
    // On a width of 190 mm an eighth is 23.75 mm, so the limit of 22 mm holds.
    const qreal columnWidth = std::min(page.width / 8, 22 * page.mm);
    const qreal pad = 0.6 * page.mm;
    const qreal rowHeight = page.line(body) + 2 * pad;
    const auto row = [&](const QStringList &cells, const QFont &font) {
        page.p.setFont(font);
        const QFontMetricsF metrics(font, &page.device);
        for (int c = 0; c < 8; ++c) {
            const QRectF cell(c * columnWidth, page.y, columnWidth, rowHeight);
            page.p.drawRect(cell);
            // A row shorter than eight cells gives empty strings here, so its boxes are still
            // drawn.
            const QString s = cells.value(c);
            page.p.drawText(
                QPointF(cell.right() - pad - metrics.horizontalAdvance(s), page.y + pad + metrics.ascent()),
                s);
        }
        page.y += rowHeight;
    };
    page.p.setPen(QPen(Qt::black, 0.2 * page.mm));
    row(table.heading, bold);
    for (const QStringList &cells : table.rows)
        row(cells, body);
}

} // namespace

bool paintReport(QPagedPaintDevice &device, const Report &report) {
    QPainter painter;
    if (!painter.begin(&device)) return false;
    const QRect area = device.pageLayout().paintRectPixels(device.logicalDpiX());
    // An inch has 25.4 mm: at 300 dots per inch a millimetre is about 11.8 pixels.
    Page page{device, painter, qreal(area.width()), qreal(area.height()), device.logicalDpiX() / 25.4};
    page.text(QStringLiteral("ВВП - динамика структуры."), ui::pageFont(16, true));
    page.y += page.mm;
    page.text(QStringLiteral("База: %1").arg(report.name), ui::pageFont(10));
    page.text(QStringLiteral("Дата печати: %1").arg(report.date.toString(QStringLiteral("dd.MM.yyyy"))),
              ui::pageFont(10));
    page.y += 3 * page.mm;
    drawTable(page, report.table);
    page.y += 5 * page.mm;
    // The legend closes the page; the graph takes the room above it.
    const QFont legend = ui::pageFont(8);
    const qreal legendHeight = report.legend.size() * page.line(legend);
    const QRectF graphPlace(0, page.y, page.width, page.height - page.y - legendHeight - 5 * page.mm);
    drawGraph(painter, report.graph, graphPlace);
    page.y = page.height - legendHeight;
    for (const QString &line : report.legend)
        page.text(line, legend);
    return painter.end();
}

bool paintGraph(QPagedPaintDevice &device, const GraphPicture &graph) {
    QPainter painter;
    if (!painter.begin(&device)) return false;
    const QRect area = device.pageLayout().paintRectPixels(device.logicalDpiX());
    drawGraph(painter, graph, QRectF(0, 0, area.width(), area.height()));
    return painter.end();
}

} // namespace gdp
