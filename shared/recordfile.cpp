/*
 * Reads and writes files of fixed-length records through POSIX calls, and turns the errno of a
 * failed call into a Russian sentence. A record write loads the whole file, pads it and lays the
 * records over it in memory, then hands the result to replaceFile, which stages it beside the
 * target and renames it into place. A write therefore costs a pass over the whole file, however
 * few records change. No descriptor stays open between calls; the state they share is the set of
 * hooks, which writeAll consults before it writes.
 */
#include "recordfile.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace core {

// One set for the whole process, made at the first call. The reference lets a caller install a
// hook, which then stays until it is replaced.
FileSystemHooks &fileSystemHooks() {
    static FileSystemHooks hooks;
    return hooks;
}

QString reasonText(int code) {
    switch (code) {
    case ENOENT:
        return QStringLiteral("файл или папка не найдены");
    case EACCES:
    case EPERM:
        return QStringLiteral("нет доступа");
    case EISDIR:
        return QStringLiteral("на этом месте находится папка, а не файл");
    case ENOTDIR:
        return QStringLiteral("часть пути не является папкой");
    case ENOSPC:
        return QStringLiteral("на диске нет места");
    case EDQUOT:
        return QStringLiteral("превышена дисковая квота");
    case EFBIG:
        return QStringLiteral("файл слишком велик");
    case EROFS:
        return QStringLiteral("диск доступен только для чтения");
    case ENAMETOOLONG:
        return QStringLiteral("слишком длинное имя файла");
    case EMFILE:
    case ENFILE:
        return QStringLiteral("открыто слишком много файлов");
    case EIO:
        return QStringLiteral("ошибка ввода-вывода");
    case EBUSY:
        return QStringLiteral("файл занят");
    default:
        return QStringLiteral("системная ошибка %1").arg(code);
    }
}

QString FileError::message() const {
    return QStringLiteral("Не удалось %1 файл «%2»: %3.").arg(what, path, reasonText(code));
}

namespace {

QByteArray native(const QString &path) {
    return QFile::encodeName(path);
}

FileError failure(const QString &path, const char *what, int code) {
    return FileError{path, code, QString::fromUtf8(what)};
}

// A descriptor that closes itself.
struct Fd {
    int fd = -1;
    explicit Fd(int f) : fd(f) {}
    Fd(const Fd &) = delete;
    Fd &operator=(const Fd &) = delete;
    ~Fd() {
        if (fd >= 0) ::close(fd);
    }
};

// Opens for reading; a missing file is created first. A folder is refused.
Result<int> openForReading(const QString &path) {
    const QByteArray p = native(path);
    int fd = ::open(p.constData(), O_RDONLY | O_CLOEXEC);
    // Without O_EXCL, a file that appears between the two calls is simply opened.
    if (fd < 0 && errno == ENOENT) fd = ::open(p.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0) return {std::nullopt, failure(path, "открыть", errno)};
    struct stat st {};
    if (::fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) {
        // The code is taken before close(), which may overwrite errno. When fstat() itself failed,
        // st is still all zeros, so the folder test is false and errno is used.
        const int code = S_ISDIR(st.st_mode) ? EISDIR : errno;
        ::close(fd);
        return {std::nullopt, failure(path, "открыть", code)};
    }
    return {fd, std::nullopt};
}

// Repeats write() until all bytes are out, since one call may take only a part of them. On failure
// it returns false with the reason in code; on success code is left alone. Empty content succeeds
// without a single write or hook call.
bool writeAll(int fd, const QByteArray &bytes, int &code) {
    qint64 done = 0;
    while (done < bytes.size()) {
        if (const auto &hook = fileSystemHooks().beforeWrite) {
            if (const int injected = hook(done)) {
                code = injected;
                return false;
            }
        }
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // A write that takes no bytes sets no errno, so it is reported as a full disk;
            // retrying it could loop for ever.
            code = n < 0 ? errno : ENOSPC;
            return false;
        }
        done += n;
    }
    return true;
}

} // namespace

Result<QByteArray> readWholeFile(const QString &path) {
    const QByteArray p = native(path);
    const int raw = ::open(p.constData(), O_RDONLY | O_CLOEXEC);
    if (raw < 0) {
        // Only a missing file counts as empty. Any other failure must stay an error, or
        // RecordFile::write would take the old content for nothing and replace it.
        if (errno == ENOENT) return {QByteArray(), std::nullopt};
        return {std::nullopt, failure(path, "прочитать", errno)};
    }
    Fd fd(raw);
    struct stat st {};
    if (::fstat(fd.fd, &st) != 0) return {std::nullopt, failure(path, "прочитать", errno)};
    if (S_ISDIR(st.st_mode)) return {std::nullopt, failure(path, "прочитать", EISDIR)};
    QByteArray all;
    char buf[65536];
    for (;;) {
        const ssize_t n = ::read(fd.fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return {std::nullopt, failure(path, "прочитать", errno)};
        if (n == 0) break;
        all.append(buf, n);
    }
    return {all, std::nullopt};
}

// O_TRUNC is left out on purpose of the contract: opening an existing file this way keeps its
// content.
std::optional<FileError> createEmptyFile(const QString &path) {
    const int fd = ::open(native(path).constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0) return failure(path, "создать", errno);
    struct stat st {};
    const bool folder = ::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode);
    ::close(fd);
    if (folder) return failure(path, "создать", EISDIR);
    return std::nullopt;
}

