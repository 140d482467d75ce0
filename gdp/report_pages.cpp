// SPDX-License-Identifier: GPL-3.0-or-later
#include "gdp/report_pages.h"

#include "gdp/core/plot.h"
#include "shared/core/conv.h"
#include "shared/core/paper_number.h"
#include "shared/output/page_table.h"
#include "shared/output/printing.h"
#include "shared/ui/colour.h"
#include "shared/ui/controls/picture_box.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QList>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPen>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QSizeF>
#include <QStringList>

#include <algorithm>
#include <array>
#include <cstddef>
#include <functional>
#include <variant>
#include <vector>

namespace gdp {

qreal Page::ascent(const QFont &font) const {
    return QFontMetricsF(font, &device).ascent();
}
qreal Page::line(const QFont &font) const {
    return QFontMetricsF(font, &device).lineSpacing();
}
qreal Page::advance(const QFont &font, const QString &s) const {
    return QFontMetricsF(font, &device).horizontalAdvance(s);
}

void Page::text(const QString &s, const QFont &font) {
    p.setFont(font);
    p.drawText(QPointF(0, y + ascent(font)), s);
    y += line(font);
}

void Page::heading(const QString &title, const QString &name, const QDate &date) {
    text(title, ui::pageFont(16, true));
    y += mm;
    text(QStringLiteral("База: %1").arg(name), ui::pageFont(10));
    text(QStringLiteral("Дата печати: %1").arg(date.toString(QStringLiteral("dd.MM.yyyy"))),
         ui::pageFont(10));
    y += 3 * mm;
}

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

// Each column as it always was, wider where a figure needs it.
void drawTable(Page &page, const core::Table &table) {
    const QFont body = ui::pageFont(9), bold = ui::pageFont(9, true);
    const qreal pad = 0.6 * page.mm;
    const qreal rowHeight = page.line(body) + 2 * pad;
    const int columns = int(table.heading.size());
    QList<ui::FigureColumn> figures;
    QList<ui::ColumnSpace> spaces;
    for (int c = 0; c < columns; ++c) {
        ui::FigureColumn column(body, &page.device);
        for (const QStringList &row : table.rows)
            column.measure(row.value(c));
        figures.append(column);
        const qreal least = std::max(column.width(), page.advance(bold, table.heading.value(c))) + 2 * pad;
        spaces.append({std::min(page.width / columns, 22 * page.mm), least});
    }
    QList<qreal> lefts = {0};
    for (const qreal width : ui::columnWidths(spaces, page.width))
        lefts.append(lefts.back() + width);

    page.p.setPen(QPen(Qt::black, 0.2 * page.mm));
    page.p.setFont(bold);
    for (int c = 0; c < columns; ++c) {
        page.p.drawRect(QRectF(lefts[c], page.y, lefts[c + 1] - lefts[c], rowHeight));
        const QString s = table.heading.value(c);
        page.p.drawText(QPointF(lefts[c + 1] - pad - page.advance(bold, s), page.y + pad + page.ascent(bold)),
                        s);
    }
    page.y += rowHeight;
    page.p.setFont(body);
    for (const QStringList &row : table.rows) {
        for (int c = 0; c < columns; ++c) {
            page.p.drawRect(QRectF(lefts[c], page.y, lefts[c + 1] - lefts[c], rowHeight));
            figures[c].draw(page.p, row.value(c), lefts[c] + pad, lefts[c + 1] - pad,
                            page.y + pad + page.ascent(body));
        }
        page.y += rowHeight;
    }
}

namespace {

// The figures of the report's columns in the paper form: the year as it is,
// the whole figures grouped, GDP per head with two decimals.
core::Table written(const core::Table &table) {
    core::Table paper{table.heading, {}};
    for (const QStringList &cells : table.rows) {
        QStringList row = {cells.value(0)};
        for (int c = 1; c < 8; ++c)
            row.append(c == 7 ? core::paperNumber(cells.value(c), 2, 2)
                              : core::paperNumber(cells.value(c), 0, 0));
        paper.rows.append(row);
    }
    return paper;
}

// The graph drawn for its place on the page, in units of a quarter of a
// millimetre, its texts in a font of 8 points.
GraphPicture pageGraph(const PageSeries &series, const QSizeF &place, qreal mm) {
    constexpr int PerMm = 4;
    const QSize size(int(place.width() / mm * PerMm), int(place.height() / mm * PerMm));
    QFont font = ui::pageFont(8);
    font.setPixelSize(qRound(8 / 72.0 * 25.4 * PerMm));
    const QFontMetrics metrics(font);
    const PagePicture picture{size.width(), size.height(), metrics.height(),
                              [metrics](const QString &s) { return metrics.horizontalAdvance(s); }};
    return {plotForPage(series, picture), size, font};
}

// Under the graph, the name of each line in its colour, as the graph
// window's legend gives them on its dark ground, in as many columns as fit.
struct Key {
    static constexpr std::array<const char16_t *, 5> Names = {
        u"ВВП - Валовой Внутренний Продукт", u"Г - Госзакупки товаров и услуг",
        u"ВИР - Валовые Инвестиционные Расходы", u"ПР - Потребительские Расходы", u"ЧЭ - Чистый Экспорт"};
    const QFont font = ui::pageFont(8, true);
    qreal pad, gap, widest = 0, height;
    int lines;

