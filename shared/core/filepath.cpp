// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/core/filepath.h"

#include <QFile>

#include <sys/stat.h>

namespace core {

FilePath::FilePath(const QString &text) : native_(QFile::encodeName(text)), shown_(text) {
    // U+FFFD encodes and decodes back unchanged, so the round trip alone would miss it; the round
    // trip catches text such as a lone surrogate.
    intact_ = !text.contains(QChar::ReplacementCharacter) && QFile::decodeName(native_) == text;
}

FilePath FilePath::fromNative(QByteArray bytes) {
    FilePath path;
    // Decoded first, because the move below may leave bytes empty.
    path.shown_ = QFile::decodeName(bytes);
    path.native_ = std::move(bytes);
    return path;
}

FilePath FilePath::fileName() const {
    const qsizetype slash = native_.lastIndexOf('/');
    if (slash < 0) return *this;
    FilePath name = fromNative(native_.mid(slash + 1));
    // fromNative marks its result intact, so the flag is copied; otherwise part of a refused name
    // would pass.
    name.intact_ = intact_;
    return name;
}

FilePath FilePath::folder() const {
    const qsizetype slash = native_.lastIndexOf('/');
    // "a/b" gives "a", "/b" gives "/", and "b" gives ".".
    FilePath folder = fromNative(slash < 0    ? QByteArray(".")
                                 : slash == 0 ? QByteArray("/")
                                              : native_.left(slash));
    folder.intact_ = intact_;
    return folder;
}

FilePath FilePath::operator/(const FilePath &name) const {
    // Joined as bytes, so names that do not decode keep theirs; "/" with "b" gives "//b", which
    // Linux resolves as "/b".
    FilePath joined = fromNative(native_ + '/' + name.native_);
    joined.intact_ = intact_ && name.intact_;
    return joined;
}

namespace {

bool statMode(const FilePath &path, mode_t &mode) {
    struct stat st {};
    // A dangling link fails here too, and mode stays as the caller set it.
    if (path.isEmpty() || ::stat(path.native().constData(), &st) != 0) return false;
    mode = st.st_mode;
    return true;
}

} // namespace

bool isFile(const FilePath &path) {
    mode_t mode = 0;
    return statMode(path, mode) && S_ISREG(mode);
}

bool isFolder(const FilePath &path) {
    mode_t mode = 0;
    return statMode(path, mode) && S_ISDIR(mode);
}

} // namespace core
