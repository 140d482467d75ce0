// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/core/recordfile.h"

#include <QCryptographicHash>
#include <QFile>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <ostream>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace core {

FileSystemHooks &fileSystemHooks() {
    static FileSystemHooks hooks;
    return hooks;
}

std::ostream &operator<<(std::ostream &out, RecordFileError code) {
    using enum RecordFileError;
    return printCode(out, code, {{IsDevice, "IsDevice"}, {IsPipe, "IsPipe"}, {IsSocket, "IsSocket"}});
}

QString reasonText(ErrorCode code) {
    if (const auto kind = code.as<RecordFileError>()) {
        switch (*kind) {
        case RecordFileError::IsDevice:
            return QStringLiteral("это устройство, а не обычный файл");
        case RecordFileError::IsPipe:
            return QStringLiteral("это именованный канал, а не обычный файл");
        case RecordFileError::IsSocket:
            return QStringLiteral("это сокет, а не обычный файл");
        }
    }
    const int error = static_cast<int>(code.as<Errno>().value_or(Errno{}));
    switch (error) {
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
    case ELOOP:
        return QStringLiteral("слишком много символических ссылок");
    case EMFILE:
    case ENFILE:
        return QStringLiteral("открыто слишком много файлов");
    case EIO:
        return QStringLiteral("ошибка ввода-вывода");
    case EBUSY:
    case EWOULDBLOCK:
        return QStringLiteral("файл занят: его сейчас записывает другая программа");
    default:
        return QStringLiteral("системная ошибка %1").arg(error);
    }
}

Error fileError(const QString &path, ErrorCode code, const QString &what) {
    return {{QStringLiteral("Не удалось %1 файл «%2»: %3.").arg(what, path, reasonText(code)), Icon::Error,
             QStringLiteral("Ошибка")},
            code};
}

Strategy chooseStrategy(const TargetState &target) {
    if (!target.exists) return Strategy::Replace;
    const bool ownerKept = target.sameOwner || target.mayChangeOwner;
    return target.links == 1 && ownerKept && !target.extendedAttributes ? Strategy::Replace
                                                                        : Strategy::InPlace;
}

bool FileStamp::operator==(const FileStamp &other) const {
    return device == other.device && inode == other.inode && size == other.size &&
           modified.tv_sec == other.modified.tv_sec && modified.tv_nsec == other.modified.tv_nsec;
}

std::optional<FileStamp> stampOf(const FilePath &path) {
    struct stat st {};
    if (::stat(path.native().constData(), &st) != 0) return std::nullopt;
    return FileStamp{st.st_dev, st.st_ino, st.st_size, st.st_mtim};
}

QByteArray stagedName(const QByteArray &fileName) {
    const QByteArray readable = '.' + fileName + ".~new";
    if (readable.size() <= NAME_MAX) return readable;
    // A name near the length limit: a short one that still belongs to it alone.
    const QByteArray hash = QCryptographicHash::hash(fileName, QCryptographicHash::Sha1);
    return ".~" + hash.toHex().left(20) + ".~new";
}

