// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as a GDP database, loaded from memory and drawn as the graph
// command draws it, hollow and filled: one circle per series and visited
// year, every coordinate within what a painter takes. And drawn as the
// printed report draws it: one circle per series and row, each inside the
// picture.
#include "gdp/core/page_plot.h"
#include "gdp/core/plot.h"
#include "gdp/core/year_table.h"
#include "shared/fuzz/fuzzkit.h"

#include <QByteArray>

#include <algorithm>
#include <cstdint>
#include <variant>

using namespace gdp;
using fuzzkit::check;

namespace {

// The graph command copies rows 1 to ic - 1 into the series; the drawing
// then visits the years from yfirst up to ylast, at most 19 of them.
void checkGraph(const Base &base, int16_t ic, MM mm) {
    copySeries(base, ic, mm);
    const int visited = std::max(0, std::min<int>(mm.ylast, mm.yfirst + 18) - mm.yfirst + 1);
    for (const bool filled : {false, true}) {
        Canvas canvas;
        canvas.filled = filled;
        const core::DisplayList pic = plot(canvas, mm);
        int circles = 0;
        const auto within = [](int v) { return v >= -32768 && v <= 32767; };
        for (const core::Primitive &p : pic.items) {
            if (const auto *c = std::get_if<core::Circle>(&p)) {
                ++circles;
                check(within(c->cx) && within(c->cy) && c->radius == canvas.csize);
            }
            if (const auto *l = std::get_if<core::Line>(&p))
                check(within(l->x1) && within(l->y1) && within(l->x2) && within(l->y2));
        }
        check(circles == 5 * visited);
    }
}

void checkPage(const Base &base, int16_t ic) {
    const PagePicture picture{720, 360, 13, [](const QString &s) { return 7 * int(s.size()); }};
    const core::DisplayList pic = plotForPage(pageSeries(base, ic), picture);
    int circles = 0;
    for (const core::Primitive &p : pic.items)
        if (const auto *c = std::get_if<core::Circle>(&p)) {
            ++circles;
            check(c->cx - c->radius >= 0 && c->cx + c->radius <= picture.width && c->cy - c->radius >= 0 &&
                  c->cy + c->radius <= picture.height);
        }
    check(circles == 5 * (ic - 1));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const QByteArray input(reinterpret_cast<const char *>(data), qsizetype(size));
    Base base{};
    int16_t ic = 1;
    MM mm;
    const auto loaded = loadBase(core::recordsIn(input, RecordLength), base, ic, mm);
    check(loaded.ok());
    if (loaded.value() > 0) {
        checkGraph(base, ic, mm);
        checkPage(base, ic);
    }
    return 0;
}
