// SPDX-License-Identifier: GPL-3.0-or-later
// Saves through the main window over databases that are more than a plain
// file: a second name, a folder that takes no new files, another owner, a
// file-size limit, a second copy of the program on the same file.
#include "gdp/tests/gdp_fixture.h"

#include "shared/core/recordfile.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace gdp::testing {
namespace {

class Files : public GdpProgram {
protected:
    void SetUp() override {
        testkit::writeFile(path("gdp.txt"), records(2000, 3));
        ::alarm(20); // a program that waits on a file ends the test rather than hanging it
    }
    void TearDown() override {
        ::alarm(0);
        core::fileSystemHooks() = {};
        testkit::restoreModes(dir.path());
    }

    // The database as the main window holds it after one more year is added.
    QByteArray addAndSave(int32_t pr = 40) {
        // The arguments run population, Г, ВИР, ПР, ЧЭ, year, so only ПР varies between callers.
        // The year 2003 follows the 2000 to 2002 written by SetUp.
        EXPECT_TRUE(mw().Massign(3, 30, 20, pr, 10, 2003).ok());
        press(mw(), Qt::Key_S, Qt::ControlModifier);
        QByteArray bytes;
        // Rows count from 1 and ic is the next free row, so three years give ic 4 and the added
        // one makes it 5. The bytes come from memory, so they hold the new year even when the save
        // was refused.
        for (int r = 1; r < mw().ic; ++r)
            bytes += encode(mw().base[size_t(r)]);
        return bytes;
    }

    // True while no dialog at all has been shown, be it an error, a warning or a question.
    bool quiet() const { return dialogs.shown.empty(); }
};

struct Stat {
    ino_t inode;
    nlink_t links;
    uid_t owner;
    blkcnt_t blocks;
};
Stat statOf(const QString &path) {
    struct stat st {};
    ::stat(QFile::encodeName(path).constData(), &st);
    return {st.st_ino, st.st_nlink, st.st_uid, st.st_blocks};
}

TEST_F(Files, ASaveReachesEveryNameOfTheDatabase) {
    ASSERT_EQ(
        ::link(QFile::encodeName(path("gdp.txt")).constData(), QFile::encodeName(path("second")).constData()),
        0);
    const Stat before = statOf(path("gdp.txt"));
    start();
    const QByteArray saved = addAndSave();
    EXPECT_TRUE(quiet());
    EXPECT_EQ(testkit::readFile(path("gdp.txt")), saved);
    EXPECT_EQ(testkit::readFile(path("second")), saved);
    EXPECT_EQ(statOf(path("gdp.txt")).inode, before.inode);
    EXPECT_EQ(statOf(path("gdp.txt")).links, 2u);
}

// A database of 1 GiB that is its records and a hole: the save writes the
// records and leaves the hole a hole, and the next start shows the table
// that was saved.
TEST_F(Files, ASaveIntoALargeSparseDatabaseWritesItsRecordsAlone) {
    constexpr off_t Size = off_t(1) << 30;
    ASSERT_EQ(::truncate(QFile::encodeName(path("gdp.txt")).constData(), Size), 0);
    const Stat before = statOf(path("gdp.txt"));
    start();
    const QByteArray saved = addAndSave();
    EXPECT_TRUE(quiet());
    EXPECT_TRUE(mw().saved);
    EXPECT_EQ(QFileInfo(path("gdp.txt")).size(), Size);
    EXPECT_LE(statOf(path("gdp.txt")).blocks, before.blocks + 16) << "the hole was filled";

    program.reset();
    start();
    QByteArray loaded;
    for (int r = 1; r < mw().ic; ++r)
        loaded += encode(mw().base[size_t(r)]);
    EXPECT_EQ(loaded, saved);
}

// On a mount without a lock manager no save, first or later, leaves a
// hidden file beside the database.
TEST_F(Files, SavesWithoutLocksLeaveNoHiddenFile) {
    core::fileSystemHooks().beforeStep = [](core::Step step) {
        return step == core::Step::Lock ? ENOLCK : 0;
    };
    start();
    addAndSave();
    EXPECT_TRUE(mw().Massign(3, 30, 20, 41, 10, 2004).ok());
    press(mw(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(quiet());
    EXPECT_TRUE(mw().saved);
    EXPECT_EQ(testkit::readFile(path("gdp.txt")).size(), 5 * RecordLength);
    EXPECT_EQ(testkit::namesIn(home), QList<QByteArray>{"gdp.txt"});
}

// A database with a second name is written in place. When the write fails
// and putting the old records back fails too, the box says that the file
// may hold the new records, and the table stays unsaved in the window.
TEST_F(Files, ASaveThatCannotBeUndoneSaysTheDatabaseMayHoldTheNewRecords) {
    ASSERT_EQ(
        ::link(QFile::encodeName(path("gdp.txt")).constData(), QFile::encodeName(path("second")).constData()),
        0);
    start();
    mw().save_t_Timer();
    core::fileSystemHooks().beforeStep = [](core::Step step) {
        return step == core::Step::Write || step == core::Step::Restore ? EIO : 0;
    };
    addAndSave();
    core::fileSystemHooks() = {};
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].icon, core::Icon::Error);
    EXPECT_EQ(
        dialogs.shown[0].text,
        QStringLiteral("Не удалось записать файл «%1»: ошибка ввода-вывода. Вернуть прежнее содержимое тоже "
                       "не удалось: теперь файл может содержать новые данные.")
            .arg(path("gdp.txt")));
    EXPECT_FALSE(mw().saved);
    EXPECT_EQ(mw().ic, 5);
}

// Only root may give a file away, hence the skip. The owner is changed before the start, and a
// save that replaced the file with a new one would leave it owned by root.
TEST_F(Files, RootSavingAnotherUsersDatabaseKeepsItsOwner) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root";
    ASSERT_EQ(::chown(QFile::encodeName(path("gdp.txt")).constData(), 65534, 65534), 0);
    start();
    const QByteArray saved = addAndSave();
    EXPECT_TRUE(quiet());
    EXPECT_EQ(testkit::readFile(path("gdp.txt")), saved);
    EXPECT_EQ(statOf(path("gdp.txt")).owner, 65534u);
}

