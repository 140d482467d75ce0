// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/core/known_file.h"

namespace core {

void KnownFile::remember(const FilePath &path) {
    path_ = path;
    // Empty when stat fails; changedElsewhere then answers false.
    stamp_ = stampOf(path);
}

bool KnownFile::changedElsewhere(const FilePath &path) const {
    if (path != path_ || !stamp_) return false;
    const auto now = stampOf(path);
    // A folder has a stamp too, so isFile must rule it out.
    return now && isFile(path) && !(*now == *stamp_);
}

} // namespace core
