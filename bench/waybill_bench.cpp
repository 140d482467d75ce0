// SPDX-License-Identifier: GPL-3.0-or-later
// Vorbel per event: reading and writing a waybill of 20 records.
#include "waybill/core/waybill_file.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// Indexes run from 1 to MaxRecords, and each field is derived from r, so no two records are alike.
waybill::Records twentyRecords() {
    waybill::Records recs;
    for (int r = 1; r <= waybill::MaxRecords; ++r) {
        recs(r).post = QStringLiteral("Завод №%1").arg(r);
        recs(r).dest = QStringLiteral("Москва, склад %1").arg(r);
        recs(r).name = QStringLiteral("Болт М6 с гайкой, партия %1").arg(r);
        // With 20 records the largest quantity is 100 * 20 = 2000, which fits int16_t.
        recs(r).quant = int16_t(100 * r);
        recs(r).price = 12.5f + float(r);
    }
    return recs;
}

// The file is written once before the loop, so only reading is timed. Both buffers are constructed
// inside the loop, and their construction counts towards the result.
void waybill_read(benchmark::State &state) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("w.dat"));
    waybill::Records saveBuf;
    if (!waybill::writeWaybill(path, waybill::MaxRecords, twentyRecords(), saveBuf).ok())
        return state.SkipWithError("cannot write the waybill");
    for (auto _ : state) {
        waybill::Records readBuf, recs;
        if (const auto read = waybill::readWaybill(path, readBuf, recs);
            !read.ok() || read.value() != waybill::MaxRecords)
            return state.SkipWithError("the waybill did not read 20 records");
        // Without this the compiler could treat the records as unused and drop work on them.
        benchmark::DoNotOptimize(recs);
    }
}
BENCHMARK(waybill_read)->Unit(benchmark::kMicrosecond);

// Records and buffer are made before the loop and reused. Each iteration writes the same path, so
// from the second one on the file already exists.
void waybill_write(benchmark::State &state) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("w.dat"));
    const waybill::Records recs = twentyRecords();
    waybill::Records saveBuf;
    for (auto _ : state)
        if (!waybill::writeWaybill(path, waybill::MaxRecords, recs, saveBuf).ok())
            return state.SkipWithError("cannot write the waybill");
}
BENCHMARK(waybill_write)->Unit(benchmark::kMicrosecond);

} // namespace
