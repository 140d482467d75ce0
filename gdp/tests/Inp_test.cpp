// SPDX-License-Identifier: GPL-3.0-or-later
// The input window, typed into with real keystrokes.
#include "gdp/tests/gdp_fixture.h"
#include "shared/ui/controls/click_edit.h"
#include "shared/ui/controls/combo_box.h"
#include "shared/ui/controls/label.h"
#include "shared/ui/controls/picture_box.h"
#include "shared/ui/controls/whole_paste_edit.h"
#include "shared/ui/twips.h"

#include <QAction>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>

namespace gdp::testing {
namespace {

// Drives the input window of a running program with keys, pastes and clicks, and checks the boxes,
// the preview captions, the year list, the messages and the saved file. A test first opens the
// window on a database it writes itself, then fills the boxes, then picks a year and presses Add.
// Results are read from the main window's table, where ic is the index of the next free row and so
// one more than the number of rows. Messages collect in dialogs.shown and replies wait in
// dialogs.answers, both shared by the steps of a test. Tests with several cases take a table of
// named parameters, in which member pointers can pick the box to work on.
class InputWindow : public GdpProgram {
protected:
    Inp &inp() { return program->inp(); }

    // Starts on a database of the given bytes and opens the input window with Ctrl+I.
    void open(const QByteArray &database) {
        // The database has to be on disk before start(), which loads what it finds in the folder.
        // The ASSERT below ends this helper alone, so the calling test goes on after a failure
        // here.
        testkit::writeFile(path("base.txt"), database);
        start();
        press(mw(), Qt::Key_I, Qt::ControlModifier);
        ASSERT_TRUE(inp().isVisible());
    }

    // Types over the whole text, as a user does after selecting it.
    void retype(QLineEdit *box, const QString &text) {
        // With the text selected, the first key replaces it in one step. Emptying the box first
        // would bring the population's fallback of 1 into the new text.
        box->setFocus();
        box->selectAll();
        testkit::type(box, text);
    }

    // Goes through the clipboard and Ctrl+V instead of setText, so that the box's own handling of
    // pastes runs, such as the refusal of a text that is too long. The application's clipboard
    // keeps the text afterwards.
    void paste(QLineEdit *box, const QString &text) {
        QApplication::clipboard()->setText(text);
        box->setFocus();
        box->selectAll();
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    }

    // The figures come in the same order as in record() after the year: enter(40, 20, 30, 10, 3)
    // for 1995 matches record(1995, 40, 20, 30, 10, 3).
    void enter(int pr, int invest, int gos, int pe, int popul) {
        retype(inp().controls().txt_potr, QString::number(pr));
        retype(inp().controls().txt_invest, QString::number(invest));
        retype(inp().controls().txt_gos, QString::number(gos));
        retype(inp().controls().txt_pure, QString::number(pe));
        retype(inp().controls().txt_nas, QString::number(popul));
    }

    QStringList years() {
        QStringList items;
        for (int i = 0; i < inp().controls().combo_year->count(); ++i)
            items << inp().controls().combo_year->itemText(i);
        return items;
    }

    // Both ends are included. The space stands where a negative number has its sign, as in the
    // program's own texts: 1995 becomes " 1995", while -45 stays "-45".
    static QStringList yearTexts(int first, int last) {
        QStringList items;
        for (int y = first; y <= last; ++y)
            items << " " + QString::number(y);
        return items;
    }

