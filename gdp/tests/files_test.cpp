// Saves through the main window over databases that are more than a plain
// file: a second name, a folder that takes no new files, another owner, a
// file-size limit, a second copy of the program on the same file.
#include "gdp/tests/gdp_fixture.h"

#include <QAction>
#include <QDir>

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
        testkit::restoreModes(dir.path());
    }

    // The database as the main window holds it after one more year is added.
    QByteArray addAndSave(int32_t pr = 40) {
        EXPECT_TRUE(mw().Massign(3, 30, 20, pr, 10, 2003).ok());
        press(mw(), Qt::Key_S, Qt::ControlModifier);
        QByteArray bytes;
        for (int r = 1; r < mw().ic; ++r)
            bytes += encode(mw().base[size_t(r)]);
        return bytes;
    }

    bool quiet() const { return dialogs.shown.empty(); }
};

struct Stat {
    ino_t inode;
    nlink_t links;
    uid_t owner;
};
Stat statOf(const QString &path) {
    struct stat st {};
    ::stat(QFile::encodeName(path).constData(), &st);
    return {st.st_ino, st.st_nlink, st.st_uid};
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
    const QStringList owned = testkit::pathsUnder(dir.path());
    QByteArray saved;
    const int code = testkit::runUnprivileged(
        [&] {
            ::chmod(QFile::encodeName(home).constData(), 0555);
            start();
            saved = addAndSave();
            return quiet() && mw().saved && testkit::readFile(path("gdp.txt")) == saved ? 0 : 1;
        },
        owned);
    if (code == -1) GTEST_SKIP() << "could not run as an unprivileged user";
    EXPECT_EQ(code, 0);
    EXPECT_EQ(testkit::readFile(path("gdp.txt")).size(), 4 * RecordLength);
}

TEST_F(Files, ASaveUnderAFileSizeLimitIsReportedAndTheProgramGoesOn) {
    start();
    mw().save_t_Timer();
    const int code = testkit::runInChild([&] {
        testkit::limitFileSize(100); // the save would make it 120 bytes
        addAndSave();
        const bool reported = dialogs.shown.size() == 1 && dialogs.shown[0].icon == core::Icon::Error &&
                              dialogs.shown[0].buttons == core::Buttons::Ok &&
                              dialogs.shown[0].text.contains(QStringLiteral("файл слишком велик"));
        return reported && !mw().saved && mw().isVisible() && mw().ic == 5 ? 0 : 1;
    });
    EXPECT_EQ(code, 0);
    EXPECT_EQ(testkit::readFile(path("gdp.txt")), records(2000, 3));
}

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
    ui::ScriptedDialogs otherDialogs;
    Program other(home, otherDialogs);
    other.start();
    testkit::settle();
    EXPECT_TRUE(other.mw().Massign(3, 30, 20, 99, 10, 2003).ok());
    other.mw().menuItem("save")->trigger();
    ASSERT_TRUE(otherDialogs.shown.empty());
    const QByteArray theirs = testkit::readFile(path("gdp.txt"));

    mw().save_t_Timer();
    dialogs.answers = {core::Answer::No};
    const QByteArray ours = addAndSave(40);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].icon, core::Icon::Warning);
    EXPECT_EQ(dialogs.shown[0].buttons, core::Buttons::YesNo);
    EXPECT_TRUE(dialogs.shown[0].text.contains(QStringLiteral("изменён другой программой")));
    EXPECT_EQ(testkit::readFile(path("gdp.txt")), theirs);
    EXPECT_FALSE(mw().saved);
    EXPECT_EQ(mw().ic, 5);

    dialogs.answers = {core::Answer::Yes};
    press(mw(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(dialogs.shown.size(), 2u);
    EXPECT_EQ(testkit::readFile(path("gdp.txt")), ours);
    EXPECT_TRUE(mw().saved);
    // Now the file is the one this copy wrote: the next save asks nothing.
    press(mw(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(dialogs.shown.size(), 2u);
}

// Another program that rewrites the database in place, to the same size and
// within the same second, moves only the stamp's nanoseconds: still a change.
TEST_F(Files, AChangeWithinTheSameSecondIsNoticed) {
    start();
    const QByteArray file = QFile::encodeName(path("gdp.txt"));
    struct stat known {};
    ASSERT_EQ(::stat(file.constData(), &known), 0);
    QByteArray theirs = testkit::readFile(path("gdp.txt"));
    theirs[8] = char(theirs[8] + 1); // the first year's ПР
    {
        QFile f(path("gdp.txt"));
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_EQ(f.write(theirs), theirs.size());
    }
    timespec moved[2] = {known.st_atim, known.st_mtim};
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
