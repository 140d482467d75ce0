// SPDX-License-Identifier: GPL-3.0-or-later
#include "gdp/core/structure.h"

#include "gdp/core/plot.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace gdp {

namespace {

// Turns table rows into shares and growth rates in whole tenths of a per cent, then into a text
// table or a stacked bar picture. structureOf supplies the rows both outputs take. For the
// picture, layoutOf fixes the axis and bar geometry first, and structurePicture places its parts
// by that result. Both run the same key layout, so the room kept above the plot matches the key
// that is drawn. Arithmetic stays in integers except for growth per head, which starts from
// floats.
constexpr uint32_t Black = 0x000000;
constexpr uint32_t GridColour = 0xE0E0E0;
constexpr int Margin = 8;
constexpr int KeyGap = 14;
constexpr int MaxSlot = 60;

// C++ division cuts towards zero, so a negative quotient with a remainder needs one less: -27 / 10
// gives -2, and this returns -3. sharesOf relies on it for remainders that are not negative.
int64_t floorDiv(int64_t a, int64_t b) { // b > 0
    const int64_t q = a / b;
    return (a % b != 0 && a < 0) ? q - 1 : q;
}

// a / b to the nearest whole number, halves away from zero; b > 0.
int64_t roundedDiv(int64_t a, int64_t b) {
    // Doubling both sides adds half of b without losing it when b is odd: 5 / 2 becomes (10 + 2) /
    // 4 = 3, and -5 / 2 gives -3.
    const int64_t q = (2 * std::abs(a) + b) / (2 * b);
    return a < 0 ? -q : q;
}

// Rounding up is rounding down with the sign turned: 1030 with step 200 gives floorDiv(-1030, 200)
// = -6, hence 1200.
Tenths ceilTo(Tenths v, Tenths step) {
    return -floorDiv(-v, step) * step;
}

QString tickText(Tenths t) {
    return QString::number(t / 10) + QStringLiteral(" %");
}

void text(core::DisplayList &pic, int x, int y, const QString &s) {
    pic.items.emplace_back(core::Text{x, y, s, Black});
}

void thinLine(core::DisplayList &pic, int x1, int y1, int x2, int y2, uint32_t colour) {
    pic.items.emplace_back(core::Line{x1, y1, x2, y2, colour, 1});
}

// A filled box with a black edge, so that light colours stand out on the grey.
void swatch(core::DisplayList &pic, int x1, int y1, int x2, int y2, uint32_t colour) {
    pic.box(x1, y1, x2, y2, colour, true);
    pic.box(x1, y1, x2, y2, Black, false);
}

// The key's entries, left to right, a new line where the next would not fit.
struct KeyEntry {
    int x, y, size;
};
std::array<KeyEntry, Components> keyLayout(const BarCanvas &canvas, int *lines) {
    std::array<KeyEntry, Components> entries{};
    const int size = std::max(canvas.lineHeight - 4, 4);
    int x = Margin, line = 0;
    for (int k = 0; k < Components; ++k) {
        const int width = size + 4 + canvas.textWidth(componentNames[size_t(k)]);
        // An entry that is first on its line stays there even if it is too wide; otherwise a
        // narrow picture would begin with an empty line.
        if (x > Margin && x + width > canvas.width - Margin) {
            x = Margin;
            ++line;
        }
        entries[size_t(k)] = {x, 4 + line * canvas.lineHeight, size};
        x += width + KeyGap;
    }
    *lines = line + 1;
    return entries;
}

} // namespace

const std::array<QString, Components> componentNames = {QStringLiteral("ПР"), QStringLiteral("ВИР"),
                                                        QStringLiteral("Г"), QStringLiteral("ЧЭ")};
// The series are numbered in the graph's drawing order, not in the column order used here, hence
// 4, 3, 2, 5. The order must match componentNames and the shares.
const std::array<uint32_t, Components> componentColours = {seriesColour[4], seriesColour[3], seriesColour[2],
                                                           seriesColour[5]};

std::optional<std::array<Tenths, Components>> sharesOf(const std::array<int64_t, Components> &parts) {
    int64_t whole = 0;
    for (const int64_t part : parts)
        whole += part;
    if (whole <= 0) return std::nullopt;
    std::array<Tenths, Components> shares{};
    std::array<int64_t, Components> rest{};
    Tenths given = 0;
    for (size_t k = 0; k < parts.size(); ++k) {
        // Parts 1, 1, 1, 0 have the whole 3: each 1 gets 333 with remainder 1, which leaves one
        // tenth missing. The first of the equal remainders takes it, giving 334, 333, 333, 0.
        shares[k] = floorDiv(1000 * parts[k], whole);
        rest[k] = 1000 * parts[k] - shares[k] * whole;
        given += shares[k];
    }
    // The remainders add up to a whole number of tenths, fewer than the parts.
    for (Tenths missing = 1000 - given; missing > 0; --missing) {
        const size_t largest = size_t(std::max_element(rest.begin(), rest.end()) - rest.begin());
        ++shares[largest];
        // True remainders are 0 or more, so -1 keeps a part from receiving a second tenth.
        rest[largest] = -1;
    }
    return shares;
}

