#include "recordfile.h"
#include "testkit.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <sys/stat.h>

using namespace core;
using testkit::readFile;
using testkit::writeFile;

namespace {

struct RecordFileTest : ::testing::Test {
    QTemporaryDir dir;
    QString path(const char *name) const { return dir.path() + QLatin1Char('/') + QLatin1String(name); }
    void TearDown() override { fileSystemHooks() = {}; }
};

} // namespace

TEST_F(RecordFileTest, ReadsRecordsAndZerosPastTheEnd) {
    writeFile(path("f"), QByteArray("abcdefgh"));
    const RecordFile f(path("f"), 3);
    EXPECT_EQ(*f.read(1).value, QByteArray("abc"));
    EXPECT_EQ(*f.read(3).value, QByteArray("gh\0", 3));
    EXPECT_EQ(*f.read(9).value, QByteArray(3, '\0'));
}

TEST_F(RecordFileTest, ReadingAMissingFileCreatesItEmpty) {
    const RecordFile f(path("new"), 4);
    EXPECT_EQ(*f.read(1).value, QByteArray(4, '\0'));
    EXPECT_TRUE(QFile::exists(path("new")));
    EXPECT_EQ(QFileInfo(path("new")).size(), 0);
}

TEST_F(RecordFileTest, WriteKeepsTheTailAndNeverShortens) {
    writeFile(path("f"), QByteArray("111222333444"));
    const RecordFile f(path("f"), 3);
    EXPECT_FALSE(f.write(1, {QByteArray("aaa"), QByteArray("b")}));
    EXPECT_EQ(readFile(path("f")), QByteArray("aaab\0\0"
                                              "333444",
                                              12));
    EXPECT_FALSE(f.write(5, {QByteArray("xyz")}));
    EXPECT_EQ(readFile(path("f")), QByteArray("aaab\0\0"
                                              "333444xyz",
                                              15));
}

TEST_F(RecordFileTest, AFolderInPlaceOfTheFileIsAnError) {
    QDir(dir.path()).mkdir(QStringLiteral("f"));
    const RecordFile f(path("f"), 3);
    const auto read = f.read(1);
    ASSERT_FALSE(read.ok());
    EXPECT_EQ(read.error->code, EISDIR);
    EXPECT_TRUE(read.error->message().contains(QStringLiteral("папка")));
    const auto written = f.write(1, {QByteArray("abc")});
    ASSERT_TRUE(written);
    EXPECT_EQ(written->code, EISDIR);
    EXPECT_TRUE(QFileInfo(path("f")).isDir());
}

TEST_F(RecordFileTest, AFailedWriteLeavesTheOldFileWhole) {
    writeFile(path("f"), QByteArray("111222"));
    const RecordFile f(path("f"), 3);
    const auto error = [&] {
        const testkit::FailingWrites full(ENOSPC);
        return f.write(1, {QByteArray("aaa")});
    }();
    ASSERT_TRUE(error);
    EXPECT_EQ(error->message(),
              QStringLiteral("Не удалось записать файл «%1»: на диске нет места.").arg(path("f")));
    EXPECT_EQ(readFile(path("f")), QByteArray("111222"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files),
              QStringList{QStringLiteral("f")}); // nothing staged is left
}

TEST_F(RecordFileTest, WritingKeepsPermissionsAndFollowsLinks) {
    writeFile(path("real"), QByteArray("111"));
    QFile::setPermissions(path("real"), QFile::ReadOwner | QFile::WriteOwner);
    QFile::link(path("real"), path("link"));
    EXPECT_FALSE(RecordFile(path("link"), 3).write(1, {QByteArray("abc")}));
    EXPECT_TRUE(QFileInfo(path("link")).isSymLink());
    EXPECT_EQ(readFile(path("real")), QByteArray("abc"));
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(path("real")).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST_F(RecordFileTest, AReadOnlyFolderRefusesTheWrite) {
    writeFile(path("f"), QByteArray("111"));
    // As an unprivileged user, so that the folder's permissions really stop the write.
    const int code = testkit::runUnprivileged(
        [&] {
            QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner);
            const auto error = RecordFile(path("f"), 3).write(1, {QByteArray("abc")});
            return error ? error->code : 0;
        },
        {dir.path(), path("f")});
    ASSERT_NE(code, -1) << "could not run as an unprivileged user";
    EXPECT_EQ(code, EACCES);
    EXPECT_EQ(readFile(path("f")), QByteArray("111"));
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

TEST_F(RecordFileTest, ANameAtTheLengthLimitIsWritten) {
    const QString name(255, QLatin1Char('n'));
    const QString full = dir.path() + QLatin1Char('/') + name;
    EXPECT_FALSE(RecordFile(full, 3).write(1, {QByteArray("abc")}));
    EXPECT_EQ(readFile(full), QByteArray("abc"));
}

TEST_F(RecordFileTest, AReadOnlyFileIsNotReplaced) {
    writeFile(path("f"), QByteArray("111"));
    QFile::setPermissions(path("f"), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    const auto error = RecordFile(path("f"), 3).write(1, {QByteArray("abc")});
    ASSERT_TRUE(error);
    EXPECT_EQ(error->code, EACCES);
    EXPECT_EQ(readFile(path("f")), QByteArray("111"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("f")});
}
