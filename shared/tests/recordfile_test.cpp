// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/core/recordfile.h"
#include "shared/tests/testkit.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <fcntl.h>
#include <map>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/xattr.h>
#include <unistd.h>

using namespace core;
using testkit::readFile;
using testkit::writeFile;

namespace {

// A failed check names the code it found, so that the reason reads in the log.
TEST(ErrorCodes, PrintByName) {
    // The rows cover a named error, a number with no name of its own (7, printed in braces), a
    // system errno by its macro name, and a default-built code, which holds no error.
    const struct {
        core::ErrorCode code;
        const char *printed;
    } cases[] = {
        {core::RecordFileError::IsPipe, "RecordFileError::IsPipe"},
        {core::RecordFileError::IsSocket, "RecordFileError::IsSocket"},
        {static_cast<core::RecordFileError>(7), "RecordFileError{7}"},
        {core::Errno{EIO}, "Errno{EIO}"},
        {core::ErrorCode(), "no code"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(::testing::PrintToString(c.code), c.printed);
}

// Gives each test its own temporary folder, removed when the fixture goes away, so that leftovers
// of one test cannot reach another.
struct RecordFileTest : ::testing::Test {
    QTemporaryDir dir;
    QString path(const char *name) const { return dir.path() + QLatin1Char('/') + QLatin1String(name); }
    // The hooks live outside the fixture, so a test that sets them and stops early at an ASSERT
    // would otherwise pass its failures on to the next test.
    void TearDown() override { fileSystemHooks() = {}; }
};

} // namespace

TEST_F(RecordFileTest, ReadsRecordsAndZerosPastTheEnd) {
    writeFile(path("f"), QByteArray("abcdefgh"));
    // Records are counted from 1 and are 3 bytes here, so record n starts at 3 * (n - 1). Record 3
    // starts at 6 and finds just "gh", so a zero fills it up; record 9 starts at 24, past the end,
    // and is all zeros rather than an error.
    const RecordFile f(path("f"), 3);
    EXPECT_EQ(f.read(1, Missing::Report).value(), QByteArray("abc"));
    EXPECT_EQ(f.read(3, Missing::Report).value(), QByteArray("gh\0", 3));
    EXPECT_EQ(f.read(9, Missing::Report).value(), QByteArray(3, '\0'));
}

TEST_F(RecordFileTest, ReadingAMissingFileCreatesItEmpty) {
    const RecordFile f(path("new"), 4);
    // The caller gets a full record of zeros while the new file stays at length 0: reading creates
    // the file but does not pad it.
    EXPECT_EQ(f.read(1, Missing::Create).value(), QByteArray(4, '\0'));
    EXPECT_TRUE(QFile::exists(path("new")));
    EXPECT_EQ(QFileInfo(path("new")).size(), 0);
}

TEST_F(RecordFileTest, ReadingAMissingFileCanReportItAndCreateNothing) {
    // A link to nothing: the name "link" exists and its target does not. A read must report ENOENT
    // here as for a plain missing name.
    ASSERT_EQ(
        ::symlink(QFile::encodeName(path("gone")).constData(), QFile::encodeName(path("link")).constData()),
        0);
    for (const char *name : {"new", "link"}) {
        const auto read = RecordFile(path(name), 4).read(1, Missing::Report);
        ASSERT_FALSE(read.ok()) << name;
        EXPECT_EQ(read.error().code, Errno{ENOENT}) << name;
    }
    // QDir lists a broken link only when System is asked for. Finding "link" alone shows that
    // neither "new" nor the link's target "gone" was created by the reads.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::System | QDir::Hidden), QStringList{"link"});
}

TEST_F(RecordFileTest, WriteKeepsTheTailAndNeverShortens) {
    writeFile(path("f"), QByteArray("111222333444"));
    const RecordFile f(path("f"), 3);
    // The write begins at record 1. "b" is shorter than a record and is padded with zeros to 3
    // bytes, so bytes 0 to 5 change and "333444" must stay.
    EXPECT_TRUE(f.write(1, {QByteArray("aaa"), QByteArray("b")}).ok());
    // The literal is split because "\0333" would be read as the octal escape \033 followed by a 3.
    // The length is given because the text holds zero bytes.
    EXPECT_EQ(readFile(path("f")), QByteArray("aaab\0\0"
                                              "333444",
                                              12));
    // Record 5 starts at 3 * 4 = 12, exactly the present length, so this write appends and the
    // file grows to 15 bytes.
    EXPECT_TRUE(f.write(5, {QByteArray("xyz")}).ok());
    EXPECT_EQ(readFile(path("f")), QByteArray("aaab\0\0"
                                              "333444xyz",
                                              15));
}

TEST_F(RecordFileTest, AWholeWriteMakesANewFileAndRefusesAFolderOrADevice) {
    EXPECT_TRUE(writeWholeFile(path("new.png"), "picture").ok());
    EXPECT_EQ(readFile(path("new.png")), "picture");
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.png"));
    // Targets a whole write must turn down, with the code for each: an existing folder, a device,
    // and an empty path, which counts as a missing file.
    const struct {
        QString path;
        ErrorCode code;
    } refused[] = {{path("folder.png"), Errno{EISDIR}},
                   {QStringLiteral("/dev/null"), RecordFileError::IsDevice},
                   {QString(), Errno{ENOENT}}};
    for (const auto &r : refused) {
        const auto error = writeWholeFile(r.path, "picture");
        ASSERT_FALSE(error.ok()) << r.path.toStdString();
        EXPECT_EQ(error.error().code, r.code) << r.path.toStdString();
        EXPECT_TRUE(error.error().message.text.startsWith(QStringLiteral("Не удалось записать")));
    }
    EXPECT_TRUE(QFileInfo(path("folder.png")).isDir());
}

TEST_F(RecordFileTest, AFolderInPlaceOfTheFileIsAnError) {
    QDir(dir.path()).mkdir(QStringLiteral("f"));
    const RecordFile f(path("f"), 3);
    // Missing::Create must not help here: the name is taken by a folder, so there is nothing to
    // create and the read fails with the same EISDIR as the write below.
    const auto read = f.read(1, Missing::Create);
    ASSERT_FALSE(read.ok());
    EXPECT_EQ(read.error().code, Errno{EISDIR});
    EXPECT_TRUE(read.error().message.text.contains(QStringLiteral("папка")));
    const auto written = f.write(1, {QByteArray("abc")});
    ASSERT_FALSE(written.ok());
    EXPECT_EQ(written.error().code, Errno{EISDIR});
    EXPECT_TRUE(QFileInfo(path("f")).isDir());
}

TEST_F(RecordFileTest, AFailedWriteLeavesTheOldFileWhole) {
    writeFile(path("f"), QByteArray("111222"));
    const RecordFile f(path("f"), 3);
    // The guard lives inside the lambda, so the forced ENOSPC covers this one write and is gone
    // before the checks read the folder.
    const auto written = [&] {
        const testkit::FailingWrites full(ENOSPC);
        return f.write(1, {QByteArray("aaa")});
    }();
    ASSERT_FALSE(written.ok());
    EXPECT_EQ(written.error().message.text,
              QStringLiteral("Не удалось записать файл «%1»: на диске нет места.").arg(path("f")));
    EXPECT_EQ(readFile(path("f")), QByteArray("111222"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files),
              QStringList{QStringLiteral("f")}); // nothing staged is left
}

TEST_F(RecordFileTest, WritingKeepsPermissionsAndFollowsLinks) {
    writeFile(path("real"), QByteArray("111"));
    // Mode 0600 is set so that a replacement made with ordinary default permissions would show up
    // in the check at the end.
    QFile::setPermissions(path("real"), QFile::ReadOwner | QFile::WriteOwner);
    QFile::link(path("real"), path("link"));
    EXPECT_TRUE(RecordFile(path("link"), 3).write(1, {QByteArray("abc")}).ok());
    EXPECT_TRUE(QFileInfo(path("link")).isSymLink());
    EXPECT_EQ(readFile(path("real")), QByteArray("abc"));
    struct stat st {};
    // stat on the real file, not on the link: its bytes and mode are what must survive the write
    // through the link.
    ASSERT_EQ(::stat(QFile::encodeName(path("real")).constData(), &st), 0);
    // The mask drops the file type bits and leaves the permissions, which must still be exactly
    // owner read and write.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST_F(RecordFileTest, ANameAtTheLengthLimitIsWritten) {
    // 255 bytes is the usual longest file name, so a hidden copy cannot be named by simply adding
    // to it and needs a shortened name.
    const QString name(255, QLatin1Char('n'));
    const QString full = dir.path() + QLatin1Char('/') + name;
    EXPECT_TRUE(RecordFile(full, 3).write(1, {QByteArray("abc")}).ok());
    EXPECT_EQ(readFile(full), QByteArray("abc"));
}

TEST_F(RecordFileTest, AReadOnlyFileIsNotReplaced) {
    writeFile(path("f"), QByteArray("111"));
    // The file is 0444 while its folder still takes new files, so a rename over it would succeed.
    // The refusal has to come from the mode of the file itself.
    QFile::setPermissions(path("f"), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    const auto written = RecordFile(path("f"), 3).write(1, {QByteArray("abc")});
    ASSERT_FALSE(written.ok());
    EXPECT_EQ(written.error().code, Errno{EACCES});
    EXPECT_EQ(readFile(path("f")), QByteArray("111"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("f")});
}

namespace {

// What lstat tells about one name. All zeros means that nothing is there, and the tests use inode
// 0 as the sign of a missing file.
struct Node {
    ino_t inode = 0;
    nlink_t links = 0;
    uid_t owner = 0;
    mode_t mode = 0;
};

Node node(const QString &path) {
    struct stat st {};
    // lstat does not follow links, so a link is reported as a link. That is how the tests notice
    // one that was replaced by a file.
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0) return {};
    return {st.st_ino, st.st_nlink, st.st_uid, st.st_mode};
}

// The hidden copies in a folder: staged new content, or old content kept aside.
QStringList staged(const QString &folder) {
    // The copies start with a dot, so they are listed only with Hidden; System adds special files
    // and broken links under such names.
    return QDir(folder).entryList({QStringLiteral("*.~new"), QStringLiteral("*.~old")},
                                  QDir::Files | QDir::Hidden | QDir::System);
}

// Three records of 3 bytes, the starting content of the files written in these tests.
const QByteArray Old = "111222333";
// Old after "aaa" and "b" are written from record 1: "b" is padded to 3 bytes and the third record
// stays. New.left(6) is therefore what the same write leaves in a file that did not exist.
const QByteArray New("aaab\0\0"
                     "333",
                     9);

// What a write over a target of some kind must do. `arrange` makes the
// target in the folder and returns the name to write; `file` is where the
// bytes must land (a link's target), empty when the write is refused.
struct Target {
    const char *id;
    std::function<QString(const QString &folder)> arrange;
    // Relative to the folder given to `arrange`, so that a row can name it before the folder
    // exists.
    QString file;
    Strategy strategy = Strategy::Replace; // replaced files get a new inode
    // The default, holding no error, means that the write must succeed; the test uses it as a
    // condition to pick which checks to run.
    ErrorCode refusal{};
    // The write runs in a child process without root's rights, because root would pass the
    // permission checks that the row is about.
    bool unprivileged = false;
    // Arranging the target takes rights that only root has, such as changing an owner or making a
    // device; the row is skipped for others.
    bool needsRoot = false;
    bool foreign = false; // the file stays root's when the write runs unprivileged
};

// Lets the test framework print a failing parameter by its id instead of as raw bytes.
std::ostream &operator<<(std::ostream &os, const Target &t) {
    return os << t.id;
}

// Makes a file holding Old, unless told otherwise, and returns its full path for the row to work
// on further.
QString made(const QString &folder, const char *name, const QByteArray &bytes = Old) {
    const QString path = folder + QLatin1Char('/') + QLatin1String(name);
    testkit::writeFile(path, bytes);
    return path;
}

// Rows without a strategy expect a replacement, where the file gets a new inode. InPlace rows are
// those where a new inode would lose something: a second name, an owner, an attribute, or where
// the folder admits no copy at all.
const Target Targets[] = {
    {"regular", [](const QString &d) { return made(d, "f"); }, "f"},
    {"new_file", [](const QString &d) { return d + "/f"; }, "f"},
    {"second_name",
     [](const QString &d) {
         ::link(QFile::encodeName(made(d, "f")).constData(), QFile::encodeName(d + "/g").constData());
         // A rename onto f would leave g pointing at the old content. Writing into the shared
         // inode keeps both names on the same bytes.
         return d + "/f";
     },
     "f", Strategy::InPlace},
    {"folder_takes_no_new_files",
     [](const QString &d) {
         // The file has to be made first: after the chmod to 0555 the folder takes no new names,
         // which is also what rules out a staged copy.
         const QString f = made(d, "f");
         ::chmod(QFile::encodeName(d).constData(), 0555);
         return f;
     },
     "f", Strategy::InPlace, ErrorCode(), true},
    {"writable_file_of_another_user",
     [](const QString &d) {
         // Owned by root but writable by all. A replacement would belong to the user who writes,
         // so the write has to go into the existing file to keep its owner.
         const QString f = made(d, "f");
         ::chown(QFile::encodeName(f).constData(), 0, 0);
         ::chmod(QFile::encodeName(f).constData(), 0666);
         return f;
     },
     "f", Strategy::InPlace, ErrorCode(), true, true, true},
    {"file_of_another_user_written_by_root",
     [](const QString &d) {
         // Root can give the new file back to the former owner, so a different owner does not stop
         // a replacement here.
         const QString f = made(d, "f");
         ::chown(QFile::encodeName(f).constData(), 65534, 65534);
         return f;
     },
     "f", Strategy::Replace, ErrorCode(), false, true},
    {"user_attribute",
     [](const QString &d) {
         // The attribute belongs to the inode, so writing in place keeps it. The test asks for it
         // again after the write.
         const QString f = made(d, "f");
         ::setxattr(QFile::encodeName(f).constData(), "user.note", "x", 1, 0);
         return f;
     },
     "f", Strategy::InPlace},
    {"read_only_file",
     [](const QString &d) {
         // This row is not skipped for root, for whom opening a 0444 file succeeds, so the
         // expected EACCES cannot rest on a failed open alone.
         const QString f = made(d, "f");
         ::chmod(QFile::encodeName(f).constData(), 0444);
         return f;
     },
     {},
     Strategy::Replace,
     Errno{EACCES}},
    {"pipe",
     [](const QString &d) {
         ::mkfifo(QFile::encodeName(d + "/f").constData(), 0666);
         // A pipe has no content to replace, and opening one can block until another process opens
         // the other end. It must be refused and stay a pipe.
         return d + "/f";
     },
     {},
     Strategy::Replace,
     RecordFileError::IsPipe},
    {"device",
     [](const QString &d) {
         ::mknod(QFile::encodeName(d + "/f").constData(), S_IFCHR | 0666, makedev(1, 3));
         // Making a device node can fail even for root, in a container for example. The test then
         // finds no device at this path and skips the row.
         return d + "/f";
     },
     {},
     Strategy::Replace,
     RecordFileError::IsDevice,
     false,
     true},
    {"symbolic_link",
     [](const QString &d) {
         // The file behind the link is replaced while the link itself must stay a link.
         QFile::link(made(d, "f"), d + "/link");
         return d + "/link";
     },
     "f"},
    {"relative_link_to_a_link",
     [](const QString &d) {
         // The links hold bare names, which count from the folder the link is in and not from the
         // current directory. The path l2 leads to l1 and then to f.
         made(d, "f");
         ::symlink("f", QFile::encodeName(d + "/l1").constData());
         ::symlink("l1", QFile::encodeName(d + "/l2").constData());
         return d + "/l2";
     },
     "f"},
    {"dangling_link",
     [](const QString &d) {
         ::symlink("f", QFile::encodeName(d + "/link").constData());
         // The target f does not exist yet, so the write has to create it where the link points
         // and leave the link alone.
         return d + "/link";
     },
     "f"},
};

class Writing : public ::testing::TestWithParam<Target> {
protected:
    QTemporaryDir dir;
    // A row may have taken the write permission from the folder, and the temporary folder could
    // then not be emptied and removed.
    void TearDown() override { testkit::restoreModes(dir.path()); }
};

} // namespace

// Each target is checked by its bytes, its inode, its names, owner and mode.
TEST_P(Writing, TakesTheWayTheTargetNeeds) {
    const Target &t = GetParam();
    if (t.needsRoot && ::geteuid() != 0) GTEST_SKIP() << "needs root";
    const QString d = dir.filePath("d");
    QDir().mkpath(d);
    const QString path = t.arrange(d);
    // With a size of 0 getxattr returns the length of the value, and a negative result means that
    // setting it had no effect.
    if (QByteArray(t.id) == "user_attribute" &&
        ::getxattr(QFile::encodeName(path).constData(), "user.note", nullptr, 0) < 0)
        GTEST_SKIP() << "this file system keeps no user attributes";
    // The type is read back rather than relying on mknod, whose result the row ignores.
    if (t.refusal == RecordFileError::IsDevice && !S_ISCHR(node(path).mode))
        GTEST_SKIP() << "no device node can be made here";
    // A refused row names no landing file, so the target itself is watched for changes.
    const QString file = t.file.isEmpty() ? path : d + "/" + t.file;
    // Must be taken before the write. An inode of 0 here later means that the write had to create
    // the file.
    const Node before = node(file);

    // Kept as a lambda because it runs either in this process or, for an unprivileged row, in a
    // child.
    const auto write = [&] { return RecordFile(path, 3).write(1, {QByteArray("aaa"), QByteArray("b")}); };
    if (t.unprivileged) {
        // The files handed to the unprivileged user. A foreign file is taken off the list so that
        // it stays root's and the writer has just the rights its mode grants.
        QStringList owned = testkit::pathsUnder(dir.path());
        if (t.foreign) owned.removeAll(file);
        // Just an exit status comes back from the child, so the expected refusal is turned into
        // one in the same way before they are compared. -1 means that the child could not be run
        // as that user.
        const int status = testkit::runUnprivileged([&] { return testkit::exitStatus(write()); }, owned);
        if (status == -1) GTEST_SKIP() << "could not run as an unprivileged user";
        EXPECT_EQ(status, testkit::exitStatus(t.refusal));
    } else {
        const auto written = write();
        EXPECT_EQ(written.ok() ? ErrorCode() : written.error().code, t.refusal);
    }
    const Node after = node(file);
    if (t.refusal) {
        EXPECT_EQ(after.inode, before.inode);
        EXPECT_EQ(after.mode, before.mode) << "the target changed its kind or mode";
        // Bytes are compared for regular files alone: reading a pipe could block, and a device has
        // no such content.
        if (S_ISREG(before.mode)) {
            EXPECT_EQ(readFile(file), Old);
        }
    } else {
        // A file that was there keeps its third record, 9 bytes in all. A new one holds the two
        // records written, 6 bytes.
        EXPECT_EQ(readFile(file), before.inode ? New : New.left(6));
        if (before.inode) {
            // Two conditions are compared: the inode must be the same when the row says InPlace,
            // and must differ when it says Replace.
            EXPECT_EQ(after.inode == before.inode, t.strategy == Strategy::InPlace);
            EXPECT_EQ(after.links, before.links);
            // `before` was read ahead of the handover, so for a file given to the unprivileged
            // user the owner to expect is 65534 and not the one noted then.
            EXPECT_EQ(after.owner, t.unprivileged && !t.foreign ? 65534u : before.owner);
            EXPECT_EQ(after.mode, before.mode);
        }
        EXPECT_TRUE(S_ISREG(after.mode));
        // The two differ in kind where the path is a link, and then lstat must still find a link
        // there.
        if (node(path).mode != after.mode) {
            EXPECT_TRUE(S_ISLNK(node(path).mode)) << "a link was replaced";
        }
    }
    if (QFile::exists(d + "/g")) {
        EXPECT_EQ(readFile(d + "/g"), readFile(file)) << "the second name differs";
    }
    if (QByteArray(t.id) == "user_attribute") {
        // The value set was "x", so a length of 1 shows that the attribute is still there.
        EXPECT_EQ(::getxattr(QFile::encodeName(file).constData(), "user.note", nullptr, 0), 1);
    }
    EXPECT_EQ(staged(d), QStringList());
}

// The ids become part of the test names, so they must be unique and hold just letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Targets, Writing, ::testing::ValuesIn(Targets),
                         [](const auto &info) { return std::string(info.param.id); });

TEST(WriteStrategy, ReplacesOnlyAFileWithOneNameWhoseOwnerAndAttributesItCanKeep) {
    struct Row {
        TargetState state;
        Strategy expected;
    };
    // Another owner is no hindrance if the owner can be changed, but leads to InPlace if not. So
    // do a second link, the fifth flag, and a copy of LargestCopy + 1; exactly LargestCopy still
    // allows a replacement. A missing file gets Replace whatever the size, having nothing to write
    // into.
    const Row rows[] = {
        {{false, 0, true, false, false}, Strategy::Replace},
        {{true, 1, true, false, false}, Strategy::Replace},
        {{true, 1, false, true, false}, Strategy::Replace},
        {{true, 1, false, false, false}, Strategy::InPlace},
        {{true, 2, true, false, false}, Strategy::InPlace},
        {{true, 1, true, true, true}, Strategy::InPlace},
        {{true, 1, true, false, false, LargestCopy}, Strategy::Replace},
        {{true, 1, true, false, false, LargestCopy + 1}, Strategy::InPlace},
        {{false, 0, true, false, false, LargestCopy + 1}, Strategy::Replace},
    };
    for (const Row &r : rows)
        EXPECT_EQ(chooseStrategy(r.state), r.expected) << r.state.exists << r.state.links << r.state.sameOwner
                                                       << r.state.mayChangeOwner << " " << r.state.copied;
}

TEST(WriteStrategy, TheHiddenNamesAreHiddenShortAndNeverADatabaseName) {
    // Both naming functions are held to the same rules through a pointer to each.
    for (const auto hidden : {&stagedName, &asideName}) {
        // The limit counts bytes, not characters: 120 letters of two bytes each in UTF-8 and
        // ".txt" make 244 bytes out of 124 characters.
        for (const QString &name : {QStringLiteral("base.txt"), QString(255, QLatin1Char('n')),
                                    QString(120, QChar(0x0416)) + QStringLiteral(".txt")}) {
            const QByteArray s = hidden(QFile::encodeName(name));
            EXPECT_TRUE(s.startsWith('.'));
            EXPECT_FALSE(s.endsWith(".txt"));
            EXPECT_LE(s.size(), 255);
            // The name must come out the same each time, or a later write could not find the copy
            // that an interrupted one left behind.
            EXPECT_EQ(hidden(QFile::encodeName(name)), s);
        }
        // Names this long have to be shortened, and two files in one folder must still not end up
        // sharing a hidden copy.
        EXPECT_NE(hidden(QByteArray(255, 'a')), hidden(QByteArray(255, 'b')));
    }
    // Staged bytes may be unfinished while bytes kept aside are the old content, so the two kinds
    // must be told apart by name.
    EXPECT_NE(stagedName("base.txt"), asideName("base.txt"));
}

// The staged copy of a name of 250 bytes or more would pass the file system's
// limit: it takes the short name, and the save is still a replacement.
TEST_F(RecordFileTest, NamesAtTheLengthLimitAreStillReplacedWhole) {
    // A leading dot and a suffix of five bytes such as ".~new" bring 249 to 255, which still fits,
    // and 250 to 256, which does not. 255 is the longest name the file itself can have.
    for (const int length : {249, 250, 255}) {
        SCOPED_TRACE(length);
        const QString name(length, QLatin1Char('n'));
        const QString file = dir.filePath(name);
        ASSERT_TRUE(writeWholeFile(file, Old).ok());
        const ino_t before = node(file).inode;
        const auto saved = writeWholeFile(file, New);
        ASSERT_TRUE(saved.ok()) << saved.error().message.text.toStdString();
        EXPECT_EQ(readFile(file), New);
        // The old file still holds its inode while the copy is made beside it, so a replacement is
        // bound to show a different number.
        EXPECT_NE(node(file).inode, before);
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList{name});
        ASSERT_TRUE(QFile::remove(file));
    }
}

