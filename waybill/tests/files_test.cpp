// SPDX-License-Identifier: GPL-3.0-or-later
// The editor's Save over waybills that are more than a plain file: a second
// name, another user's file saved by root, a folder that takes no new files.
#include "waybill/tests/fixture.h"

#include "waybill/core/waybill_file.h"

#include <QAction>
#include <QDir>
#include <QListWidget>

#include <sys/stat.h>
#include <unistd.h>

namespace waybill {
namespace {

using testing::numberedRecords;

// Drives the editor's Save, and in Names also the main window's Open, against real files, then
// reads back the bytes, names and attributes on disk. Each fixture first writes numbered records,
// and the helpers queue the dialog's answer before the click or key that asks for it. Messages
// collect in dialogs.shown over a whole test, so an empty list means that nothing was refused.
class Files : public testing::VorbelTest {
protected:
    QString file() const { return path(QStringLiteral("w.dat")); }

    void SetUp() override {
        VorbelTest::SetUp();
        testkit::writeFile(file(), numberedRecords(3));
    }
    // Modes are restored while the folder still exists, since a test may leave it at 0555 and the
    // temporary folder has to be emptied when the fixture is destroyed.
    void TearDown() override {
        testkit::restoreModes(dir.path());
        VorbelTest::TearDown();
    }

    // One record typed and added, then saved under the file's name: true when
    // nothing was shown.
    bool saveOneRecord() {
        program->create().show();
        addRecord(QStringLiteral("Завод"), QStringLiteral("Москва"), QStringLiteral("Болт М6"),
                  QStringLiteral("100"), QStringLiteral("12.5"));
        dialogs.files.push_back(file());
        QTest::mouseClick(child<QPushButton>(program->create(), "btn_create"), Qt::LeftButton);
        return dialogs.shown.empty();
    }

    // What that save writes: the record and the empty one after it.
    static QByteArray saved() {
        // The file starts with three records of 76 bytes and the save writes two, so the old third
        // must remain: bytes 0 to 151 are new, 152 to 227 unchanged.
        return encodeRecord(testing::boltRecord()).value() + encodeRecord(WaybillRec{}).value() +
               numberedRecords(3).mid(2 * RecordLength);
    }
};

// The word struct is required here, because the function stat hides the type of the same name.
struct stat statOf(const QString &path) {
    struct stat st {};
    ::stat(QFile::encodeName(path).constData(), &st);
    return st;
}

// Both names are hard links to one inode, so the save has to write into that inode. Putting a new
// file in its place would leave copy.dat with the old records and drop the link count to 1.
TEST_F(Files, ASaveReachesEveryNameOfTheWaybill) {
    const QString second = path(QStringLiteral("copy.dat"));
    ASSERT_EQ(::link(QFile::encodeName(file()).constData(), QFile::encodeName(second).constData()), 0);
    const ino_t inode = statOf(file()).st_ino;
    EXPECT_TRUE(saveOneRecord());
    EXPECT_EQ(testkit::readFile(file()), saved());
    EXPECT_EQ(testkit::readFile(second), saved());
    EXPECT_EQ(statOf(file()).st_ino, inode);
    EXPECT_EQ(statOf(file()).st_nlink, 2u);
}

// Only root can give a file to another user, hence the skip. A save that made a fresh file as root
// would show up as owner 0 instead of 65534.
TEST_F(Files, RootSavingAnotherUsersWaybillKeepsItsOwnerAndMode) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root";
    ASSERT_EQ(::chown(QFile::encodeName(file()).constData(), 65534, 65534), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(file()).constData(), 0640), 0);
    EXPECT_TRUE(saveOneRecord());
    EXPECT_EQ(testkit::readFile(file()), saved());
    EXPECT_EQ(statOf(file()).st_uid, 65534u);
    EXPECT_EQ(statOf(file()).st_gid, 65534u);
    // The mask drops the file type bits that st_mode also carries, leaving the permissions to
    // compare.
    EXPECT_EQ(statOf(file()).st_mode & 07777, 0640u);
}

