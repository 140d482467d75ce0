// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The printed GDP report, one A4 page: the title and the database's name, the
// date of printing; the table's eight columns under their headings, figures
// in the paper form ("5 259", ВВП(1) with two decimals), each column as wide
// as its widest figure needs; the graph of the five series drawn for the page
// (every year of the table and every value inside it, whatever the graph
// window's settings), in vector form, with a key of the lines' colours under
// it; the legend of the main window. And the graph alone as the graph window
// draws it, scaled to the page's width.

#include "gdp/core/page_plot.h"
#include "shared/core/display_list.h"
#include "shared/core/tabular.h"

#include <QDate>
#include <QFont>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>

class QPagedPaintDevice;
class QPainter;
class QRectF;

namespace gdp {

// The graph as the window's picture box draws it: its list, its size in
// pixels and the font of its texts.
struct GraphPicture {
    core::DisplayList list;
    QSize size;
    QFont font;
};

struct Report {
    QString name; // of the database
    QDate date;
    core::Table table;
    PageSeries series;
    QStringList legend; // the lines of the main window's legend
};

bool paintReport(QPagedPaintDevice &device, const Report &report);

// A page drawn from its top down: its size and a millimetre in the device's
// units, and how far down the drawing has come.
struct Page {
    QPagedPaintDevice &device;
    QPainter &p;
    qreal width, height, mm;
    qreal y = 0;

    qreal ascent(const QFont &font) const;
    qreal line(const QFont &font) const;
    qreal advance(const QFont &font, const QString &s) const;
    // A line of text at the left edge.
    void text(const QString &s, const QFont &font);
    // The title, the database's name and the date of printing.
    void heading(const QString &title, const QString &name, const QDate &date);
};
// One page on `device`, drawn by `draw` from its top; false when the device
// cannot be painted on or the painting fails.
bool paintPage(QPagedPaintDevice &device, const std::function<void(Page &)> &draw);
// The table under its headings, bold; each column as wide as a figure's
// usual room, wider where its widest text needs it, the figures of a column
// with their commas lined up.
void drawTable(Page &page, const core::Table &table);
// A window's picture on a page: in `place`, at the scale that fits it there.
void drawGraph(QPainter &p, const GraphPicture &graph, const QRectF &place);
bool paintGraph(QPagedPaintDevice &device, const GraphPicture &graph);

} // namespace gdp