namespace {

// A file to write, replaced or written in place.
struct Way {
    const char *id;
    // A hard link to the file is what makes the code under test choose writing in place.
    bool secondName;
};
const Way Ways[] = {{"replace", false}, {"in_place", true}};

std::ostream &operator<<(std::ostream &os, const Way &w) {
    return os << w.id;
}

// Runs each failure test twice, on a file with one name and on one with two, so that both ways of
// writing are held to the same promises.
class Failing : public ::testing::TestWithParam<Way> {
protected:
    QTemporaryDir dir;
    QString file() const { return dir.filePath("f"); }
    void SetUp() override {
        testkit::writeFile(file(), Old);
        if (GetParam().secondName) {
            ASSERT_EQ(::link(QFile::encodeName(file()).constData(),
                             QFile::encodeName(dir.filePath("g")).constData()),
                      0);
        }
    }
    void TearDown() override { fileSystemHooks() = {}; }
    // Four records make 12 bytes over the 9 of Old. The write both changes bytes and lengthens the
    // file, so undoing it in place must also cut the file back.
    Result<void> write() const {
        return RecordFile(file(), 3).write(
            1, {QByteArray("aaa"), QByteArray("b"), QByteArray("ccc"), QByteArray("ddd")});
    }
};

} // namespace

TEST_P(Failing, AtEveryStepLeavesTheOldBytesAndNoStagedCopy) {
    const QByteArray whole = QByteArray("aaab\0\0cccddd", 12);
    // Fails the first step, then the second, and so on, with no need to know how many there are. A
    // write of 5 steps ends the loop at n = 6, where `seen` stops at 5.
    for (int n = 1;; ++n) {
        int seen = 0;
        testkit::failAt(n, EIO, seen);
        const auto written = write();
        // Cleared before the checks, so that nothing armed for the write can disturb what follows.
        fileSystemHooks() = {};
        if (seen < n) { // every step passed: the write is done
            EXPECT_TRUE(written.ok());
            EXPECT_EQ(readFile(file()), whole);
            // At least two rounds must have failed on purpose. Without this the test would pass
            // even if the hook were never called.
            EXPECT_GT(n, 2);
            break;
        }
        ASSERT_FALSE(written.ok()) << "step " << n;
        EXPECT_EQ(written.error().code, Errno{EIO});
        EXPECT_EQ(readFile(file()), Old) << "step " << n;
        EXPECT_EQ(QFileInfo(file()).size(), Old.size());
        EXPECT_EQ(staged(dir.path()), QStringList()) << "step " << n;
    }
}

