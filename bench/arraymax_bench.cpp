// SPDX-License-Identifier: GPL-3.0-or-later
// Pellix per event: the maximum search and its report over a full array of
// 255 elements, and reading a list of 255 values when entry ends.
#include "arraymax/core/array_input.h"
#include "arraymax/core/maximum.h"

#include <benchmark/benchmark.h>

#include <random>

namespace {

// Range 0: random values, one maximum; 1: every element the maximum, so that
// the report lists all 255 positions.
arraymax::ElemArray fullArray(const benchmark::State &state) {
    arraymax::ElemArray elems;
    std::mt19937 random(7);
    std::uniform_int_distribution<int> value(-32768, 32767);
    for (int i = 0; i < arraymax::Capacity; ++i)
        elems.add(state.range(0) ? int16_t(9) : int16_t(value(random)));
    return elems;
}

void findMax(benchmark::State &state) {
    const arraymax::ElemArray elems = fullArray(state);
    for (auto _ : state)
        benchmark::DoNotOptimize(arraymax::findMax(elems));
}
BENCHMARK(findMax)->ArgName("ties")->Arg(0)->Arg(1);

void maxReport(benchmark::State &state) {
    const arraymax::Maximum max = arraymax::findMax(fullArray(state));
    for (auto _ : state)
        benchmark::DoNotOptimize(arraymax::maxReport(max));
}
BENCHMARK(maxReport)->ArgName("ties")->Arg(0)->Arg(1);

void readList(benchmark::State &state) {
    QString list;
    for (int i = 0; i < arraymax::Capacity; ++i)
        list += QString::number(i * 127 - 16000) + QLatin1Char(' ');
    for (auto _ : state)
        benchmark::DoNotOptimize(arraymax::readList(list, int(list.size())));
}
BENCHMARK(readList);

} // namespace
