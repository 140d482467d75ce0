// SPDX-License-Identifier: GPL-3.0-or-later
// A save of twenty 30-byte records, as Dunvar saves a full table, into three
// kinds of file: one that holds just its records, a sparse file of 1 GiB
// (the records, then a hole), and a file of 8 MiB written out in full. The
// counter gives the room the file takes on the disk after the saves.
#include "shared/core/recordfile.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int Length = 30;

enum Kind { Plain, Sparse, Dense };

bool makeFile(const QByteArray &path, Kind kind) {
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    const QByteArray records(20 * Length, 'r');
    bool ok = ::write(fd, records.constData(), size_t(records.size())) == records.size();
    if (kind == Sparse) ok = ok && ::ftruncate(fd, off_t(1) << 30) == 0;
    if (kind == Dense) {
        const QByteArray piece(1 << 20, 'd');
        for (int i = 0; i < 8 && ok; ++i)
            ok = ::write(fd, piece.constData(), size_t(piece.size())) == piece.size();
    }
    return ::close(fd) == 0 && ok;
}

void recordfile_save(benchmark::State &state) {
    QTemporaryDir dir;
    const QByteArray path = QFile::encodeName(dir.filePath(QStringLiteral("base.txt")));
    if (!makeFile(path, Kind(state.range(0)))) return state.SkipWithError("cannot make the file");
    const core::RecordFile file(core::FilePath::fromNative(path), Length);
    const QList<QByteArray> records(20, QByteArray(Length, 'n'));
    for (auto _ : state)
        if (!file.write(1, records).ok()) return state.SkipWithError("the save failed");
    struct stat st {};
    ::stat(path.constData(), &st);
    state.counters["on_disk_KiB"] = double(st.st_blocks) / 2;
}
BENCHMARK(recordfile_save)
    ->ArgName("plain0_sparse1_dense2")
    ->Arg(Plain)
    ->Arg(Sparse)
    ->Arg(Dense)
    ->Unit(benchmark::kMillisecond);

} // namespace