// Mode 0555 stops entries from being created or renamed in the folder, so the save must rewrite
// w.dat itself. Root would not be held by that mode, so the body runs unprivileged.
TEST_F(Files, AWaybillInAFolderThatTakesNoNewFilesIsSaved) {
    const int code = testkit::runUnprivileged(
        [&] {
            ::chmod(QFile::encodeName(dir.path()).constData(), 0555);
            // Judged inside the child, whose dialogs.shown the parent cannot see; only the exit
            // code comes back.
            return saveOneRecord() && testkit::readFile(file()) == saved() ? 0 : 1;
        },
        testkit::pathsUnder(dir.path()));
    if (code == -1) GTEST_SKIP() << "could not run as an unprivileged user";
    EXPECT_EQ(code, 0);
    // Read again by the parent, as the file on disk outlives the child.
    EXPECT_EQ(testkit::readFile(file()), saved());
}

// Names that are not UTF-8: each such byte shows as U+FFFD, which names no file.
class Names : public testing::MainWindowTest {
protected:
    const core::FilePath file = core::FilePath(dir.path()) / core::FilePath::fromNative("caf\xe9.dat");
    // What Qt's dialog hands over for that file.
    const QString shown = dir.path() + QStringLiteral("/caf\uFFFD.dat");

    void SetUp() override {
        testkit::writeFile(file, numberedRecords(2));
        MainWindowTest::SetUp();
    }
    int listed() { return child<QListWidget>(*mw, "post_list")->count(); }
    // Ctrl+O reaches the main window because MainWindowTest::SetUp has made it active.
    void open(const core::FilePath &given) {
        dialogs.files.push_back(given);
        QTest::keyClick(&mw->window(), Qt::Key_O, Qt::ControlModifier);
    }
    void saveAs(const core::FilePath &given) {
        program->create().show();
        addRecord(QStringLiteral("Завод"), QStringLiteral("Москва"), QStringLiteral("Болт М6"),
                  QStringLiteral("100"), QStringLiteral("12.5"));
        dialogs.files.push_back(given);
        QTest::mouseClick(child<QPushButton>(program->create(), "btn_create"), Qt::LeftButton);
    }
};

// Here the file holds two records and the save writes two, so nothing of the old content remains.
TEST_F(Names, AWaybillNamedInBytesIsOpenedAndSavedUnderThoseBytes) {
    open(file);
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_EQ(listed(), 2);
    saveAs(file);
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_EQ(testkit::readFile(file),
              encodeRecord(testing::boltRecord()).value() + encodeRecord(WaybillRec{}).value());
    // Exactly one name may exist: a save that passed the name through a QString would have made a
    // second file beside this one.
    EXPECT_EQ(testkit::namesIn(dir.path()), QList<QByteArray>{"caf\xe9.dat"});
}

// Open and Save must each refuse the name. After the refused Open the list is empty and the Open
// action still enabled, so another file can be chosen.
TEST_F(Names, ADialogsNameThatLostItsBytesIsRefusedAndNoFileIsTouched) {
    open(shown);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].title, QStringLiteral("Имя файла"));
    EXPECT_TRUE(dialogs.shown[0].text.contains(shown)) << dialogs.shown[0].text.toStdString();
    EXPECT_EQ(listed(), 0);
    EXPECT_TRUE(child<QAction>(*mw, "fl002")->isEnabled());
    saveAs(shown);
    // The count is 2 because the message from Open is still in the list; the one from Save is at
    // index 1.
    ASSERT_EQ(dialogs.shown.size(), 2u);
    EXPECT_EQ(dialogs.shown[1].title, QStringLiteral("Имя файла"));
    EXPECT_EQ(testkit::readFile(file), numberedRecords(2));
    EXPECT_EQ(testkit::namesIn(dir.path()), QList<QByteArray>{"caf\xe9.dat"});
}

} // namespace
} // namespace waybill