TEST_P(Failing, ACrashAtAnyStepLeavesOneWholeVersionAndTheNextWriteCleansUp) {
    const QByteArray whole = QByteArray("aaab\0\0cccddd", 12);
    // The bound of 20 stops the loop if the write never gets through; normally it ends at the
    // break below.
    for (int n = 1; n < 20; ++n) {
        testkit::writeFile(file(), Old);
        int seen = 0;
        // Neither return gives 0, so an exit status of 0 tells that the process ended at step n,
        // as a crash would end it, with no chance to tidy up.
        const int code = testkit::runInChild([&] {
            testkit::failAt(n, 0, seen);
            return write().ok() ? 1 : 2; // past the last step, and the write went through
        });
        const QByteArray now = readFile(file());
        // A reader must find the old version or the new one and never a mixture, also when the
        // file is written in place.
        EXPECT_TRUE(now == Old || now == whole) << "step " << n << ": " << now.toHex().constData();
        EXPECT_LE(staged(dir.path()).size(), 1);
        if (GetParam().secondName) {
            EXPECT_EQ(readFile(dir.filePath("g")), now);
        }
        // Starts from whatever the crash left, a hidden copy included, and must both succeed and
        // clear it away.
        EXPECT_TRUE(write().ok());
        EXPECT_EQ(readFile(file()), whole);
        EXPECT_EQ(staged(dir.path()), QStringList()) << "step " << n;
        // Checked last, so that the round in which the write went through is held to the same
        // checks as the others.
        if (code == 1) break;
        EXPECT_EQ(code, 0);
    }
}

