// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A file as this program last read or wrote it, so that a write can ask first
// when another program (a second copy of this one, say) has changed it since.

#include "shared/core/recordfile.h"

#include <optional>

namespace core {

class KnownFile {
public:
    // After this program read, wrote or created the file under `path`.
    void remember(const FilePath &path);

    // Whether the file under `path` is the one remembered and someone else
    // has written it since. Only a file that is still there and still a file
    // can have been changed: whatever else stands under the name now, a write
    // reports by itself, and a name never remembered has nothing to compare.
    bool changedElsewhere(const FilePath &path) const;

private:
    FilePath path_;
    std::optional<FileStamp> stamp_;
};

} // namespace core
