// SPDX-License-Identifier: GPL-3.0-or-later
#include "gdp/core/page_plot.h"
#include "gdp/core/plot.h"

#include <gtest/gtest.h>

#include <limits>
#include <map>

using namespace gdp;

namespace {

// Checks the round value scale and the list of shapes plotForPage builds from yearly figures, with
// no window opened. The picture is read back from its display list, which only() splits into
// circles, lines or texts while keeping their order. years() makes the sample figures, and text is
// measured by a fixed rule, 7 units a character and 13 a line, so the expected places do not hang
// on an installed font. The point checks rely on that order: five circles for a year, GDP's first.
constexpr int32_t Most = std::numeric_limits<int32_t>::max(), Least = std::numeric_limits<int32_t>::min();

// The count passed in limits the steps, not the marks: 12 to 97 in 10 gives 0 to 100 by 10, which
// is ten steps and eleven marks. For -945 to 29100 a step of 2000 needs 16 steps from -2000 to
// 30000, so it passes at 20 but gives way to 5000 at 8. A count of 0 still yields one step, and a
// range of 0 to 0 is widened to 1 so that the scale has a height.
TEST(PagePlot, TheValueScaleTakesTheLeastRoundStepThatKeepsItsTicksApart) {
    const struct {
        // 64 bits, because rounding outwards from the 32-bit extremes ends at 2500000000 on either
        // side.
        int64_t least, most;
        int ticks;
        ValueScale scale;
    } cases[] = {
        {0, 29100, 8, {0, 30000, 5000}},
        {-945, 29100, 8, {-5000, 30000, 5000}},
        {-945, 29100, 20, {-2000, 30000, 2000}},
        {12, 97, 10, {0, 100, 10}},
        // Zero is always among the ticks.
        {500, 900, 5, {0, 1000, 200}},
        {-3, -1, 4, {-3, 0, 1}},
        {0, 0, 5, {0, 1, 1}},
        {Least, Most, 10, {-2500000000, 2500000000, 500000000}},
        {0, 7, 0, {0, 10, 10}},
    };
    for (const auto &c : cases) {
        const ValueScale s = valueScale(c.least, c.most, c.ticks);
        EXPECT_EQ(std::tuple(s.low, s.high, s.step), std::tuple(c.scale.low, c.scale.high, c.scale.step))
            << c.least << " to " << c.most << " in " << c.ticks;
    }
}

// Copies the shapes of one kind and keeps their order in the list, which the index sums on circles
// below depend on.
template <typename T> std::vector<T> only(const core::DisplayList &pic) {
    std::vector<T> out;
    for (const core::Primitive &p : pic.items)
        if (const T *t = std::get_if<T>(&p)) out.push_back(*t);
    return out;
}

// Years from `first`, each series climbing from `from` by `by` a year.
PageSeries years(int first, int n, int32_t from, int32_t by) {
    PageSeries s;
    for (int i = 0; i < n; ++i) {
        s.years.push_back(first + i);
        for (int k = 1; k <= 5; ++k)
            s.values[size_t(k)].push_back(int32_t(int64_t(from) + int64_t(by) * i * k / 5));
    }
    return s;
}

TEST(PagePlot, EveryYearAndValueInsideThePictureAndNoTwoYearLabelsTouch) {
    // Both 32-bit extremes fall in 1993 and the other years stay at zero, so the scale has to span
    // the full range.
    PageSeries extremes = years(1990, 20, 0, 0);
    extremes.values[1][3] = Most;
    extremes.values[5][3] = Least;
    PageSeries unordered = years(2005, 3, 100, 50);
    unordered.years = {2010, 1995, 32767};
    const struct {
        const char *name;
        PageSeries series;
        int width, height;
    } cases[] = {
        {"twenty years in the thousands", years(2005, 20, -900, 1500), 720, 360},
        {"twenty years on a narrow picture", years(2005, 20, 100, 2000), 300, 200},
        {"one year", years(2024, 1, 5000, 0), 720, 360},
        {"all zero", years(1990, 5, 0, 0), 720, 360},
        {"all below zero", years(1990, 5, -100, -300), 720, 360},
        {"the widest values a record holds", extremes, 720, 360},
        {"years as a foreign file holds them", unordered, 400, 300},
    };
    for (const auto &c : cases) {
        // The checks below repeat these two measures, 7 a character and 13 a line, and must change
        // with them.
        const PagePicture picture{c.width, c.height, 13, [](const QString &s) { return 7 * int(s.size()); }};
        const core::DisplayList pic = plotForPage(c.series, picture);
        const size_t n = c.series.years.size();
        const std::vector<core::Circle> circles = only<core::Circle>(pic);
        // Points that coincide are still drawn one by one: five all-zero years give 25 circles.
        ASSERT_EQ(circles.size(), 5 * n) << c.name;
        for (const core::Circle &p : circles) {
            EXPECT_GE(p.cx - p.radius, 0) << c.name;
            EXPECT_LE(p.cx + p.radius, c.width) << c.name;
            EXPECT_GE(p.cy - p.radius, 0) << c.name;
            EXPECT_LE(p.cy + p.radius, c.height) << c.name;
        }
        // Year labels are those under the axis, each a year of the table.
        std::vector<core::Text> labels;
        // Other texts drop out because toInt gives 0 for what is not a number, and no sample has a
        // year 0.
        for (const core::Text &t : only<core::Text>(pic))
            if (std::find(c.series.years.begin(), c.series.years.end(), t.text.toInt()) !=
                    c.series.years.end() &&
                t.y > circles.front().cy - 1000 && t.text.size() >= 4)
                labels.push_back(t);
        // Labels may be left out for want of room, as twenty of 28 units need 560 and the narrow
        // picture has 300, but the first year must keep its own.
        ASSERT_FALSE(labels.empty()) << c.name;
        EXPECT_EQ(labels.front().text, QString::number(c.series.years.front())) << c.name;
        // Strictly greater leaves a gap: after a four-digit label at 40, which ends at 68, the
        // next may start at 69 at the earliest.
        for (size_t i = 1; i < labels.size(); ++i)
            EXPECT_GT(labels[i].x, labels[i - 1].x + 7 * labels[i - 1].text.size()) << c.name << " " << i;
        for (const core::Text &t : only<core::Text>(pic)) {
            EXPECT_GE(t.x, 0) << c.name << " " << t.text.toStdString();
            EXPECT_LE(t.x + 7 * t.text.size(), c.width) << c.name << " " << t.text.toStdString();
            EXPECT_GE(t.y, 0) << c.name << " " << t.text.toStdString();
            EXPECT_LE(t.y + 13, c.height) << c.name << " " << t.text.toStdString();
        }
    }
}

TEST(PagePlot, PointsStandAtTheirValuesAndYearsAtTheirLabels) {
    const PageSeries s = years(2005, 20, -900, 1500);
    const PagePicture picture{720, 360, 13, [](const QString &t) { return 7 * int(t.size()); }};
    const core::DisplayList pic = plotForPage(s, picture);
    const std::vector<core::Circle> circles = only<core::Circle>(pic);
    // Each year's five points stand on one vertical, under its label's middle;
    // a larger value higher; GDP's line in red from each year to the next.
    std::map<int, int> labelMiddle;
    // Half of four characters of 7 is 14. A four-digit mark of the value scale may get into the
    // map too, but the lookups ask for 2005 to 2024 alone.
    for (const core::Text &t : only<core::Text>(pic))
        if (t.text.size() == 4 && t.text.toInt() >= 2005) labelMiddle[t.text.toInt()] = t.x + 14;
    for (size_t i = 0; i < 20; ++i) {
        const core::Circle &gdp = circles[5 * i];
        for (size_t k = 1; k < 5; ++k)
            EXPECT_EQ(circles[5 * i + k].cx, gdp.cx);
        if (labelMiddle.count(2005 + int(i))) {
            EXPECT_NEAR(gdp.cx, labelMiddle[2005 + int(i)], 1) << i;
        }
        // GDP gains 300 a year here, and y grows downwards, so a higher value has a smaller cy.
        if (i > 0) {
            EXPECT_LT(gdp.cy, circles[5 * (i - 1)].cy) << i;
        }
    }
    // In the last year each series stands above the one before it.
    for (size_t k = 1; k < 5; ++k)
        EXPECT_LT(circles[95 + k].cy, circles[95 + k - 1].cy) << k;
    // Twenty years are joined by 19 segments. Asking for x2 > x1 leaves vertical lines out of the
    // count.
    size_t red = 0;
    for (const core::Line &l : only<core::Line>(pic))
        red += l.colour == seriesColour[1] && l.x2 > l.x1;
    EXPECT_EQ(red, 19u);
}

} // namespace
