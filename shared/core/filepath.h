// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A file name as the file system knows it: the bytes every system call gets,
// and a text that shows it to the user.
//
// On this system a name is any run of bytes; QString holds only what decodes
// as UTF-8, and each byte that does not becomes U+FFFD, which no longer names
// the file. So a name the program finds itself (a folder scan, its own
// folder, the environment) is kept as the bytes it was given and shown
// decoded, U+FFFD and all. A name that comes as text (typed, or handed over
// by Qt's file dialogs, which decode what they list) is encoded as UTF-8;
// when that text cannot have come from the bytes of a file name, because it
// holds U+FFFD or does not survive encoding, it is not intact: it may name
// another file or none, and is refused before any file is touched.

#include <QByteArray>
#include <QString>

namespace core {

class FilePath {
public:
    FilePath() = default;
    // A name given as text; a UTF-8 name is the same name either way.
    FilePath(const QString &text);
    FilePath(const char *utf8) : FilePath(QString::fromUtf8(utf8)) {}
    // The name as the file system gave it.
    static FilePath fromNative(QByteArray bytes);

    const QByteArray &native() const { return native_; }
    // The name for captions and messages.
    const QString &shown() const { return shown_; }
    // False for a text that does not stand for the bytes of one name.
    bool intact() const { return intact_; }

    bool isEmpty() const { return native_.isEmpty(); }
    bool isAbsolute() const { return native_.startsWith('/'); }
    // The last part of the name, after its last "/".
    FilePath fileName() const;
    // The folder the name lies in: what comes before its last "/", "/" for a
    // name in the root, "." for a name without a folder.
    FilePath folder() const;
    // The name `name` inside the folder this names.
    FilePath operator/(const FilePath &name) const;
    void clear() { *this = FilePath(); }

    friend bool operator==(const FilePath &a, const FilePath &b) { return a.native_ == b.native_; }

private:
    QByteArray native_;
    QString shown_;
    bool intact_ = true;
};

// True when a regular file stands under the name (after symbolic links).
bool isFile(const FilePath &path);
// True when a folder stands under the name (after symbolic links).
bool isFolder(const FilePath &path);

} // namespace core
