// SPDX-License-Identifier: GPL-3.0-or-later
// Dunvar per event: the database load and save of a full table, and one full
// redraw of the graph at the size of its picture box, split into building the
// display list and painting it.
#include "bench/gdp_years.h"
#include "gdp/core/plot.h"
#include "shared/ui/controls/picture_box.h"
#include "shared/ui/twips.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

void gdp_loadBase(benchmark::State &state) {
    const bench::TwentyYears years;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("base.txt"));
    if (!gdp::saveBase(path, years.base, years.ic).ok())
        return state.SkipWithError("cannot write the database");
    for (auto _ : state) {
        gdp::Base base{};
        int16_t ic = 1;
        gdp::MM mm;
        const auto loaded = gdp::loadBase(path, base, ic, mm);
        if (!loaded.ok() || loaded.value() != 20)
            return state.SkipWithError("the database did not load 20 rows");
        benchmark::DoNotOptimize(base);
    }
}
BENCHMARK(gdp_loadBase)->Unit(benchmark::kMicrosecond);

void gdp_saveBase(benchmark::State &state) {
    const bench::TwentyYears years;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("base.txt"));
    for (auto _ : state)
        if (!gdp::saveBase(path, years.base, years.ic).ok())
            return state.SkipWithError("cannot write the database");
}
BENCHMARK(gdp_saveBase)->Unit(benchmark::kMicrosecond);

// The canvas of the graph window at its defaults; `full` sets filled circles
// and the legend, the most there is to draw.
gdp::Canvas canvas(bool full) {
    gdp::Canvas c;
    c.picW = int16_t(ui::twips(8595));
    c.picH = int16_t(ui::twips(4155));
    c.filled = c.legendOn = full;
    return c;
}

// The variants' range 0 says whether the canvas is full.
gdp::Canvas canvas(const benchmark::State &state) {
    return canvas(state.range(0) != 0);
}

void graph_displayList(benchmark::State &state) {
    const bench::TwentyYears years;
    const gdp::Canvas c = canvas(state);
    for (auto _ : state)
        benchmark::DoNotOptimize(gdp::plot(c, years.mm));
    state.counters["primitives"] = double(gdp::plot(c, years.mm).items.size());
}
BENCHMARK(graph_displayList)->ArgName("filled_legend")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The painting alone, into an image of the picture box's size and format.
void graph_paint(benchmark::State &state) {
    const bench::TwentyYears years;
    const gdp::Canvas c = canvas(state);
    const core::DisplayList list = gdp::plot(c, years.mm);
    QImage image(c.picW, c.picH, QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter painter(&image);
        ui::render(list, painter, QApplication::font(), image.size());
    }
}
BENCHMARK(graph_paint)->ArgName("filled_legend")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// What the painting spends its time on: only the primitives of one kind
// (1 lines, 3 circles, 4 texts; the variant's index) over a cleared picture.
void graph_paintKind(benchmark::State &state) {
    const bench::TwentyYears years;
    const gdp::Canvas c = canvas(false);
    const core::DisplayList all = gdp::plot(c, years.mm);
    core::DisplayList list;
    for (const core::Primitive &item : all.items)
        if (item.index() == 0 || item.index() == size_t(state.range(0))) list.items.push_back(item);
    state.counters["primitives"] = double(list.items.size() - 1);
    QImage image(c.picW, c.picH, QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter painter(&image);
        ui::render(list, painter, QApplication::font(), image.size());
    }
}
BENCHMARK(graph_paintKind)->ArgName("kind")->Arg(1)->Arg(3)->Arg(4)->Unit(benchmark::kMicrosecond);

// A whole redraw as the window does it: a new list handed to the picture box,
// which repaints itself through the window's backing store.
void graph_redraw(benchmark::State &state) {
    const bench::TwentyYears years;
    const gdp::Canvas c = canvas(state);
    QWidget window;
    ui::PictureBox box(&window);
    box.setGeometry(4, 4, c.picW, c.picH);
    window.resize(c.picW + 8, c.picH + 8);
    window.show();
    QApplication::processEvents();
    for (auto _ : state) {
        box.show(gdp::plot(c, years.mm));
        box.repaint();
    }
}
BENCHMARK(graph_redraw)->ArgName("filled_legend")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace
