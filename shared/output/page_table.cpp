// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/output/page_table.h"

#include <QPainter>

#include <algorithm>

namespace ui {

// Shares out a table's width among its columns and draws figures with their decimal commas
// aligned. columnWidths() works on its arguments alone, while a FigureColumn gathers maxima. Every
// figure of a column goes through measure() before the first draw(), since draw() places the comma
// by those maxima.
QList<qreal> columnWidths(const QList<ColumnSpace> &columns, qreal total) {
    QList<qreal> widths;
    qreal sum = 0, least = 0;
    for (const ColumnSpace &c : columns) {
        widths.append(std::max(c.wanted, c.least));
        sum += widths.back();
        least += c.least;
    }
    if (sum <= total) return widths;
    if (least >= total) {
        for (qsizetype i = 0; i < widths.size(); ++i)
            widths[i] = least > 0 ? columns[i].least * total / least : total / qreal(widths.size());
        return widths;
    }
    // Each gives up the same share of what it has beyond its least.
    const qreal share = (sum - total) / (sum - least);
    // With wanted 60 and 40, least 20 and 30, and total 80, share is 20 / 50 = 0.4 and the widths
    // become 44 and 36. The divisor is above zero, as least < total < sum here.
    for (qsizetype i = 0; i < widths.size(); ++i)
        widths[i] -= (widths[i] - columns[i].least) * share;
    return widths;
}

FigureColumn::FigureColumn(const QFont &font, QPaintDevice *device) : metrics_(font, device) {}

qreal FigureColumn::wholeOf(const QString &figure) const {
    const qsizetype comma = figure.indexOf(QLatin1Char(','));
    return metrics_.horizontalAdvance(comma < 0 ? figure : figure.left(comma));
}

void FigureColumn::measure(const QString &figure) {
    const qreal whole = wholeOf(figure);
    whole_ = std::max(whole_, whole);
    fraction_ = std::max(fraction_, metrics_.horizontalAdvance(figure) - whole);
}

void FigureColumn::draw(QPainter &p, const QString &figure, qreal left, qreal right, qreal base) const {
    const qreal room = right - left;
    // With 60 before the comma and 20 after it, a cell of 40 gives 0.5, and the comma stands 10
    // from the right edge.
    const qreal narrow = width() > room && width() > 0 ? room / width() : 1;
    // Where the commas of the column stand, and where this figure starts.
    const qreal comma = right - fraction_ * narrow;
    const qreal start = comma - wholeOf(figure) * narrow;
    if (narrow == 1) {
        p.drawText(QPointF(start, base), figure);
        return;
    }
    p.save();
    p.translate(start, base);
    p.scale(narrow, 1);
    p.drawText(QPointF(0, 0), figure);
    p.restore();
}

} // namespace ui