    // Chooses the year from the list and presses Add.
    void add(int year) {
        // findText gives -1 for a year that is not in the list, and the ASSERT then leaves this
        // helper before Add is pressed. The index is looked up anew because a successful Add
        // shortens the list.
        const int index = inp().controls().combo_year->findText(" " + QString::number(year));
        ASSERT_GE(index, 0) << "year " << year << " not offered";
        inp().controls().combo_year->setListIndex(index);
        QTest::mouseClick(inp().controls().btn_add, Qt::LeftButton);
    }
};

TEST_F(InputWindow, OpensWithItsDesign) {
    open({});
    EXPECT_TRUE(mw().controls().m_inp->isChecked());
    EXPECT_EQ(inp().caption(), QString(56, ' ') + "Добаление новой записи");
    EXPECT_FALSE(inp().window().windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_EQ(years(), yearTexts(1990, 2010));
    EXPECT_EQ(inp().controls().combo_year->listIndex(), -1);
    EXPECT_EQ(inp().controls().combo_year->text(), "год");
    EXPECT_EQ(inp().controls().lb_vvp->caption(), "ВВП = ");
    EXPECT_EQ(inp().controls().lb_nvvp->caption(), "ВВП (на 1 чел.) = ");
    const QString note = inp().window().findChild<ui::Label *>("Label2")->caption();
    EXPECT_TRUE(note.startsWith("Примечание:" + QString(91, ' ') + "Показатели ПР"));
    EXPECT_TRUE(note.contains("МЛРД. РУБ.Население"));
    for (QLineEdit *box : {inp().controls().txt_potr, inp().controls().txt_invest, inp().controls().txt_gos,
                           inp().controls().txt_pure, inp().controls().txt_nas})
        EXPECT_EQ(box->text(), "");
}

// The frame is grey; the boxes in it are white like every text box.
TEST_F(InputWindow, TheBoxesKeepTheWindowColourInTheirGreyFrame) {
    open({});
    const QImage shot = inp().window().grab().toImage();
    // Moves a point from the control's coordinates into the window's and scales it by the device
    // pixel ratio, since the grabbed image is measured in physical pixels. At a ratio of 2, the
    // window's point (10, 5) is read at pixel (20, 10).
    const auto colourAt = [&](QWidget *control, QPoint inside) {
        const QPoint p = control->mapTo(&inp().window(), inside) * shot.devicePixelRatio();
        return shot.pixelColor(p).name();
    };
    const QString white = QApplication::palette().color(QPalette::Base).name();
    for (QLineEdit *box : {inp().controls().txt_potr, inp().controls().txt_invest, inp().controls().txt_gos,
                           inp().controls().txt_pure, inp().controls().txt_nas})
        EXPECT_EQ(colourAt(box, {box->width() - 6, box->height() / 2}), white)
            << box->objectName().toStdString();
    QLineEdit *year = inp().controls().combo_year->lineEdit();
    EXPECT_EQ(colourAt(year, {year->width() - 3, year->height() / 2}), white);
    QWidget *frame = inp().controls().txt_potr->parentWidget();
    EXPECT_EQ(colourAt(frame, {ui::twips(4300), ui::twips(1000)}), "#e0e0e0");
}

// Pairs a box with the variable that its text is read into. Both are member pointers, so the table
// can be built before an Inp object exists, and the test applies them to its own window.
struct ComponentBox : testkit::Case {
    QLineEdit *Inp::Controls::*box;
    int32_t Inp::*variable;
};

const ComponentBox ComponentBoxes[] = {{"Consumption", &Inp::Controls::txt_potr, &Inp::ipr},
                                       {"Investment", &Inp::Controls::txt_invest, &Inp::iinvest},
                                       {"Government", &Inp::Controls::txt_gos, &Inp::igos},
                                       {"NetExports", &Inp::Controls::txt_pure, &Inp::ipe}};

class Component : public InputWindow, public ::testing::WithParamInterface<ComponentBox> {};

TEST_P(Component, BoxTakesUpToFourDigits) {
    open({});
    QLineEdit *box = inp().controls().*GetParam().box;
    const int32_t &variable = inp().*GetParam().variable;
    box->setFocus();
    testkit::type(box, "12");
    EXPECT_EQ(box->text(), "12");
    EXPECT_EQ(variable, 12);
    // A letter is not dropped alone but empties the whole box: "12a" becomes "", and the variable
    // goes back to 0.
    testkit::type(box, "a");
    EXPECT_EQ(box->text(), "");
    EXPECT_EQ(variable, 0);
    testkit::type(box, "12345");
    EXPECT_EQ(box->text(), "1234");
    EXPECT_EQ(variable, 1234);
    QTest::keyClick(box, Qt::Key_End);
    for (int i = 0; i < 4; ++i)
        QTest::keyClick(box, Qt::Key_Backspace);
    EXPECT_EQ(variable, 0);
    // Too big for the store: a failed test like a stray character.
    box->setText("9E99");
    // 9E99 fits in four characters and ends in a digit, so it is the size of the number alone that
    // empties the box.
    EXPECT_EQ(box->text(), "");
}

INSTANTIATE_TEST_SUITE_P(Boxes, Component, ::testing::ValuesIn(ComponentBoxes), testkit::caseName);

// Net exports are negative in many years: their box keeps a leading "-",
// typed or pasted, in its four characters; the other boxes do not.
TEST_F(InputWindow, TheNetExportsBoxTakesANegativeFigure) {
    open({});
    QLineEdit *pure = inp().controls().txt_pure;
    retype(inp().controls().txt_potr, "100");
    // A lone minus is a number just begun: the text stays, the variable counts as 0 and the total
    // shows the 100 alone.
    retype(pure, "-");
    EXPECT_EQ(pure->text(), "-");
    EXPECT_EQ(inp().ipe, 0);
    EXPECT_EQ(inp().controls().lb_vvp->caption(), "ВВП =  100");
    // The minus takes one of the four places, so three digits fit. The total is 100 - 123 = -23,
    // written without the space that a positive number gets.
    testkit::type(pure, "1234");
    EXPECT_EQ(pure->text(), "-123");
    EXPECT_EQ(inp().ipe, -123);
    EXPECT_EQ(inp().controls().lb_vvp->caption(), "ВВП = -23");
    QTest::keyClick(pure, Qt::Key_Backspace);
    QTest::keyClick(pure, Qt::Key_Backspace);
    EXPECT_EQ(inp().ipe, -1);
    QTest::keyClick(pure, Qt::Key_Backspace);
    EXPECT_EQ(pure->text(), "-");
    EXPECT_EQ(inp().ipe, 0);
    testkit::type(pure, "-");
    EXPECT_EQ(pure->text(), "");

    paste(pure, "-");
    EXPECT_EQ(pure->text(), "-");
    paste(pure, "-45");
    EXPECT_EQ(inp().ipe, -45);
    retype(inp().controls().txt_gos, "-");
    EXPECT_EQ(inp().controls().txt_gos->text(), "");

    add(1995);
    // Column 4 holds net exports and column 6 the total, 100 - 45 = 55. mid(2) skips the header
    // and the rule at the top of the column. The investment and government boxes are empty here
    // and count as 0.
    EXPECT_EQ(column(4).mid(2), QStringList({"-45"}));
    EXPECT_EQ(column(6).mid(2), QStringList({" 55"}));
}

// Qt's box keeps the start of a paste past its length and drops the rest
// unseen: "-12345" would become -123. The figure boxes refuse it whole.
TEST_F(InputWindow, AFigurePastePastFourCharactersIsRefusedWhole) {
    open({});
    QLineEdit *pure = inp().controls().txt_pure;
    paste(pure, "-45");
    paste(pure, "-12345");
    EXPECT_EQ(pure->text(), "-45");
    EXPECT_EQ(inp().ipe, -45);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text, ui::pasteTooLong(4));
    EXPECT_EQ(dialogs.shown[0].icon, core::Icon::Warning);
    // Five digits are refused as a paste, whereas typing them keeps the first four and drops the
    // fifth.
    paste(inp().controls().txt_potr, "12345");
    EXPECT_EQ(inp().controls().txt_potr->text(), "");
    EXPECT_EQ(dialogs.shown.size(), 2u);
}

// A pasted figure passes the box's test when it ends in a digit; the row
// goes into the table only within the limits that the paste and the
// correction hold it to, which are what the boxes take when typed.
struct OutsideFigure : testkit::Case {
    QLineEdit *Inp::Controls::*box;
    QString pasted;
    // The middle of the message: the figure's name, its value and its limits. The value appears as
    // a plain number, so a pasted 1E5 is reported as 100000.
    QString says;
};

// These texts fit in their boxes and end in a digit, so they get as far as Add. The limits follow
// from typing: four digits reach 9999, a minus with three digits reaches -999, and the population
// runs from 1 to the largest signed 32-bit integer. -1E3 has four characters but means -1000, one
// below the limit for net exports.
const OutsideFigure OutsideFigures[] = {
    {"ANegativeConsumption", &Inp::Controls::txt_potr, "-5", "ПР -5 вне пределов 0–9999"},
    {"ANegativeInvestment", &Inp::Controls::txt_invest, "-1", "ВИР -1 вне пределов 0–9999"},
    {"AnExponent", &Inp::Controls::txt_gos, "1E5", "Г 100000 вне пределов 0–9999"},
    {"NetExportsBelowAMinusAndThreeDigits", &Inp::Controls::txt_pure, "-1E3",
     "ЧЭ -1000 вне пределов -999–9999"},
    {"ANegativePopulation", &Inp::Controls::txt_nas, "-5", "НАС -5 вне пределов 1–2147483647"},
};

class OutsideTheLimits : public InputWindow, public ::testing::WithParamInterface<OutsideFigure> {};

TEST_P(OutsideTheLimits, IsNotAdded) {
    const OutsideFigure &c = GetParam();
    open(records(1995, 2));
    // The other figures are valid and 1997 directly follows the two loaded rows, so the pasted
    // figure is the sole ground for a refusal.
    enter(40, 20, 30, 10, 3);
    paste(inp().controls().*c.box, c.pasted);
    EXPECT_EQ((inp().controls().*c.box)->text(), c.pasted);
    add(1997);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text, "Запись не добавлена: " + c.says + ".");
    EXPECT_EQ(dialogs.shown[0].icon, core::Icon::Warning);
    EXPECT_EQ(dialogs.shown[0].title, "Добавление");
    EXPECT_EQ(mw().ic, 3);
    EXPECT_EQ(years(), yearTexts(1995, 2014)) << "the list stays as it was";
}

INSTANTIATE_TEST_SUITE_P(Pasted, OutsideTheLimits, ::testing::ValuesIn(OutsideFigures), testkit::caseName);

TEST_F(InputWindow, ThePopulationBoxFallsBackToOne) {
    open({});
    QLineEdit *nas = inp().controls().txt_nas;
    nas->setFocus();
    testkit::type(nas, "7");
    EXPECT_EQ(inp().ipopul, 7);
    QTest::keyClick(nas, Qt::Key_Backspace);
    EXPECT_EQ(nas->text(), "1");
    EXPECT_EQ(inp().ipopul, 1);
    testkit::type(nas, "x");
    EXPECT_EQ(nas->text(), "1");
    nas->setText("99999999999");
    EXPECT_EQ(nas->text(), "1");
    EXPECT_EQ(inp().ipopul, 1);
}

// A text set by a handler leaves the caret at its start, as on the platform
// the window was made for, with the text selected: the population's 1 is a
// fallback that the next key replaces.
struct Reset : testkit::Case {
    const char *before;
    Qt::Key key; // Qt::Key_unknown: type `typed`
    const char *typed;
};

const Reset Resets[] = {{"Backspace", "7", Qt::Key_Backspace, ""},
                        {"ALetter", "7", Qt::Key_unknown, "x"},
                        {"AMinus", "12", Qt::Key_unknown, "-"}};

class HandlersText : public InputWindow, public ::testing::WithParamInterface<Reset> {};

TEST_P(HandlersText, TakesTheCaretToItsStart) {
    const Reset &r = GetParam();
    open({});
    QLineEdit *nas = inp().controls().txt_nas;
    nas->setFocus();
    nas->selectAll();
    testkit::type(nas, r.before);
    // With the caret at the end, the key acts behind the last digit: 12 and a minus give "12-",
    // which is refused, and 7 with Backspace gives an empty text.
    QTest::keyClick(nas, Qt::Key_End);
    if (r.key == Qt::Key_unknown)
        testkit::type(nas, r.typed);
    else
        QTest::keyClick(nas, r.key);
    EXPECT_EQ(nas->text(), "1");
    EXPECT_EQ(nas->cursorPosition(), 0);
    EXPECT_EQ(nas->selectedText(), "1");
    // The next keys replace the fallback: a letter is refused again, a number taken whole.
    testkit::type(nas, "x");
    EXPECT_EQ(nas->text(), "1");
    EXPECT_EQ(inp().ipopul, 1);
    // The 1 is still selected, so the first digit replaces it. With a caret merely placed at the
    // start, the same keys would leave 1471.
    testkit::type(nas, "147");
    EXPECT_EQ(nas->text(), "147");
    EXPECT_EQ(inp().ipopul, 147);
}

INSTANTIATE_TEST_SUITE_P(Population, HandlersText, ::testing::ValuesIn(Resets), testkit::caseName);

// Clear's texts: the caret at the start, nothing selected in the boxes the user is not in.
TEST_F(InputWindow, ClearLeavesTheCaretsAtTheStartWithNothingSelected) {
    open({});
    enter(12, 34, 56, 78, 90);
    QTest::mouseClick(inp().controls().btn_clr, Qt::LeftButton);
    for (QLineEdit *box : {inp().controls().txt_potr, inp().controls().txt_invest, inp().controls().txt_gos,
                           inp().controls().txt_pure, inp().controls().txt_nas}) {
        EXPECT_EQ(box->cursorPosition(), 0) << box->objectName().toStdString();
        EXPECT_FALSE(box->hasSelectedText()) << box->objectName().toStdString();
    }
}

TEST_F(InputWindow, ThePreviewFollowsEveryKey) {
    open({});
    // 100 + 20 + 30 + 5 = 155, and 155 / 147 = 1.054422 in seven significant digits.
    enter(100, 20, 30, 5, 147);
    EXPECT_EQ(inp().controls().lb_vvp->caption(), "ВВП =  155");
    EXPECT_EQ(inp().controls().lb_nvvp->caption(), "ВВП (на 1 чел.) =  1.054422");

    enter(9999, 9999, 9999, 9999, 1);
    EXPECT_EQ(inp().controls().lb_vvp->caption(), "ВВП =  39996");
    EXPECT_EQ(inp().controls().lb_nvvp->caption(), "ВВП (на 1 чел.) =  39996");

    // A population of 0 can be typed but not divided by, so the caption keeps its words and loses
    // its number.
    retype(inp().controls().txt_nas, "0");
    EXPECT_EQ(inp().controls().lb_nvvp->caption(), "ВВП (на 1 чел.) = ");

    QTest::mouseClick(inp().controls().btn_clr, Qt::LeftButton);
    EXPECT_EQ(inp().controls().lb_vvp->caption(), "ВВП =  0");
    EXPECT_EQ(inp().controls().lb_nvvp->caption(), "ВВП (на 1 чел.) =  0");
    EXPECT_EQ(inp().controls().txt_gos->text(), "0");
    EXPECT_EQ(inp().controls().txt_nas->text(), "1");
    EXPECT_EQ(inp().ipopul, 1);
    EXPECT_EQ(inp().ipr, 0);
}

TEST_F(InputWindow, ExponentsBeyondWhatGdpHoldsAreNotAdded) {
    open({});
    // Pasted, as "1E" typed would empty the box: a billion each, three billions in all.
    for (QLineEdit *box : {inp().controls().txt_potr, inp().controls().txt_invest, inp().controls().txt_gos})
        paste(box, "1E9");
    retype(inp().controls().txt_nas, "3");
    // Each 1E9 fits a 32-bit variable by itself. Their sum, 3000000000, is past 2147483647, so
    // both captions go without a number.
    EXPECT_EQ(inp().ipr, 1000000000);
    EXPECT_EQ(inp().controls().lb_vvp->caption(), "ВВП = ");
    EXPECT_EQ(inp().controls().lb_nvvp->caption(), "ВВП (на 1 чел.) = ");
    add(1995);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].icon, core::Icon::Warning);
    EXPECT_EQ(dialogs.shown[0].buttons, core::Buttons::Ok);
    EXPECT_EQ(mw().ic, 1);

    // The total is back in range, 1E9 + 1E9 - 2E9 = 0, and the caption shows a number again: the
    // blank does not last beyond the figures that caused it.
    paste(inp().controls().txt_gos, "-2E9");
    EXPECT_EQ(inp().controls().lb_vvp->caption(), "ВВП =  0");
}