namespace {

Error failure(const FilePath &path, const char *what, ErrorCode code) {
    return fileError(path.shown(), code, QString::fromUtf8(what));
}

ErrorCode injected(Step step) {
    const auto &hook = fileSystemHooks().beforeStep;
    const int error = hook ? hook(step) : 0;
    return error ? ErrorCode(Errno{error}) : ErrorCode();
}

ErrorCode lastErrno() {
    return Errno{errno};
}

// A descriptor that closes itself.
struct Fd {
    int fd = -1;
    explicit Fd(int f = -1) : fd(f) {}
    Fd(const Fd &) = delete;
    Fd &operator=(const Fd &) = delete;
    ~Fd() { reset(); }
    void reset(int f = -1) {
        if (fd >= 0) ::close(fd);
        fd = f;
    }
    int release() {
        const int f = fd;
        fd = -1;
        return f;
    }
};

// No code for a regular file; why anything else cannot be a record file.
ErrorCode notAFile(mode_t mode) {
    if (S_ISREG(mode)) return {};
    if (S_ISDIR(mode)) return Errno{EISDIR};
    if (S_ISFIFO(mode)) return RecordFileError::IsPipe;
    if (S_ISSOCK(mode)) return RecordFileError::IsSocket;
    return RecordFileError::IsDevice;
}

// Opens a regular file without ever blocking: the type is checked before the
// open (a device is never opened) and again on what was opened. A name that
// does not exist fails with ENOENT unless `create` is given.
int openRegular(const QByteArray &path, int access, bool create, ErrorCode &code) {
    struct stat st {};
    if (::stat(path.constData(), &st) == 0) {
        if ((code = notAFile(st.st_mode))) return -1;
    } else if (errno != ENOENT || !create) {
        code = lastErrno();
        return -1;
    }
    const int flags = access | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | (create ? O_CREAT : 0);
    Fd fd(::open(path.constData(), flags, 0666));
    if (fd.fd < 0) {
        code = lastErrno();
        return -1;
    }
    if (::fstat(fd.fd, &st) != 0) {
        code = lastErrno();
        return -1;
    }
    if ((code = notAFile(st.st_mode))) return -1;
    ::fcntl(fd.fd, F_SETFL, ::fcntl(fd.fd, F_GETFL) & ~O_NONBLOCK);
    return fd.release();
}

// Writes all bytes at the offset; `step` names the writes for the hooks.
bool writeAt(int fd, const char *data, qint64 size, off_t offset, Step step, ErrorCode &code) {
    qint64 done = 0;
    while (done < size) {
        if ((code = injected(step))) return false;
        const ssize_t n = ::pwrite(fd, data + done, size_t(size - done), offset + done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            code = n < 0 ? lastErrno() : Errno{ENOSPC};
            return false;
        }
        done += n;
    }
    return true;
}

bool syncFile(int fd, ErrorCode &code) {
    if ((code = injected(Step::Sync))) return false;
    if (::fsync(fd) == 0) return true;
    code = lastErrno();
    return false;
}

// Reads what the file holds of [offset, offset + size); shorter at its end.
bool readAt(int fd, QByteArray &into, qint64 size, off_t offset, ErrorCode &code) {
    into.resize(size);
    qint64 got = 0;
    while (got < size) {
        const ssize_t n = ::pread(fd, into.data() + got, size_t(size - got), offset + got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            code = lastErrno();
            return false;
        }
        if (n == 0) break;
        got += n;
    }
    into.resize(got);
    return true;
}

// Copies [from, to) of one file into the same place of another, a piece at a
// time, so that a file of any size costs one buffer.
bool copyRange(int in, int out, off_t from, off_t to, ErrorCode &code) {
    QByteArray buffer;
    constexpr qint64 Piece = 1 << 20;
    for (off_t at = from; at < to;) {
        if (!readAt(in, buffer, std::min<qint64>(Piece, to - at), at, code)) return false;
        if (buffer.isEmpty()) break; // the file got shorter meanwhile
        if (!writeAt(out, buffer.constData(), buffer.size(), at, Step::Copy, code)) return false;
        at += buffer.size();
    }
    return true;
}

// The file a name leads to after every symbolic link, also when the last link
// leads nowhere yet (its target is then the file to create).
bool resolveLinks(QByteArray &path, ErrorCode &code) {
    for (int depth = 0; depth < 40; ++depth) {
        char target[PATH_MAX];
        const ssize_t n = ::readlink(path.constData(), target, sizeof target - 1);
        if (n < 0) {
            if (errno == EINVAL || errno == ENOENT) return true; // not a link, or nothing there
            code = lastErrno();
            return false;
        }
        const QByteArray next(target, n);
        if (next.startsWith('/')) {
            path = next;
        } else {
            const qsizetype slash = path.lastIndexOf('/');
            path = (slash >= 0 ? path.left(slash + 1) : QByteArray()) + next;
        }
    }
    code = Errno{ELOOP};
    return false;
}

bool hasExtendedAttributes(int fd) {
    char names[4096];
    const ssize_t n = ::flistxattr(fd, names, sizeof names);
    if (n < 0) return errno == ERANGE; // too many to list: certainly some
    // Security labels are the system's business and come with any new file.
    for (ssize_t at = 0; at < n; at += ssize_t(std::strlen(names + at)) + 1)
        if (std::strncmp(names + at, "security.", 9) != 0) return true;
    return false;
}

mode_t newFileMode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// One write of bytes into the regular file at `target` (no links left),
// whose state `st` has been read (st_nlink 0 when it does not exist yet).
// A whole write leaves the file holding the bytes and nothing else.
class Writer {
public:
    Writer(QByteArray target, const QByteArray &bytes, off_t offset, bool whole)
        : target_(std::move(target)), bytes_(bytes), offset_(offset), whole_(whole) {
        const FilePath path = FilePath::fromNative(target_);
        folder_ = path.folder().native();
        name_ = path.fileName().native();
    }

