#pragma once
// Files of fixed-length records, as both record formats of the package use them.
// Every access opens the file, reads or writes, and closes it again. Bytes at or
// past the end of the file read as zeros. Writing never shortens a file and
// never leaves it half written: the new content is staged beside it and then
// put in its place in one step, so a failure leaves the old file whole.

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

namespace core {

// Why a file operation failed, with a Russian text fit for a message box.
struct FileError {
    QString path;
    int code = 0; // errno of the failing call
    QString what; // what was being done: "открыть", "прочитать", "записать"

    QString message() const; // "Не удалось прочитать файл «…»: нет доступа."
};

// A Russian sentence for an errno value, without a full stop.
QString reasonText(int code);

template <typename T> struct Result {
    std::optional<T> value;
    std::optional<FileError> error;
    bool ok() const { return value.has_value(); }
};

// What the record files do with the system, replaceable in tests so that a
// failure can be made to happen at a chosen step.
struct FileSystemHooks {
    // Called before each write of a staged file; returning an errno makes that write fail.
    std::function<int(qint64 bytesSoFar)> beforeWrite;
};
FileSystemHooks &fileSystemHooks();

class RecordFile {
public:
    RecordFile(QString path, int recordLength) : path_(std::move(path)), length_(recordLength) {}

    const QString &path() const { return path_; }

    // Record r (from 1). A missing file is created empty, as opening a record
    // file does; a record past the end reads as zeros.
    Result<QByteArray> read(int r) const;

    // Records first, first+1, ... get the given bytes; everything else in the
    // file stays. A missing file is created.
    std::optional<FileError> write(int first, const QList<QByteArray> &records) const;

private:
    QString path_;
    int length_;
};

// Reads the whole file (empty if it does not exist).
Result<QByteArray> readWholeFile(const QString &path);

// Creates an empty file when none exists; an existing file is left as it is.
std::optional<FileError> createEmptyFile(const QString &path);

// Replaces the file's content by `bytes` in one step (a staged copy renamed over
// it), keeping its permissions; follows a symbolic link to the real file.
std::optional<FileError> replaceFile(const QString &path, const QByteArray &bytes);

} // namespace core