TEST_F(InputWindow, AddFillsTheGapWithCopiesOfTheLastRowAndTheRowsReachTheFile) {
    open({});
    enter(40, 20, 30, 10, 3);
    add(1995);
    EXPECT_EQ(program->mm().yfirst, 1995);
    EXPECT_EQ(mw().ic, 2);
    // 1990 to 1995 are six of the 21 years first offered, so 15 stay in the list. listLeft is one
    // more than that: 22 - 6 = 16.
    EXPECT_EQ(years(), yearTexts(1996, 2010));
    EXPECT_EQ(inp().controls().combo_year->listIndex(), -1);
    EXPECT_EQ(inp().listLeft, 22 - 6);

    enter(50, 25, 35, 5, 4);
    // 1996 to 1998 lie between the last row and the new one and are filled with the 1995 figures.
    // That makes five rows, so ic becomes 6.
    add(1999);
    EXPECT_EQ(years(), yearTexts(2000, 2010));
    EXPECT_EQ(mw().ic, 6);
    EXPECT_EQ(program->mm().yfirst, 1995);
    EXPECT_EQ(column(0).mid(2), yearTexts(1995, 1999));
    EXPECT_EQ(column(4).mid(2), QStringList({" 10", " 10", " 10", " 10", " 5"}));
    // The first four rows give 100 / 3 = 33.33333, and the row typed for 1999 gives 115 / 4 =
    // 28.75.
    EXPECT_EQ(column(7).mid(2), QStringList({" 33.33333", " 33.33333", " 33.33333", " 33.33333", " 28.75"}));
    EXPECT_EQ(inp().controls().txt_potr->text(), "50"); // the boxes keep their texts

    press(mw(), Qt::Key_S, Qt::ControlModifier);
    QByteArray expected;
    for (int y = 1995; y <= 1998; ++y)
        expected += record(int16_t(y), 40, 20, 30, 10, 3);
    expected += record(1999, 50, 25, 35, 5, 4);
    EXPECT_EQ(testkit::readFile(path("base.txt")), expected);
}

