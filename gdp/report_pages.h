// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The printed GDP report, one A4 page: the title and the database's name, the
// date of printing; the table's eight columns under their headings; the graph
// of the five series as the graph window draws it, in vector form; the legend
// of the main window. And the graph alone, scaled to the page's width.

#include "shared/core/display_list.h"
#include "shared/core/tabular.h"

#include <QDate>
#include <QFont>
#include <QSize>
#include <QString>

class QPagedPaintDevice;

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
    GraphPicture graph;
    QStringList legend; // the lines of the main window's legend
};

bool paintReport(QPagedPaintDevice &device, const Report &report);
bool paintGraph(QPagedPaintDevice &device, const GraphPicture &graph);

} // namespace gdp
