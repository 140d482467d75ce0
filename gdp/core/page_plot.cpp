// SPDX-License-Identifier: GPL-3.0-or-later
#include "gdp/core/page_plot.h"

#include "gdp/core/plot.h"
#include "shared/core/conv.h"
#include "shared/core/paper_number.h"

#include <algorithm>
#include <cmath>

namespace gdp {

namespace {

constexpr int Tick = 8;    // length of a tick mark
constexpr int Gap = 4;     // between a tick and its label
constexpr int Radius = 5;  // of the point circles
constexpr int Border = 10; // round the plotting area, inside the picture

// Integer division cuts towards zero, so a negative value with a remainder needs one step more: -7
// with step 5 gives -10, not -5. The step must be positive.
int64_t floorTo(int64_t v, int64_t step) {
    const int64_t q = v / step;
    return (v % step != 0 && v < 0 ? q - 1 : q) * step;
}

// The mirror of floorTo: here a positive remainder moves up, so 7 with step 5 gives 10 and -7
// gives -5.
int64_t ceilTo(int64_t v, int64_t step) {
    const int64_t q = v / step;
    return (v % step != 0 && v > 0 ? q + 1 : q) * step;
}

// Used both to measure the labels and to print them, so the left margin fits what is drawn.
QString valueText(int64_t v) {
    return core::paperNumber(QString::number(v), 0, 0);
}

QString yearText(int year) {
    return QString::number(year);
}

} // namespace

// ic is one past the last row in use, and row 0 is skipped. Each series gets one value per year,
// which plotForPage relies on when it indexes them all by the same i. The numbers 1 to 5 also pick
// the colour in seriesColour, so their order matters.
PageSeries pageSeries(const Base &base, int16_t ic) {
    PageSeries s;
    for (int r = 1; r < ic && r <= MaxRows; ++r) {
        const YearRec &row = base[size_t(r)];
        s.years.push_back(row.year);
        s.values[1].push_back(row.vvp);
        s.values[2].push_back(row.gos);
        s.values[3].push_back(row.invest);
        s.values[4].push_back(row.pr);
        s.values[5].push_back(row.pe);
    }
    return s;
}

ValueScale valueScale(int64_t least, int64_t most, int ticks) {
    // Zero is kept inside the scale because the drop lines of the plot end at it.
    least = std::min<int64_t>(least, 0);
    most = std::max<int64_t>(most, 0);
    ticks = std::max(ticks, 1);
    for (int64_t power = 1;; power *= 10) {
        // Steps are tried as 1, 2, 5, 10, 20, 50 and so on, and the first that needs no more than
        // `ticks` intervals wins. For -120 to 3400 with 8 ticks, step 200 needs 18 intervals,
        // while 500 gives -500 to 3500 in exactly 8.
        for (const int64_t m : {1, 2, 5}) {
            const int64_t step = m * power;
            ValueScale s{floorTo(least, step), ceilTo(most, step), step};
            // When all values are 0 both ends meet; one step of height keeps yOf from dividing by
            // zero.
            if (s.high == s.low) s.high = s.low + step;
            if ((s.high - s.low) / step <= ticks) return s;
        }
    }
}

core::DisplayList plotForPage(const PageSeries &series, const PagePicture &picture) {
    core::DisplayList pic;
    pic.lineHeight = picture.lineHeight;
    pic.outlineWidth = 2;
    pic.cls(graphBackColour);
    const int W = picture.width, H = picture.height, lh = picture.lineHeight;
    const auto width = [&](const QString &s) { return picture.textWidth ? picture.textWidth(s) : 0; };
    const auto print = [&](int x, int y, const QString &text) {
        pic.currentX = x;
        pic.currentY = y;
        pic.print(text);
    };
    const size_t n = series.years.size();
    // Without years the picture is only its background; the code below may count on at least one
    // point.
    if (n == 0) return pic;

    // All five series share one scale, so their least and greatest values are sought together.
    int64_t least = 0, most = 0;
    for (int k = 1; k <= 5; ++k)
        for (const int32_t v : series.values[size_t(k)]) {
            least = std::min<int64_t>(least, v);
            most = std::max<int64_t>(most, v);
        }

    // Above the plotting area the caption of the values; below it the year
    // ticks, their labels and the caption of the years.
    const int top = Border + lh + Gap;
    const int bottom = H - Border - lh - Gap - lh - Tick - Gap;
    // One interval for every two text lines of height. With H 600 and lh 20, top is 34 and bottom
    // 534, so 500 / 40 allows 12.
    const ValueScale scale = valueScale(least, most, std::max(1, (bottom - top) / (2 * lh)));
    // The widest value label sets the left edge, so the scale must be known before the area's
    // width is.
    int labels = 0;
    for (int64_t v = scale.low; v <= scale.high; v += scale.step)
        labels = std::max(labels, width(valueText(v)));
    const int left = Border + labels + Gap + Tick;
    const int right = W - Border;
    // Picture y grows downwards, so scale.low lies at bottom and scale.high at top.
    const auto yOf = [&](int64_t v) {
        return bottom -
               int(std::lround(double(v - scale.low) * (bottom - top) / double(scale.high - scale.low)));
    };
    // The first and last years keep their circles clear of the area's edges.
    const int inset = Radius + 4;
    const auto xOf = [&](size_t i) {
        // A single year stands in the middle; the formula below would divide by n - 1 = 0.
        if (n == 1) return (left + right) / 2;
        return left + inset + int(std::lround(double(i) * (right - left - 2 * inset) / double(n - 1)));
    };

    pic.line(left, bottom, right, bottom);
    pic.line(left, bottom, left, top - Gap);
    print(left - Tick, Border, QStringLiteral("Y(Значение)"));
    const QString years = QStringLiteral("X(Год)");
    print(right - width(years), H - Border - lh, years);
    // When no value is negative, scale.low is 0 and the bottom axis already is the zero line.
    if (scale.low < 0) pic.line(left, yOf(0), right, yOf(0));
    for (int64_t v = scale.low; v <= scale.high; v += scale.step) {
        const int y = yOf(v);
        pic.line(left - Tick, y, left, y, tickColour);
        const QString text = valueText(v);
        print(left - Tick - Gap - width(text), y - lh / 2, text);
    }
    // A label every so many years, so that no two touch.
    int yearWidth = 0;
    for (const int year : series.years)
        yearWidth = std::max(yearWidth, width(yearText(year)));
    const double spacing = n > 1 ? double(xOf(n - 1) - xOf(0)) / double(n - 1) : W;
    // With labels 40 wide and years 30 apart, (40 + 8) / 30 rounds up to 2: every second year is
    // labelled, though each keeps its tick.
    const size_t every = size_t(std::max(1.0, std::ceil((yearWidth + 2 * Gap) / spacing)));
    for (size_t i = 0; i < n; ++i) {
        const int x = xOf(i);
        pic.line(x, bottom, x, bottom + Tick, tickColour);
        if (i % every == 0) {
            const QString text = yearText(series.years[i]);
            print(x - width(text) / 2, bottom + Tick + Gap / 2, text);
        }
    }

    const int zero = yOf(0);
    for (size_t i = 0; i < n; ++i) {
        // The last year has no successor, so its segment ends where it starts and nothing is read
        // past the end of the series.
        const int x1 = xOf(i), x2 = i + 1 < n ? xOf(i + 1) : x1;
        for (int k = 1; k <= 5; ++k)
            pic.circle(x1, yOf(series.values[size_t(k)][i]), Radius);
        for (int k = 1; k <= 5; ++k) {
            const auto &v = series.values[size_t(k)];
            const int y1 = yOf(v[i]), y2 = i + 1 < n ? yOf(v[i + 1]) : y1;
            // The drop line runs to zero, not to the bottom axis, so for a negative value it goes
            // upwards.
            pic.line(x1, y1, x1, zero, dropColour);
            pic.line(x1, y1, x2, y2, seriesColour[size_t(k)]);
        }
    }
    return pic;
}

} // namespace gdp