TEST_F(InputWindow, AYearTheTableHoldsIsRefused) {
    open(records(2000, 3));
    inp().controls().btn_OK->click();
    EXPECT_FALSE(inp().isLoaded());
    EXPECT_FALSE(mw().controls().m_inp->isChecked());
    press(mw(), Qt::Key_I, Qt::ControlModifier);
    // The list of a loaded table starts at its first year, so a year the table already holds can
    // be chosen. The refusal has to come from Add.
    const QStringList offered = years();
    for (int year : {2000, 2001, 2002}) {
        dialogs.shown.clear();
        add(year);
        ASSERT_EQ(dialogs.shown.size(), 1u);
        EXPECT_EQ(dialogs.shown[0].text, "У вас уже есть сведения по этому году.");
        EXPECT_EQ(dialogs.shown[0].icon, core::Icon::Error);
        EXPECT_EQ(dialogs.shown[0].buttons, core::Buttons::Ok);
        EXPECT_EQ(dialogs.shown[0].title, "Ошибка");
        EXPECT_EQ(mw().ic, 4);
        EXPECT_EQ(years(), offered);
    }
    // A year typed rather than chosen adds nothing, silently.
    dialogs.shown.clear();
    // 2003 would be the next year after the rows. If the digits were read and the letter ignored,
    // a row would be added here.
    inp().controls().combo_year->setText(" 2003x");
    QTest::mouseClick(inp().controls().btn_add, Qt::LeftButton);
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_EQ(mw().ic, 4);
}

