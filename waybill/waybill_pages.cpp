// SPDX-License-Identifier: GPL-3.0-or-later
#include "waybill/waybill_pages.h"

#include "shared/output/page_table.h"
#include "shared/output/printing.h"
#include "waybill/core/waybill_text.h"

#include <QFont>
#include <QFontMetricsF>
#include <QList>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPen>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QStringList>

#include <algorithm>
#include <array>
#include <cstddef>

namespace waybill {

namespace {

constexpr int Columns = 7;
// Shares of the table's width: №, supplier, destination, product, quantity,
// price, sum.
constexpr std::array<double, Columns> Shares = {0.05, 0.18, 0.18, 0.23, 0.14, 0.10, 0.12};
constexpr std::array<bool, Columns> Figure = {true, false, false, false, true, true, true};
constexpr int Sum = 6;
// A text column may give up this much of its share to the figures beside it.
constexpr double TextLeast = 0.6;

struct Row {
    QList<QStringList> cells; // the lines of each cell; a figure's cell has one
    qreal height = 0;
};

// The waybill's lines on each page, decided before anything is drawn, so
// that every page can say how many there are.
using Pages = QList<QList<int>>;

class Layout {
public:
    Layout(QPagedPaintDevice &device, QPainter &painter, const WaybillPrint &w)
        : device_(device), p_(painter), w_(w) {
        const QRect page = device.pageLayout().paintRectPixels(device.logicalDpiX());
        width_ = page.width();
        height_ = page.height();
        mm_ = device.logicalDpiX() / 25.4;
        measureColumns();
        heading_ = rowOf(w.sheet.heading, bold_, true);
        for (const QStringList &line : w.sheet.lines)
            rows_.append(rowOf(line, body_, false));
        totalRow_ = totalOf(w.sheet.totalLabel, w.sheet.total);
    }

    void draw() {
        const Pages pages = paginate();
        const qsizetype count = pages.size();
        for (qsizetype n = 0; n < count; ++n) {
            if (n > 0) device_.newPage();
            y_ = 0;
            pageHeading();
            drawRow(heading_, bold_, true);
            for (const int i : pages[n])
                drawRow(rows_[i], body_, false);
            if (n == count - 1) closing();
            footer(int(n + 1), int(count));
        }
    }

private:
    qreal lineOf(const QFont &font) const { return QFontMetricsF(font, &device_).lineSpacing(); }
    qreal ascentOf(const QFont &font) const { return QFontMetricsF(font, &device_).ascent(); }
    qreal pad() const { return 1.2 * mm_; }

    // The figure columns take the room their widest figure needs, from the
    // text columns beside them; their headings are words that wrap.
    void measureColumns() {
        QList<ui::ColumnSpace> spaces;
        for (int c = 0; c < Columns; ++c) {
            const qreal wanted = Shares[size_t(c)] * width_;
            if (!Figure[size_t(c)]) {
                qreal word = longestWord(w_.sheet.heading.value(c), bold_);
                for (const QStringList &line : w_.sheet.lines)
                    word = std::max(word, longestWord(line.value(c), body_));
                spaces.append({wanted, std::min(wanted, std::max(TextLeast * wanted, word + 2 * pad()))});
                figures_.append(ui::FigureColumn(body_, &device_));
                continue;
            }
            ui::FigureColumn figures(body_, &device_);
            for (const QStringList &line : w_.sheet.lines)
                figures.measure(line.value(c));
            if (c == Sum) figures.measure(w_.sheet.total);
            figures_.append(figures);
            const qreal heading = longestWord(w_.sheet.heading.value(c), bold_);
            spaces.append({wanted, std::max(figures.width(), heading) + 2 * pad()});
        }
        qreal left = 0;
        for (const qreal width : ui::columnWidths(spaces, width_)) {
            lefts_.append(left);
            left += width;
        }
        lefts_.append(left);
    }