    // No code when written, else the code of the failure.
    ErrorCode run(Fd &old, const struct stat *st) {
        Fd folder(::open(folder_.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        if (folder.fd < 0) return lastErrno();
        TargetState state;
        if (st) {
            state.exists = true;
            state.links = st->st_nlink;
            state.sameOwner = st->st_uid == ::geteuid() && st->st_gid == ::getegid();
            state.mayChangeOwner = ::geteuid() == 0;
            state.extendedAttributes = hasExtendedAttributes(old.fd);
        }
        if (chooseStrategy(state) == Strategy::Replace) {
            ErrorCode code;
            switch (replace(folder.fd, old.fd, st, code)) {
            case Outcome::Done:
                return {};
            case Outcome::Failed:
                return code;
            case Outcome::CannotStage:
                if (!st) return code; // a new file can only be made where staging can
                break;
            }
        } else {
            removeLeftover(folder.fd);
        }
        return inPlace(old.fd, st->st_size);
    }

private:
    enum class Outcome { Done, Failed, CannotStage };

    // Opens and locks the staged file, a leftover of an earlier crash included.
    int openStaged(int folder, ErrorCode &code) {
        Fd fd(::openat(folder, staged_.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC,
                       0600));
        if (fd.fd < 0) {
            code = lastErrno();
            return -1;
        }
        struct stat own {
        }, named{};
        if (::flock(fd.fd, LOCK_EX | LOCK_NB) != 0) {
            code = Errno{errno == EWOULDBLOCK ? EBUSY : errno};
            return -1;
        }
        // Another copy of a program may have renamed this very file into place
        // between our open and our lock: then it is no longer ours to write.
        if (::fstat(fd.fd, &own) != 0 || !S_ISREG(own.st_mode) ||
            ::fstatat(folder, staged_.constData(), &named, AT_SYMLINK_NOFOLLOW) != 0 ||
            own.st_ino != named.st_ino || own.st_dev != named.st_dev) {
            code = Errno{EBUSY};
            return -1;
        }
        return fd.release();
    }

    void removeLeftover(int folder) {
        staged_ = stagedName(name_);
        ErrorCode code;
        Fd fd(openStaged(folder, code));
        if (fd.fd >= 0) ::unlinkat(folder, staged_.constData(), 0);
    }

    Outcome replace(int folder, int old, const struct stat *st, ErrorCode &code) {
        staged_ = stagedName(name_);
        if ((code = injected(Step::Stage))) return Outcome::Failed;
        Fd fd(openStaged(folder, code));
        if (fd.fd < 0) return code == Errno{EBUSY} ? Outcome::Failed : Outcome::CannotStage;
        const auto give_up = [&](Outcome outcome) {
            ::unlinkat(folder, staged_.constData(), 0);
            return outcome;
        };
        if (::ftruncate(fd.fd, 0) != 0) {
            code = lastErrno();
            return give_up(Outcome::Failed);
        }
        if (st) {
            const bool owned = st->st_uid == ::geteuid() && st->st_gid == ::getegid();
            if ((!owned && ::fchown(fd.fd, st->st_uid, st->st_gid) != 0) ||
                ::fchmod(fd.fd, st->st_mode & 07777) != 0) {
                code = lastErrno();
                return give_up(Outcome::CannotStage);
            }
        } else {
            (void)::fchmod(fd.fd, newFileMode());
        }
        const off_t oldSize = st ? st->st_size : 0;
        const off_t end = offset_ + off_t(bytes_.size());
        const bool ok =
            (!st || copyRange(old, fd.fd, 0, std::min(offset_, oldSize), code)) &&
            (oldSize >= offset_ || ::ftruncate(fd.fd, offset_) == 0 || (code = lastErrno(), false)) &&
            writeAt(fd.fd, bytes_.constData(), bytes_.size(), offset_, Step::Write, code) &&
            (!st || whole_ || copyRange(old, fd.fd, end, oldSize, code)) && syncFile(fd.fd, code);
        if (!ok) return give_up(Outcome::Failed);
        if ((code = injected(Step::Rename)) ||
            (::renameat(folder, staged_.constData(), folder, name_.constData()) != 0 &&
             (code = lastErrno()))) {
            return give_up(Outcome::Failed);
        }
        (void)::fsync(folder); // the rename itself: the content is already safe under one name or the other
        return Outcome::Done;
    }

    ErrorCode inPlace(int fd, off_t oldSize) {
        ErrorCode code;
        QByteArray old;
        const off_t end = offset_ + off_t(bytes_.size());
        // A whole write may shorten the file: all of the old bytes are kept then.
        const qint64 kept = whole_ ? std::max<qint64>(bytes_.size(), oldSize - offset_) : bytes_.size();
        if (!readAt(fd, old, kept, offset_, code)) return code;
        if (writeAt(fd, bytes_.constData(), bytes_.size(), offset_, Step::Write, code) &&
            (!whole_ || end >= oldSize || ::ftruncate(fd, end) == 0 || (code = lastErrno(), false)) &&
            syncFile(fd, code))
            return {};
        // Put back what was there; the first failure is what the user is told.
        ErrorCode ignored;
        writeAt(fd, old.constData(), old.size(), offset_, Step::Restore, ignored);
        if (end > oldSize && ::ftruncate(fd, oldSize) != 0) ignored = lastErrno();
        (void)::fsync(fd);
        return code;
    }

    QByteArray target_, folder_, name_, staged_;
    const QByteArray &bytes_;
    off_t offset_;
    bool whole_;
};

Result<void> writeBytes(const FilePath &path, const QByteArray &bytes, off_t offset, bool whole) {
    if (path.isEmpty()) return failure(path, "записать", Errno{ENOENT});
    QByteArray target = path.native();
    ErrorCode code;
    if (!resolveLinks(target, code)) return failure(path, "записать", code);

    struct stat st {};
    Fd old;
    const bool exists = ::stat(target.constData(), &st) == 0;
    if (!exists && errno != ENOENT) return failure(path, "записать", lastErrno());
    if (exists) {
        if ((code = notAFile(st.st_mode))) return failure(path, "записать", code);
        // A file its owner made read-only stays as it is; root, whom access()
        // never stops, still respects the mark.
        if (::access(target.constData(), W_OK) != 0) return failure(path, "записать", lastErrno());
        if ((st.st_mode & 0222) == 0) return failure(path, "записать", Errno{EACCES});
        old.reset(openRegular(target, O_RDWR, false, code));
        if (old.fd < 0 || ::fstat(old.fd, &st) != 0)
            return failure(path, "записать", code ? code : lastErrno());
    }
    Writer writer(target, bytes, offset, whole);
    if ((code = writer.run(old, exists ? &st : nullptr))) return failure(path, "записать", code);
    return {};
}

} // namespace

Result<QByteArray> RecordFile::read(int r, Missing missing) const {
    ErrorCode code;
    Fd fd(openRegular(path_.native(), O_RDONLY, false, code));
    if (fd.fd < 0 && code == Errno{ENOENT} && missing == Missing::Create)
        fd.reset(openRegular(path_.native(), O_RDWR, true, code));
    if (fd.fd < 0) return failure(path_, "открыть", code);
    QByteArray record;
    if (!readAt(fd.fd, record, length_, off_t(r - 1) * length_, code))
        return failure(path_, "прочитать", code);
    return record.leftJustified(length_, '\0'); // the rest lies past the end
}

Result<void> RecordFile::write(int first, const QList<QByteArray> &records) const {
    if (path_.isEmpty()) return failure(path_, "записать", Errno{ENOENT});
    if (records.isEmpty()) return {};
    QByteArray bytes;
    for (const QByteArray &record : records)
        bytes += record.left(length_).leftJustified(length_, '\0');
    return writeBytes(path_, bytes, off_t(first - 1) * length_, false);
}

ReadRecord recordsOf(const RecordFile &file, Missing missing) {
    return [file, missing](int r) { return file.read(r, missing); };
}

ReadRecord recordsIn(QByteArray bytes, int recordLength) {
    return [bytes = std::move(bytes), recordLength](int r) {
        const QByteArray record = bytes.mid(qsizetype(r - 1) * recordLength, recordLength);
        return Result<QByteArray>(record.leftJustified(recordLength, '\0'));
    };
}

Result<void> writeWholeFile(const FilePath &path, const QByteArray &bytes) {
    return writeBytes(path, bytes, 0, true);
}

Result<void> createEmptyFile(const FilePath &path) {
    ErrorCode code;
    Fd fd(openRegular(path.native(), O_WRONLY, true, code));
    if (fd.fd < 0) return failure(path, "создать", code);
    return {};
}

} // namespace core
