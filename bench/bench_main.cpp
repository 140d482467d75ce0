// SPDX-License-Identifier: GPL-3.0-or-later
// One QApplication on the offscreen platform, set up as the programs set
// themselves up, so that painting and window cases see the programs' fonts.
#include "shared/ui/application.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

QtMessageHandler standardHandler = nullptr;

// The offscreen platform says so at every window that asks to be raised.
void quietRaise(QtMsgType type, const QMessageLogContext &context, const QString &text) {
    if (text.contains(QLatin1String("does not support raise()"))) return;
    if (standardHandler)
        standardHandler(type, context, text);
    else
        std::fprintf(stderr, "%s\n", qPrintable(text));
}

} // namespace

int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    standardHandler = qInstallMessageHandler(quietRaise);
    QApplication app(argc, argv);
    ui::setUpApplication(app);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