    // A column keeps room for its longest word where it can, so that no word
    // of it has to break.
    qreal longestWord(const QString &text, const QFont &font) const {
        const QFontMetricsF metrics(font, &device_);
        qreal most = 0;
        for (const QString &word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            most = std::max(most, metrics.horizontalAdvance(word));
        return most;
    }

    qreal inside(int c) const { return lefts_[c + 1] - lefts_[c] - 2 * pad(); }

    Row rowOf(const QStringList &line, const QFont &font, bool heading) const {
        Row row;
        int most = 1;
        for (int c = 0; c < Columns; ++c) {
            const QString text = line.value(c);
            row.cells.append(Figure[size_t(c)] && !heading ? QStringList{text}
                                                           : ui::wrapped(text, font, inside(c), &device_));
            most = std::max(most, int(row.cells.last().size()));
        }
        row.height = most * lineOf(font) + 2 * pad();
        return row;
    }

    // The total's label spans the cells up to the sum, whose figure stands
    // under the lines' sums.
    Row totalOf(const QString &label, const QString &total) const {
        Row row;
        row.cells = {ui::wrapped(label, total_, lefts_[Sum] - 2 * pad(), &device_), {total}};
        row.height = int(row.cells[0].size()) * lineOf(total_) + 2 * pad();
        return row;
    }

    qreal headingHeight() const { return lineOf(title_) + 1 * mm_ + 2 * lineOf(body_) + 4 * mm_; }
    qreal footerHeight() const { return lineOf(body_) + 3 * mm_; }
    qreal closingHeight() const { return totalRow_.height + 12 * mm_ + lineOf(body_); }

    // The lines in page order; the last page takes at least one line with the
    // total and the signatures, which never stand alone.
    Pages paginate() const {
        const qreal top = headingHeight() + heading_.height, bottom = height_ - footerHeight();
        Pages pages(1);
        qreal y = top;
        for (int i = 0; i < rows_.size(); ++i) {
            if (y + rows_[i].height > bottom && !pages.back().isEmpty()) {
                pages.append(QList<int>());
                y = top;
            }
            pages.back().append(i);
            y += rows_[i].height;
        }
        if (y + closingHeight() > bottom) {
            QList<int> &last = pages.back();
            QList<int> moved;
            if (last.size() > 1) moved.append(last.takeLast());
            pages.append(moved);
        }
        return pages;
    }

    void text(const QString &s, const QFont &font, qreal x) {
        p_.setFont(font);
        p_.drawText(QPointF(x, y_ + ascentOf(font)), s);
        y_ += lineOf(font);
    }

    // Every page opens with the waybill's title, its file and the date.
    void pageHeading() {
        text(QStringLiteral("Накладная"), title_, 0);
        y_ += 1 * mm_;
        text(QStringLiteral("Файл: %1").arg(w_.fileName), body_, 0);
        text(QStringLiteral("Дата печати: %1").arg(w_.date.toString(QStringLiteral("dd.MM.yyyy"))), body_, 0);
        y_ += 4 * mm_;
    }

    void footer(int page, int pages) {
        p_.setFont(body_);
        const QString s = QStringLiteral("Страница %1 из %2").arg(page).arg(pages);
        const QFontMetricsF metrics(body_, &device_);
        p_.drawText(QPointF(width_ - metrics.horizontalAdvance(s), height_ - metrics.descent()), s);
    }

    void frame(qreal left, qreal right, qreal height) {
        p_.setPen(QPen(Qt::black, 0.2 * mm_));
        p_.setBrush(Qt::NoBrush);
        p_.drawRect(QRectF(left, y_, right - left, height));
    }

    void drawRow(const Row &row, const QFont &font, bool heading) {
        p_.setFont(font);
        const QFontMetricsF metrics(font, &device_);
        for (int c = 0; c < Columns; ++c) {
            frame(lefts_[c], lefts_[c + 1], row.height);
            qreal base = y_ + pad() + metrics.ascent();
            const qreal left = lefts_[c] + pad(), right = lefts_[c + 1] - pad();
            if (Figure[size_t(c)] && !heading) {
                figures_[c].draw(p_, row.cells[c].value(0), left, right, base);
                continue;
            }
            for (const QString &piece : row.cells[c]) {
                const qreal x = Figure[size_t(c)] ? right - metrics.horizontalAdvance(piece) : left;
                p_.drawText(QPointF(x, base), piece);
                base += metrics.lineSpacing();
            }
        }
        y_ += row.height;
    }

    // The total closes the table, under the lines' sums.
    void closing() {
        p_.setFont(total_);
        const QFontMetricsF metrics(total_, &device_);
        frame(lefts_[0], lefts_[Sum], totalRow_.height);
        frame(lefts_[Sum], lefts_[Columns], totalRow_.height);
        qreal base = y_ + pad() + metrics.ascent();
        figures_[Sum].draw(p_, totalRow_.cells[1].value(0), lefts_[Sum] + pad(), lefts_[Columns] - pad(),
                           base);
        for (const QString &piece : totalRow_.cells[0]) {
            p_.drawText(QPointF(lefts_[Sum] - pad() - metrics.horizontalAdvance(piece), base), piece);
            base += metrics.lineSpacing();
        }
        y_ += totalRow_.height + 12 * mm_;
        p_.setFont(body_);
        const qreal line = y_ + ascentOf(body_);
        p_.drawText(QPointF(0, line), QStringLiteral("Отпустил ________________"));
        p_.drawText(QPointF(width_ / 2, line), QStringLiteral("Получил ________________"));
    }

    QPagedPaintDevice &device_;
    QPainter &p_;
    const WaybillPrint &w_;
    qreal width_ = 0, height_ = 0, mm_ = 1, y_ = 0;
    QList<qreal> lefts_;
    QList<ui::FigureColumn> figures_;
    Row heading_, totalRow_;
    QList<Row> rows_;
    const QFont title_ = ui::pageFont(16, true);
    const QFont body_ = ui::pageFont(10);
    const QFont bold_ = ui::pageFont(9, true);
    // The total is bold in the size of the lines, whose digits it shares.
    const QFont total_ = ui::pageFont(10, true);
};

} // namespace

bool paintWaybill(QPagedPaintDevice &device, const WaybillPrint &waybill) {
    QPainter painter;
    if (!painter.begin(&device)) return false;
    Layout(device, painter, waybill).draw();
    return painter.end();
}

} // namespace waybill
