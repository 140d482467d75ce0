// SPDX-License-Identifier: GPL-3.0-or-later
#include "gdp/core/plot.h"
#include "shared/ui/controls/picture_box.h"
#include "shared/ui/fonts.h"

#include <QFont>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <limits>

using namespace gdp;
using core::Circle;
using core::Line;
using core::Text;

namespace {

// Checks the graph as a list of drawing primitives, compared by position, and at the end as pixels
// of a rendered image. table() makes the figures; seriesOf() draws the series alone, so its
// indexes start at the first year's circle, while plot() puts the clear, the axes and the ticks in
// front and the legend behind. Tests that index into a list rely on the drawing order, so a
// primitive added or moved shifts their numbers. Colours hold red in the lowest byte: 0x0000FF is
// red and 0xFF0000 blue.
constexpr uint32_t black = 0, red = 0x0000FF, green = 0x00FF00, blue = 0xFF0000, magenta = 0xFF00FF,
                   cyan = 0xFFFF00, white = 0xFFFFFF;

// Default canvas: 573 x 277, so the base line is at y 257.
constexpr int base = 257;

// Picks the primitives of one kind and keeps their drawing order, so positions can be counted
// without the other kinds in between.
template <typename T> std::vector<T> only(const core::DisplayList &pic) {
    std::vector<T> out;
    for (const core::Primitive &p : pic.items)
        if (const T *t = std::get_if<T>(&p)) out.push_back(*t);
    return out;
}

// A table of consecutive years from `first`; row r has vvp 2000 r, gos 500 r,
// invest 1000 r, pr 1500 r and pe -500 r: whole steps of the default 500, so
// that every series of every row has a height of its own.
MM table(int16_t first, int16_t last, int rows) {
    MM mm;
    // The range is set apart from the number of rows, so a test can let it run on past the data or
    // end before it begins.
    mm.yfirst = first;
    mm.ylast = last;
    for (int r = 1; r <= rows; ++r) {
        mm.mvvp[r] = 2000 * r;
        mm.mgos[r] = 500 * r;
        mm.minvest[r] = 1000 * r;
        mm.mpr[r] = 1500 * r;
        mm.mpe[r] = -500 * r;
    }
    return mm;
}

core::DisplayList seriesOf(const Canvas &c, const MM &mm) {
    core::DisplayList pic;
    drawSeries(pic, c, mm);
    return pic;
}

} // namespace

TEST(Plot, AxesTicksAndLabels) {
    core::DisplayList pic;
    drawAxes(pic, Canvas{});
    // Two axes and two titles, then a tick and a label for each of 21 years and of 40 value steps:
    // 4 + 42 + 80 = 126. Years therefore start at item 4 and values at item 46.
    ASSERT_EQ(pic.items.size(), 4u + 2 * 21 + 2 * 40);
    EXPECT_EQ(std::get<Line>(pic.items[0]), (Line{30, base, 573, base, black}));
    EXPECT_EQ(std::get<Line>(pic.items[1]), (Line{30, base, 30, 0, black}));
    EXPECT_EQ(std::get<Text>(pic.items[2]), (Text{40, 10, QStringLiteral(" Y(Значение)"), black}));
    EXPECT_EQ(std::get<Text>(pic.items[3]), (Text{523, 237, QStringLiteral(" X(Год)"), black}));
    // Years 1990 to 2010 whatever the table holds, each label 30 pixels left of its tick.
    EXPECT_EQ(std::get<Line>(pic.items[4]), (Line{60, base, 60, 267, tickColour}));
    EXPECT_EQ(std::get<Text>(pic.items[5]), (Text{30, base, QStringLiteral(" 1990"), black}));
    // 2010 is the 21st tick: 30 + 21 * 30 = 660, right of the 573 pixels of the canvas. It is
    // still in the list, as nothing is clipped at this stage.
    EXPECT_EQ(std::get<Line>(pic.items[44]), (Line{660, base, 660, 267, tickColour}));
    EXPECT_EQ(std::get<Text>(pic.items[45]), (Text{630, base, QStringLiteral(" 2010"), black}));
    EXPECT_EQ(std::get<Line>(pic.items[46]), (Line{20, 235, 30, 235, tickColour}));
    EXPECT_EQ(std::get<Text>(pic.items[47]), (Text{0, 235, QStringLiteral("0.5K"), black}));
    // The 40th step lies 40 * 22 = 880 pixels above the base line, at y -623, also outside the
    // canvas.
    EXPECT_EQ(std::get<Line>(pic.items[124]), (Line{20, base - 880, 30, base - 880, tickColour}));
    EXPECT_EQ(std::get<Text>(pic.items[125]), (Text{0, base - 880, QStringLiteral(" 20K"), black}));
}

