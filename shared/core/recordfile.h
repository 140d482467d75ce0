// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Files of fixed-length records, as both record formats of the package use them.
// Every access opens the file, reads or writes, and closes it again. Bytes at or
// past the end of the file read as zeros. Writing never shortens a file.
//
// Only regular files are read or written: a device, a named pipe or a socket
// under a file's name is refused before it is opened for writing, and every
// open is non-blocking, so no such name can hang or flood a program.
//
// A write takes one of two ways (chooseStrategy):
// - Replace: the new content is staged beside the file, synced, and renamed
//   over it, so at every moment the name holds either the old or the new
//   content whole, even across a crash. Taken for a new file, and for a file
//   with one name whose owner, group and mode the staged copy can take and
//   whose data outside the write is small (its holes are not copied).
// - In place: the old bytes of the range to be written are kept in memory,
//   the new ones written over them and synced; a failure writes the old ones
//   back. The file keeps its inode, so its other names, owner, mode and
//   extended attributes stay. A crash in the middle of the write may leave a
//   mix of old and new records; nothing outside the written range changes.
//   A whole file written in place also keeps its old content beside it until
//   it holds the new one at its new length, so a crash loses neither.
// A file system without locks takes no staged copy: its files are written
// in place, and a new one is made under its own name.

#include "shared/core/filepath.h"
#include "shared/core/result.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <ctime>
#include <functional>
#include <iosfwd>
#include <optional>
#include <sys/types.h>

namespace core {

// What stands under a file's name instead of a file, when no system call failed.
enum class RecordFileError { IsDevice, IsPipe, IsSocket };
constexpr ErrorDomain errorDomain(RecordFileError) {
    return "RecordFileError";
}
std::ostream &operator<<(std::ostream &out, RecordFileError code); // RecordFileError::IsPipe

// Why a file operation failed: the Errno of the failing call or a
// RecordFileError, told in an error box titled "Ошибка": "Не удалось
// прочитать файл «…»: нет доступа." `what` is what was being done:
// "открыть", "прочитать", "записать", "создать".
Error fileError(const QString &path, ErrorCode code, const QString &what);

// A Russian sentence for an Errno or a RecordFileError, without a full stop.
QString reasonText(ErrorCode code);

// The steps of a write, at which a test can make the system fail.
enum class Step {
    Stage,    // creating a copy beside the file (of its new content, or its old)
    Lock,     // locking such a copy against another copy of a program
    Copy,     // each write of kept bytes into such a copy
    Write,    // each write of the new bytes
    Truncate, // giving a written file its new length
    Sync,     // syncing the written file
    Rename,   // putting such a copy in its place (the file's, or aside)
    Restore,  // each write of the old bytes back after a failed write in place
};

// What the record files do with the system, replaceable in tests so that a
// failure can be made to happen at a chosen step.
struct FileSystemHooks {
    // Called before each step; returning an errno makes that step fail.
    std::function<int(Step step)> beforeStep;
};
FileSystemHooks &fileSystemHooks();

enum class Strategy { Replace, InPlace };

// What decides how a file is written, read off the file and its folder.
struct TargetState {
    bool exists = false;
    nlink_t links = 1;
    bool sameOwner = true;           // the writer's user and group own it
    bool mayChangeOwner = false;     // the writer may give a file any owner (root)
    bool extendedAttributes = false; // ACLs or user attributes a new file would lose
    off_t copied = 0;                // the data a replacement copies from the old file
};
// A replacement copies the data of the file that the write leaves as it is
// (holes stay holes). Past this much, far more than any waybill or table
// holds, the file is written in place instead: a save writes and syncs what
// it changes, and needs no room for a second copy of the rest.
inline constexpr off_t LargestCopy = off_t(1) << 20;
Strategy chooseStrategy(const TargetState &target);

// Where and what a file was at one moment: another program's write shows as a
// change.
struct FileStamp {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified{};
    bool operator==(const FileStamp &other) const;
};
// The stamp of the file a name leads to, or nothing when there is none.
std::optional<FileStamp> stampOf(const FilePath &path);

// The hidden name beside a file under which its new content is staged. It
// never ends like the file, so a folder scan for "*.txt" never takes it.
QByteArray stagedName(const QByteArray &fileName);
// The hidden name beside a file under which its old content waits while the
// file is written whole in place; like the staged name, never a file's own.
QByteArray asideName(const QByteArray &fileName);

// What a read does when no file stands under the name.
enum class Missing {
    Create, // creates it empty, as opening a record file for its records does
    Report, // fails with "no such file", leaving the folder as it is
};

class RecordFile {
public:
    RecordFile(FilePath path, int recordLength) : path_(std::move(path)), length_(recordLength) {}

    const FilePath &path() const { return path_; }

    // Record r (from 1); a record past the end reads as zeros.
    [[nodiscard]] Result<QByteArray> read(int r, Missing missing) const;

    // Records first, first+1, ... get the given bytes; everything else in the
    // file stays. A missing file is created; so is the missing file a
    // symbolic link names. No records: nothing is opened or changed.
    [[nodiscard]] Result<void> write(int first, const QList<QByteArray> &records) const;

private:
    FilePath path_;
    int length_;
};

// Record r (from 1) of wherever records come from: a file, or bytes in memory.
using ReadRecord = std::function<Result<QByteArray>(int r)>;
ReadRecord recordsOf(const RecordFile &file, Missing missing);
// Bytes in memory read as a file holding them would be.
ReadRecord recordsIn(QByteArray bytes, int recordLength);

// The file comes to hold exactly these bytes, written the way records are
// (the same refusals, the same two ways, and on a failure the old content
// stays whole); a longer old file is shortened.
[[nodiscard]] Result<void> writeWholeFile(const FilePath &path, const QByteArray &bytes);

// Creates an empty file when none exists; an existing file is left as it is.
[[nodiscard]] Result<void> createEmptyFile(const FilePath &path);

} // namespace core
