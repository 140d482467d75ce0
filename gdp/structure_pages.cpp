// SPDX-License-Identifier: GPL-3.0-or-later
#include "gdp/structure_pages.h"

#include "shared/ui/printing.h"
#include "shared/ui/toolkit.h"

#include <QFontInfo>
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

// Each column as wide as its widest text, and no narrower than a figure's
// usual room, the figures at its right edge; a table wider than the page
// takes a smaller font.
constexpr qreal MinColumn = 20; // mm
void drawTable(Sheet &sheet, const core::Table &table) {
    qreal points = 9;
    const qreal pad = 0.8 * sheet.mm;
    QList<qreal> widths;
    const auto measure = [&] {
        const QFontMetricsF body = sheet.metrics(ui::pageFont(points)),
                            bold = sheet.metrics(ui::pageFont(points, true));
        widths.clear();
        for (qsizetype c = 0; c < table.heading.size(); ++c) {
            qreal w = bold.horizontalAdvance(table.heading[c]);
            for (const QStringList &row : table.rows)
                w = std::max(w, body.horizontalAdvance(row.value(c)));
            widths.append(std::max(w + 4 * pad, MinColumn * sheet.mm));
        }
        qreal total = 0;
        for (const qreal w : widths)
            total += w;
        return total;
    };
    if (const qreal total = measure(); total > sheet.width) {
        points *= sheet.width / total;
        measure();
    }
    const auto row = [&](const QStringList &cells, const QFont &font) {
        sheet.p.setFont(font);
        const QFontMetricsF m = sheet.metrics(font);
        const qreal height = m.height() + 2 * pad;
        qreal x = 0;
        for (qsizetype c = 0; c < widths.size(); ++c) {
            const QRectF cell(x, sheet.y, widths[c], height);
            sheet.p.drawRect(cell);
            const QString s = cells.value(c);
            sheet.p.drawText(
                QPointF(cell.right() - 2 * pad - m.horizontalAdvance(s), sheet.y + pad + m.ascent()), s);
            x += widths[c];
        }
        sheet.y += height;
    };
    sheet.p.setPen(QPen(Qt::black, 0.2 * sheet.mm));
    row(table.heading, ui::pageFont(points, true));
    for (const QStringList &cells : table.rows)
        row(cells, ui::pageFont(points));
}

// The picture in `place` at the scale that fits, its texts in its own pixels
// so that they keep their places among the bars.
void drawPicture(QPainter &p, const GraphPicture &picture, const QRectF &place) {
    const QSizeF size = picture.size;
    const qreal scale = std::min(place.width() / size.width(), place.height() / size.height());
    QFont font = picture.font;
    font.setPixelSize(QFontInfo(picture.font).pixelSize());
    p.save();
    p.translate(place.left() + (place.width() - size.width() * scale) / 2, place.top());
    p.scale(scale, scale);
    p.setClipRect(QRect(QPoint(0, 0), picture.size));
    ui::render(picture.list, p, font, picture.size);
    p.restore();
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
    drawPicture(painter, page.picture, QRectF(0, sheet.y, sheet.width, sheet.height - sheet.y));
    return painter.end();
}

} // namespace gdp