std::optional<Tenths> growthOf(int64_t before, int64_t now) {
    if (before == 0) return std::nullopt;
    // Dividing by the absolute value keeps the sign of the change: from -200 to -300 gives -500, a
    // fall of 50 %.
    return roundedDiv(1000 * (now - before), std::abs(before));
}

std::optional<Tenths> growthOf(float before, float now) {
    if (before == 0 || !std::isfinite(before) || !std::isfinite(now)) return std::nullopt;
    const double tenths = (double(now) - double(before)) / std::abs(double(before)) * 1000;
    // The bound keeps the value well inside what llround can return; a tiny `before` could
    // otherwise push it out of range.
    if (!(std::abs(tenths) < 1e15)) return std::nullopt;
    return Tenths(std::llround(tenths));
}

QList<YearStructure> structureOf(const Base &base, int16_t ic) {
    QList<YearStructure> rows;
    for (int r = 1; r < ic && r <= MaxRows; ++r) {
        const YearRec &rec = base[size_t(r)];
        YearStructure row;
        row.year = rec.year;
        row.shares = sharesOf({rec.pr, rec.invest, rec.gos, rec.pe});
        const YearRec &before = base[size_t(r - 1)];
        // Row 1 has no row before it, and after a gap in the years the change would span more than
        // one year, so both growths stay empty.
        if (r > 1 && before.year == rec.year - 1) {
            row.vvpGrowth = growthOf(int64_t(before.vvp), int64_t(rec.vvp));
            row.nvvpGrowth = growthOf(before.nvvp, rec.nvvp);
        }
        rows.append(row);
    }
    return rows;
}

QString percentText(std::optional<Tenths> value, const QString &decimal) {
    if (!value) return QStringLiteral("—");
    // The sign is written separately because -7 / 10 is 0 and would lose it; -7 comes out as
    // "-0,7" with a comma as `decimal`.
    const Tenths v = std::abs(*value);
    return (*value < 0 ? QStringLiteral("-") : QString()) + QString::number(v / 10) + decimal +
           QString::number(v % 10);
}

core::Table structureTable(const QList<YearStructure> &rows, const QString &decimal) {
    core::Table table;
    table.heading =
        QStringList{QStringLiteral("ГОД"),           QStringLiteral("ПР, %"), QStringLiteral("ВИР, %"),
                    QStringLiteral("Г, %"),          QStringLiteral("ЧЭ, %"), QStringLiteral("Рост ВВП, %"),
                    QStringLiteral("Рост ВВП(1), %")};
    table.numberColumns = {1, 2, 3, 4, 5, 6};
    for (const YearStructure &row : rows) {
        QStringList cells = {QString::number(row.year)};
        for (int k = 0; k < Components; ++k)
            cells << percentText(row.shares ? std::optional((*row.shares)[size_t(k)]) : std::nullopt,
                                 decimal);
        cells << percentText(row.vvpGrowth, decimal) << percentText(row.nvvpGrowth, decimal);
        table.rows.append(cells);
    }
    return table;
}

int BarLayout::y(Tenths value) const {
    // Pixel rows grow downwards, so high lands on top and low on bottom. With top 30, bottom 230
    // and an axis from 0 to 1000, the value 250 lands on row 180. high must be above low.
    return top + int(roundedDiv((high - value) * (bottom - top), high - low));
}

int BarLayout::barLeft(int index) const {
    return left + index * slot + (slot - barWidth) / 2;
}