TEST_F(InputWindow, AYearBeforeTheLastRowIsRefused) {
    // A file whose years do not follow one another.
    open(record(2000, 1, 1, 1, 1, 1) + record(2005, 1, 1, 1, 1, 1));
    enter(1, 1, 1, 1, 1);
    // 2003 is offered and is not in the table, yet it lies before the last row, 2005. Rows are
    // appended at the end, so accepting it would put the years out of order.
    add(2003);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].icon, core::Icon::Warning);
    EXPECT_EQ(dialogs.shown[0].buttons, core::Buttons::Ok);
    EXPECT_EQ(mw().ic, 3);
}

TEST_F(InputWindow, AForeignSpanOfYearsOffersTwentyOneAtMost) {
    open(record(1000, 1, 1, 1, 1, 1) + record(30000, 1, 1, 1, 1, 1));
    EXPECT_EQ(years(), yearTexts(1000, 1020));
}

TEST_F(InputWindow, ALoadedDatabaseCanBeExtended) {
    open(records(2000, 3));
    EXPECT_EQ(years(), yearTexts(2000, 2019));
    enter(1, 2, 3, 4, 5);
    add(2005);
    EXPECT_EQ(column(0).mid(2), yearTexts(2000, 2005));
    // 2003 and 2004 repeat the last loaded row, whose figure in this column is 42; 2005 gets the
    // typed 1.
    EXPECT_EQ(column(1).mid(2), QStringList({" 40", " 41", " 42", " 42", " 42", " 1"}));
    EXPECT_EQ(program->mm().yfirst, 2000);
    EXPECT_EQ(program->mm().ylast, 2005);
    EXPECT_EQ(years(), yearTexts(2006, 2019));
}