TEST_F(Files, ADatabaseInAFolderThatTakesNoNewFilesIsSaved) {
    // Listed before the mode change, while the folder is still as SetUp left it.
    const QStringList owned = testkit::pathsUnder(dir.path());
    QByteArray saved;
    // Root passes over permission bits, so the test means something only as an ordinary user. Mode
    // 0555 still lets existing files be written but none be created, which rules out saving
    // through a temporary file in the folder.
    const int code = testkit::runUnprivileged(
        [&] {
            ::chmod(QFile::encodeName(home).constData(), 0555);
            start();
            saved = addAndSave();
            // The outcome comes back as a number: 0 when all holds, 1 when something does not,
            // while -1 is left to mean that the lambda could not be run.
            return quiet() && mw().saved && testkit::readFile(path("gdp.txt")) == saved ? 0 : 1;
        },
        owned);
    if (code == -1) GTEST_SKIP() << "could not run as an unprivileged user";
    EXPECT_EQ(code, 0);
    // Three records from SetUp and the added one make four.
    EXPECT_EQ(testkit::readFile(path("gdp.txt")).size(), 4 * RecordLength);
}

TEST_F(Files, ASaveUnderAFileSizeLimitIsReportedAndTheProgramGoesOn) {
    start();
    mw().save_t_Timer();
    const int code = testkit::runInChild([&] {
        // A record takes 30 bytes, so the three on disk make 90 and fit under the limit, while the
        // fourth crosses it.
        testkit::limitFileSize(100); // the save would make it 120 bytes
        addAndSave();
        // The count is tested first, so shown[0] is read only when there is a dialog.
        const bool reported = dialogs.shown.size() == 1 && dialogs.shown[0].icon == core::Icon::Error &&
                              dialogs.shown[0].buttons == core::Buttons::Ok &&
                              dialogs.shown[0].text.contains(testkit::reason::TooBig);
        // After the failure the window stays open and the added row stays in the table, marked
        // unsaved, so the year can still be saved later.
        return reported && !mw().saved && mw().isVisible() && mw().ic == 5 ? 0 : 1;
    });
    EXPECT_EQ(code, 0);
    // The file is compared whole: neither a shortened nor a partly written database may remain
    // after the failed save.
    EXPECT_EQ(testkit::readFile(path("gdp.txt")), records(2000, 3));
}

