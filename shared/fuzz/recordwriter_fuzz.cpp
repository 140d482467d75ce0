// SPDX-License-Identifier: GPL-3.0-or-later
// A write of records over a file in any of the states a user's file can be
// in: missing, plain, with a second name, behind a symbolic link (live or
// dangling), read-only, a pipe; with or without a staged copy left by an
// earlier crash; with a failure injected at any step. Whichever way the
// writer takes:
// - a success leaves the old bytes with the new records laid over them (the
//   file zero-filled up to them, never shortened), reached by every name,
//   with its mode, and no staged copy;
// - a refusal or a failure leaves the file's bytes and size as they were,
//   and a staged copy only where the failure came before the writer reached
//   its own;
// - a link stays a link, a pipe stays a pipe.
#include "shared/core/recordfile.h"
#include "shared/fuzz/fuzzkit.h"

#include <QByteArray>
#include <QDir>
#include <QFile>

#include <fuzzer/FuzzedDataProvider.h>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

using fuzzkit::check;

namespace {

enum Kind { Missing, Plain, SecondName, Link, DanglingLink, ReadOnly, Pipe, Kinds };

QByteArray native(const QString &path) {
    return QFile::encodeName(path);
}

struct stat lstatOf(const QString &path) {
    struct stat st {};
    if (::lstat(native(path).constData(), &st) != 0) st.st_mode = 0;
    return st;
}

QByteArray overlay(QByteArray old, qsizetype at, const QByteArray &bytes) {
    if (old.size() < at + bytes.size()) old = old.leftJustified(at + bytes.size(), '\0');
    return old.replace(at, bytes.size(), bytes);
}

bool noStagedCopy(const QString &folder) {
    return QDir(folder)
        .entryList({QStringLiteral("*.~new")}, QDir::Files | QDir::Hidden | QDir::System)
        .isEmpty();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    FuzzedDataProvider in(data, size);
    const QString folder = fuzzkit::folder() + QStringLiteral("/run");
    QDir(folder).removeRecursively();
    check(QDir().mkpath(folder));
    const QString file = folder + QStringLiteral("/f");
    const QString other = folder + QStringLiteral("/g");
    const QString link = folder + QStringLiteral("/l");

    const int kind = in.ConsumeIntegralInRange(0, Kinds - 1);
    const int length = in.ConsumeIntegralInRange(1, 8);
    const int first = in.ConsumeIntegralInRange(1, 6);
    const std::string oldBytes = in.ConsumeRandomLengthString(64);
    const QByteArray old = kind == Missing || kind == DanglingLink || kind == Pipe
                               ? QByteArray()
                               : QByteArray(oldBytes.data(), qsizetype(oldBytes.size()));
    const bool leftover = in.ConsumeBool();
    const int failAt = in.ConsumeIntegralInRange(0, 10);
    const int errors[] = {EIO, ENOSPC, EFBIG, EDQUOT};
    const int error = errors[in.ConsumeIntegralInRange(0, 3)];
    QList<QByteArray> records;
    for (int n = in.ConsumeIntegralInRange(1, 4); n > 0; --n) {
        const std::string r = in.ConsumeRandomLengthString(length + 2);
        records << QByteArray(r.data(), qsizetype(r.size()));
    }

    if (kind == Pipe) {
        check(::mkfifo(native(file).constData(), 0644) == 0);
    } else if (kind != Missing && kind != DanglingLink) {
        fuzzkit::writeBytes(file, old);
        ::chmod(native(file).constData(), kind == ReadOnly ? 0444 : 0640);
    }
    if (kind == SecondName) check(::link(native(file).constData(), native(other).constData()) == 0);
    if (kind == Link || kind == DanglingLink) check(::symlink("f", native(link).constData()) == 0);
    if (leftover)
        fuzzkit::writeBytes(folder + QLatin1Char('/') + QFile::decodeName(core::stagedName(QByteArray("f"))),
                            "junk");
    const struct stat before = lstatOf(file);

    int steps = 0;
    core::Step failed{};
    bool injected = false;
    core::fileSystemHooks().beforeStep = [&](core::Step step) {
        if (++steps != failAt) return 0;
        failed = step;
        injected = true;
        return error;
    };
    const auto result =
        core::RecordFile(kind == Link || kind == DanglingLink ? link : file, length).write(first, records);
    core::fileSystemHooks() = {};

    const struct stat after = lstatOf(file);
    if (kind == Link || kind == DanglingLink) check(S_ISLNK(lstatOf(link).st_mode));
    if (kind == Pipe || kind == ReadOnly) {
        check(!result.ok() &&
              result.error().code == (kind == Pipe ? core::ErrorCode(core::RecordFileError::IsPipe)
                                                   : core::ErrorCode(core::Errno{EACCES})));
        check(after.st_mode == before.st_mode && after.st_ino == before.st_ino);
        if (kind == ReadOnly) check(fuzzkit::readBytes(file) == old);
        return 0;
    }
    if (!result.ok()) {
        check(injected && result.error().code == core::Errno{error});
        check(before.st_mode == 0 ? after.st_mode == 0 : fuzzkit::readBytes(file) == old);
        check(noStagedCopy(folder) || (leftover && failed == core::Step::Stage));
    } else {
        QByteArray bytes;
        for (const QByteArray &r : records)
            bytes += r.left(length).leftJustified(length, '\0');
        check(fuzzkit::readBytes(file) == overlay(old, qsizetype(first - 1) * length, bytes));
        if (before.st_mode) check((after.st_mode & 07777) == (before.st_mode & 07777));
        check(noStagedCopy(folder));
    }
    if (kind == SecondName) {
        check(fuzzkit::readBytes(other) == fuzzkit::readBytes(file));
        check(after.st_ino == before.st_ino && after.st_nlink == 2);
    }
    return 0;
}
