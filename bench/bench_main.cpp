// SPDX-License-Identifier: GPL-3.0-or-later
// One QApplication on the offscreen platform, set up as the programs set
// themselves up, so that painting and window cases see the programs' fonts.
#include "shared/tests/quiet_offscreen.h"
#include "shared/ui/application.h"

#include <QApplication>

#include <benchmark/benchmark.h>

int main(int argc, char **argv) {
    testkit::useQuietOffscreenPlatform();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    QApplication app(argc, argv);
    ui::setUpApplication(app);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
