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
    if (target.copied > LargestCopy) return Strategy::InPlace;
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

namespace {

QByteArray hiddenName(const QByteArray &fileName, const char *suffix) {
    const QByteArray readable = '.' + fileName + suffix;
    if (readable.size() <= NAME_MAX) return readable;
    // A name near the length limit: a short one that still belongs to it alone.
    const QByteArray hash = QCryptographicHash::hash(fileName, QCryptographicHash::Sha1);
    return ".~" + hash.toHex().left(20) + suffix;
}

} // namespace

QByteArray stagedName(const QByteArray &fileName) {
    return hiddenName(fileName, ".~new");
}

QByteArray asideName(const QByteArray &fileName) {
    return hiddenName(fileName, ".~old");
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

// Calls `piece` with each stretch of [from, to) that holds data. Holes read
// as zeros and take no room on the disk; what skips them keeps them holes.
template <typename Piece> bool eachData(int fd, off_t from, off_t to, const Piece &piece) {
    for (off_t at = from; at < to;) {
        off_t data = ::lseek(fd, at, SEEK_DATA);
        off_t hole = to;
        if (data < 0) {
            if (errno == ENXIO) return true; // nothing but a hole up to the end
            data = at;                       // the system cannot tell: all of it counts
        } else if (data >= to) {
            return true;
        } else if ((hole = ::lseek(fd, data, SEEK_HOLE)) < 0) {
            hole = to;
        }
        if (!piece(data, std::min(hole, to))) return false;
        at = hole;
    }
    return true;
}

// How much of [from, to) holds data.
off_t dataBetween(int fd, off_t from, off_t to) {
    off_t bytes = 0;
    eachData(fd, from, to, [&bytes](off_t start, off_t stop) {
        bytes += stop - start;
        return true;
    });
    return bytes;
}

// Copies the data of [from, to) of one file into the same place of another,
// a piece at a time, so that a file of any size costs one buffer; its holes
// stay holes.
bool copyRange(int in, int out, off_t from, off_t to, ErrorCode &code) {
    QByteArray buffer;
    constexpr qint64 Piece = 1 << 20;
    return eachData(in, from, to, [&](off_t start, off_t stop) {
        for (off_t at = start; at < stop;) {
            if (!readAt(in, buffer, std::min<qint64>(Piece, stop - at), at, code)) return false;
            if (buffer.isEmpty()) break; // the file got shorter meanwhile
            if (!writeAt(out, buffer.constData(), buffer.size(), at, Step::Copy, code)) return false;
            at += buffer.size();
        }
        return true;
    });
}

bool truncateTo(int fd, off_t size, ErrorCode &code) {
    if ((code = injected(Step::Truncate))) return false;
    if (::ftruncate(fd, size) == 0) return true;
    code = lastErrno();
    return false;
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

// A file system that keeps no locks (a network mount without its lock manager).
bool noLocks(const ErrorCode &code) {
    return code == Errno{ENOLCK} || code == Errno{EOPNOTSUPP};
}

// The open `fd` is the regular file that stands under `name` in the folder.
bool sameFile(int folder, int fd, const QByteArray &name) {
    struct stat own {
    }, named{};
    return ::fstat(fd, &own) == 0 && S_ISREG(own.st_mode) &&
           ::fstatat(folder, name.constData(), &named, AT_SYMLINK_NOFOLLOW) == 0 &&
           own.st_ino == named.st_ino && own.st_dev == named.st_dev;
}

// Holds a hidden copy beside the file, opened as `fd` under `name`, for this
// write alone; one that another copy of a program holds fails with EBUSY.
bool lockHidden(int folder, int fd, const QByteArray &name, ErrorCode &code) {
    if (!(code = injected(Step::Lock)) && ::flock(fd, LOCK_EX | LOCK_NB) != 0) code = lastErrno();
    if (code == Errno{EWOULDBLOCK}) code = Errno{EBUSY};
    if (code) return false;
    // Another copy of a program may have renamed this very file into place
    // between our open and our lock: then it is no longer ours to write.
    if (sameFile(folder, fd, name)) return true;
    code = Errno{EBUSY};
    return false;
}

// A hidden copy that could not be locked for the reason `code` is of no use
// to any write (no locks here, say) and goes; one that another holds stays.
void dropUnlocked(int folder, int fd, const QByteArray &name, const ErrorCode &code) {
    if (code != Errno{EBUSY} && sameFile(folder, fd, name)) ::unlinkat(folder, name.constData(), 0);
}

// Removes what an earlier write that was cut short left under `name`.
void removeHidden(int folder, const QByteArray &name) {
    Fd fd(::openat(folder, name.constData(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (fd.fd < 0) return;
    ErrorCode code;
    if (lockHidden(folder, fd.fd, name, code))
        ::unlinkat(folder, name.constData(), 0);
    else
        dropUnlocked(folder, fd.fd, name, code);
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
        staged_ = stagedName(name_);
        aside_ = asideName(name_);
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
            const off_t end = offset_ + off_t(bytes_.size());
            state.copied = dataBetween(old.fd, 0, std::min(offset_, st->st_size)) +
                           (whole_ ? 0 : dataBetween(old.fd, end, st->st_size));
        }
        ErrorCode code;
        if (chooseStrategy(state) == Strategy::Replace) {
            switch (replace(folder.fd, old.fd, st, code)) {
            case Outcome::Done:
                removeHidden(folder.fd, aside_);
                return {};
            case Outcome::Failed:
                return code;
            case Outcome::CannotStage:
                break;
            }
        }
        removeHidden(folder.fd, staged_);
        code = st ? inPlace(folder.fd, old.fd, *st) : create(folder.fd);
        if (!code) removeHidden(folder.fd, aside_);
        return code;
    }

    // After a failure: the old bytes could not be put back either.
    bool restoreFailed() const { return restoreFailed_; }

private:
    enum class Outcome { Done, Failed, CannotStage };

    // Opens the staged copy (a leftover of an earlier crash included), locked
    // and empty. CannotStage where the folder takes no such copy: no new
    // name, or no locks.
    Outcome openStaged(int folder, Fd &fd, ErrorCode &code) {
        if ((code = injected(Step::Stage))) return Outcome::Failed;
        fd.reset(::openat(folder, staged_.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC,
                          0600));
        if (fd.fd < 0) {
            code = lastErrno();
            return Outcome::CannotStage;
        }
        if (!lockHidden(folder, fd.fd, staged_, code)) {
            dropUnlocked(folder, fd.fd, staged_, code);
            return noLocks(code) ? Outcome::CannotStage : Outcome::Failed;
        }
        if (::ftruncate(fd.fd, 0) != 0) {
            code = lastErrno();
            ::unlinkat(folder, staged_.constData(), 0);
            return Outcome::Failed;
        }
        return Outcome::Done;
    }

    Outcome replace(int folder, int old, const struct stat *st, ErrorCode &code) {
        Fd fd;
        if (const Outcome opened = openStaged(folder, fd, code); opened != Outcome::Done) return opened;
        const auto give_up = [&](Outcome outcome) {
            ::unlinkat(folder, staged_.constData(), 0);
            return outcome;
        };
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
        const bool ok = (!st || copyRange(old, fd.fd, 0, std::min(offset_, oldSize), code)) &&
                        writeAt(fd.fd, bytes_.constData(), bytes_.size(), offset_, Step::Write, code) &&
                        (!st || whole_ || copyRange(old, fd.fd, end, oldSize, code)) &&
                        truncateTo(fd.fd, whole_ ? end : std::max(oldSize, end), code) &&
                        syncFile(fd.fd, code);
        if (!ok) return give_up(Outcome::Failed);
        if ((code = injected(Step::Rename)) ||
            (::renameat(folder, staged_.constData(), folder, name_.constData()) != 0 &&
             (code = lastErrno()))) {
            return give_up(Outcome::Failed);
        }
        (void)::fsync(folder); // the rename itself: the content is already safe under one name or the other
        return Outcome::Done;
    }

    // A file written whole in place changes its bytes and then its length, and
    // a crash between the two would leave neither content anywhere: the old
    // one waits beside it, staged and renamed to the aside name, until the
    // write is done. One already there is the content from before a write
    // that was cut short, and stays as it is, locked or not (without locks
    // nothing else could be kept there). Where the folder takes no copy, the
    // old content is kept in memory alone and `aside` stays closed.
    bool keepAside(int folder, const struct stat &st, const QByteArray &old, Fd &aside, bool &made,
                   ErrorCode &code) {
        made = false;
        aside.reset(::openat(folder, aside_.constData(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        if (aside.fd >= 0) {
            if (lockHidden(folder, aside.fd, aside_, code) || noLocks(code)) return true;
            aside.reset();
            return false;
        }
        Fd fd;
        switch (openStaged(folder, fd, code)) {
        case Outcome::Done:
            break;
        case Outcome::Failed:
            return false;
        case Outcome::CannotStage:
            return true;
        }
        (void)::fchmod(fd.fd, st.st_mode & 0777);
        if (!writeAt(fd.fd, old.constData(), old.size(), 0, Step::Copy, code) || !syncFile(fd.fd, code) ||
            (code = injected(Step::Rename)) ||
            (::renameat(folder, staged_.constData(), folder, aside_.constData()) != 0 &&
             (code = lastErrno()))) {
            ::unlinkat(folder, staged_.constData(), 0);
            return false;
        }
        (void)::fsync(folder);
        aside.reset(fd.release());
        made = true;
        return true;
    }

    void dropAside(int folder, Fd &aside) {
        if (aside.fd < 0) return;
        if (sameFile(folder, aside.fd, aside_)) ::unlinkat(folder, aside_.constData(), 0);
        (void)::fsync(folder); // no old content may come back after a power cut
        aside.reset();
    }

    // Writes over the file, its old bytes kept to be put back on a failure.
    ErrorCode inPlace(int folder, int fd, const struct stat &st) {
        ErrorCode code;
        QByteArray old;
        const off_t oldSize = st.st_size;
        const off_t end = offset_ + off_t(bytes_.size());
        // A whole write may shorten the file: all of the old bytes are kept then.
        const qint64 kept = whole_ ? std::max<qint64>(bytes_.size(), oldSize - offset_) : bytes_.size();
        if (!readAt(fd, old, kept, offset_, code)) return code;
        Fd aside;
        bool made = false;
        if (whole_ && oldSize > 0 && !keepAside(folder, st, old, aside, made, code)) return code;
        if (writeAt(fd, bytes_.constData(), bytes_.size(), offset_, Step::Write, code) &&
            (!whole_ || end >= oldSize || truncateTo(fd, end, code)) && syncFile(fd, code)) {
            dropAside(folder, aside);
            return {};
        }
        // Put back what was there; the first failure is what the user is told.
        ErrorCode ignored;
        restoreFailed_ = !(writeAt(fd, old.constData(), old.size(), offset_, Step::Restore, ignored) &&
                           (end <= oldSize || truncateTo(fd, oldSize, ignored)) && syncFile(fd, ignored));
        if (made && !restoreFailed_) dropAside(folder, aside);
        return code;
    }

    // A new file where no copy can be staged is made under its own name and
    // written there; a failure removes it again.
    ErrorCode create(int folder) {
        Fd fd(::openat(folder, name_.constData(),
                       O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, newFileMode()));
        struct stat st {};
        if (fd.fd < 0 || ::fstat(fd.fd, &st) != 0) return lastErrno();
        const ErrorCode code = inPlace(folder, fd.fd, st);
        if (code) ::unlinkat(folder, name_.constData(), 0);
        return code;
    }

    QByteArray target_, folder_, name_, staged_, aside_;
    const QByteArray &bytes_;
    off_t offset_;
    bool whole_;
    bool restoreFailed_ = false;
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
    if (!(code = writer.run(old, exists ? &st : nullptr))) return {};
    Error error = failure(path, "записать", code);
    if (writer.restoreFailed())
        error.message.text += QStringLiteral(
            " Вернуть прежнее содержимое тоже не удалось: теперь файл может содержать новые данные.");
    return error;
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