    explicit Key(const Page &page) : pad(1.5 * page.mm), gap(6 * page.mm) {
        for (const char16_t *name : Names)
            widest = std::max(widest, page.advance(font, QString::fromUtf16(name)));
        const int columns =
            std::clamp(int((page.width - 2 * pad + gap) / (widest + gap)), 1, int(Names.size()));
        lines = (int(Names.size()) + columns - 1) / columns;
        height = lines * page.line(font) + 2 * pad;
    }

    void draw(Page &page) const {
        page.p.fillRect(QRectF(0, page.y, page.width, height), ui::colour(core::rgbColour(5, 5, 5)));
        page.p.setFont(font);
        for (size_t i = 0; i < Names.size(); ++i) {
            const int column = int(i) / lines, line = int(i) % lines;
            page.p.setPen(ui::colour(seriesColour[i + 1]));
            page.p.drawText(QPointF(pad + column * (widest + gap),
                                    page.y + pad + line * page.line(font) + page.ascent(font)),
                            QString::fromUtf16(Names[i]));
        }
        page.p.setPen(Qt::black);
        page.y += height;
    }
};

// The report on its page, from the top down.
void drawReport(Page &page, const Report &report) {
    page.heading(QStringLiteral("ВВП - динамика структуры."), report.name, report.date);
    drawTable(page, written(report.table));
    page.y += 5 * page.mm;
    // The legend closes the page; the graph and its key take the room above
    // it, the graph no taller than three fifths of its width.
    const QFont legend = ui::pageFont(8);
    const qreal legendHeight = report.legend.size() * page.line(legend);
    const Key key(page);
    const qreal room = page.height - page.y - legendHeight - key.height - 7 * page.mm;
    const QSizeF place(page.width, std::min(room, 0.6 * page.width));
    drawGraph(page.p, pageGraph(report.series, place, page.mm), QRectF(QPointF(0, page.y), place));
    page.y += place.height() + 2 * page.mm;
    key.draw(page);
    page.y = page.height - legendHeight;
    for (const QString &line : report.legend)
        page.text(line, legend);
}

} // namespace

bool paintPage(QPagedPaintDevice &device, const std::function<void(Page &)> &draw) {
    QPainter painter;
    if (!painter.begin(&device)) return false;
    const QRect area = device.pageLayout().paintRectPixels(device.logicalDpiX());
    Page page{device, painter, qreal(area.width()), qreal(area.height()), device.logicalDpiX() / 25.4};
    draw(page);
    return painter.end();
}

bool paintReport(QPagedPaintDevice &device, const Report &report) {
    return paintPage(device, [&report](Page &page) { drawReport(page, report); });
}

bool paintGraph(QPagedPaintDevice &device, const GraphPicture &graph) {
    return paintPage(
        device, [&graph](Page &page) { drawGraph(page.p, graph, QRectF(0, 0, page.width, page.height)); });
}

} // namespace gdp
