// SPDX-License-Identifier: GPL-3.0-or-later
// Dunvar's table panel built and painted once: eight list boxes side by side
// against one columns widget, both with a header, a separator and 20 rows.
#include "shared/ui/controls/columns.h"
#include "shared/ui/controls/listbox.h"

#include <QPixmap>
#include <QWidget>

#include <benchmark/benchmark.h>

namespace {

// Each case builds, fills, grabs and destroys a fresh panel inside the timed loop. Both take their
// texts from item() and their positions from left(), so the widgets make the difference.
constexpr int Columns = 8, Width = 49, Height = 329;

// Years start at row 2: column 0 opens with " 1992", and column 7 ends with " 2018" at row 21.
QString item(int column, int row) {
    return row == 0   ? QStringLiteral("   ГОД")
           : row == 1 ? QStringLiteral("\\_____/")
                      : QStringLiteral(" %1").arg(1990 + row + column);
}

// Adding 7 before dividing by 15 rounds the 49.33-pixel step to the nearest pixel: columns 1 and 2
// start at 49 and 99.
int left(int column) {
    return (740 * column + 7) / 15;
}

void panel_listBoxes(benchmark::State &state) {
    for (auto _ : state) {
        QWidget panel;
        panel.resize(left(Columns - 1) + Width, Height);
        for (int i = 0; i < Columns; ++i) {
            auto *list = new ui::ListBox(&panel);
            list->setGeometry(left(i), 0, Width, Height);
            list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            for (int r = 0; r < 22; ++r)
                list->addItem(item(i, r));
        }
        // The panel is never shown; grab() renders it with its children into a pixmap.
        benchmark::DoNotOptimize(panel.grab());
    }
}
BENCHMARK(panel_listBoxes)->Unit(benchmark::kMicrosecond);

void panel_columns(benchmark::State &state) {
    for (auto _ : state) {
        QWidget panel;
        panel.resize(left(Columns - 1) + Width, Height);
        auto *columns = new ui::Columns(&panel);
        columns->setGeometry(panel.rect());
        for (int i = 0; i < Columns; ++i) {
            columns->addColumn(left(i), Width, QString());
            for (int r = 0; r < 22; ++r)
                columns->addItem(i, item(i, r));
        }
        benchmark::DoNotOptimize(panel.grab());
    }
}
BENCHMARK(panel_columns)->Unit(benchmark::kMicrosecond);

} // namespace