TEST(Plot, YearsOutsideTheFixedAxisMoveItsStartToTheTablesFirstYear) {
    const struct {
        int16_t yfirst, ylast;
        int rows;
        int firstLabel; // the year under the first tick
    } cases[] = {
        {1990, 2009, 20, 1990},
        {1992, 2010, 19, 1990},
        // The nineteen years visited end at 2009; 2011 is never drawn.
        {1991, 2011, 20, 1990},
        {1995, 2010, 5, 1990},
        {2005, 2024, 20, 2005},
        {2010, 2011, 2, 2010},
        // A new database whose range runs to this year: the years at 0 after
        // the table's rows go past 2010 too.
        {1995, 2026, 5, 1995},
        {1985, 1989, 5, 1985},
        {1989, 1995, 7, 1989},
        {2030, 2030, 1, 2030},
    };
    for (const auto &c : cases) {
        const MM mm = table(c.yfirst, c.ylast, c.rows);
        const core::DisplayList pic = plot(Canvas{}, mm);
        const std::vector<Text> texts = only<Text>(pic);
        // After the two axis captions, the 21 year labels.
        EXPECT_EQ(texts[2], (Text{30, base, core::numText(c.firstLabel), black}))
            << c.yfirst << "-" << c.ylast;
        EXPECT_EQ(texts[22].text, core::numText(c.firstLabel + 20)) << c.yfirst << "-" << c.ylast;
        // Year Y lies at its label's tick.
        const std::vector<Circle> circles = only<Circle>(pic);
        ASSERT_FALSE(circles.empty());
        EXPECT_EQ(circles.front().cx, 30 + 30 * (c.yfirst - c.firstLabel + 1)) << c.yfirst << "-" << c.ylast;
    }
}