TEST_F(InputWindow, AFullTableRefusesWhatWouldNotFit) {
    // The window stays open while Open puts a table of 19 years before the
    // years it offers.
    open(record(1980, 1, 1, 1, 1, 1));
    // The years 1961 to 1979 fill all but one of the table's 20 places. Open leaves the input
    // window's list alone, so it still offers 1980 to 1999.
    testkit::writeFile(path("full.txt"), records(1961, 19));
    dialogs.files.push_back(path("full.txt"));
    press(mw(), Qt::Key_O, Qt::ControlModifier);
    ASSERT_EQ(mw().ic, 20);
    enter(1, 1, 1, 1, 1);
    add(1999); // would need 1980 to 1999: one place is free
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].icon, core::Icon::Warning);
    EXPECT_EQ(dialogs.shown[0].buttons, core::Buttons::Ok);
    EXPECT_EQ(mw().ic, 20);
    EXPECT_EQ(years(), yearTexts(1980, 1999));
    // 1980 follows 1979 directly and needs just the one free place. An ic of 21 then means a full
    // table, with rows at 1 to 20.
    add(1980);
    EXPECT_EQ(mw().ic, 21);
    EXPECT_EQ(column(0).last(), " 1980");
}

// Each refusal on an empty table: the message, and nothing changed, not even
// the first year that a later opening of the window offers.
enum class Refusal { ZeroPopulation, GdpBeyond32Bits };
struct Refused : testkit::Case {
    Refusal why;
};

const Refused Refusals[] = {{"ZeroPopulation", Refusal::ZeroPopulation},
                            {"GdpBeyond32Bits", Refusal::GdpBeyond32Bits}};

class RefusedAdd : public InputWindow, public ::testing::WithParamInterface<Refused> {
protected:
    void typeRefused() {
        switch (GetParam().why) {
        case Refusal::ZeroPopulation:
            enter(1, 2, 3, 4, 0);
            break;
        case Refusal::GdpBeyond32Bits:
            for (QLineEdit *box :
                 {inp().controls().txt_potr, inp().controls().txt_invest, inp().controls().txt_gos})
                paste(box, "1E9");
            break;
        }
    }
};