BarLayout layoutOf(const QList<YearStructure> &rows, const BarCanvas &canvas) {
    BarLayout l;
    // The axis covers at least 0 to 100 %. A negative share stretches both ends: with -50 in a
    // year, its positive shares add up to 1050.
    Tenths high = 1000, low = 0;
    for (const YearStructure &row : rows) {
        if (!row.shares) continue;
        Tenths up = 0, down = 0;
        for (const Tenths s : *row.shares)
            (s > 0 ? up : down) += s;
        high = std::max(high, up);
        low = std::min(low, down);
    }
    int keyLines = 1;
    keyLayout(canvas, &keyLines);
    l.top = 4 + keyLines * canvas.lineHeight + canvas.lineHeight / 2 + 2;
    l.bottom = std::max(canvas.height - canvas.lineHeight - 5, l.top + 1);
    // The least step of 5, 10, 20, 25 or 50 % times a power of ten whose
    // ticks stand two lines apart, so that their labels never touch.
    const int room = l.bottom - l.top, line = std::max(canvas.lineHeight, 1);
    // Each try overwrites step, high and low in the layout, so the search must stop at the first
    // fit. Both ends are multiples of the step, which puts a tick exactly on zero. With 237 pixels
    // of room, lines of 13 and an axis from 0 to 1000, steps 50 and 100 fail and 200 fits, as 237
    // * 200 >= 26 * 1000.
    const auto fits = [&](Tenths step) {
        l.step = step;
        l.high = ceilTo(high, step);
        l.low = -ceilTo(-low, step);
        return room * step >= 2 * line * (l.high - l.low);
    };
    for (Tenths scale = 50; scale < Tenths(1e14); scale *= 10)
        if (fits(scale) || fits(2 * scale) || fits(4 * scale) || fits(5 * scale)) break;
    // The labels depend on the step, so their width, and with it the left edge, can be measured
    // only now.
    int labels = 0;
    for (Tenths t = l.low; t <= l.high; t += l.step)
        labels = std::max(labels, canvas.textWidth(tickText(t)));
    l.left = Margin + labels + 6;
    l.right = std::max(canvas.width - Margin, l.left + 1);
    const int count = std::max(int(rows.size()), 1);
    // With 575 pixels and 20 rows a slot is 28 wide and its bar 16. Few rows stop at MaxSlot, so
    // that the bars don't grow into blocks.
    l.slot = std::max(std::min((l.right - l.left) / count, MaxSlot), 1);
    l.barWidth = std::max(l.slot * 3 / 5, 1);
    const int yearWidth = canvas.textWidth(QStringLiteral("0000")) + 3;
    // Rounded up: year labels 31 pixels wide over slots of 28 give 2, a label on every second bar.
    l.labelEvery = std::max((yearWidth + l.slot - 1) / l.slot, 1);
    return l;
}

core::DisplayList structurePicture(const QList<YearStructure> &rows, const BarCanvas &canvas) {
    core::DisplayList pic;
    pic.lineHeight = canvas.lineHeight;
    pic.outlineWidth = 1;
    pic.cls(graphBackColour);
    const BarLayout l = layoutOf(rows, canvas);

    int keyLines = 1;
    const auto key = keyLayout(canvas, &keyLines);
    for (int k = 0; k < Components; ++k) {
        const KeyEntry &e = key[size_t(k)];
        const int top = e.y + (canvas.lineHeight - e.size) / 2;
        swatch(pic, e.x, top, e.x + e.size - 1, top + e.size - 1, componentColours[size_t(k)]);
        text(pic, e.x + e.size + 4, e.y, componentNames[size_t(k)]);
    }

    for (Tenths t = l.low; t <= l.high; t += l.step) {
        const int y = l.y(t);
        thinLine(pic, l.left, y, l.right, y, GridColour);
        thinLine(pic, l.left - 4, y, l.left, y, Black);
        const QString label = tickText(t);
        // Right-aligned 6 pixels before the axis, the same 6 that layoutOf adds, so the widest
        // label starts at Margin.
        text(pic, l.left - 6 - canvas.textWidth(label), y - canvas.lineHeight / 2, label);
    }

    for (int i = 0; i < int(rows.size()); ++i) {
        const YearStructure &row = rows[i];
        // Both ends of a box are counted in the bar's width, hence the - 1.
        const int x1 = l.barLeft(i), x2 = x1 + l.barWidth - 1;
        const int middle = x1 + l.barWidth / 2;
        if (!row.shares) {
            const QString none = QStringLiteral("—");
            text(pic, middle - canvas.textWidth(none) / 2, l.y(0) - canvas.lineHeight, none);
        } else {
            // The positive shares upwards from the zero line, the negative ones downwards.
            Tenths up = 0, down = 0;
            for (int k = 0; k < Components; ++k) {
                const Tenths s = (*row.shares)[size_t(k)];
                if (s == 0) continue;
                // A reference, so that the += below moves the end of the stack this share belongs
                // to. Shares 700, 200, 150 and -50 give boxes 0 to 700, 700 to 900, 900 to 1050,
                // and one from 0 down to -50.
                Tenths &from = s > 0 ? up : down;
                swatch(pic, x1, l.y(from + s), x2, l.y(from), componentColours[size_t(k)]);
                from += s;
            }
        }
        if (i % l.labelEvery == 0) {
            const QString year = QString::number(row.year);
            text(pic, middle - canvas.textWidth(year) / 2, l.bottom + 3, year);
        }
    }

    // The axis and the zero line are added after the grid and the bars, so that they lie on top of
    // them.
    thinLine(pic, l.left, l.y(l.high), l.left, l.bottom, Black);
    thinLine(pic, l.left, l.y(0), l.right, l.y(0), Black);
    return pic;
}

} // namespace gdp