// Opening a pipe for reading waits until someone opens it for writing, so a program that took it
// for a file would hang until the alarm. The regular file has to go first, since mkfifo fails on
// an existing name.
TEST_F(Files, APipeNamedLikeADatabaseIsNoDatabaseAtStart) {
    QFile::remove(path("gdp.txt"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(path("gdp.txt")).constData(), 0666), 0);
    start();
    EXPECT_TRUE(program->wdiag().isVisible());
    EXPECT_FALSE(mw().isVisible());
    EXPECT_TRUE(quiet());
}

TEST_F(Files, ASecondCopysSaveIsNotLostWithoutAQuestion) {
    start();
    // Declared before the program that is given them, so that they are destroyed after it.
    ui::ScriptedDialogs otherDialogs;
    Program other(home, otherDialogs);
    other.start();
    testkit::settle();
    // ПР is 99 here and 40 in the first copy, so the two versions of the year 2003 differ and the
    // file shows whose save came last.
    EXPECT_TRUE(other.mw().Massign(3, 30, 20, 99, 10, 2003).ok());
    // Triggers the menu action itself, so the second copy's window needn't be made active for a
    // key press.
    other.mw().menuItem("save")->trigger();
    ASSERT_TRUE(otherDialogs.shown.empty());
    const QByteArray theirs = testkit::readFile(path("gdp.txt"));

    mw().save_t_Timer();
    dialogs.answers = {core::Answer::No};
    // The answer No leaves the file alone, yet the bytes returned are this copy's table, ready for
    // comparison once the answer is Yes.
    const QByteArray ours = addAndSave(40);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].icon, core::Icon::Warning);
    EXPECT_EQ(dialogs.shown[0].buttons, core::Buttons::YesNo);
    EXPECT_TRUE(dialogs.shown[0].text.contains(QStringLiteral("изменён другой программой")));
    EXPECT_EQ(testkit::readFile(path("gdp.txt")), theirs);
    EXPECT_FALSE(mw().saved);
    EXPECT_EQ(mw().ic, 5);

    // The row is still in the table from the refused save, so pressing the key again is enough.
    // The dialog count goes from 1 to 2.
    dialogs.answers = {core::Answer::Yes};
    press(mw(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(dialogs.shown.size(), 2u);
    EXPECT_EQ(testkit::readFile(path("gdp.txt")), ours);
    EXPECT_TRUE(mw().saved);
    // Now the file is the one this copy wrote: the next save asks nothing.
    press(mw(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(dialogs.shown.size(), 2u);
}

// Names that are not UTF-8: each such byte shows as U+FFFD, which names no file.
class Names : public GdpProgram {
protected:
    // Takes the name as raw bytes, with no decoding to text on the way that would lose the odd
    // ones.
    static core::FilePath bytes(const char *name) { return core::FilePath::fromNative(name); }
};

TEST_F(Names, ADatabaseFoundUnderBytesIsLoadedAndSavedUnderTheSameBytes) {
    // The first folder name is valid UTF-8 and the second is not: the byte E9 announces a longer
    // sequence that the following letter doesn't continue.
    for (const char *folderName : {"база", "d\xe9p"}) {
        SCOPED_TRACE(folderName);
        const core::FilePath folder = core::FilePath(home) / bytes(folderName);
        ASSERT_EQ(::mkdir(folder.native().constData(), 0755), 0);
        const core::FilePath file = folder / bytes("caf\xe9.txt");
        testkit::writeFile(file, records(2000, 3));
        start(folder);
        EXPECT_TRUE(dialogs.shown.empty()) << dialogs.shown[0].text.toStdString();
        EXPECT_EQ(mw().Fname, bytes("caf\xe9.txt"));
        EXPECT_EQ(mw().caption(), Caption + QStringLiteral("  - (caf\uFFFD.txt)"));
        EXPECT_EQ(column(0).size(), 2 + 3);

        ASSERT_TRUE(mw().Massign(3, 30, 20, 43, 7, 2003).ok());
        press(mw(), Qt::Key_S, Qt::ControlModifier);
        EXPECT_TRUE(dialogs.shown.empty());
        // record() takes the year first and the population last, the reverse of Massign, so 43,
        // 20, 30, 7, 3 are the figures entered above.
        EXPECT_EQ(testkit::readFile(file), records(2000, 3) + record(2003, 43, 20, 30, 7, 3));
        // One name in the folder means that the save left no helper file and made no second file
        // under the decoded name.
        EXPECT_EQ(testkit::namesIn(folder), QList<QByteArray>{"caf\xe9.txt"});
        // Ends this program before the next pass; start() alone would build the new one while the
        // old one still lived.
        program.reset();
        testkit::settle();
    }
}

TEST_F(Names, AnOpenDialogsNameIsTakenOnlyWhenItStandsForTheFilesBytes) {
    testkit::writeFile(path("gdp.txt"), records(2000, 3));
    start();
    // Written after the start, so that the start-up search, which takes the
    // folder's first *.txt in whatever order the file system lists it, finds
    // gdp.txt alone.
    const core::FilePath file = core::FilePath(home) / bytes("caf\xe9.txt");
    testkit::writeFile(file, records(1990, 2));
    const QList<QByteArray> names = testkit::namesIn(home);
    const QString caption = mw().caption();
    // What Qt's dialog hands over for that file, and a text no file name decodes to.
    for (const QString &given : {home + QStringLiteral("/caf\uFFFD.txt"),
                                 home + QStringLiteral("/caf") + QChar(0xD800) + QStringLiteral(".txt")}) {
        dialogs.shown.clear();
        dialogs.files.push_back(given);
        press(mw(), Qt::Key_O, Qt::ControlModifier);
        ASSERT_EQ(dialogs.shown.size(), 1u);
        EXPECT_EQ(dialogs.shown[0].title, QStringLiteral("Имя файла"));
        EXPECT_TRUE(dialogs.shown[0].text.contains(given)) << dialogs.shown[0].text.toStdString();
        EXPECT_EQ(mw().Fname, "gdp.txt");
        EXPECT_EQ(mw().caption(), caption);
        EXPECT_EQ(mw().ic, 4);
        EXPECT_TRUE(mw().menuItem("save")->isEnabled());
        EXPECT_EQ(testkit::namesIn(home), names);
    }
    // A dialog that hands over the bytes opens the file.
    dialogs.shown.clear();
    dialogs.files.push_back(file);
    press(mw(), Qt::Key_O, Qt::ControlModifier);
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_EQ(mw().Fname, file);
    EXPECT_EQ(mw().caption(), Caption + QStringLiteral("  - (caf\uFFFD.txt)"));
    EXPECT_EQ(mw().ic, 3);
}

// Another program that rewrites the database in place, to the same size and
// within the same second, moves only the stamp's nanoseconds: still a change.
TEST_F(Files, AChangeWithinTheSameSecondIsNoticed) {
    start();
    const QByteArray file = QFile::encodeName(path("gdp.txt"));
    // Taken after the start, so these are the times the file had when the program loaded it.
    struct stat known {};
    ASSERT_EQ(::stat(file.constData(), &known), 0);
    QByteArray theirs = testkit::readFile(path("gdp.txt"));
    theirs[8] = char(theirs[8] + 1); // the first year's ПР
    {
        // ReadWrite doesn't truncate, so the same inode is overwritten at the same size. The
        // braces close the file before its times are set, as a later flush would move them again.
        QFile f(path("gdp.txt"));
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_EQ(f.write(theirs), theirs.size());
    }
    timespec moved[2] = {known.st_atim, known.st_mtim};
    // Nanoseconds run to 999,999,999, so one more than that carries into the next second instead
    // of giving utimensat a value it rejects.
    if (++moved[1].tv_nsec == 1'000'000'000) moved[1] = {moved[1].tv_sec + 1, 0};
    ASSERT_EQ(::utimensat(AT_FDCWD, file.constData(), moved, 0), 0);
    ASSERT_EQ(statOf(path("gdp.txt")).inode, known.st_ino);

    dialogs.answers = {core::Answer::No};
    addAndSave();
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_TRUE(dialogs.shown[0].text.contains(QStringLiteral("изменён другой программой")));
    EXPECT_EQ(testkit::readFile(path("gdp.txt")), theirs);
}

} // namespace
} // namespace gdp::testing