TEST_P(RefusedAdd, ChangesNothing) {
    open({});
    typeRefused();
    add(1995);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].icon, core::Icon::Warning);
    EXPECT_EQ(dialogs.shown[0].buttons, core::Buttons::Ok);
    EXPECT_EQ(mw().ic, 1);
    EXPECT_EQ(column(0).size(), 2);
    // These two years are kept outside the window. If a refused Add had stored 1995 here, the
    // window reopened below would no longer offer 1990 to 1994.
    EXPECT_EQ(program->mm().yfirst, 1990);
    EXPECT_EQ(program->mm().ylast, 2010);
    EXPECT_EQ(years(), yearTexts(1990, 2010));

    QTest::mouseClick(inp().controls().btn_OK, Qt::LeftButton);
    press(mw(), Qt::Key_I, Qt::ControlModifier);
    EXPECT_EQ(years(), yearTexts(1990, 2010));
    // The next Add that goes through starts the table at its own year.
    enter(40, 20, 30, 10, 3);
    add(1993);
    EXPECT_EQ(program->mm().yfirst, 1993);
    EXPECT_EQ(column(0).mid(2), QStringList({" 1993"}));
}

INSTANTIATE_TEST_SUITE_P(EmptyTable, RefusedAdd, ::testing::ValuesIn(Refusals), testkit::caseName);

TEST_F(InputWindow, AddingAfterCloseStartsANewTable) {
    open(records(2000, 3));
    press(mw(), Qt::Key_X, Qt::ControlModifier);
    enter(1, 2, 3, 4, 5);
    // The window stayed open through Close with its list from 2000 on, so 2010 can be chosen. With
    // no row left there is no gap to fill, and 2010 becomes the first row.
    add(2010);
    EXPECT_EQ(mw().ic, 2);
    EXPECT_EQ(column(0).mid(2), QStringList({" 2010"}));
    EXPECT_EQ(program->mm().yfirst, 2010);
}

// After Close the rows typed have no database: every way of ending the
// program asks first, and No keeps it running with the rows.
enum class End { Exit, CloseButton, NewThenNo, NewThenDialogsCloseButton };
struct Ending : testkit::Case {
    End way;
};

const Ending Endings[] = {{"Exit", End::Exit},
                          {"TheCloseButton", End::CloseButton},
                          {"NewThenNo", End::NewThenNo},
                          {"NewThenTheDialogsCloseButton", End::NewThenDialogsCloseButton}};

class RowsWithNoDatabase : public InputWindow, public ::testing::WithParamInterface<Ending> {
protected:
    // The test calls this twice. In the two New cases the dialog may still be open from the first
    // call; Ctrl+N is then left out and the dialog is answered directly.
    void end() {
        switch (GetParam().way) {
        case End::Exit: // Выход
            press(mw(), Qt::Key_F4, Qt::ControlModifier);
            break;
        case End::CloseButton:
            mw().window().close();
            break;
        case End::NewThenNo: // New, then НЕТ (выход)
            if (!program->wdiag().isVisible()) press(mw(), Qt::Key_N, Qt::ControlModifier);
            QTest::mouseClick(program->wdiag().controls().btn_no, Qt::LeftButton);
            break;
        case End::NewThenDialogsCloseButton:
            if (!program->wdiag().isVisible()) press(mw(), Qt::Key_N, Qt::ControlModifier);
            program->wdiag().window().close();
            break;
        }
    }
};

TEST_P(RowsWithNoDatabase, AreNotLostUnasked) {
    open(records(2000, 3));
    press(mw(), Qt::Key_X, Qt::ControlModifier);
    enter(40, 20, 30, 10, 3);
    add(2005);
    ASSERT_EQ(mw().ic, 2);

    dialogs.answers = {core::Answer::No};
    end();
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text, "Данные не сохранены в базу. Выйти без сохранения?");
    EXPECT_EQ(dialogs.shown[0].icon, core::Icon::Warning);
    EXPECT_EQ(dialogs.shown[0].buttons, core::Buttons::YesNo);
    EXPECT_EQ(dialogs.shown[0].title, "Выход");
    EXPECT_FALSE(ended);
    // Which window remains depends on the way taken, as New hides the main window behind its
    // dialog. If neither were visible, the program would run on with no window to end it from.
    EXPECT_TRUE(mw().isVisible() || program->wdiag().isVisible());
    EXPECT_EQ(mw().ic, 2);
    EXPECT_EQ(column(0).mid(2), QStringList({" 2005"}));

    dialogs.answers = {core::Answer::Yes};
    end();
    EXPECT_EQ(dialogs.shown.size(), 2u);
    EXPECT_TRUE(ended);
    // Yes ends the program without writing anything: the closed database keeps its three rows and
    // gets no 2005.
    EXPECT_EQ(testkit::readFile(path("base.txt")), records(2000, 3));
}