// The step picks the unit, not the value: up to 100 the number stands plain, so 100 x 40 is "
// 4000"; from 101 to 1000 it is in thousands; from 1001 on in millions with two decimals, where
// 1234 x 7 = 8638 gives 0.01. The cases 100, 101, 1000 and 1001 sit on the two borders.
TEST(Plot, ValueLabelsOfTheThreeRegimes) {
    const struct {
        int ystep, j;
        const char *label;
    } cases[] = {
        {1, 1, " 1"},
        {10, 3, " 30"},
        {100, 40, " 4000"},
        {500, 1, "0.5K"},
        {500, 2, " 1K"},
        {500, 3, " 1.5K"},
        {500, 40, " 20K"},
        {101, 1, "0.101K"},
        {101, 2, " .202K"},
        {1000, 2, " 2K"},
        {9999, 1, "0.01M"},
        {9999, 2, "0.02M"},
        {9999, 40, "0.4M"},
        {2000, 5, "0.01M"},
        {1234, 7, "0.01M"},
        {5000, 40, "0.2M"},
        // The leading "0" stands before every millions label and the first thousands one.
        {1000, 1, "01K"},
        {1001, 1, "00M"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(valueLabel(c.ystep, c.j), QString::fromUtf8(c.label)) << c.ystep << " x " << c.j;
}

// A value is divided by the step and rounded, with halves going to the even neighbour: 750 / 500 =
// 1.5 gives 2 steps and y base - 44, while 1250 / 500 = 2.5 also gives 2. Negative values go below
// the base line by the same rule, so -1250 is 2 steps down.
TEST(Plot, ValuesSnapToWholeStepsHalfToEven) {
    const Canvas c; // step 500, 22 pixels a step
    const struct {
        int32_t value;
        int y;
    } cases[] = {
        {0, base},         {249, base},       {250, base},       {750, base - 44},   {1234, base - 44},
        {1250, base - 44}, {1750, base - 88}, {-600, base + 22}, {-1250, base + 44},
    };
    for (const auto &k : cases)
        EXPECT_EQ(valueY(c, k.value), k.y) << k.value;
    EXPECT_EQ(yearX(c, 1990), 60);
    // Each year is 30 pixels wide and 1990 is the first: 30 + 6 * 30 = 210.
    EXPECT_EQ(yearX(c, 1995), 210);
}

TEST(Plot, EachYearDrawsCirclesThenDropLinesAndSegmentsInSeriesOrder) {
    const MM mm = table(1995, 1996, 2);
    const core::DisplayList pic = seriesOf(Canvas{}, mm);
    // A year makes 15 items: five circles, then for each series a drop line followed by its
    // segment.
    ASSERT_EQ(pic.items.size(), 2u * 15);
    const int x = 210, next = 240;
    // 22 pixels a step: vvp, gos, invest, pr and pe of the two rows.
    const int y1[] = {0, base - 88, base - 22, base - 44, base - 66, base + 22};
    // The leading 0 is a filler, so that k counts the series from 1. The second row has twice the
    // figures of the first, hence twice the distances from the base line.
    const int y2[] = {0, base - 176, base - 44, base - 88, base - 132, base + 44};
    const uint32_t colours[] = {0, red, green, blue, magenta, cyan};
    for (int k = 1; k <= 5; ++k) {
        EXPECT_EQ(std::get<Circle>(pic.items[size_t(k - 1)]), (Circle{x, y1[k], 5, black}));
        EXPECT_EQ(std::get<Line>(pic.items[size_t(5 + 2 * (k - 1))]), (Line{x, y1[k], x, base, white}));
        EXPECT_EQ(std::get<Line>(pic.items[size_t(6 + 2 * (k - 1))]),
                  (Line{x, y1[k], next, y2[k], colours[k]}));
    }
    // The last year gets its circles and drop lines but no segment.
    for (int k = 1; k <= 5; ++k) {
        // The second year starts at item 15, so its drop lines are the even items from 20 and its
        // segments the odd ones from 21. The last year's segment is still in the list, but ends
        // where it begins.
        EXPECT_EQ(std::get<Circle>(pic.items[size_t(15 + k - 1)]), (Circle{next, y2[k], 5, black}));
        EXPECT_EQ(std::get<Line>(pic.items[size_t(21 + 2 * (k - 1))]),
                  (Line{next, y2[k], next, y2[k], colours[k]}));
    }
}

TEST(Plot, ANewDatabaseDrawsOnToTheEndOfTheRangeAtZero) {
    // Rows 1995 to 1999 of a database whose range still ends at 2010.
    const MM mm = table(1995, 2010, 5);
    const core::DisplayList pic = seriesOf(Canvas{}, mm);
    const std::vector<Circle> circles = only<Circle>(pic);
    // 1995 to 2010 is 16 years, though the table has just five rows; the slots behind them hold
    // zeros.
    ASSERT_EQ(circles.size(), 16u * 5);
    EXPECT_EQ(circles.front().cx, yearX({}, 1995));
    EXPECT_EQ(circles.back().cx, yearX({}, 2010));
    const std::vector<Line> lines = only<Line>(pic);
    // The 1999 segment of GDP drops from 10000 to the base line at 2000.
    const Line gdp1999 = lines[4 * 10 + 1];
    // A year has 10 lines, a drop line and a segment for each series, so 4 * 10 skips 1995 to 1998
    // and + 1 skips the drop line of GDP. 10000 is 20 steps of 500.
    EXPECT_EQ(gdp1999, (Line{yearX({}, 1999), base - 20 * 22, yearX({}, 2000), base, red}));
    for (size_t i = 5 * 5; i < circles.size(); ++i)
        EXPECT_EQ(circles[i].cy, base) << i;
}

TEST(Plot, AtMostNineteenYearsAreVisited) {
    const MM mm = table(1990, 2010, 20);
    const core::DisplayList pic = seriesOf(Canvas{}, mm);
    const std::vector<Circle> circles = only<Circle>(pic);
    // The range has 21 years and the table 20 rows, but drawing stops after the 19th year, 2008.
    ASSERT_EQ(circles.size(), 19u * 5);
    EXPECT_EQ(circles.back().cx, yearX({}, 2008));
    // The 2008 segments still run to slot 20, at the x of 2009.
    const Line last = only<Line>(pic).back();
    // Slot 19 holds a pe of -9500, which is 19 steps down, and slot 20 holds -10000. Net exports
    // are the last series, so this is the last line.
    EXPECT_EQ(last, (Line{yearX({}, 2008), base + 19 * 22, yearX({}, 2009), base + 20 * 22, cyan}));
}

TEST(Plot, OneRowDrawsOnePointPerSeries) {
    const MM mm = table(2001, 2001, 1);
    const core::DisplayList pic = seriesOf(Canvas{}, mm);
    EXPECT_EQ(only<Circle>(pic).size(), 5u);
    // Drop lines are vertical and the segments of a last year have no length, so both keep their
    // x.
    for (const Line &l : only<Line>(pic))
        EXPECT_EQ(l.x2, l.x1);
    // An empty range draws nothing.
    EXPECT_TRUE(seriesOf(Canvas{}, table(2001, 2000, 1)).items.empty());
}

// A radius of 0 draws no point when filled, but still puts a hollow circle into the list. The y
// comes from row 1's GDP of 2000: 4 steps of 22 pixels.
TEST(Plot, FilledPointsAreDiscsAndRadiusZeroOnlyHollow) {
    const MM mm = table(1995, 1995, 1);
    const struct {
        int16_t csize;
        bool filled;
        std::vector<Circle> first; // the circles of the first series
    } cases[] = {
        {3, true, {{210, base - 88, 3, black, true, black, 2}}},
        {3, false, {{210, base - 88, 3, black, false, 0, 2}}},
        {0, true, {}},
        {0, false, {{210, base - 88, 0, black, false, 0, 2}}},
    };
    for (const auto &c : cases) {
        Canvas canvas;
        canvas.csize = c.csize;
        canvas.filled = c.filled;
        const std::vector<Circle> all = only<Circle>(plot(canvas, mm));
        // The list may be empty, as with the filled radius 0, so at most one circle is taken from
        // it.
        const std::vector<Circle> first(all.begin(),
                                        all.begin() + std::min<ptrdiff_t>(ptrdiff_t(all.size()), 1));
        EXPECT_EQ(first, c.first) << c.csize << (c.filled ? " filled" : " hollow");
        // The five series must agree on whether they draw a point.
        EXPECT_EQ(all.size(), c.first.size() * 5);
    }
}

TEST(Plot, LegendComesLastAndRestoresBlack) {
    Canvas canvas;
    canvas.legendOn = true;
    const core::DisplayList pic = plot(canvas, table(1995, 2010, 5));
    EXPECT_EQ(std::get<core::Clear>(pic.items.front()), (core::Clear{graphBackColour}));
    const size_t n = pic.items.size();
    // The legend takes the last seven items, two boxes and five texts. The check comes before the
    // subtractions from the unsigned n.
    ASSERT_GT(n, 7u);
    EXPECT_EQ(std::get<core::Box>(pic.items[n - 7]), (core::Box{323, 0, 573, 75, 0x0C0000, false, 2}));
    EXPECT_EQ(std::get<core::Box>(pic.items[n - 6]), (core::Box{326, 3, 570, 72, 0x050505, true, 2}));
    const std::vector<Text> expected = {
        {333, 0, QStringLiteral("ВВП - Валовой Внутренний Продукт"), red, true},
        {328, 15, QStringLiteral("  Г - Госзакупки товаров и услуг"), green, true},
        {328, 30, QStringLiteral("ВИР - Валовые Инвестиционные Расходы"), blue, true},
        {328, 45, QStringLiteral(" ПР - Потребительские Расходы"), magenta, true},
        {328, 60, QStringLiteral(" ЧЭ - Чистый Экспорт"), cyan, true},
    };
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(std::get<Text>(pic.items[n - 5 + i]), expected[i]);
    // The legend's texts are coloured and bold, and neither setting may stay behind in the
    // finished picture.
    EXPECT_EQ(pic.foreColour, black);
    EXPECT_FALSE(pic.bold);

    canvas.legendOn = false;
    const core::DisplayList plain = plot(canvas, table(1995, 2010, 5));
    // Without the legend exactly its seven items are gone and the list ends with the last segment.
    EXPECT_EQ(plain.items.size(), n - 7);
    EXPECT_TRUE(std::holds_alternative<Line>(plain.items.back()));
}

// The two scales and the radius are held at 0, which puts all points at x 30 on the base line, and
// the step at 1, as a step of 0 could not divide a value.
TEST(Plot, NegativeSettingsCountAsTheirLeast) {
    Canvas canvas;
    canvas.xscale = -5;
    canvas.yscale = -5;
    canvas.ystep = -5;
    canvas.csize = -5;
    const core::DisplayList pic = plot(canvas, table(1995, 1999, 5));
    for (const Circle &c : only<Circle>(pic)) {
        EXPECT_EQ(c.cx, 30);
        EXPECT_EQ(c.cy, base);
        EXPECT_EQ(c.radius, 0);
    }
    // The first value label, after the clear, the axes and the year ticks.
    EXPECT_EQ(std::get<Text>(pic.items[1 + 5 + 2 * 21]).text, QStringLiteral(" 1"));
}

TEST(Plot, ForeignYearsAndHugeValuesStayDrawable) {
    Canvas canvas;
    canvas.xscale = 99;
    canvas.yscale = 99;
    canvas.ystep = 1;
    // Both pairs span eight years at an end of the 16-bit range. A 16-bit year counted past 32767
    // would wrap round, so the count of circles also shows that the loop ends.
    for (const auto &[first, last] : {std::pair<int16_t, int16_t>{32760, 32767}, {-32768, -32761}}) {
        MM mm = table(first, last, 20);
        // The largest and smallest 32-bit figures with a step of 1 and 99 pixels a step give
        // positions far outside 32 bits. They have to be cut to the 16-bit limits.
        mm.mvvp.fill(std::numeric_limits<int32_t>::max());
        mm.mpe.fill(std::numeric_limits<int32_t>::min());
        const core::DisplayList pic = plot(canvas, mm);
        const std::vector<Circle> circles = only<Circle>(pic);
        ASSERT_EQ(circles.size(), 8u * 5);
        for (const Circle &c : circles) {
            EXPECT_GE(c.cx, -32768);
            EXPECT_LE(c.cx, 32767);
        }
        // Circles come in series order, so 0 is GDP and 4 is net exports.
        EXPECT_EQ(circles[0].cy, -32768); // far above the picture
        EXPECT_EQ(circles[4].cy, 32767);  // far below
    }
}

TEST(Plot, RendersIntoAnImage) {
    Canvas canvas;
    canvas.filled = true;
    canvas.legendOn = true;
    MM mm = table(1990, 1991, 2);
    // Equal GDP in both years makes the red segment level, so a single pixel halfway, x 75, is
    // sure to lie on it.
    mm.mvvp[1] = 2000;
    mm.mvvp[2] = 2000;
    QImage image(canvas.picW, canvas.picH, QImage::Format_RGB32);
    QPainter painter(&image);
    ui::render(plot(canvas, mm), painter, ui::sansSerif(8.25), image.size());
    // The painter is ended before pixels are read, so that the drawing into the image is complete.
    painter.end();
    const auto at = [&](int x, int y) { return image.pixelColor(x, y); };
    EXPECT_EQ(at(300, 150), QColor(0xC0, 0xC0, 0xC0)); // background
    EXPECT_EQ(at(400, base), QColor(0, 0, 0));         // x axis
    EXPECT_EQ(at(30, 54), QColor(0, 0, 0));            // y axis, between two labels
    EXPECT_EQ(at(120, 262), QColor(255, 255, 0));      // tick of 1992
    // GDP at 2000 is 4 steps up; its segment runs level to 1991.
    const int y = valueY(canvas, 2000);
    EXPECT_EQ(at(75, y), QColor(255, 0, 0));
    EXPECT_EQ(at(60, y + 30), QColor(255, 255, 255)); // drop line
    // A filled point is solid: no grey inside its radius, away from its lines
    // and their round caps.
    for (int dx = -4; dx <= -2; ++dx) {
        for (int dy = -4; dy <= -2; ++dy) {
            // The limit of 4 stays a pixel inside the radius of 5, clear of the rim. Of the nine
            // offsets three pass: (-2,-2), (-2,-3) and (-3,-2).
            if (dx * dx + dy * dy <= 16) {
                EXPECT_EQ(at(60 + dx, y + dy), QColor(0, 0, 0)) << dx << "," << dy;
            }
        }
    }
    EXPECT_EQ(at(563, 70), QColor(5, 5, 5)); // legend box, over the graph
}

TEST(Plot, TheFittedSettingsBringEveryYearAndValueOfTheTableIntoThePicture) {
    MM us = table(2005, 2024, 20);
    for (int r = 1; r <= 20; ++r) {
        us.mvvp[r] = 12000 + 900 * r;
        us.mpr[r] = 8000 + 600 * r;
        us.minvest[r] = 2000 + 150 * r;
        us.mgos[r] = 2300 + 140 * r;
        us.mpe[r] = -400 - 30 * r;
    }
    MM negative = table(1995, 1999, 5);
    negative.mpe[3] = -5000;
    MM zero;
    zero.yfirst = zero.ylast = 2000;
    MM beyond = table(1990, 1991, 2);
    beyond.mvvp[2] = std::numeric_limits<int32_t>::max();
    const struct {
        const char *name;
        MM mm;
        int rows;
        int16_t xscale, yscale, ystep;
        bool inside;
    } cases[] = {
        // 536 pixels for 20 years; at a step of 2000 GDP's 30 000 is 15 steps.
        {"twenty years in the thousands", us, 20, 26, 16, 2000, true},
        // A new database's five rows on the axis from 1990: ten years' room.
        // At a step of 1000 the net exports' -2500 would be 2 steps below the
        // base line, which has room for one of 13 pixels.
        {"a new database", table(1995, 2010, 5), 5, 53, 13, 2000, true},
        {"one row", table(2001, 2001, 1), 1, 44, 13, 500, true},
        {"all at zero", zero, 1, 48, 99, 1, true},
        // Below the base line there are only 20 pixels.
        {"a net export far below zero", negative, 5, 53, 13, 5000, true},
        {"beyond what a step of 9999 can hold", beyond, 2, 99, 1, 9999, false},
    };
    for (const auto &c : cases) {
        const Canvas fitted = fittedCanvas(Canvas{}, c.mm, c.rows);
        EXPECT_EQ(std::tuple(fitted.xscale, fitted.yscale, fitted.ystep),
                  std::tuple(c.xscale, c.yscale, c.ystep))
            << c.name;
        EXPECT_EQ(fitted.csize, 5) << c.name;
        // The points of the table's years and the segments between them, whole.
        const core::DisplayList pic = plot(fitted, c.mm);
        bool inside = true;
        const int lastX = yearX(fitted, c.mm.yfirst + c.rows - 1, axisFirstYear(c.mm));
        for (const Circle &p : only<Circle>(pic))
            if (p.cx <= lastX)
                inside = inside && p.cx - 6 >= 0 && p.cx + 6 < fitted.picW && p.cy - 6 >= 0 &&
                         p.cy + 6 < fitted.picH;
        for (const Line &l : only<Line>(pic))
            if (l.colour != tickColour && l.colour != black && l.x2 <= lastX)
                inside = inside && l.x2 < fitted.picW && l.y1 >= 0 && l.y2 >= 0 && l.y2 < fitted.picH;
        EXPECT_EQ(inside, c.inside) << c.name;
    }
    // With no rows nothing changes.
    Canvas typed;
    typed.xscale = 7;
    EXPECT_EQ(fittedCanvas(typed, us, 0).xscale, 7);
}

// Tables whose years lie within 1990 to 2010 are drawn on the fixed axis:
// their pictures, texts included, are those the graph has always drawn.
TEST(Plot, ATableWithinTheFixedAxisKeepsItsPicture) {
    const struct {
        const char *reference;
        MM mm;
        bool legendOn, filled;
    } cases[] = {
        // Twenty loaded years 1990 to 2009: the axis ends at 2010.
        {":/plot/loaded_1990_2009.png", table(1990, 2009, 20), false, false},
        // A new database's rows 1995 to 1999, drawn on to the range's end.
        {":/plot/new_1995_2010.png", table(1995, 2010, 5), true, true},
    };
    for (const auto &c : cases) {
        Canvas canvas;
        canvas.yscale = 4; // every row of the table in sight
        canvas.legendOn = c.legendOn;
        canvas.filled = c.filled;
        QImage image(canvas.picW, canvas.picH, QImage::Format_RGB32);
        QPainter painter(&image);
        ui::render(plot(canvas, c.mm), painter, ui::sansSerif(8.25), image.size());
        painter.end();
        const QImage reference =
            QImage(QString::fromLatin1(c.reference)).convertToFormat(QImage::Format_RGB32);
        ASSERT_FALSE(reference.isNull()) << c.reference;
        EXPECT_EQ(image, reference) << c.reference;
    }
}
