// SPDX-License-Identifier: GPL-3.0-or-later
#include "gdp/core/plot.h"

#include <algorithm>
#include <cmath>

namespace gdp {

namespace {

// Coordinates stay within what a painter handles without overflow; anything
// this far off the picture is invisible anyway.
constexpr int64_t reach = 32767;

// The bounds are -32768 and 32767. The argument is 64-bit so that callers can form their sums
// first and have them cut to the range afterwards.
int clamped(int64_t v) {
    return int(std::clamp<int64_t>(v, -reach - 1, reach));
}

// A pasted "-5" would otherwise mirror the graph or divide by a negative step.
Canvas usable(Canvas c) {
    // Zero is allowed for the scales and the radius but not for the step, because valueY divides
    // by it. Correcting twice changes nothing, so drawSeries can pass its corrected copy to yearX
    // and valueY, which correct again.
    c.xscale = std::max<int16_t>(c.xscale, 0);
    c.yscale = std::max<int16_t>(c.yscale, 0);
    c.csize = std::max<int16_t>(c.csize, 0);
    c.ystep = std::max<int16_t>(c.ystep, 1);
    return c;
}

QString unblanked(QString text) {
    if (text.startsWith(QLatin1Char(' '))) text.remove(0, 1);
    return text;
}

void printAt(core::DisplayList &pic, int x, int y, const QString &text) {
    pic.currentX = x;
    pic.currentY = y;
    pic.print(text);
}

} // namespace

// Every k other than 1 to 4 yields mpe, so 5 has no case of its own. The result refers into mm and
// lives no longer than it.
const std::array<int32_t, 21> &series(const MM &mm, int k) {
    switch (k) {
    case 1:
        return mm.mvvp;
    case 2:
        return mm.mgos;
    case 3:
        return mm.minvest;
    case 4:
        return mm.mpr;
    default:
        return mm.mpe;
    }
}

// The step picks the unit, not the value, so one axis never mixes units: step 100 writes tick 40
// as plain 4000, step 500 writes tick 3 as 1.5 with K, step 20000 writes tick 3 as 0.06 with M.
QString valueLabel(int ystep, int j) {
    const int32_t value = int32_t(ystep) * j;
    if (ystep <= 100) return core::numText(value);
    if (ystep <= 1000) {
        if (j == 1) return QLatin1Char('0') + unblanked(core::numText(ystep * 0.001)) + QLatin1Char('K');
        return core::numText(value * 0.001) + QLatin1Char('K');
    }
    return QLatin1Char('0') + unblanked(core::numText(core::roundTo(value * 0.000001, 2))) + QLatin1Char('M');
}

int16_t axisFirstYear(const MM &mm) {
    // At most 19 years are visited: the slot after a year must exist.
    const int last = std::min(int(mm.ylast), mm.yfirst + 18);
    if (last < mm.yfirst) return FixedFirstYear;
    return mm.yfirst >= FixedFirstYear && last <= FixedFirstYear + 20 ? FixedFirstYear : mm.yfirst;
}

int yearX(const Canvas &canvas, int year, int firstYear) {
    const Canvas c = usable(canvas);
    return clamped(30 + int64_t(c.xscale) * (int64_t(year) - firstYear + 1));
}

int valueY(const Canvas &canvas, int32_t value) {
    const Canvas c = usable(canvas);
    // Whole steps, half to even: a point sits at the height of a tick.
    const double steps = core::roundTo(double(value) / c.ystep, 0);
    // With the default canvas a value of 1300 is 2.6 steps, rounded to 3, so y = 277 - 20 - 22 * 3
    // = 191, the height of tick 3.
    const double y = double(c.picH) - 20 - double(c.yscale) * steps;
    // Clamped before narrowing: the lowest 32-bit value at step 1 and scale 22 gives about 4.7e10,
    // far more than an int holds.
    return clamped(int64_t(std::clamp<double>(y, -double(reach) - 1, double(reach))));
}

void drawAxes(core::DisplayList &pic, const Canvas &canvas, int firstYear) {
    const Canvas c = usable(canvas);
    const int W = c.picW, H = c.picH;
    pic.line(30, H - 20, W, H - 20);
    pic.line(30, H - 20, 30, 0);
    printAt(pic, 40, 10, QStringLiteral(" Y(Значение)"));
    printAt(pic, W - 50, H - 40, QStringLiteral(" X(Год)"));
    for (int i = 1; i <= 21; ++i) {
        const int x = 30 + c.xscale * i;
        pic.line(x, H - 20, x, H - 10, tickColour);
        printAt(pic, c.xscale * i, H - 20, core::numText(firstYear - 1 + i));
    }
    for (int j = 1; j <= 40; ++j) {
        const int y = H - 20 - c.yscale * j;
        pic.line(20, y, 30, y, tickColour);
        printAt(pic, 0, y, valueLabel(c.ystep, j));
    }
}

void drawSeries(core::DisplayList &pic, const Canvas &canvas, const MM &mm) {
    const Canvas c = usable(canvas);
    const int base = c.picH - 20;
    const int firstYear = axisFirstYear(mm);
    std::array<int, 6> ycur{}, ynext{};
    // The slot after a year must exist, so at most 19 years are drawn.
    for (int year = mm.yfirst; year <= mm.ylast && year - mm.yfirst + 2 <= 20; ++year) {
        const int s = year - mm.yfirst + 1;
        const int x1 = yearX(c, year, firstYear);
        int x2 = clamped(int64_t(x1) + c.xscale);
        for (int k = 1; k <= 5; ++k) {
            ycur[k] = valueY(c, series(mm, k)[s]);
            ynext[k] = valueY(c, series(mm, k)[s + 1]);
        }
        if (year == mm.ylast) {
            x2 = x1;
            ynext = ycur;
        }
        for (int k = 1; k <= 5; ++k) {
            // Rings of radius csize down to 1 would cover the same solid disc,
            // at up to 99 times the cost of one filled circle.
            if (!c.filled)
                pic.circle(x1, ycur[k], c.csize);
            else if (c.csize >= 1)
                pic.circle(x1, ycur[k], c.csize, true, pic.foreColour);
        }
        for (int k = 1; k <= 5; ++k) {
            pic.line(x1, ycur[k], x1, base, dropColour);
            pic.line(x1, ycur[k], x2, ynext[k], seriesColour[k]);
        }
    }
}

void drawLegend(core::DisplayList &pic, const Canvas &canvas) {
    if (!canvas.legendOn) return;
    const int W = canvas.picW;
    pic.bold = true;
    pic.box(W - 250, 0, W, 75, core::rgbColour(0, 0, 12), false);
    pic.box(W - 247, 3, W - 3, 72, core::rgbColour(5, 5, 5), true);
    // x counts back from the right edge, and k picks the text's colour, the same one drawSeries
    // gives that series' line.
    struct Entry {
        int x, y, k;
        const char16_t *text;
    };
    static constexpr Entry entries[] = {
        {240, 0, 1, u"ВВП - Валовой Внутренний Продукт"},
        {245, 15, 2, u"  Г - Госзакупки товаров и услуг"},
        {245, 30, 3, u"ВИР - Валовые Инвестиционные Расходы"},
        {245, 45, 4, u" ПР - Потребительские Расходы"},
        {245, 60, 5, u" ЧЭ - Чистый Экспорт"},
    };
    for (const Entry &e : entries) {
        pic.foreColour = seriesColour[size_t(e.k)];
        printAt(pic, W - e.x, e.y, QString::fromUtf16(e.text));
    }
    // Set to fixed values, not to what the caller had before.
    pic.foreColour = core::rgbColour(0, 0, 0);
    pic.bold = false;
}

core::DisplayList plot(const Canvas &canvas, const MM &mm) {
    core::DisplayList pic;
    pic.lineHeight = canvas.lineHeight;
    pic.outlineWidth = 2;
    pic.cls(graphBackColour);
    drawAxes(pic, canvas, axisFirstYear(mm));
    drawSeries(pic, canvas, mm);
    drawLegend(pic, canvas);
    return pic;
}

Canvas fittedCanvas(const Canvas &canvas, const MM &mm, int rows) {
    Canvas fitted = canvas;
    rows = std::min(rows, 20);
    if (rows < 1) return fitted;
    const Canvas c = usable(canvas);
    const int W = c.picW, H = c.picH, r = c.csize;
    // Circles are drawn 2 pixels wide: one pixel of the outline lies beyond
    // the radius.
    const int reach = r + 1;

    const int firstYear = axisFirstYear(mm);
    const int years = mm.yfirst + rows - 1 - firstYear + 1;
    fitted.xscale = int16_t(std::clamp(years > 0 ? (W - 1 - reach - 30) / years : 99, 1, 99));

    int64_t most = 0, least = 0;
    for (int k = 1; k <= 5; ++k)
        for (int s = 1; s <= rows; ++s) {
            most = std::max<int64_t>(most, series(mm, k)[size_t(s)]);
            least = std::min<int64_t>(least, series(mm, k)[size_t(s)]);
        }
    const int base = H - 20;
    // The largest y scale at which a step keeps the values in: steps up to
    // the top edge, steps down to the bottom one.
    const auto yscaleFor = [&](int16_t step) {
        const double up = core::roundTo(double(most) / step, 0),
                     down = -core::roundTo(double(least) / step, 0);
        double scale = 99;
        if (up > 0) scale = std::min(scale, std::floor((base - reach) / up));
        if (down > 0) scale = std::min(scale, std::floor((H - 1 - reach - base) / down));
        return int(scale);
    };
    static constexpr int16_t Steps[] = {1, 2, 5, 10, 20, 50, 100, 200, 500, 1000, 2000, 5000, 9999};
    int16_t closest = Steps[std::size(Steps) - 1];
    int closestScale = -1;
    for (const int16_t step : Steps) {
        const int scale = yscaleFor(step);
        if (scale >= c.lineHeight) {
            fitted.ystep = step;
            fitted.yscale = int16_t(scale);
            return fitted;
        }
        // On a tie the larger step: it comes nearer to holding the values.
        if (scale >= closestScale) {
            closest = step;
            closestScale = scale;
        }
    }
    fitted.ystep = closest;
    fitted.yscale = int16_t(std::max(closestScale, 1));
    return fitted;
}

} // namespace gdp