TEST_P(Failing, AFileSizeLimitMidWriteLeavesTheOldBytes) {
    // All the limits are below the 12 bytes to be written: nothing at all, the middle of the
    // second record, the old length of 9, and one byte into the growth.
    for (const long limit : {0L, 4L, 9L, 10L}) {
        // The limit holds for a whole process, so it is set in a child and cannot hamper the test
        // itself.
        const int code = testkit::runInChild([&] { return testkit::exitStatus(write()); }, limit);
        EXPECT_EQ(code, EFBIG) << limit;
        EXPECT_EQ(readFile(file()), Old) << limit;
        EXPECT_EQ(staged(dir.path()), QStringList());
    }
}

// A whole write (an exported picture) both ways: the file ends holding the
// new bytes alone, shorter or longer than the old, every name of it too; a
// failure at any step leaves the old bytes and length.
TEST_P(Failing, AWholeWriteLeavesTheNewBytesAloneOrOnAFailureTheOld) {
    // Against the 9 bytes of Old, 2 bytes need the file cut at the end, and 16 make it grow, so
    // that a failure has to cut it back.
    for (const QByteArray &content : {QByteArray("ab"), QByteArray("abcdefghijklmnop")}) {
        for (int n = 1;; ++n) {
            testkit::writeFile(file(), Old);
            int seen = 0;
            testkit::failAt(n, EIO, seen);
            const auto error = writeWholeFile(file(), content);
            fileSystemHooks() = {};
            const QByteArray now = readFile(file());
            if (GetParam().secondName) {
                EXPECT_EQ(readFile(dir.filePath("g")), now);
            }
            EXPECT_EQ(staged(dir.path()), QStringList()) << "step " << n;
            // Fewer steps came than n, so nothing was made to fail and this round is the complete
            // write.
            if (seen < n) {
                EXPECT_TRUE(error.ok());
                EXPECT_EQ(now, content);
                break;
            }
            ASSERT_FALSE(error.ok()) << content.constData() << " step " << n;
            EXPECT_EQ(error.error().code, Errno{EIO});
            EXPECT_EQ(now, Old) << content.constData() << " step " << n;
        }
    }
}

