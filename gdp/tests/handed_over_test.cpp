// SPDX-License-Identifier: GPL-3.0-or-later
// Databases a desktop hands over: a file named on the command line, which the
// start opens in place of the folder's, and a file dropped on the main
// window. Each opens as Open opens the file chosen in its dialog, says what
// Open says of a file it cannot read, and saves into the program folder.
#include "gdp/tests/gdp_fixture.h"

#include <QAction>
#include <QDir>
#include <QUrl>

#include <unistd.h>

namespace gdp::testing {
namespace {

class HandedOver : public GdpProgram {
protected:
    QTemporaryDir elsewhere;

    void SetUp() override { ::alarm(20); } // a program that waits on a file ends the test
    void TearDown() override { ::alarm(0); }

    QString away(const QString &name) const { return elsewhere.filePath(name); }

    void startWith(const core::FilePath &file) {
        program = std::make_unique<Program>(home, dialogs);
        program->forms().onLastUnload = [this] { ended = true; };
        program->start(file);
        testkit::settle();
    }

    // What Open says of the file chosen in its dialog, in a program of its own.
    std::vector<ui::ScriptedDialogs::Shown> openSays(const core::FilePath &file) {
        QTemporaryDir other;
        testkit::writeFile(other.filePath(QStringLiteral("gdp.txt")), records(2000, 1));
        ui::ScriptedDialogs asked;
        Program p(other.path(), asked);
        p.forms().onLastUnload = [] {};
        p.start();
        asked.files.push_back(file);
        p.mw().menuItem("open")->trigger();
        p.mw().unload();
        testkit::settle();
        return asked.shown;
    }
};

TEST_F(HandedOver, ADatabaseElsewhereOpensAndIsSavedIntoTheProgramFolder) {
    testkit::writeFile(path("gdp.txt"), records(2000, 3));
    testkit::writeFile(away("base.txt"), records(1995, 2));
    startWith(core::FilePath(away("base.txt")));
    ASSERT_TRUE(mw().isVisible());
    EXPECT_TRUE(dialogs.shown.empty()) << dialogs.shown[0].text.toStdString();
    EXPECT_EQ(mw().caption(), Caption + QStringLiteral("  - (base.txt)"));
    EXPECT_EQ(column(0), (QStringList{Headers[0], "\\_____/", " 1995", " 1996"}));

    ASSERT_TRUE(mw().Massign(3, 30, 20, 40, 10, 1997).ok());
    press(mw(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(testkit::readFile(path("base.txt")), records(1995, 2) + record(1997, 40, 20, 30, 10, 3));
    EXPECT_EQ(testkit::readFile(away("base.txt")), records(1995, 2))
        << "the file handed over stays as it was";
    EXPECT_EQ(testkit::readFile(path("gdp.txt")), records(2000, 3));
}

class AFileThatCannotBeOpened : public HandedOver, public ::testing::WithParamInterface<testkit::NotAFile> {};

// The start then goes on as without it: the folder's database opens, or the
// new-database dialog asks for one.
TEST_P(AFileThatCannotBeOpened, GetsOpensMessageAndTheStartGoesOnWithoutIt) {
    const core::FilePath given(away(QStringLiteral("base.txt")));
    GetParam().make(given.shown());
    const auto expected = openSays(given);
    ASSERT_EQ(expected.size(), 1u) << "Open refuses it with a message";

    startWith(given);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(static_cast<const core::Message &>(dialogs.shown[0]),
              static_cast<const core::Message &>(expected[0]));
    EXPECT_FALSE(mw().isVisible());
    EXPECT_TRUE(program->wdiag().isVisible());
    EXPECT_EQ(mw().Fname, core::FilePath());
    program.reset();
    dialogs.shown.clear();

    testkit::writeFile(path("gdp.txt"), records(2000, 3));
    startWith(given);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_TRUE(mw().isVisible());
    EXPECT_EQ(mw().caption(), Caption + QStringLiteral("  - (gdp.txt)"));
    EXPECT_EQ(column(0).size(), 5);
}

INSTANTIATE_TEST_SUITE_P(Kinds, AFileThatCannotBeOpened, ::testing::ValuesIn(testkit::NotFiles),
                         testkit::caseName);

TEST_F(HandedOver, ADroppedDatabaseOpensAsOpensChoiceDoes) {
    testkit::writeFile(path("gdp.txt"), records(2000, 3));
    testkit::writeFile(away("base.txt"), records(1995, 2));
    start();
    QWidget &window = mw().window();
    const QUrl base = QUrl::fromLocalFile(away("base.txt"));

    // Nothing but one local file is taken.
    EXPECT_FALSE(testkit::drop(window, {base, QUrl::fromLocalFile(path("gdp.txt"))}));
    EXPECT_FALSE(testkit::drop(window, {QUrl(QStringLiteral("https://example.org/base.txt"))}));
    EXPECT_FALSE(testkit::drop(window, {QUrl::fromLocalFile(elsewhere.path() + QLatin1Char('/'))}));
    EXPECT_EQ(mw().caption(), Caption + QStringLiteral("  - (gdp.txt)"));

    // Rows added since the load are offered for saving first, as Open offers them.
    ASSERT_TRUE(mw().Massign(3, 30, 20, 40, 10, 2003).ok());
    dialogs.answers.push_back(core::Answer::No);
    EXPECT_TRUE(testkit::drop(window, {base}));
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].title, QStringLiteral("Сохранение"));
    EXPECT_EQ(mw().caption(), Caption + QStringLiteral("  - (base.txt)"));
    EXPECT_EQ(column(0), (QStringList{Headers[0], "\\_____/", " 1995", " 1996"}));
    EXPECT_TRUE(dialogs.opened.empty()) << "no dialog asks for the file dropped";

    // A dropped file that cannot be read leaves the table and its name.
    EXPECT_TRUE(testkit::drop(window, {QUrl::fromLocalFile(away("missing.txt"))}));
    ASSERT_EQ(dialogs.shown.size(), 2u);
    EXPECT_EQ(static_cast<const core::Message &>(dialogs.shown[1]),
              static_cast<const core::Message &>(openSays(core::FilePath(away("missing.txt")))[0]));
    EXPECT_EQ(mw().caption(), Caption + QStringLiteral("  - (base.txt)"));
    EXPECT_EQ(column(0).size(), 4);
}

} // namespace
} // namespace gdp::testing
