// SPDX-License-Identifier: GPL-3.0-or-later
#include "waybill/waybill_pages.h"

#include "shared/ui/printing.h"

#include <QPagedPaintDevice>
#include <QPainter>

#include <numeric>

namespace waybill {

namespace {

// Shares of the table's width: №, supplier, destination, product, quantity,
// price, sum.
constexpr double Shares[] = {0.05, 0.18, 0.18, 0.23, 0.14, 0.10, 0.12};
// Shares, Number and each Row's cells are indexed up to this count, so a new column has to be
// added to all of them. The shares add up to 1.
constexpr int Columns = 7;
// Columns whose text is set against the right edge.
constexpr bool Number[] = {true, false, false, false, true, true, true};

// A table row already wrapped and measured, so that its height is known before anything is drawn.
struct Row {
    QList<QStringList> cells; // the lines of each cell
    qreal height = 0;
};

// Lays the waybill out from top to bottom in device pixels. y_ is the top of the free space on the
// current page; each drawing step moves it down and newPage() resets it. The painter must already
// be active on the same device.
class Layout {
public:
    Layout(QPagedPaintDevice &device, QPainter &painter) : device_(device), p_(painter) {
        const QRect page = device.pageLayout().paintRectPixels(device.logicalDpiX());
        width_ = page.width();
        height_ = page.height();
        // Pixels per millimetre: at 300 dpi, 300 / 25.4 is about 11.8.
        mm_ = device.logicalDpiX() / 25.4;
        qreal left = 0;
        for (double share : Shares) {
            lefts_.append(left);
            left += share * width_;
        }
        // The right edge closes the list, so lefts_[c + 1] - lefts_[c] is a width for the last
        // column too.
        lefts_.append(width_);
    }

    void draw(const WaybillPrint &w) {
        heading(w);
        tableHeading(w.sheet.heading);
        for (const QStringList &line : w.sheet.lines) {
            const Row row = rowOf(line, body_);
            // The row is measured before it is placed, so one that does not fit moves whole to the
            // next page, under a repeated heading.
            if (y_ + row.height > height_) {
                newPage();
                tableHeading(w.sheet.heading);
            }
            drawRow(row, body_);
        }
        // Keeps the total and the signatures together on one page. The gaps below take 4 + 12 mm;
        // the four lines cover the two lines of text with room to spare.
        const qreal closing = 4 * lineOf(total_) + 16 * mm_;
        if (y_ + closing > height_) newPage();
        y_ += 4 * mm_;
        text(w.sheet.total, total_, 0);
        y_ += 12 * mm_;
        p_.setFont(body_);
        // drawText() takes the baseline, so the ascent is added to the top of the line.
        const qreal base = y_ + QFontMetricsF(body_, &device_).ascent();
        p_.drawText(QPointF(0, base), QStringLiteral("Отпустил ________________"));
        p_.drawText(QPointF(width_ / 2, base), QStringLiteral("Получил ________________"));
    }

private:
    qreal lineOf(const QFont &font) const { return QFontMetricsF(font, &device_).lineSpacing(); }

    void text(const QString &s, const QFont &font, qreal x) {
        p_.setFont(font);
        p_.drawText(QPointF(x, y_ + QFontMetricsF(font, &device_).ascent()), s);
        y_ += lineOf(font);
    }

    void heading(const WaybillPrint &w) {
        text(QStringLiteral("Накладная"), title_, 0);
        y_ += 1 * mm_;
        text(QStringLiteral("Файл: %1").arg(w.fileName), body_, 0);
        text(QStringLiteral("Дата печати: %1").arg(w.date.toString(QStringLiteral("dd.MM.yyyy"))), body_, 0);
        y_ += 4 * mm_;
    }

    // The tallest cell sets the height: three wrapped lines give 3 line spacings plus 2.4 mm of
    // padding. Starting from 1 keeps a row of empty cells one line high.
    Row rowOf(const QStringList &line, const QFont &font) const {
        Row row;
        int most = 1;
        for (int c = 0; c < Columns; ++c) {
            // value() gives an empty text when a line has fewer cells than columns. The width
            // leaves out the padding on both sides, as drawRow() does.
            row.cells.append(
                ui::wrapped(line.value(c), font, lefts_[c + 1] - lefts_[c] - 2 * pad(), &device_));
            most = std::max(most, int(row.cells.last().size()));
        }
        row.height = most * lineOf(font) + 2 * pad();
        return row;
    }

    void tableHeading(const QStringList &names) { drawRow(rowOf(names, bold_), bold_); }

    // The font must be the one rowOf() measured with, or the pieces will not match the frame.
    void drawRow(const Row &row, const QFont &font) {
        p_.setFont(font);
        p_.setPen(QPen(Qt::black, 0.2 * mm_));
        const QFontMetricsF metrics(font, &device_);
        for (int c = 0; c < Columns; ++c) {
            const QRectF cell(lefts_[c], y_, lefts_[c + 1] - lefts_[c], row.height);
            p_.drawRect(cell);
            qreal base = y_ + pad() + metrics.ascent();
            for (const QString &piece : row.cells[c]) {
                // Each wrapped piece is aligned by its own width.
                const qreal x =
                    Number[c] ? cell.right() - pad() - metrics.horizontalAdvance(piece) : cell.left() + pad();
                p_.drawText(QPointF(x, base), piece);
                base += metrics.lineSpacing();
            }
        }
        y_ += row.height;
    }

    void newPage() {
        device_.newPage();
        y_ = 0;
    }

    qreal pad() const { return 1.2 * mm_; }

    QPagedPaintDevice &device_;
    QPainter &p_;
    qreal width_ = 0, height_ = 0, mm_ = 1, y_ = 0;
    QList<qreal> lefts_;
    const QFont title_ = ui::pageFont(16, true);
    const QFont body_ = ui::pageFont(10);
    const QFont bold_ = ui::pageFont(9, true);
    const QFont total_ = ui::pageFont(11, true);
};

} // namespace

bool paintWaybill(QPagedPaintDevice &device, const WaybillPrint &waybill) {
    QPainter painter;
    if (!painter.begin(&device)) return false;
    Layout(device, painter).draw(waybill);
    // Ending the painter here lets a failure to finish the output reach the caller.
    return painter.end();
}

} // namespace waybill