// A whole write cut short at any step loses no version: the file holds the
// old bytes or the new, or, written in place, its old content waits whole
// beside it. A second write cut short keeps what the first one kept aside;
// the next write leaves the new bytes and nothing hidden.
TEST_P(Failing, AWholeWriteCutShortLeavesEveryVersionWholeSomewhere) {
    // Worked out from the file's name by the same function, since the test has to look inside the
    // copy and not just count it.
    const QString aside = dir.filePath(QFile::decodeName(asideName("f")));
    for (const QByteArray &content : {QByteArray("ab"), QByteArray("abcdefghijklmnop")}) {
        for (int n = 1; n < 30; ++n) {
            testkit::writeFile(file(), Old);
            int code = -1;
            // The file is not reset between the cuts: the second write meets the remains of the
            // first, and must not put half-written bytes over the old content kept aside.
            for (int cut = 1; cut <= 2; ++cut) {
                int seen = 0;
                const int status = testkit::runInChild([&] {
                    testkit::failAt(n, 0, seen);
                    return writeWholeFile(file(), content).ok() ? 1 : 2;
                });
                // The second cut starts from other remains and may take other steps, so the first
                // one alone decides when the steps have run out.
                if (cut == 1) code = status;
                const QByteArray now = readFile(file());
                // In place the file may be a mixture at this moment, which is allowed as long as
                // the copy beside it holds all of Old.
                EXPECT_TRUE(now == Old || now == content || readFile(aside) == Old)
                    << content.constData() << " step " << n << " cut " << cut << ": "
                    << now.toHex().constData();
                EXPECT_LE(staged(dir.path()).size(), 1);
                if (GetParam().secondName) {
                    EXPECT_EQ(readFile(dir.filePath("g")), now);
                }
            }
            EXPECT_TRUE(writeWholeFile(file(), content).ok());
            EXPECT_EQ(readFile(file()), content);
            EXPECT_EQ(staged(dir.path()), QStringList()) << content.constData() << " step " << n;
            if (code == 1) break;
            EXPECT_EQ(code, 0);
        }
    }
}