// The order matters: the target is checked before anything is staged, and the copy is written,
// given its mode, synced and closed before the rename. Until the rename the target is untouched,
// so each failure after staging only has to remove the copy.
std::optional<FileError> replaceFile(const QString &path, const QByteArray &bytes) {
    if (path.isEmpty()) return failure(path, "записать", ENOENT);
    QByteArray target = native(path);
    if (char resolved[PATH_MAX]; ::realpath(target.constData(), resolved))
        target = resolved; // write through a link to the file it names
    const QString shownPath = path;
    struct stat st {};
    // umask() can be read only by setting it, so it is set to 0 and put straight back. A new file
    // gets the usual mode: with a umask of 022, 0666 becomes 0644. An existing target's own mode
    // replaces this below.
    mode_t mode = 0666 & ~[] {
        const mode_t m = ::umask(0);
        ::umask(m);
        return m;
    }();
    if (::stat(target.constData(), &st) == 0) {
        if (S_ISDIR(st.st_mode)) return failure(shownPath, "записать", EISDIR);
        // Renaming over a file its owner made read-only would replace what he
        // protected; root, whom access() never stops, still respects the mark.
        if (::access(target.constData(), W_OK) != 0) return failure(shownPath, "записать", errno);
        if ((st.st_mode & 0222) == 0) return failure(shownPath, "записать", EACCES);
        mode = st.st_mode & 07777;
    }
    // The staged copy has a short name of its own in the same folder, so that a
    // file name at the length limit can still be written.
    const qsizetype slash = target.lastIndexOf('/');
    // For "/data/f" this gives "/data/.~XXXXXX"; without a slash the copy goes in the current
    // folder. Staying in the target's folder keeps both names on one file system, which rename()
    // needs. mkstemp() fills in the X's in place, so staged then holds the real name.
    QByteArray staged = (slash >= 0 ? target.left(slash + 1) : QByteArray()) + ".~XXXXXX";
    const int raw = ::mkstemp(staged.data());
    if (raw < 0) return failure(shownPath, "записать", errno);
    int code = 0;
    bool ok = true;
    {
        Fd fd(raw);
        ok = writeAll(fd.fd, bytes, code);
        // mkstemp() creates the file as 0600, which would otherwise become the target's mode.
        if (ok) (void)::fchmod(fd.fd, mode); // keeping the mode is a courtesy; the content is what matters
        // Synced before the rename, so that the target's name is not given to content that has yet
        // to reach the disk.
        if (ok && ::fsync(fd.fd) != 0) {
            code = errno;
            ok = false;
        }
        // Closed by hand because close() can report a late write error, which the destructor would
        // drop. An earlier error keeps its code.
        if (::close(fd.fd) != 0 && ok) {
            code = errno;
            ok = false;
        }
        // Stops the destructor from closing the same number a second time.
        fd.fd = -1;
    }
    if (ok && ::rename(staged.constData(), target.constData()) != 0) {
        code = errno;
        ok = false;
    }
    if (!ok) {
        ::unlink(staged.constData());
        return failure(shownPath, "записать", code);
    }
    return std::nullopt;
}

// Starts from a record of zeros and reads over it, so whatever the file doesn't cover needs no
// further step. pread() may return less than asked, hence the loop.
Result<QByteArray> RecordFile::read(int r) const {
    const auto opened = openForReading(path_);
    if (!opened.ok()) return {std::nullopt, opened.error};
    Fd fd(*opened.value);
    QByteArray record(length_, '\0');
    // Records count from 1: with a length of 10, record 3 starts at byte 20. A file of 25 bytes
    // then gives 5 bytes of data and 5 zeros.
    const off_t offset = off_t(r - 1) * length_;
    qint64 got = 0;
    while (got < length_) {
        const ssize_t n = ::pread(fd.fd, record.data() + got, size_t(length_ - got), offset + got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return {std::nullopt, failure(path_, "прочитать", errno)};
        if (n == 0) break; // the rest lies past the end and stays zero
        got += n;
    }
    return {record, std::nullopt};
}

std::optional<FileError> RecordFile::write(int first, const QList<QByteArray> &records) const {
    auto old = readWholeFile(path_);
    // The caller asked for a write, so a failure to load the old content is worded as one, with
    // its code kept.
    if (!old.ok()) return FileError{path_, old.error->code, QStringLiteral("записать")};
    QByteArray content = *old.value;
    // With a length of 8, first 3 and two records, end is (2 + 2) * 8 = 32. A file of 10 bytes
    // gets 22 zeros, and the records then go to bytes 16 and 24. A file already longer than end
    // keeps its tail.
    const qint64 end = qint64(first - 1 + records.size()) * length_;
    if (content.size() < end) content.append(QByteArray(end - content.size(), '\0'));
    for (int i = 0; i < records.size(); ++i) {
        // Cut or zero-filled to exactly one record, so the replacement below never shifts the
        // bytes after it.
        const QByteArray rec = records[i].left(length_).leftJustified(length_, '\0');
        content.replace(qint64(first - 1 + i) * length_, length_, rec);
    }
    return replaceFile(path_, content);
}

} // namespace core
