// SPDX-License-Identifier: GPL-3.0-or-later
// The conversions that every keystroke, panel row and sum runs.
#include "shared/core/conv.h"

#include <benchmark/benchmark.h>

#include <array>

namespace {

// Texts as the programs meet them: an empty box, a panel item, a shown
// single, a pasted mix, an exponent, blanks inside.
const std::array<QString, 6> typed = {
    QString(),
    QStringLiteral(" 1995"),
    QStringLiteral(" 33.33333"),
    QStringLiteral("1a2"),
    QStringLiteral("-1.5D+07"),
    QStringLiteral("  4 0 00"),
};

void leadingNumber(benchmark::State &state) {
    const QString &text = typed[size_t(state.range(0))];
    state.SetLabel(('"' + text + '"').toStdString());
    for (auto _ : state)
        benchmark::DoNotOptimize(core::leadingNumber(text));
}
BENCHMARK(leadingNumber)->DenseRange(0, int(typed.size()) - 1);

void numText_int(benchmark::State &state) {
    const auto x = int32_t(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(core::numText(x));
}
BENCHMARK(numText_int)->Arg(1995)->Arg(-12);

const std::array<float, 4> singles = {33.33333f, 1.054422f, 12.5f, 123456789.f};

void numText_float(benchmark::State &state) {
    const float x = singles[size_t(state.range(0))];
    state.SetLabel(std::to_string(x));
    for (auto _ : state)
        benchmark::DoNotOptimize(core::numText(x));
}
BENCHMARK(numText_float)->DenseRange(0, int(singles.size()) - 1);

const std::array<double, 3> doubles = {1251.5, 0.5, 1e15};

void numText_double(benchmark::State &state) {
    const double x = doubles[size_t(state.range(0))];
    state.SetLabel(std::to_string(x));
    for (auto _ : state)
        benchmark::DoNotOptimize(core::numText(x));
}
BENCHMARK(numText_double)->DenseRange(0, int(doubles.size()) - 1);

} // namespace