// A write that fails and then fails to put the old bytes back says that the
// file may hold the new ones; a failure that was undone says only why.
TEST_P(Failing, AFailureThatCannotBeUndoneSaysTheFileMayHoldTheNewBytes) {
    struct Row {
        const char *id;
        std::map<Step, int> fails; // each of these steps fails the first time it comes
        bool whole;
        bool undone; // the old bytes are back
    };
    // A failed Write starts the undoing, and the second failure hits a step of that: putting bytes
    // back, the sync after it, or cutting the file back. The last row writes 16 bytes over 9, so
    // there is a length to cut.
    const Row rows[] = {
        {"write_fails", {{Step::Write, EIO}}, false, true},
        {"write_and_putting_back_fail", {{Step::Write, EIO}, {Step::Restore, EIO}}, false, false},
        {"write_and_the_sync_after_putting_back_fail", {{Step::Write, EIO}, {Step::Sync, EIO}}, false, false},
        {"whole_write_and_cutting_back_fail", {{Step::Write, EIO}, {Step::Truncate, EIO}}, true, false},
    };
    const QString done = QStringLiteral("Не удалось записать файл «%1»: ошибка ввода-вывода.").arg(file());
    const QString mayBeNew =
        done + QStringLiteral(" Вернуть прежнее содержимое тоже не удалось: теперь файл может "
                              "содержать новые данные.");
    for (const Row &r : rows) {
        SCOPED_TRACE(r.id);
        testkit::writeFile(file(), Old);
        // A copy, because the hook removes an entry once it has been used.
        std::map<Step, int> fails = r.fails;
        // Returning 0 lets a step go on. A step that has failed once is taken off the map and
        // passes the next time it comes.
        fileSystemHooks().beforeStep = [&fails](Step step) {
            const auto found = fails.find(step);
            if (found == fails.end()) return 0;
            const int error = found->second;
            fails.erase(found);
            return error;
        };
        const auto written = r.whole ? writeWholeFile(file(), "abcdefghijklmnop") : write();
        fileSystemHooks() = {};
        ASSERT_FALSE(written.ok());
        EXPECT_EQ(written.error().code, Errno{EIO});
        // Replaced, the file was never touched: whatever failed, it is whole.
        const bool undone = r.undone || !GetParam().secondName;
        EXPECT_EQ(written.error().message.text, undone ? done : mayBeNew);
        // Where the old bytes could not be put back, what the file holds is left open, and the
        // message is the promise that is checked.
        if (undone) {
            EXPECT_EQ(readFile(file()), Old);
        }
        // Even a failure that was not undone must not get in the way of the next save.
        EXPECT_TRUE(write().ok());
    }
}