INSTANTIATE_TEST_SUITE_P(Ways, RowsWithNoDatabase, ::testing::ValuesIn(Endings), testkit::caseName);

TEST_F(InputWindow, RowsTypedWithNoDatabaseGoIntoANewOne) {
    open(records(2000, 3));
    press(mw(), Qt::Key_X, Qt::ControlModifier);
    enter(40, 20, 30, 10, 3);
    add(2005);
    // No keeps the program running so that New can follow. No reply is queued for the question at
    // the end of the test, and the fixture then answers Yes.
    dialogs.answers = {core::Answer::No};
    press(mw(), Qt::Key_F4, Qt::ControlModifier);
    ASSERT_FALSE(ended);
    // New makes a database for them; ending then offers to save into it.
    press(mw(), Qt::Key_N, Qt::ControlModifier);
    QTest::mouseClick(program->wdiag().controls().txt_fname, Qt::LeftButton);
    testkit::type(program->wdiag().controls().txt_fname, "новая");
    QTest::mouseClick(program->wdiag().controls().btn_yes, Qt::LeftButton);
    ASSERT_EQ(mw().Fname, "новая.txt");
    EXPECT_EQ(program->mm().yfirst, 2005);
    press(mw(), Qt::Key_F4, Qt::ControlModifier); // Yes: save
    EXPECT_TRUE(ended);
    EXPECT_EQ(dialogs.shown.back().text, "Ваши действия могли изменить базу.\r\nВы хотите её сохранить ?");
    EXPECT_EQ(testkit::readFile(path("новая.txt")), record(2005, 40, 20, 30, 10, 3));
}

// The graph after Close shows the new rows and nothing of the closed table.
TEST_F(InputWindow, TheGraphShowsOnlyTheTablesRows) {
    open(records(1995, 5));
    // The graph is opened once with the five loaded rows, so that its series hold figures which
    // would show up later if they were not cleared.
    press(mw(), Qt::Key_G, Qt::ControlModifier);
    ASSERT_TRUE(program->graph().isVisible());
    QTest::mouseClick(program->graph().window().findChild<QPushButton *>("btn_OK"), Qt::LeftButton);
    press(mw(), Qt::Key_X, Qt::ControlModifier);
    enter(400, 300, 200, 100, 10);
    add(1995);
    add(1996);
    press(mw(), Qt::Key_G, Qt::ControlModifier);
    ASSERT_TRUE(program->graph().isVisible());
    const MM &mm = program->mm();
    // The two new rows take places 1 and 2. Places 3 to 5 held figures of the closed table and
    // must be 0 like the rest.
    for (size_t s = 3; s <= 20; ++s) {
        EXPECT_EQ(mm.mvvp[s], 0) << s;
        EXPECT_EQ(mm.mpr[s], 0) << s;
        EXPECT_EQ(mm.minvest[s], 0) << s;
        EXPECT_EQ(mm.mgos[s], 0) << s;
        EXPECT_EQ(mm.mpe[s], 0) << s;
    }
    auto *img = program->graph().window().findChild<ui::PictureBox *>("img_main");
    img->grab();
    // The y at which a value of 0 is drawn. A year's x is 30 + 30 * (year - 1989), so 1996 stands
    // at 240 and the circles with a larger x belong to later years.
    const int base = program->graph().picH - 20;
    int after = 0;
    for (const core::Primitive &p : img->list().items)
        if (const auto *c = std::get_if<core::Circle>(&p); c && c->cx > 30 + 30 * (1996 - 1989)) {
            EXPECT_EQ(c->cy, base) << "circle at x " << c->cx;
            ++after;
        }
    // Five series with one circle for each of three years. The count also shows that the check
    // inside the loop ran at all.
    EXPECT_EQ(after, 5 * 3); // 1997 to 1999, the years the closed table reached
}

TEST_F(InputWindow, AZeroPopulationAddsNothing) {
    open({});
    enter(1, 2, 3, 4, 0);
    add(1995);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].icon, core::Icon::Warning);
    EXPECT_EQ(dialogs.shown[0].buttons, core::Buttons::Ok);
    EXPECT_EQ(mw().ic, 1);
    EXPECT_EQ(years(), yearTexts(1990, 2010));
}

} // namespace
} // namespace gdp::testing
