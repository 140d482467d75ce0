// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Tables on printed pages: how wide their columns are, and columns of figures
// that are never broken or cut: each figure on one line, the commas of a
// column lined up, and a figure that cannot have the room it needs written in
// a narrower face rather than across its cell's border.

#include <QFontMetricsF>
#include <QList>
#include <QString>

class QFont;
class QPaintDevice;
class QPainter;

namespace ui {

// What a column asks for: the width it takes when there is room, and the
// least it can do with (its widest figure, say).
struct ColumnSpace {
    qreal wanted = 0, least = 0;
};

// The widths of the columns across `total` at most: each takes what it wants,
// or its least when that is more. When these do not fit together, the columns
// give up what they have beyond their least, in proportion to it; when even
// their least is too much, all narrow alike.
QList<qreal> columnWidths(const QList<ColumnSpace> &columns, qreal total);

// The figures of one column in a font on a device: measured, to know the
// room they need, then drawn each right-aligned within its cell so that the
// commas line up (the longest fraction ends at the cell's edge).
class FigureColumn {
public:
    FigureColumn(const QFont &font, QPaintDevice *device);
    void measure(const QString &figure);
    // The width the figures measured so far need, commas lined up.
    qreal width() const { return whole_ + fraction_; }
    // Draws the figure in the painter's font, its baseline at `base`, inside
    // `left` to `right`; when the room is less than width(), the column's
    // figures are drawn narrower alike, so that they keep their commas lined up.
    void draw(QPainter &p, const QString &figure, qreal left, qreal right, qreal base) const;

private:
    qreal wholeOf(const QString &figure) const;
    QFontMetricsF metrics_;
    qreal whole_ = 0, fraction_ = 0;
};

} // namespace ui