INSTANTIATE_TEST_SUITE_P(Ways, Failing, ::testing::ValuesIn(Ways),
                         [](const auto &info) { return std::string(info.param.id); });

TEST_F(RecordFileTest, AnotherCopySavingTheSameFileMakesTheWriteFailAndTouchNothing) {
    writeFile(path("f"), Old);
    // The test plays the other program: it holds the lock on the very name under which the write
    // would stage its copy.
    const QByteArray stagedPath = QFile::encodeName(dir.path()) + '/' + stagedName(QByteArray("f"));
    const int fd = ::open(stagedPath.constData(), O_RDWR | O_CREAT, 0600);
    ASSERT_GE(fd, 0);
    // A flock belongs to the open file and not to the process, so it also shuts out the second
    // open made by the write in this same process.
    ASSERT_EQ(::flock(fd, LOCK_EX), 0);
    const auto written = RecordFile(path("f"), 3).write(1, {QByteArray("abc")});
    ::close(fd);
    ASSERT_FALSE(written.ok());
    EXPECT_EQ(written.error().code, Errno{EBUSY});
    EXPECT_EQ(readFile(path("f")), Old);
    // Closing the descriptor released the lock but left the file there. The next write must take
    // it for a mere leftover, succeed and remove it.
    EXPECT_TRUE(RecordFile(path("f"), 3).write(1, {QByteArray("abc")}).ok());
    EXPECT_EQ(staged(dir.path()), QStringList());
}

TEST_F(RecordFileTest, SpecialFilesAreNeverOpenedForReadingEither) {
    ASSERT_EQ(::mkfifo(QFile::encodeName(path("pipe")).constData(), 0666), 0);
    // Opening a pipe to read can wait forever for a writer, and /dev/zero has no end, so both must
    // be refused by their kind before any reading.
    for (const QString &name : {path("pipe"), QStringLiteral("/dev/zero")}) {
        const auto read = RecordFile(name, 3).read(1, Missing::Create);
        ASSERT_FALSE(read.ok()) << name.toStdString();
        EXPECT_TRUE(read.error().message.text.contains(QStringLiteral("а не обычный файл")));
    }
    const auto created = createEmptyFile(path("pipe"));
    ASSERT_FALSE(created.ok());
    EXPECT_EQ(created.error().code, RecordFileError::IsPipe);
    // createEmptyFile must not have put a regular file in place of the pipe.
    EXPECT_TRUE(S_ISFIFO(node(path("pipe")).mode));
}

namespace {

// The room a file really takes, in units of 512 bytes, which for a sparse file is far less than
// its length; -1 if it cannot be read.
off_t blocksOf(const QString &path) {
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_blocks : -1;
}

// Reads just the part asked for, so that a file of 1 GiB need not be loaded. A failed or short
// read gives an empty array, which cannot equal the filled ones it is compared with.
QByteArray bytesAt(const QString &path, off_t offset, qsizetype size) {
    QByteArray bytes(size, '\0');
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    const ssize_t n = fd < 0 ? -1 : ::pread(fd, bytes.data(), size_t(size), offset);
    if (fd >= 0) ::close(fd);
    return n == size ? bytes : QByteArray();
}

} // namespace

