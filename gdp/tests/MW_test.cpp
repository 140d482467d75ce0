// SPDX-License-Identifier: GPL-3.0-or-later
// The main window and the new-database dialog, through their windows.
#include "gdp/tests/gdp_fixture.h"
#include "shared/core/conv.h"
#include "shared/ui/controls/click_edit.h"
#include "shared/ui/controls/columns.h"
#include "shared/ui/controls/combo_box.h"
#include "shared/ui/controls/label.h"
#include "shared/ui/controls/picture_box.h"
#include "shared/ui/twips.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

#include <random>
#include <set>
#include <vector>

namespace gdp::testing {
namespace {

// Starts the program on a temporary folder and works the main window and the new-database dialog
// through keys, clicks and queued replies. A test first writes the database files it needs, then
// calls start(): with a database in the folder the panel shows its rows, without one the dialog
// asks for a name. The steps then change the table, and Save, Open, New, Close or the end of the
// program decide what reaches the disk. Checks compare the panel, the rows in base with their next
// free index ic, the messages shown and the bytes of the files. Some tests destroy the program and
// start it again, so that what they see next can come from the file alone.
class MainWindow : public GdpProgram {
protected:
    Wdiag &wdiag() { return program->wdiag(); }

    void typeName(const QString &name) {
        // The click empties the box of its hint, so the typed name stands alone in it.
        QTest::mouseClick(wdiag().controls().txt_fname, Qt::LeftButton);
        testkit::type(wdiag().controls().txt_fname, name);
    }
};

TEST_F(MainWindow, AFirstStartShowsOnlyTheDialogWithItsGreeting) {
    start();
    EXPECT_TRUE(mw().isLoaded());
    // With no database in the folder the main window is loaded but stays hidden until the dialog
    // has a name.
    EXPECT_FALSE(mw().isVisible());
    ASSERT_TRUE(wdiag().isVisible());
    EXPECT_EQ(wdiag().controls().lb_quote->caption(),
              "Данная программа запускается впервые.\r\nВы хотите создать новую базу ?");
    EXPECT_EQ(wdiag().caption(), "       ");
    EXPECT_EQ(wdiag().controls().txt_fname->text(), "имя без расширения");
    // The panel is built while the window stays hidden.
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(column(i), QStringList({Headers[i], "\\_____/"}));
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(MainWindow, YesWantsATypedName) {
    start();
    // Yes is pressed in vain twice, first with the hint in the box and then with nothing in it.
    // Neither press may create a file, which the empty folder shows.
    wdiag().controls().btn_yes->click();
    QTest::mouseClick(wdiag().controls().txt_fname, Qt::LeftButton);
    EXPECT_EQ(wdiag().controls().txt_fname->text(), "");
    wdiag().controls().btn_yes->click();
    EXPECT_TRUE(wdiag().isVisible());
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList());

    typeName("base");
    press(wdiag(), Qt::Key_Return); // Enter presses Yes
    EXPECT_FALSE(wdiag().isLoaded());
    EXPECT_TRUE(mw().isVisible());
    EXPECT_EQ(mw().caption(), Caption + "  - (base.txt)");
    EXPECT_EQ(mw().Fname, "base.txt");
    EXPECT_TRUE(QFile::exists(path("base.txt")));
    // The database exists as soon as it is named, but it holds no record until a save.
    EXPECT_EQ(QFileInfo(path("base.txt")).size(), 0);
    EXPECT_FALSE(ended);
}

TEST_F(MainWindow, TheExtensionIsAlwaysAppended) {
    start();
    // The name is not examined for an extension of its own, so base.txt becomes base.txt.txt.
    typeName("base.txt");
    wdiag().controls().btn_yes->click();
    EXPECT_TRUE(QFile::exists(path("base.txt.txt")));
    EXPECT_EQ(mw().Fname, "base.txt.txt");
}

TEST_F(MainWindow, NamesThatAreNoFileNamesAreRefused) {
    start();
    // Path separators, a colon, wildcards, blanks alone, the parent folder and a control
    // character. The names are put in with setText, so the character with code 1 does not depend
    // on a key that could type it.
    const QStringList names = {"a/b", "../up", "c:d", "*", "a?", "   ", "..", QString("a") + QChar(1)};
    for (const QString &name : names) {
        SCOPED_TRACE(name.toStdString());
        dialogs.shown.clear();
        wdiag().controls().txt_fname->setText(name);
        wdiag().controls().btn_yes->click();
        ASSERT_EQ(dialogs.shown.size(), 1u);
        EXPECT_EQ(dialogs.shown[0].icon, core::Icon::Warning);
        EXPECT_EQ(dialogs.shown[0].buttons, core::Buttons::Ok);
        EXPECT_TRUE(wdiag().isVisible());
    }
    // Folders are listed along with files, as a/b could leave a folder behind. The name ../up
    // would put its file beside the test folder, which is where the next check looks.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
    EXPECT_FALSE(QFile::exists(QFileInfo(dir.path()).path() + "/up.txt"));
}

TEST_F(MainWindow, NoAndTheCloseButtonEndTheProgram) {
    start();
    wdiag().controls().btn_no->click();
    EXPECT_TRUE(ended);
    EXPECT_FALSE(mw().isLoaded());

    // The flag is still set from the first ending and has to be cleared before the program is
    // started again.
    ended = false;
    start();
    wdiag().window().close();
    EXPECT_TRUE(ended);
    EXPECT_TRUE(dialogs.shown.empty());
}

// At each showing the box holds the hint, selected: a name typed at once
// replaces it, as a click on the box would empty it first.
TEST_F(MainWindow, ANameTypedAtOnceReplacesTheHint) {
    start();
    // The window has to be active for focus and selection to behave as they do on a desktop. The
    // name box must then have the focus without a click.
    ASSERT_TRUE(testkit::activate(wdiag().window()));
    ASSERT_EQ(wdiag().window().focusWidget(), wdiag().controls().txt_fname);
    testkit::type(wdiag().controls().txt_fname, "first");
    EXPECT_EQ(wdiag().controls().txt_fname->text(), "first");
    press(wdiag(), Qt::Key_Return);
    EXPECT_EQ(mw().Fname, "first.txt");

    press(mw(), Qt::Key_N, Qt::ControlModifier);
    ASSERT_TRUE(wdiag().isVisible());
    // Away and back by the keyboard: the hint is selected again.
    press(wdiag(), Qt::Key_Tab);
    press(wdiag(), Qt::Key_Tab, Qt::ShiftModifier);
    ASSERT_EQ(wdiag().window().focusWidget(), wdiag().controls().txt_fname);
    testkit::type(wdiag().controls().txt_fname, "second");
    EXPECT_EQ(wdiag().controls().txt_fname->text(), "second");
}

// Escape answers No, like the close button, wherever the focus is.
TEST_F(MainWindow, EscapeInTheDialogEndsTheProgram) {
    // A focused control can take a key before its window does, so the test tries both a text box
    // and a button.
    for (const char *focus : {"txt_fname", "btn_yes"}) {
        SCOPED_TRACE(focus);
        ended = false;
        start();
        wdiag().window().findChild<QWidget *>(focus)->setFocus();
        press(wdiag(), Qt::Key_Escape);
        EXPECT_TRUE(ended);
        EXPECT_FALSE(mw().isLoaded());
    }
}

TEST_F(MainWindow, AStartWithADatabaseShowsItsRows) {
    testkit::writeFile(path("gdp.txt"), record(1995, 40, 20, 30, 10, 3) + record(1996, 41, 21, 30, -12, 3) +
                                            record(1997, 42, 22, 31, 8, 7));
    start();
    ASSERT_TRUE(mw().isVisible());
    EXPECT_FALSE(wdiag().isLoaded());
    EXPECT_EQ(mw().caption(), Caption + "  - (gdp.txt)");
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_TRUE(dialogs.opened.empty());
    EXPECT_EQ(mw().ic, 4);
    EXPECT_EQ(program->mm().yfirst, 1995);
    EXPECT_EQ(program->mm().ylast, 1997);
    EXPECT_FALSE(mw().autoload);
    // The last two columns follow from the others: 41 + 21 + 30 - 12 = 80, and 80 / 3 = 26.66667.
    // Positive numbers begin with a space, negative ones with their minus.
    const QStringList rows[8] = {{" 1995", " 1996", " 1997"}, {" 40", " 41", " 42"},
                                 {" 20", " 21", " 22"},       {" 30", " 30", " 31"},
                                 {" 10", "-12", " 8"},        {" 3", " 3", " 7"},
                                 {" 100", " 80", " 103"},     {" 33.33333", " 26.66667", " 14.71429"}};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(column(i), QStringList({Headers[i], "\\_____/"}) + rows[i]) << "column " << i;
    // The three loaded rows take places 1 to 3, so ic is 4 and the places from there to 20 have to
    // be blank.
    for (int r = 4; r <= 20; ++r)
        EXPECT_EQ(mw().base[size_t(r)], YearRec{});
}

// Bytes written from the record layout, not by the program's own encoding, so
// that a fault made alike in reading and writing shows. Each record: ВВП,
// ВВП(1) as a single, ПР, ВИР, Г, ЧЭ, НАС (32 bits each), the year (16 bits).
TEST_F(MainWindow, ReadsAndWritesTheBytesOfTheRecordLayout) {
    const QByteArray y1996 = QByteArray::fromHex("4E000000"
                                                 "0000D041" // 26
                                                 "28000000"
                                                 "14000000"
                                                 "1E000000"
                                                 "F4FFFFFF" // -12
                                                 "03000000"
                                                 "CC07");
    const QByteArray y1997 = QByteArray::fromHex("A2FFFFFF" // -94
                                                 "0000BCC1" // -23.5
                                                 "01000000"
                                                 "02000000"
                                                 "03000000"
                                                 "9CFFFFFF" // -100
                                                 "04000000"
                                                 "CD07");
    const QByteArray y1998 = QByteArray::fromHex("11000000"
                                                 "00000841" // 8.5
                                                 "07000000"
                                                 "06000000"
                                                 "05000000"
                                                 "FFFFFFFF"
                                                 "02000000"
                                                 "CE07");
    testkit::writeFile(path("gdp.txt"), y1996 + y1997);
    start();
    // The figures agree with each other: 40 + 20 + 30 - 12 = 78 and 78 / 3 = 26; 1 + 2 + 3 - 100 =
    // -94 and -94 / 4 = -23.5. Both quotients are exact in a single, so no rounding enters the
    // comparison.
    const QStringList rows[8] = {{" 1996", " 1997"}, {" 40", " 1"}, {" 20", " 2"},  {" 30", " 3"},
                                 {"-12", "-100"},    {" 3", " 4"},  {" 78", "-94"}, {" 26", "-23.5"}};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(column(i).mid(2), rows[i]) << "column " << i;

    // Massign takes its arguments in another order than record(): population, government,
    // investment, consumption, net exports, year. The total here is 7 + 6 + 5 - 1 = 17, and 17 / 2
    // = 8.5.
    ASSERT_TRUE(mw().Massign(2, 5, 6, 7, -1, 1998).ok());
    press(mw(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_EQ(testkit::readFile(path("gdp.txt")), y1996 + y1997 + y1998);
}

TEST_F(MainWindow, OpenCancelledChangesNothing) {
    testkit::writeFile(path("gdp.txt"), records(2000, 3));
    start();
    const QStringList before = column(0);
    // No file is queued, so the Open dialog comes up, as dialogs.opened records, and returns
    // without a choice, like one that was cancelled.
    press(mw(), Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(dialogs.opened, std::vector<QString>{"open"});
    EXPECT_EQ(column(0), before);
    EXPECT_EQ(mw().caption(), Caption + "  - (gdp.txt)");
    EXPECT_EQ(mw().Fname, "gdp.txt");
    EXPECT_EQ(mw().ic, 4);
}

TEST_F(MainWindow, ADatabaseFromElsewhereIsSavedIntoTheProgramFolderKeepingItsTail) {
    // The two databases share a name but differ in folder, years and length, so the checks can
    // tell which of them the save reached.
    testkit::writeFile(path("base.txt"), records(1990, 8));
    QTemporaryDir elsewhere;
    testkit::writeFile(elsewhere.filePath("base.txt"), records(2000, 3));
    start();
    dialogs.files.push_back(elsewhere.filePath("base.txt"));
    press(mw(), Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(mw().Fname, elsewhere.filePath("base.txt"));
    EXPECT_EQ(mw().caption(), Caption + "  - (base.txt)");
    // The panel shows the opened rows only, in every column.
    for (int i = 0; i < 8; ++i) {
        // The expected texts are derived from the bytes of the database, one record of 30 bytes at
        // a time, and not from the program's own table.
        QStringList rows;
        for (int r = 0; r < 3; ++r)
            rows << panelItems(decode(records(2000, 3).mid(30 * r, 30)))[i];
        EXPECT_EQ(column(i), QStringList({Headers[i], "\\_____/"}) + rows) << "column " << i;
    }
    EXPECT_EQ(mw().ic, 4);
    EXPECT_EQ(program->mm().yfirst, 2000);

    // The opened rows, the end of the data, and what the file held after that.
    press(mw(), Qt::Key_S, Qt::ControlModifier);
    // Eight records stay eight: the three opened rows, an empty record that ends the data, and the
    // old records from the fifth on. The empty one replaces the fourth, so the tail is kept
    // without being loaded as rows.
    EXPECT_EQ(testkit::readFile(path("base.txt")),
              records(2000, 3) + encode(emptyRecord()) + records(1990, 8).mid(4 * RecordLength));
    EXPECT_EQ(testkit::readFile(elsewhere.filePath("base.txt")), records(2000, 3));
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(MainWindow, ADatabaseThatVanishedIsSavedUnderItsName) {
    testkit::writeFile(path("gdp.txt"), records(2000, 3));
    start();
    EXPECT_TRUE(mw().Massign(3, 30, 20, 40, 10, 2003).ok());
    // The file is gone before the save, which creates it again with all four rows and asks
    // nothing.
    QFile::remove(path("gdp.txt"));
    press(mw(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_EQ(testkit::readFile(path("gdp.txt")), records(2000, 3) + record(2003, 40, 20, 30, 10, 3));
}

TEST_F(MainWindow, OpeningAnEmptyDatabaseKeepsTheRowsForItsFirstSave) {
    testkit::writeFile(path("gdp.txt"), records(2000, 3));
    start();
    testkit::writeFile(path("empty.txt"), {});
    dialogs.files.push_back(path("empty.txt"));
    press(mw(), Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(mw().caption(), Caption + "  - (empty.txt)");
    // An empty file has no rows to put in place of the three loaded ones, so these stay. The five
    // items in the column are the header, the rule and three years.
    EXPECT_EQ(mw().ic, 4);
    EXPECT_EQ(column(0).size(), 5);
    press(mw(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(testkit::readFile(path("empty.txt")), records(2000, 3));
}

TEST_F(MainWindow, CloseEmptiesThePanelAndDisablesSave) {
    testkit::writeFile(path("gdp.txt"), records(2000, 3));
    start();
    press(mw(), Qt::Key_X, Qt::ControlModifier);
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(column(i), QStringList({Headers[i], "\\_____/"}));
    // After Close the last column has a header of its own, different from the one in Headers, so
    // it is compared separately.
    EXPECT_EQ(column(7), QStringList({"ВВП(1)", "\\_____/"}));
    EXPECT_EQ(mw().caption(), Caption);
    EXPECT_EQ(mw().Fname, "");
    EXPECT_EQ(mw().ic, 1);
    EXPECT_EQ(mw().base[1], emptyRecord());
    EXPECT_FALSE(mw().menuItem("save")->isEnabled());

    // A row is added so that a save would have something to write. Ctrl+S must still do nothing,
    // because Close has taken away the file name and disabled the menu item.
    EXPECT_TRUE(mw().Massign(3, 30, 20, 40, 10, 2005).ok());
    press(mw(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(testkit::readFile(path("gdp.txt")), records(2000, 3));
    EXPECT_TRUE(dialogs.shown.empty());
}

// Open puts the file's rows in place of the table's: rows added since the
// last load or save would go without a word, so it asks even before a tick.
TEST_F(MainWindow, OpenAfterAnAddAsksBeforeTheRowsAreReplaced) {
    testkit::writeFile(path("gdp.txt"), records(2000, 3));
    start();
    testkit::writeFile(path("other.txt"), records(1990, 2));
    ASSERT_TRUE(mw().Massign(3, 30, 20, 40, 10, 2003).ok());
    // The flag is still true, as a tick of the timer clears it and none has come. The question
    // below therefore has to rest on the added row itself.
    ASSERT_TRUE(mw().saved);

    dialogs.answers = {core::Answer::Yes};
    dialogs.files.push_back(path("other.txt"));
    press(mw(), Qt::Key_O, Qt::ControlModifier);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text, "Ваши действия могли изменить базу.\r\nВы хотите её сохранить ?");
    // Yes saves the four rows into the old file first; then the two rows of the other file replace
    // them, which leaves ic at 3.
    EXPECT_EQ(testkit::readFile(path("gdp.txt")), records(2000, 3) + record(2003, 40, 20, 30, 10, 3));
    EXPECT_EQ(mw().ic, 3);

    // Once loaded, nothing is left to lose: the next Open asks nothing.
    dialogs.files.push_back(path("gdp.txt"));
    press(mw(), Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(mw().ic, 5);
}

TEST_F(MainWindow, AfterATickNewAndOpenOfferToSave) {
    testkit::writeFile(path("gdp.txt"), records(2000, 3));
    start();
    QTimer *timer = mw().window().findChild<QTimer *>();
    ASSERT_TRUE(timer);
    EXPECT_EQ(timer->interval(), 60000);
    EXPECT_TRUE(timer->isActive());

    // Before a tick: no question.
    press(mw(), Qt::Key_O, Qt::ControlModifier);
    EXPECT_TRUE(dialogs.shown.empty());

    EXPECT_TRUE(mw().Massign(3, 30, 20, 40, 10, 2003).ok());
    // Runs the timer's handler directly instead of waiting for its interval of 60000 ms to pass.
    mw().save_t_Timer();
    EXPECT_FALSE(mw().saved);
    // No leaves the file as it was. With no file queued, the Open is then cancelled, so the table
    // still has its four rows for the next step.
    dialogs.answers = {core::Answer::No};
    press(mw(), Qt::Key_O, Qt::ControlModifier);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text, "Ваши действия могли изменить базу.\r\nВы хотите её сохранить ?");
    EXPECT_EQ(dialogs.shown[0].icon, core::Icon::Warning);
    EXPECT_EQ(dialogs.shown[0].buttons, core::Buttons::YesNo);
    EXPECT_EQ(dialogs.shown[0].title, "Сохранение");
    EXPECT_EQ(testkit::readFile(path("gdp.txt")), records(2000, 3));

    dialogs.answers = {core::Answer::Yes};
    press(mw(), Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(dialogs.shown.size(), 2u);
    EXPECT_TRUE(mw().saved);
    // Yes writes all four rows, 30 bytes each, before the dialog comes up.
    EXPECT_EQ(testkit::readFile(path("gdp.txt")).size(), 4 * 30);
    EXPECT_FALSE(mw().isVisible());
    ASSERT_TRUE(wdiag().isVisible());
    EXPECT_EQ(wdiag().controls().lb_quote->caption(), "Вы создаёте новый файл.\r\nЗадайте ему имя.");
    // The rows stay for the new database, and so do their years.
    EXPECT_EQ(program->mm().yfirst, 2000);
    // Still the last year that was loaded. The 2003 row was added by calling Massign directly,
    // which leaves ylast alone; an Add in the input window moves it.
    EXPECT_EQ(program->mm().ylast, 2002);
}

// New keeps the rows for the new database, and with them their years; only
// an empty table starts again from the default range.
struct KeptYears : testkit::Case {
    bool closeFirst;
    int yfirst, ylast;
};

const KeptYears NewTables[] = {{"RowsKept", false, 1995, 1997}, {"EmptyTable", true, 1990, 2010}};

class NewDatabase : public MainWindow, public ::testing::WithParamInterface<KeptYears> {};

TEST_P(NewDatabase, KeepsTheYearsOfTheRowsItKeeps) {
    const KeptYears &c = GetParam();
    testkit::writeFile(path("gdp.txt"), records(1995, 3));
    start();
    // This separates the two cases: after Close the table is empty and New goes back to 1990 to
    // 2010, otherwise the rows stay with their years 1995 to 1997.
    if (c.closeFirst) press(mw(), Qt::Key_X, Qt::ControlModifier);
    press(mw(), Qt::Key_N, Qt::ControlModifier);
    typeName("next");
    QTest::mouseClick(wdiag().controls().btn_yes, Qt::LeftButton);
    ASSERT_TRUE(mw().isVisible());
    EXPECT_EQ(program->mm().yfirst, c.yfirst);
    EXPECT_EQ(program->mm().ylast, c.ylast);
    if (!c.closeFirst) {
        // The rows are drawn at their own years: 1995 is six years right of the axis.
        press(mw(), Qt::Key_G, Qt::ControlModifier);
        auto *img = program->graph().window().findChild<ui::PictureBox *>("img_main");
        ASSERT_TRUE(img);
        img->grab();
        std::set<int> xs;
        for (const core::Primitive &p : img->list().items)
            if (const auto *circle = std::get_if<core::Circle>(&p)) xs.insert(circle->cx);
        // The set is sorted, so its first element is the leftmost circle, at 30 + 30 * 6 = 210 for
        // 1995. If the years had gone back to 1990, it would stand at 60.
        EXPECT_EQ(*xs.begin(), 30 + 30 * (1995 - 1989));
    }
}

INSTANTIATE_TEST_SUITE_P(Tables, NewDatabase, ::testing::ValuesIn(NewTables), testkit::caseName);

// A tick marks the database as possibly changed only while one is named.
struct Tick : testkit::Case {
    bool database;   // a database in the folder at start
    bool closeFirst; // Close before the tick
    bool asked;      // New then offers to save
};

const Tick Ticks[] = {{"ADatabaseNamed", true, false, true},
                      {"AfterClose", true, true, false},
                      {"AtAFirstStartBeforeTheDialogNamesOne", false, false, false}};

class Timer : public MainWindow, public ::testing::WithParamInterface<Tick> {};

TEST_P(Timer, MarksOnlyANamedDatabase) {
    const Tick &c = GetParam();
    if (c.database) testkit::writeFile(path("gdp.txt"), records(2000, 3));
    start();
    if (c.closeFirst) press(mw(), Qt::Key_X, Qt::ControlModifier);
    QTimer *timer = mw().window().findChild<QTimer *>();
    ASSERT_TRUE(timer);
    // Emits the timer's own signal, so the connection to the handler is tested as well and not
    // just the handler. The direct call has it done before the next line.
    ASSERT_TRUE(QMetaObject::invokeMethod(timer, "timeout", Qt::DirectConnection));
    EXPECT_EQ(mw().saved, !c.asked);
    // At a first start the dialog keeps the main window hidden. It needs a name before Ctrl+N can
    // be pressed there.
    if (!c.database) {
        typeName("base");
        QTest::mouseClick(wdiag().controls().btn_yes, Qt::LeftButton);
        ASSERT_TRUE(mw().isVisible());
    }
    // The reply is queued in all cases, used or not; the number of messages tells whether the
    // question came.
    dialogs.answers = {core::Answer::No};
    press(mw(), Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(dialogs.shown.size(), c.asked ? 1u : 0u);
    EXPECT_TRUE(wdiag().isVisible());
}

INSTANTIATE_TEST_SUITE_P(Ticks, Timer, ::testing::ValuesIn(Ticks), testkit::caseName);

// After Close, the database New makes is open: Save and Ctrl+S write the
// table into it at once. A table that nothing has changed since Close leaves
// a database of that name as it was.
struct AfterClose : testkit::Case {
    bool typed;         // a row typed after Close
    QByteArray already; // the file of that name before New
    QByteArray saved;   // the file after Ctrl+S
};

// In the second case the typed row takes the first record, an empty one ends the data in place of
// the second, and the third old record stays, so the file keeps its 90 bytes. In the last case an
// untouched table must not write over the three old records.
const AfterClose SavesAfterClose[] = {
    {"ARowTypedIntoANewFile", true, {}, record(2005, 40, 20, 30, 10, 3)},
    {"ARowTypedOverAnExistingName", true, records(1980, 3),
     record(2005, 40, 20, 30, 10, 3) + encode(emptyRecord()) + records(1980, 3).mid(2 * RecordLength)},
    {"NothingTypedOverAnExistingName", false, records(1980, 3), records(1980, 3)},
};

class NewAfterClose : public MainWindow, public ::testing::WithParamInterface<AfterClose> {};

TEST_P(NewAfterClose, IsSavedLikeAnyOpenDatabase) {
    const AfterClose &c = GetParam();
    testkit::writeFile(path("gdp.txt"), records(2000, 3));
    if (!c.already.isEmpty()) testkit::writeFile(path("next.txt"), c.already);
    start();
    press(mw(), Qt::Key_X, Qt::ControlModifier);
    if (c.typed) {
        // No database is open at this point, so the row lives in the table alone until New gives
        // it a file.
        ASSERT_TRUE(mw().Massign(3, 30, 20, 40, 10, 2005).ok());
    }
    press(mw(), Qt::Key_N, Qt::ControlModifier);
    typeName("next");
    QTest::mouseClick(wdiag().controls().btn_yes, Qt::LeftButton);
    ASSERT_TRUE(mw().isVisible());
    EXPECT_EQ(mw().caption(), Caption + "  - (next.txt)");
    EXPECT_TRUE(mw().menuItem("save")->isEnabled());
    press(mw(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(testkit::readFile(path("next.txt")), c.saved);
    EXPECT_EQ(testkit::readFile(path("gdp.txt")), records(2000, 3));
    EXPECT_TRUE(dialogs.shown.empty());
}

INSTANTIATE_TEST_SUITE_P(Databases, NewAfterClose, ::testing::ValuesIn(SavesAfterClose), testkit::caseName);

TEST_F(MainWindow, ANewDatabaseOfAnExistingNameKeepsItsBytesAndTheTable) {
    testkit::writeFile(path("gdp.txt"), records(2000, 3));
    testkit::writeFile(path("old.txt"), records(1980, 5));
    start();
    // The test does not rely on which of the two databases start() picks. It gives the new
    // database the name of whichever was not opened.
    const QString found = mw().Fname.shown();
    const QString other = found == "gdp.txt" ? "old" : "gdp";
    const QByteArray otherBytes = testkit::readFile(path(other + ".txt"));
    const QStringList panel = column(0);
    press(mw(), Qt::Key_N, Qt::ControlModifier);
    typeName(other);
    wdiag().controls().btn_yes->click();
    EXPECT_EQ(mw().Fname, other + ".txt");
    // The name of an existing file is taken over without emptying the file and without loading it:
    // its bytes stay, and the panel goes on showing the former rows.
    EXPECT_EQ(testkit::readFile(path(other + ".txt")), otherBytes);
    EXPECT_EQ(column(0), panel);
    EXPECT_TRUE(mw().isVisible());
}

TEST_F(MainWindow, TheLegendButtonFoldsTheWindow) {
    start();
    typeName("base");
    wdiag().controls().btn_yes->click();
    QPushButton *button = mw().window().findChild<QPushButton *>("btn_lshow");
    ASSERT_TRUE(button);
    EXPECT_EQ(mw().window().width(), ui::twips(9660));
    // The window starts unfolded, so the clicks alternate between narrow and wide, twice over.
    // lshow has to be true at the wide size.
    for (int width : {6500, 9750, 6500, 9750}) {
        button->click();
        // Both sides are turned into pixels before they are compared, since a width rounded to
        // whole pixels does not convert back to the exact twips. The 9660 checked above is the
        // width without the window's frame.
        EXPECT_EQ(ui::twips(mw().widthTwips()), ui::twips(width)); // outer width, to the pixel
        EXPECT_EQ(mw().lshow, width == 9750);
    }
    EXPECT_EQ(mw().window().focusWidget(), mw().controls().list_m);
    EXPECT_EQ(mw().controls().list_m->focusColumn(), 0) << "the year's column";
}

// The main window has no default button: Enter in the table folds nothing,
// while Enter and Space on the legend button press it.
TEST_F(MainWindow, EnterPressesTheFocusedButtonOnly) {
    testkit::writeFile(path("gdp.txt"), records(1995, 3));
    start();
    QPushButton *button = mw().window().findChild<QPushButton *>("btn_lshow");
    ASSERT_TRUE(button);
    const int width = mw().window().width();
    // Qt reports the main Enter key and the keypad's as two different keys, so handling one does
    // not cover the other.
    for (const auto &[key, modifiers] :
         {std::pair{Qt::Key_Return, Qt::NoModifier}, std::pair{Qt::Key_Enter, Qt::KeypadModifier}}) {
        SCOPED_TRACE(key == Qt::Key_Enter ? "keypad" : "return");
        mw().controls().list_m->setFocus();
        press(mw(), key, modifiers);
        EXPECT_TRUE(mw().lshow);
        EXPECT_EQ(mw().window().width(), width);
    }
    for (const auto &[key, modifiers] :
         {std::pair{Qt::Key_Return, Qt::NoModifier}, std::pair{Qt::Key_Enter, Qt::KeypadModifier},
          std::pair{Qt::Key_Space, Qt::NoModifier}}) {
        button->setFocus();
        // Each press toggles the legend, so the check compares with the state just before the key
        // and not with a fixed one.
        const bool shown = mw().lshow;
        press(mw(), key, modifiers);
        EXPECT_NE(mw().lshow, shown);
    }
}

TEST_F(MainWindow, TheColumnsScrollTogether) {
    testkit::writeFile(path("gdp.txt"), records(1980, 20));
    start();
    ASSERT_EQ(column(0).size(), 22);
    // A full table fits the columns at the designed font; lower columns, as a
    // larger desktop font would make them, have to scroll.
    ui::Columns *panel = mw().controls().list_m;
    // A third of the height cannot hold the 22 items, which gives the scroll bar a range. The
    // ASSERT below keeps the test from passing without having scrolled anything.
    panel->setFixedHeight(panel->height() / 3);
    QScrollBar *bar = panel->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0);
    bar->setValue(bar->maximum());
    // Every column shows its last row, none its header.
    for (int i = 0; i < 8; ++i) {
        // An item out of view has an empty rectangle. Index 21 is the last of 20 rows behind the
        // header and the rule, and equal tops show that no column lags behind the first.
        EXPECT_FALSE(panel->itemRect(i, 21).isEmpty()) << "column " << i;
        EXPECT_TRUE(panel->itemRect(i, 0).isEmpty()) << "column " << i;
        EXPECT_EQ(panel->itemRect(i, 21).top(), panel->itemRect(0, 21).top()) << "column " << i;
    }
}

TEST_F(MainWindow, EndingWithAppendedRowsAsksFirst) {
    testkit::writeFile(path("gdp.txt"), records(2000, 3));
    start();
    press(mw(), Qt::Key_F4, Qt::ControlModifier);
    EXPECT_TRUE(ended) << "nothing appended: no question";
    EXPECT_TRUE(dialogs.shown.empty());

    ended = false;
    start();
    EXPECT_TRUE(mw().Massign(3, 30, 20, 40, 10, 2003).ok());
    // No ends the program and gives up the added row, so the file still has its three rows at the
    // next start.
    dialogs.answers = {core::Answer::No};
    mw().window().close();
    EXPECT_TRUE(ended);
    EXPECT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(testkit::readFile(path("gdp.txt")), records(2000, 3));

    ended = false;
    start();
    EXPECT_TRUE(mw().Massign(3, 30, 20, 40, 10, 2003).ok());
    press(mw(), Qt::Key_F4, Qt::ControlModifier); // Yes saves
    EXPECT_TRUE(ended);
    EXPECT_EQ(testkit::readFile(path("gdp.txt")).size(), 4 * 30);
}

TEST_F(MainWindow, AFailedSaveIsReportedAndLosesNothing) {
    testkit::writeFile(path("gdp.txt"), records(2000, 3));
    start();
    EXPECT_TRUE(mw().Massign(3, 30, 20, 40, 10, 2003).ok());
    mw().save_t_Timer();
    // The database was replaced by a folder.
    QFile::remove(path("gdp.txt"));
    // A folder under the database's own name makes the write fail without relying on file
    // permissions, which would not stop every account.
    ASSERT_TRUE(QDir(dir.path()).mkdir("gdp.txt"));
    press(mw(), Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].icon, core::Icon::Error);
    EXPECT_EQ(dialogs.shown[0].buttons, core::Buttons::Ok);
    EXPECT_EQ(dialogs.shown[0].title, "Ошибка");
    EXPECT_TRUE(dialogs.shown[0].text.contains("gdp.txt"));
    // The tick had cleared the flag, and a failed save has to leave it cleared, as the changes are
    // still not on the disk.
    EXPECT_FALSE(mw().saved);
    EXPECT_EQ(mw().ic, 5);

    // Ending the program: Yes to the question, the save fails, the program stays.
    press(mw(), Qt::Key_F4, Qt::ControlModifier);
    EXPECT_FALSE(ended);
    EXPECT_TRUE(mw().isVisible());
    // One message from the failed Ctrl+S, then the question on ending and the report of the second
    // failure.
    EXPECT_EQ(dialogs.shown.size(), 3u);

    // A write that fails leaves the file as it was. The file is not the one
    // the program read, so Yes to the question about it comes first.
    QDir(dir.path()).rmdir("gdp.txt");
    testkit::writeFile(path("gdp.txt"), records(1990, 2));
    {
        // Writes fail with the error for a full disk as long as this object lives. The braces end
        // its life before the file is read back.
        const testkit::FailingWrites full(ENOSPC);
        press(mw(), Qt::Key_S, Qt::ControlModifier);
    }
    // The question about the changed file and the report of the failure bring the count from 3 to
    // 5.
    EXPECT_EQ(dialogs.shown.size(), 5u);
    EXPECT_EQ(testkit::readFile(path("gdp.txt")), records(1990, 2));
}

TEST_F(MainWindow, OpeningWhatIsNoFileKeepsTheCurrentDatabase) {
    testkit::writeFile(path("gdp.txt"), records(2000, 3));
    start();
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder"));
    // The folder exists but cannot be read as a database. Name, caption and table must stay those
    // of the old one, so none of them may change before the reading has succeeded.
    dialogs.files.push_back(path("folder"));
    press(mw(), Qt::Key_O, Qt::ControlModifier);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].icon, core::Icon::Error);
    EXPECT_EQ(dialogs.shown[0].buttons, core::Buttons::Ok);
    EXPECT_EQ(mw().Fname, "gdp.txt");
    EXPECT_EQ(mw().caption(), Caption + "  - (gdp.txt)");
    EXPECT_EQ(mw().ic, 4);
    EXPECT_EQ(mw().base[1], decode(records(2000, 1)));
    EXPECT_EQ(column(0).size(), 5);
}

TEST_F(MainWindow, GraphCopiesTheRowsIntoTheSeries) {
    testkit::writeFile(path("gdp.txt"), records(2000, 4));
    start();
    MM &mm = program->mm();
    // Old values are planted first. The zeros found from row 5 on then show that opening the graph
    // clears the rest of a series and does not merely copy the four rows.
    mm.mvvp.fill(7);
    mm.mpe.fill(7);
    press(mw(), Qt::Key_G, Qt::ControlModifier);
    for (int r = 1; r <= 4; ++r) {
        EXPECT_EQ(mm.mvvp[size_t(r)], mw().base[size_t(r)].vvp);
        // records() lets consumption and investment rise by 1 a row and net exports fall by 1, so
        // row 4 has 43, 23, 30 and 7.
        EXPECT_EQ(mm.mpr[size_t(r)], 40 + r - 1);
        EXPECT_EQ(mm.minvest[size_t(r)], 20 + r - 1);
        EXPECT_EQ(mm.mgos[size_t(r)], 30);
        EXPECT_EQ(mm.mpe[size_t(r)], 10 - (r - 1));
    }
    for (int r = 5; r <= 20; ++r) {
        EXPECT_EQ(mm.mvvp[size_t(r)], 0);
        EXPECT_EQ(mm.mpe[size_t(r)], 0);
    }
    EXPECT_TRUE(program->graph().isLoaded());
    EXPECT_TRUE(mw().controls().m_graf->isChecked());
}

TEST_F(MainWindow, ClosingTheMainWindowTakesTheOtherWindowsWithIt) {
    testkit::writeFile(path("gdp.txt"), records(2000, 4));
    start();
    press(mw(), Qt::Key_I, Qt::ControlModifier);
    ASSERT_TRUE(program->inp().isVisible());
    EXPECT_TRUE(mw().controls().m_inp->isChecked());
    // Both other windows are now loaded when the main window closes. No row was added, so no
    // question holds up the closing.
    program->graph().show();
    mw().window().close();
    EXPECT_FALSE(program->inp().isLoaded());
    EXPECT_FALSE(program->graph().isLoaded());
    EXPECT_TRUE(ended);
}

// The table as a save should leave it in the file: each row's year and figures.
struct SavedRow {
    int year;
    // The total and the figure per head are left out, as they follow from these.
    Figures figures;
    bool operator==(const SavedRow &) const = default;
};

// GoogleTest finds this overload through the argument's namespace and uses it to print a row's
// figures, not its raw bytes, when a comparison fails.
void PrintTo(const SavedRow &row, std::ostream *os) {
    const Figures &f = row.figures;
    *os << row.year << ": " << f.pr << ' ' << f.invest << ' ' << f.gos << ' ' << f.pe << " / " << f.popul;
}

class Saves : public MainWindow {
protected:
    // Reads from index 1 up to the place before ic, the next free one. An empty table has an ic of
    // 1 and gives an empty vector.
    std::vector<SavedRow> table() {
        std::vector<SavedRow> rows;
        for (int r = 1; r < mw().ic; ++r)
            rows.push_back({mw().base[size_t(r)].year, figuresOf(mw().base[size_t(r)])});
        return rows;
    }

    void removeLastYear() {
        // The removal asks for confirmation, so Yes is queued first. The menu item is found by its
        // caption; without a match nothing would be removed, which the callers' comparisons of the
        // table or file then reveal.
        dialogs.answers = {core::Answer::Yes};
        for (QAction *a : mw().window().findChildren<QAction *>())
            if (a->text() == QStringLiteral("Удалить последний год")) a->trigger();
        testkit::settle();
    }

    // Rows as a spreadsheet copies them, pasted with Ctrl+V and Yes to the question.
    void paste(const std::vector<SavedRow> &rows) {
        QString text = QStringLiteral("ГОД\tПР\tВИР\tГ\tЧЭ\tНАС\n");
        for (const SavedRow &row : rows)
            text += pastedLine(row.year, row.figures);
        QGuiApplication::clipboard()->setText(text);
        dialogs.answers = {core::Answer::Yes};
        press(mw(), Qt::Key_V, Qt::ControlModifier);
    }

    void correct(int row, int32_t pr) {
        // Rows are counted from 1, as in the table. Just the one figure is changed before the
        // dialog's OK button applies it.
        program->rowEdit().open(row);
        program->rowEdit().controls().txt_potr->setText(QString::number(pr));
        program->rowEdit().controls().btn_ok->click();
        testkit::settle();
        // The offscreen platform leaves no window active when the dialog
        // closes; a desktop gives the main window back its focus.
        mw().window().activateWindow();
    }

    // Ctrl+S, then the program started again on its folder.
    void saveAndRestart() {
        press(mw(), Qt::Key_S, Qt::ControlModifier);
        // The old program is destroyed before a new one reads the folder, so nothing left in
        // memory can stand in for what the save wrote.
        program.reset();
        start();
    }
};

// Removals ahead of a paste: the years removed stay removed after the next
// save, and the file keeps every byte after the end of the data.
TEST_F(Saves, RemovedYearsDoNotComeBackAfterALaterSave) {
    testkit::writeFile(path("gdp.txt"), records(1995, 3));
    start();
    removeLastYear();
    removeLastYear();
    saveAndRestart();
    // Two of the three rows are gone. The record after 1995 is overwritten with an empty one,
    // which ends the data, and the old third record stays behind it without being loaded.
    EXPECT_EQ(testkit::readFile(path("gdp.txt")),
              records(1995, 1) + encode(emptyRecord()) + records(1995, 3).mid(2 * RecordLength));
    ASSERT_EQ(mw().ic, 2);

    const Figures fresh{500, 400, 300, -200, 7};
    paste({{1996, fresh}});
    saveAndRestart();
    // The pasted 1996 takes the place of the empty record, so the end of the data has to move on
    // to the third. Otherwise the old 1997 record would directly follow the rows and be loaded
    // again.
    EXPECT_EQ(testkit::readFile(path("gdp.txt")),
              records(1995, 1) + record(1996, 500, 400, 300, -200, 7) + encode(emptyRecord()));
    EXPECT_EQ(table(), (std::vector<SavedRow>{{1995, figuresOf(decode(records(1995, 1)))}, {1996, fresh}}));

    // Every year removed and saved, then one pasted.
    removeLastYear();
    removeLastYear();
    saveAndRestart();
    EXPECT_EQ(mw().ic, 1);
    paste({{1999, fresh}});
    saveAndRestart();
    EXPECT_EQ(table(), (std::vector<SavedRow>{{1999, fresh}}));
    // The file does not shrink with the table: one row and what lies behind it still make three
    // records.
    EXPECT_EQ(testkit::readFile(path("gdp.txt")).size(), 3 * RecordLength);
    EXPECT_EQ(dialogs.shown.size(), 6u) << "a question for each removal and paste, and nothing else";
}

// Any mix of removals, pastes and corrections, saved now and then: the
// program started again shows exactly the table that was saved.
TEST_F(Saves, AReloadAfterEverySaveShowsTheTableThatWasSaved) {
    testkit::writeFile(path("gdp.txt"), records(1995, 8));
    start();
    // The fixed seed gives the same steps in each run, so a failure can be repeated. The standard
    // defines this generator's numbers exactly, and the plain remainders below keep them
    // independent of the library's distributions.
    std::mt19937 random(2026);
    const auto figure = [&](int low, int high) {
        // Both ends are included: figure(-999, 9999) takes the remainder by 10999, which runs from
        // 0 to 10998, and so gives -999 to 9999.
        return int32_t(low + int(random() % unsigned(high - low + 1)));
    };
    const auto figures = [&] {
        // The ranges stay within what a row accepts, with a population of at least 1. A braced
        // list is evaluated from left to right, so the five draws come in a fixed order.
        return Figures{figure(0, 9999), figure(0, 9999), figure(0, 9999), figure(-999, 9999), figure(1, 500)};
    };
    std::vector<SavedRow> expected = table();
    QStringList steps;
    for (int step = 0; step < 200; ++step) {
        // Removal, paste and save each get two chances in seven, a correction gets one.
        switch (random() % 7) {
        case 0:
        case 1:
            // A step that cannot be taken is skipped, here for want of a row. The expected table
            // is changed by the test's own rules and not read back from the program.
            if (expected.empty()) break;
            steps << QStringLiteral("remove");
            removeLastYear();
            expected.pop_back();
            break;
        case 2:
        case 3: {
            const int room = MaxRows - int(expected.size());
            if (room == 0) break;
            // One or two rows, but no more than there is room for: with a single place free, the
            // count is 1.
            const int count = 1 + int(random() % unsigned(std::min(room, 2)));
            // New rows go on from the year after the last one; an empty table begins at the
            // program's first year.
            int year = expected.empty() ? program->mm().yfirst : expected.back().year + 1;
            std::vector<SavedRow> rows;
            for (int i = 0; i < count; ++i)
                rows.push_back({year++, figures()});
            steps << QStringLiteral("paste %1").arg(count);
            paste(rows);
            expected.insert(expected.end(), rows.begin(), rows.end());
            break;
        }
        case 4:
        case 5:
            steps << QStringLiteral("save");
            saveAndRestart();
            break;
        case 6: {
            if (expected.empty()) break;
            const int row = 1 + int(random() % expected.size());
            const int32_t pr = figure(0, 9999);
            if (pr == expected[size_t(row - 1)].figures.pr) break;
            steps << QStringLiteral("correct %1").arg(row);
            correct(row, pr);
            expected[size_t(row - 1)].figures.pr = pr;
            break;
        }
        }
        // The tables are compared after each step and not just after a save, so the steps listed
        // in the message end with the last one taken before the difference.
        ASSERT_EQ(table(), expected) << steps.join(", ").toStdString();
    }
}

// A new database, at the first start or after Close and New, takes the
// years from 1990 to this year by the clock, and at least to 2010.
struct Clock : testkit::Case {
    int thisYear;
    bool viaNew;
    int lastOffered;
};

// 2010 is the point where the clock and the minimum agree. With the clock at 2005 the minimum
// wins, and the list still runs to 2010.
const Clock Clocks[] = {{"FirstStartIn2026", 2026, false, 2026},
                        {"NewIn2026", 2026, true, 2026},
                        {"FirstStartIn2010", 2010, false, 2010},
                        {"NewWithAClockSetBack", 2005, true, 2010}};

class NewDatabaseYears : public Saves, public ::testing::WithParamInterface<Clock> {
protected:
    QStringList offered() {
        press(mw(), Qt::Key_I, Qt::ControlModifier);
        const ui::ComboBox *combo = program->inp().controls().combo_year;
        QStringList items;
        for (int i = 0; i < combo->count(); ++i)
            items << combo->itemText(i);
        return items;
    }
    static QStringList yearTexts(int first, int last) {
        QStringList items;
        for (int y = first; y <= last; ++y)
            items << core::numText(y);
        return items;
    }
};

TEST_P(NewDatabaseYears, RunFrom1990ToThisYear) {
    const Clock &c = GetParam();
    // The fixture's clock has to be set before start(), because a first start offers its years by
    // it.
    thisYear = c.thisYear;
    if (c.viaNew) testkit::writeFile(path("gdp.txt"), records(2000, 3));
    start();
    if (c.viaNew) {
        // Close comes first because New keeps the years of a table that has rows. The range by the
        // clock is for an empty one.
        press(mw(), Qt::Key_X, Qt::ControlModifier);
        press(mw(), Qt::Key_N, Qt::ControlModifier);
    }
    typeName("base");
    QTest::mouseClick(wdiag().controls().btn_yes, Qt::LeftButton);
    ASSERT_TRUE(mw().isVisible());
    EXPECT_EQ(program->mm().yfirst, 1990);
    EXPECT_EQ(program->mm().ylast, c.lastOffered);
    EXPECT_EQ(offered(), yearTexts(1990, c.lastOffered));
}

INSTANTIATE_TEST_SUITE_P(Clocks, NewDatabaseYears, ::testing::ValuesIn(Clocks), testkit::caseName);

// Twenty years up to the clock's go into a new database, one by one or pasted at once.
TEST_F(NewDatabaseYears, TakeTwentyYearsUpToThisYear) {
    thisYear = 2026;
    testkit::writeFile(path("base.txt"), {});
    start();
    std::vector<SavedRow> rows;
    // 2005 to 2024 are exactly the twenty rows that the table can hold. The first figure rises by
    // 1 a year, so a row repeated or out of place would be noticed.
    for (int y = 2005; y <= 2024; ++y)
        rows.push_back({y, {3100 + y - 2005, 900, 1100, -300, 146}});
    paste(rows);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text, "Добавить 20 лет (2005–2024)?");
    EXPECT_EQ(table(), rows);
    saveAndRestart();
    EXPECT_EQ(table(), rows);

    // Typed in the input window, year after year: the list offers the years
    // up to this one after each Add, however many the list began with.
    press(mw(), Qt::Key_X, Qt::ControlModifier);
    press(mw(), Qt::Key_N, Qt::ControlModifier);
    typeName("typed");
    QTest::mouseClick(wdiag().controls().btn_yes, Qt::LeftButton);
    ASSERT_EQ(offered(), yearTexts(1990, 2026));
    Inp &inp = program->inp();
    inp.controls().txt_nas->setText("146");
    ui::ComboBox *combo = inp.controls().combo_year;
    for (int y = 2007; y <= 2026; ++y) {
        SCOPED_TRACE(y);
        ASSERT_TRUE(combo->isEnabled());
        // In the full list from 1990 the year 2007 is item 2007 - 1990 = 17. An Add drops the
        // years up to the one added, so after that the next year is item 0.
        ASSERT_EQ(combo->itemText(y == 2007 ? 17 : 0), core::numText(y));
        combo->setListIndex(y == 2007 ? 17 : 0);
        QTest::mouseClick(inp.controls().btn_add, Qt::LeftButton);
    }
    // Twenty rows fill the table, with 21 as the next index. The one message counted below is
    // still the question about the paste; closing, naming and adding asked nothing.
    EXPECT_EQ(mw().ic, 21);
    EXPECT_EQ(column(0).mid(2), yearTexts(2007, 2026));
    EXPECT_EQ(dialogs.shown.size(), 1u);
}

TEST_F(MainWindow, MenusCarryTheirCaptionsAndShortcuts) {
    testkit::writeFile(path("gdp.txt"), records(2000, 1));
    start();
    // Each entry holds the name by which the item is looked up, then its caption and its shortcut.
    const std::pair<const char *, std::pair<const char *, QKeySequence>> items[] = {
        {"new", {"Новый", QKeySequence("Ctrl+N")}},        {"open", {"Открыть", QKeySequence("Ctrl+O")}},
        {"save", {"Сохранить", QKeySequence("Ctrl+S")}},   {"close", {"Закрыть", QKeySequence("Ctrl+X")}},
        {"m_inp", {"Меню ввода", QKeySequence("Ctrl+I")}}, {"m_graf", {"График", QKeySequence("Ctrl+G")}},
        {"exit", {"Выход", QKeySequence("Ctrl+F4")}},      {"ab001", {"Про  авторов", QKeySequence("F1")}}};
    for (const auto &[name, design] : items) {
        QAction *a = mw().menuItem(name);
        ASSERT_TRUE(a) << name;
        EXPECT_EQ(a->text(), QString::fromUtf8(design.first)) << name;
        EXPECT_EQ(a->shortcut(), design.second) << name;
    }
    press(mw(), Qt::Key_F1);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].title, "Об авторах");
    const QString legend = mw().window().findChild<ui::Label *>("legend")->caption();
    EXPECT_TRUE(legend.startsWith("\r\nГОД - наблюдаемый период;\r\nПР - ")) << legend.toStdString();
    EXPECT_TRUE(legend.endsWith("на душу населения.")) << legend.toStdString();
    // One of the eight breaks stands at the very start. The other seven part the text into eight
    // lines, as many as the panel has columns.
    EXPECT_EQ(legend.count("\r\n"), 8);
}

} // namespace
} // namespace gdp::testing
