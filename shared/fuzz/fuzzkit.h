// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the fuzz targets share: a failed property aborts (libFuzzer keeps the
// input), and files live in a scratch folder of the process's own.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <cstdlib>
#include <string>
#include <unistd.h>

namespace fuzzkit {

inline void check(bool ok) {
    if (!ok) std::abort();
}

// A folder made at the first input and removed at the end, in memory where the
// system offers it.
inline const QString &folder() {
    struct Folder {
        QString path;
        Folder() {
            std::string pattern =
                ::access("/dev/shm", W_OK) == 0 ? "/dev/shm/trimel_fuzz.XXXXXX" : "/tmp/trimel_fuzz.XXXXXX";
            check(::mkdtemp(pattern.data()) != nullptr);
            path = QString::fromStdString(pattern);
        }
        ~Folder() { QDir(path).removeRecursively(); }
    };
    static const Folder made;
    return made.path;
}

inline void writeBytes(const QString &path, const QByteArray &bytes) {
    QFile f(path);
    check(f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size());
}

inline QByteArray readBytes(const QString &path) {
    QFile f(path);
    check(f.open(QIODevice::ReadOnly));
    return f.readAll();
}

} // namespace fuzzkit