// A save writes what it must. A sparse file keeps its holes as holes, so that
// twenty records saved into a database of 1 GiB that holds little else take
// no more room than before; a file with much data besides its records is
// written in place rather than copied whole.
TEST_F(RecordFileTest, ASaveIntoALargeFileWritesItsRecordsAlone) {
    constexpr off_t MiB = 1 << 20;
    const struct {
        const char *id;
        off_t size;
        bool dense; // written out, or holes after the records
        Strategy way;
    } cases[] = {
        {"sparse_1GiB", 1024 * MiB, false, Strategy::Replace},
        {"sparse_8MiB_with_a_tail", 8 * MiB, false, Strategy::Replace},
        {"dense_2MiB", 2 * MiB, true, Strategy::InPlace},
    };
    // Twenty records of 30 bytes make 600 bytes: 'r' before the save and 'n' after it. The tail
    // stands for data elsewhere in the file that must survive.
    const QByteArray records(20 * 30, 'r'), tail(4096, 't'), saved(20 * 30, 'n');
    for (const auto &c : cases) {
        SCOPED_TRACE(c.id);
        const QString file = path(c.id);
        const QByteArray native = QFile::encodeName(file);
        const int fd = ::open(native.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::pwrite(fd, records.constData(), size_t(records.size()), 0), records.size());
        if (c.dense) {
            const QByteArray fill(c.size - records.size(), 'd');
            ASSERT_EQ(::pwrite(fd, fill.constData(), size_t(fill.size()), records.size()), fill.size());
        } else {
            // Writing at the far end leaves a hole from byte 600 up to the last 4096 bytes. The
            // length is full while hardly any room is taken.
            ASSERT_EQ(::pwrite(fd, tail.constData(), size_t(tail.size()), c.size - tail.size()), tail.size());
        }
        ::close(fd);
        // Both are noted before the save: the blocks to see that no hole was filled, the inode to
        // tell which way was taken.
        const off_t blocks = blocksOf(file);
        const ino_t inode = node(file).inode;

        ASSERT_TRUE(RecordFile(file, 30).write(1, QList<QByteArray>(20, QByteArray(30, 'n'))).ok());
        EXPECT_EQ(bytesAt(file, 0, saved.size()), saved);
        EXPECT_EQ(QFileInfo(file).size(), c.size);
        if (c.dense) {
            EXPECT_EQ(bytesAt(file, saved.size(), c.size - saved.size()),
                      QByteArray(c.size - saved.size(), 'd'));
        } else {
            EXPECT_EQ(bytesAt(file, c.size - tail.size(), tail.size()), tail);
            // A hole reads as zeros, so the bytes right after the records must still be zeros in
            // the new file.
            EXPECT_EQ(bytesAt(file, saved.size(), 4096), QByteArray(4096, '\0'));
            // 16 blocks are 8 KiB, leeway for a file system that lays out the new file a little
            // differently; filling the holes would take far more.
            EXPECT_LE(blocksOf(file), blocks + 16) << "the holes were filled";
        }
        EXPECT_EQ(node(file).inode == inode, c.way == Strategy::InPlace);
        EXPECT_EQ(staged(dir.path()), QStringList());
        ASSERT_TRUE(QFile::remove(file));
    }
}

// On a file system without locks (a network mount without its lock manager)
// the staged copy cannot be held against another copy of a program: it is
// removed, and the file written in place, or made where it belongs. Every
// later save does the same and leaves nothing hidden either.
TEST_F(RecordFileTest, WithoutLocksNothingStagedIsLeftBehind) {
    // The name the code under test would use for "f", so that the leftover case puts its junk
    // exactly where the write looks.
    const QByteArray stagedCopy = stagedName("f");
    const struct {
        const char *id;
        bool exists;
        bool secondName;
        bool leftover; // an earlier crash left a staged copy
        bool whole;
    } cases[] = {
        {"file", true, false, false, false},
        {"new_file", false, false, false, false},
        {"leftover_of_a_crash", true, false, true, false},
        {"whole_file_with_a_second_name", true, true, false, true},
        {"new_whole_file", false, false, false, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.id);
        QTemporaryDir folder;
        const QString file = folder.filePath("f");
        if (c.exists) writeFile(file, Old);
        if (c.secondName) {
            ASSERT_EQ(::link(QFile::encodeName(file).constData(),
                             QFile::encodeName(folder.filePath("g")).constData()),
                      0);
        }
        if (c.leftover) writeFile(folder.filePath(QFile::decodeName(stagedCopy)), "junk");
        // Fails the locking step alone, with the error that a file system without locks gives; all
        // other steps go on.
        fileSystemHooks().beforeStep = [](Step step) { return step == Step::Lock ? ENOLCK : 0; };
        // The second save matters in the new-file cases, where it finds the file that the first
        // one made and so takes the other path.
        for (int save = 1; save <= 2; ++save) {
            const auto written = c.whole ? writeWholeFile(file, New)
                                         : RecordFile(file, 3).write(1, {QByteArray("aaa"), QByteArray("b")});
            ASSERT_TRUE(written.ok()) << save << ": " << written.error().message.text.toStdString();
            // Two records written over Old give New, as does a whole write of New. A new file
            // written by records has just their 6 bytes.
            EXPECT_EQ(readFile(file), c.exists || c.whole ? New : New.left(6)) << save;
            if (c.secondName) {
                EXPECT_EQ(readFile(folder.filePath("g")), New) << save;
            }
            EXPECT_EQ(staged(folder.path()), QStringList()) << save;
        }
        fileSystemHooks() = {};
    }
}

// Where no copy can be made beside the file (a folder that takes no new
// files), a whole write in place still goes through, and a failure still
// puts the old content back from memory.
TEST_F(RecordFileTest, AWholeWriteWhereNoCopyFitsKeepsTheOldContentInMemory) {
    const QString d = dir.filePath("d");
    QDir().mkpath(d);
    const QString file = made(d, "f");
    // Has to come before the chmod, after which the folder takes no more names. It also makes sure
    // that the write has to go in place.
    ASSERT_EQ(::link(QFile::encodeName(file).constData(), QFile::encodeName(d + "/g").constData()), 0);
    ::chmod(QFile::encodeName(d).constData(), 0555);
    // The checks run inside the child and come back as a number: 4 for a failure not reported or
    // not undone, 5 for a refused write, 6 for wrong bytes, 0 when all is well.
    const int status = testkit::runUnprivileged(
        [&] {
            if (::access(QFile::encodeName(d).constData(), W_OK) == 0) return 3; // the folder takes files
            const auto failed = [&] {
                const testkit::FailingWrites failing(EIO);
                return writeWholeFile(file, "ab");
            }();
            if (failed.ok() || readFile(file) != Old) return 4;
            if (!writeWholeFile(file, "ab").ok()) return 5;
            return readFile(file) == "ab" && readFile(d + "/g") == "ab" ? 0 : 6;
        },
        testkit::pathsUnder(dir.path()));
    // Done ahead of the skip and the checks, so that the temporary folder can be removed whichever
    // way the test ends.
    testkit::restoreModes(dir.path());
    if (status == -1 || status == 3) GTEST_SKIP() << "could not run where the folder takes no new files";
    EXPECT_EQ(status, 0);
    EXPECT_EQ(staged(d), QStringList());
}
