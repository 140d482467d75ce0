// SPDX-License-Identifier: GPL-3.0-or-later
#include "arraymax/tests/fixture.h"
#include "shared/ui/colour.h"
#include "shared/ui/controls/shape.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QRadioButton>
#include <QTest>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <functional>

using namespace arraymax;
using namespace arraymax::testing;

namespace {

// Drives the window through mouse, key and clipboard events, so the change and click handlers run
// as they do for a user. Controls are found by name, and every message box lands in dialogs.shown,
// where the tests count and read them.
struct PellixTest : PellixProgram {
    QLineEdit *txt_One() { return get<QLineEdit>("txt_One"); }
    QLineEdit *txt_All() { return get<QLineEdit>("txt_All"); }
    uint32_t indicator() { return get<ui::Shape>("war")->fillColour(); }

    void click(const char *name) { QTest::mouseClick(get<QAbstractButton>(name), Qt::LeftButton); }
    void type(const char *name, const QString &text) { testkit::type(get(name), text); }
    void key(const char *name, Qt::Key k) { QTest::keyClick(get(name), k); }
    void paste(const char *name, const QString &text) {
        QApplication::clipboard()->setText(text);
        QTest::keyClick(get(name), Qt::Key_V, Qt::ControlModifier);
    }

    // Adds elements one by one as a person would.
    void add(const std::vector<int> &values) {
        // Each successful Add empties the box, so the next value starts from nothing. A refused
        // value stays there, and digits typed after it would join it.
        for (int v : values) {
            type("txt_One", QString::number(v));
            click("btn_Add");
        }
    }
    // Pastes at the cursor and does not empty the box first, so a caller that wants exactly this
    // list needs an empty list box. The change handler sees the whole text at once, not character
    // by character.
    void endList(const QString &list) {
        click("sel_All");
        paste("txt_All", list);
        click("btn_End");
    }
    // The label of the entry box in use stands out in a colour that reads on
    // the window; the one of the box not in use is hidden in the face colour
    // and disabled with its box.
    void expectInUse(const char *label) {
        QWidget *l = get(label);
        EXPECT_TRUE(l->isEnabled()) << label;
        EXPECT_GE(ui::contrastRatio(l->palette().color(QPalette::WindowText),
                                    l->parentWidget()->palette().color(QPalette::Window)),
                  ui::ReadableContrast)
            << label;
    }
    void expectNotInUse(const char *label) {
        EXPECT_FALSE(get(label)->isEnabled()) << label;
        EXPECT_EQ(get(label)->palette().color(QPalette::WindowText), ui::colour(ui::ButtonFace)) << label;
    }
    // Gives an empty text when no box was shown, so that a comparison fails plainly instead of
    // reading past an empty list.
    QString lastBox() { return dialogs.shown.empty() ? QString() : dialogs.shown.back().text; }
    // Reading back() unchecked relies on btn_Max showing a box at every click, even for an empty
    // array. That box is added to dialogs.shown, so a test that counts boxes must count before
    // calling this or allow for one more.
    QString maxReport() {
        click("btn_Max");
        EXPECT_EQ(dialogs.shown.back().icon, core::Icon::Information);
        EXPECT_EQ(dialogs.shown.back().buttons, core::Buttons::Ok);
        EXPECT_EQ(dialogs.shown.back().title, QStringLiteral("Результат"));
        return lastBox();
    }
};

namespace {

// One row: the characters typed, what the box holds after the last of them, and the indicator's
// colour at that moment.
struct Typed : testkit::Case {
    QString typed;
    QString text;
    uint32_t colour;
};

// The rule runs after each character, so a box can be emptied and filled again within one row. In
// "12a3" the letter empties the box and the 3 starts it anew, hence "3" and grey; in "1234567" the
// sixth digit empties it and the 7 remains. "-32768" is kept because its minus is not counted
// among the five digits.
const Typed OneByOne[] = {
    {"TwoDigits", "12", "12", Grey},
    {"ALetterLast", "12a", "", Red},
    {"FiveDigits", "12345", "12345", Grey},
    {"SixDigits", "123456", "", Red},
    {"ADigitAfterALetter", "12a3", "3", Grey},
    {"ASeventhDigit", "1234567", "7", Grey},
    {"AMinusAlone", "-", "-", Grey},
    {"FiveDigitsAfterAMinus", "-32768", "-32768", Grey},
    {"SixDigitsAfterAMinus", "-123456", "", Red},
    {"TwoMinuses", "--", "", Red},
    {"AMinusLast", "4-", "", Red},
};

// Each row runs as a test of its own with a new fixture, so no text or colour carries over from
// the row before.
class OneByOneBox : public PellixTest, public ::testing::WithParamInterface<Typed> {};

} // namespace

// The colour belongs to the last change only: a red from an earlier character is gone once a later
// one is kept.
TEST_P(OneByOneBox, KeepsAtMostFiveCharactersEndingInADigit) {
    const Typed &c = GetParam();
    type("txt_One", c.typed);
    EXPECT_EQ(txt_One()->text(), c.text);
    EXPECT_EQ(indicator(), c.colour);
}

INSTANTIATE_TEST_SUITE_P(Typed, OneByOneBox, ::testing::ValuesIn(OneByOne), testkit::caseName);

// The handler finds the text empty and sets red itself; setting an empty text on an empty box
// brings no nested change. The grey checked before the Backspace shows that the red comes from it.
TEST_F(PellixTest, OneByOneBoxEmptiedByHandIsRed) {
    type("txt_One", QStringLiteral("4"));
    EXPECT_EQ(indicator(), Grey);
    key("txt_One", Qt::Key_Backspace);
    EXPECT_EQ(indicator(), Red) << "a box emptied by hand is red too";
}

// The x typed after "73 " becomes the last character, so the whole list is lost. The same x typed
// in front of 73 leaves the 3 last, and the list stays as "x73".
TEST_F(PellixTest, ListBoxTestsOnlyItsLastCharacter) {
    type("txt_All", QStringLiteral("73 "));
    EXPECT_EQ(txt_All()->text(), QStringLiteral("73 "));
    EXPECT_EQ(indicator(), Grey);
    type("txt_All", QStringLiteral("x"));
    EXPECT_EQ(txt_All()->text(), QString());
    EXPECT_EQ(indicator(), Red);

    type("txt_All", QStringLiteral("73"));
    key("txt_All", Qt::Key_Home);
    type("txt_All", QStringLiteral("x"));
    EXPECT_EQ(txt_All()->text(), QStringLiteral("x73"));
    EXPECT_EQ(indicator(), Grey);
}

// A "-" that starts a number, at the start of the list or after a blank, is
// kept while its digits follow; one anywhere else empties the list.
TEST_F(PellixTest, ListBoxKeepsAMinusThatStartsANumber) {
    // Each character is checked on its own because the minus is the last character only until its
    // digit follows. The extra minus after the 12 neither starts the list nor follows a blank, so
    // it empties everything, and the list has to be typed again before End.
    click("sel_All");
    for (QChar ch : QStringLiteral("-5 -3 12")) {
        type("txt_All", QString(ch));
        EXPECT_EQ(indicator(), Grey) << "at " << QString(ch).toStdString();
    }
    EXPECT_EQ(txt_All()->text(), QStringLiteral("-5 -3 12"));
    type("txt_All", QStringLiteral("-"));
    EXPECT_EQ(txt_All()->text(), QString());
    EXPECT_EQ(indicator(), Red);

    type("txt_All", QStringLiteral("-5 -3 12"));
    click("btn_End");
    // Negative values are shown without a blank before them, so -5 and -3 stand together while 12
    // keeps its blank.
    EXPECT_EQ(program.mw().arrayText(), "-5-3 12" + CountLine + " 3");
    EXPECT_EQ(maxReport(), QStringLiteral(" Максимальный элемент:  3\r\nи имеет значение 12"));
}

namespace {

// One row: the list as pasted, and the whole text of the array box after End, with CR LF before
// the count line.
struct Ended : testkit::Case {
    QString list;
    QString shown;
};

// A piece ends at each blank, and an empty piece counts as 0: "5  3" gives 5 0 3, and " 4" gives 0
// 4. Nothing after the last blank makes no piece, so "4 " is one value but "4  " is two. Halves
// round to even, 2.5 to 2 and 3.5 to 4, and "1a2" reads as its leading 1.
const Ended Blanks[] = {
    {"OneBlankEach", "5 3 9", " 5 3 9" + CountLine + " 3"},
    {"TwoBlanks", "5  3", " 5 0 3" + CountLine + " 3"},
    {"OneValue", "7", " 7" + CountLine + " 1"},
    {"ALeadingBlank", " 4", " 0 4" + CountLine + " 2"},
    {"ATrailingBlank", "4 ", " 4" + CountLine + " 1"},
    {"TwoTrailingBlanks", "4  ", " 4 0" + CountLine + " 2"},
    {"FractionsAndALetter", "2.5 3.5 1a2", " 2 4 1" + CountLine + " 3"},
    {"NegativeValues", "-3 -4 5", "-3-4 5" + CountLine + " 3"},
    {"ABlankAlone", " ", " 0" + CountLine + " 1"},
};

// A row or a column copied from a spreadsheet, or numbers kept apart by
// no-break spaces: every kind of white space parts values as a blank does, and
// a line break of CR LF is one break.
const Ended WhiteSpace[] = {
    {"Tabs", "5\t3\t9", " 5 3 9" + CountLine + " 3"},
    {"TabsAndALineBreak", "5\t3\t9\n", " 5 3 9" + CountLine + " 3"},
    {"CrLfBreaks", "5\r\n3\r\n9\r\n", " 5 3 9" + CountLine + " 3"},
    {"LfAndCrBreaks", "5\n3\r9", " 5 3 9" + CountLine + " 3"},
    {"TwoTabs", "5\t\t9", " 5 0 9" + CountLine + " 3"},
    {"NoBreakSpaces", QStringLiteral("5\u00A03\u202F9\u2007") + "1", " 5 3 9 1" + CountLine + " 4"},
    {"ATabBeforeANegativeValue", "-5\t12", "-5 12" + CountLine + " 2"},
};

// One fixture for both tables below, so blanks and other white space are held to the same test.
class EndedList : public PellixTest, public ::testing::WithParamInterface<Ended> {};

} // namespace

TEST_P(EndedList, IsCutAtEveryBlankAndShownWithItsCount) {
    endList(GetParam().list);
    EXPECT_EQ(program.mw().arrayText(), GetParam().shown);
    // A refused list would also leave a box behind; none may be shown, since every row fits the
    // array.
    EXPECT_TRUE(dialogs.shown.empty());
}

INSTANTIATE_TEST_SUITE_P(Blanks, EndedList, ::testing::ValuesIn(Blanks), testkit::caseName);
// In the CR LF row the pair is skipped as one, giving 5 3 9; taken as two blanks it would put a 0
// after each value.
INSTANTIATE_TEST_SUITE_P(WhiteSpace, EndedList, ::testing::ValuesIn(WhiteSpace), testkit::caseName);

// Typed at the end of the list, a no-break space keeps the list as a blank does.
TEST_F(PellixTest, ANoBreakSpaceTypedAtTheEndKeepsTheList) {
    click("sel_All");
    type("txt_All", QStringLiteral("7\u00A0"));
    EXPECT_EQ(txt_All()->text(), QStringLiteral("7\u00A0"));
    EXPECT_EQ(indicator(), Grey);
}

// Typing runs the change handler once per character and pasting once for all. Both end with the
// same kept text and length, which is what End reads.
TEST_F(PellixTest, TypedListIsReadAsPasted) {
    click("sel_All");
    type("txt_All", QStringLiteral("5 3 9"));
    click("btn_End");
    EXPECT_EQ(program.mw().arrayText(), " 5 3 9" + CountLine + " 3");
}

// Enter in the one-by-one box adds as Add does, and in the list box ends as
// End does, each only while its button is enabled.
TEST_F(PellixTest, EnterAddsInTheOneByOneBoxAndEndsInTheListBox) {
    type("txt_One", QStringLiteral("7"));
    key("txt_One", Qt::Key_Return);
    type("txt_One", QStringLiteral("-2"));
    // The keypad's Enter is a different key from Return, yet the line edit reports both through
    // returnPressed, so it must add as well.
    QTest::keyClick(txt_One(), Qt::Key_Enter, Qt::KeypadModifier);
    // The next free position is one more than the number of elements, so 3 means that 7 and -2
    // were both added.
    EXPECT_EQ(program.mw().nextIdx(), 3);
    EXPECT_EQ(txt_One()->text(), QString());
    EXPECT_EQ(QApplication::focusWidget(), txt_One());

    // The list typed next replaces 7 and -2, so the array box shows 5 3 9 alone.
    click("sel_All");
    type("txt_All", QStringLiteral("5 3 9"));
    key("txt_All", Qt::Key_Return);
    EXPECT_EQ(program.mw().arrayText(), " 5 3 9" + CountLine + " 3");
    EXPECT_FALSE(get("btn_End")->isEnabled());
    // The list box stays enabled after End, so the key still arrives. Only the disabled button
    // stops it; a second End would append the array and its count once more.
    key("txt_All", Qt::Key_Return);
    EXPECT_EQ(program.mw().arrayText(), " 5 3 9" + CountLine + " 3") << "End is disabled";
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(PellixTest, EndWithAnEmptyListShowsWhatWasAddedOneByOne) {
    click("sel_All");
    click("btn_End");
    // With no characters there are no pieces, so the array is left as it was: empty, with a count
    // of 0.
    EXPECT_EQ(program.mw().arrayText(), CountLine + " 0");

    // Clear leaves the list as the first End left it, with the blank End
    // appended; only the typed length of it is read.
    click("btn_Clear");
    add({4, 6});
    click("sel_All");
    // The kept list is now a single blank with a length of 0. Read by its length it gives no
    // values and 4 6 stays; read whole it would be one empty piece, and the array would become a
    // single 0.
    click("btn_End");
    EXPECT_EQ(program.mw().arrayText(), " 4 6" + CountLine + " 2");
}

TEST_F(PellixTest, ListReplacesElementsAddedOneByOne) {
    click("sel_One");
    add({1, 2, 30, 4});
    endList(QStringLiteral("8 9"));
    EXPECT_EQ(program.mw().arrayText(), " 8 9" + CountLine + " 2");
    // The list overwrites positions 1 and 2 only, and 30 still lies at position 3. It no longer
    // belongs to the array, so the maximum must be 9, not 30.
    EXPECT_EQ(maxReport(), QStringLiteral(" Максимальный элемент:  2\r\nи имеет значение 9"));
}

TEST_F(PellixTest, EndInOneByOneModeIgnoresTheListAndAppendsToTheArrayBox) {
    // Before any option is chosen both boxes are open and entry is one by one.
    type("txt_All", QStringLiteral("7 7"));
    add({5});
    EXPECT_EQ(txt_One()->text(), QString());
    // Add empties the box after storing the 5, and an empty box turns the indicator red, so red
    // here does not mean that the element was refused.
    EXPECT_EQ(indicator(), Red);
    EXPECT_EQ(QApplication::focusWidget(), txt_One());
    // The array box can be typed in, and End adds its text after whatever stands there, which is
    // why the x comes first below.
    type("txt_Array", QStringLiteral("x"));
    click("btn_End");
    EXPECT_EQ(program.mw().arrayText(), "x 5" + CountLine + " 1");
    EXPECT_FALSE(get("btn_Add")->isEnabled());
    EXPECT_FALSE(get("btn_End")->isEnabled());
    EXPECT_FALSE(txt_One()->isEnabled());
    EXPECT_EQ(txt_All()->text(), QStringLiteral("7 7"));

    // After End, one-by-one entry may go on and counts for the maximum.
    click("sel_One");
    EXPECT_TRUE(get("btn_Add")->isEnabled());
    add({8});
    // End took no list and kept the 5 at position 1, so the 8 added afterwards stands at position
    // 2.
    EXPECT_EQ(maxReport(), QStringLiteral(" Максимальный элемент:  2\r\nи имеет значение 8"));
}

TEST_F(PellixTest, OptionButtonsSwitchTheEntryBoxes) {
    EXPECT_FALSE(get<QRadioButton>("sel_One")->isChecked());
    EXPECT_FALSE(get<QRadioButton>("sel_All")->isChecked());
    EXPECT_TRUE(txt_One()->isEnabled());
    EXPECT_TRUE(txt_All()->isEnabled());

    click("sel_All");
    EXPECT_FALSE(txt_One()->isEnabled());
    EXPECT_FALSE(get("btn_Add")->isEnabled());
    EXPECT_TRUE(txt_All()->isEnabled());
    // A line edit paints its background from the Base role, so this is where the face colour of a
    // closed box shows.
    EXPECT_EQ(txt_One()->palette().color(QPalette::Base), ui::colour(ui::ButtonFace));
    EXPECT_EQ(txt_All()->palette().color(QPalette::Base), ui::colour(ui::ThreeDHighlight));
    expectNotInUse("l_One");
    expectInUse("l_All");

    click("sel_One");
    EXPECT_TRUE(txt_One()->isEnabled());
    EXPECT_TRUE(get("btn_Add")->isEnabled());
    EXPECT_FALSE(txt_All()->isEnabled());
    expectNotInUse("l_All");
    expectInUse("l_One");
}

TEST_F(PellixTest, ClearEmptiesEverythingAndReturnsToOneByOneEntry) {
    // Setting an empty text on an empty box emits no change, so the indicator keeps the grey it
    // was built with.
    click("btn_Clear");
    EXPECT_EQ(indicator(), Grey) << "both boxes were empty: no change ran";

    add({3, 9});
    endList(QStringLiteral("1 2"));
    type("txt_One", QStringLiteral("5")); // the box is disabled: nothing is typed
    EXPECT_EQ(txt_One()->text(), QString());
    click("btn_Clear");
    EXPECT_EQ(program.mw().arrayText(), QString());
    EXPECT_EQ(txt_All()->text(), QString());
    // The list box held "1 2", so clearing it ran its handler, which leaves red for an empty text.
    EXPECT_EQ(indicator(), Red);
    EXPECT_TRUE(get("btn_Add")->isEnabled());
    EXPECT_TRUE(get("btn_End")->isEnabled());
    EXPECT_TRUE(txt_One()->isEnabled());
    EXPECT_FALSE(txt_All()->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), get("sel_One"));
    // Clear calls the handler of sel_One directly instead of clicking the button: entry is one by
    // one again, but the button itself is not marked.
    EXPECT_FALSE(get<QRadioButton>("sel_One")->isChecked()) << "the program marks no option by itself";
    // An empty array has no positions and a maximum of 0, and no position takes the plural form,
    // as several do.
    EXPECT_EQ(maxReport(), QStringLiteral(" Максимальные элементы: \r\nи имеют значение 0"));

    // The list read at the next End is the one typed after Clear.
    click("btn_End");
    EXPECT_EQ(program.mw().arrayText(), CountLine + " 0");
}

namespace {

// One row: the elements to add in order, and the exact text of the report box for them.
struct Maximum : testkit::Case {
    std::vector<int> array;
    QString report;
};

// In 4 9 2 9 the largest value stands at 2 and 4, so the plural form lists both, each on its own
// line. The all-negative rows would report 0 if the search began from 0 rather than from the first
// element. A negative value joins the word before it, as in "значение-2", because only values of 0
// and more bring a blank.
const Maximum Maxima[] = {
    {"TwoPositions", {4, 9, 2, 9}, " Максимальные элементы: \r\n 2\r\n 4\r\nи имеют значение 9"},
    {"OnePosition", {3, 8, 5}, " Максимальный элемент:  2\r\nи имеет значение 8"},
    {"AllEqual", {0, 0, 0}, " Максимальные элементы: \r\n 1\r\n 2\r\n 3\r\nи имеют значение 0"},
    {"OneElement", {0}, " Максимальный элемент:  1\r\nи имеет значение 0"},
    {"NoElements", {}, " Максимальные элементы: \r\nи имеют значение 0"},
    {"NegativeValues", {-5, -2, -9, -2}, " Максимальные элементы: \r\n 2\r\n 4\r\nи имеют значение-2"},
    {"OneNegativeValue", {-7}, " Максимальный элемент:  1\r\nи имеет значение-7"},
};

class Max : public PellixTest, public ::testing::WithParamInterface<Maximum> {};

} // namespace

// End is never pressed here: the search reads the elements themselves, not the text of the array
// box.
TEST_P(Max, ReportsTheLargestValueAndEveryPosition) {
    add(GetParam().array);
    EXPECT_EQ(maxReport(), GetParam().report);
}

INSTANTIATE_TEST_SUITE_P(Arrays, Max, ::testing::ValuesIn(Maxima), testkit::caseName);

TEST_F(PellixTest, ValuesThatDoNotFitAreRefusedWithAWarning) {
    // Five digits pass the box's rule, which does not look at the value. 40000 is above 32767, so
    // it is Add that refuses it.
    type("txt_One", QStringLiteral("40000"));
    click("btn_Add");
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].icon, core::Icon::Warning);
    EXPECT_EQ(dialogs.shown[0].buttons, core::Buttons::Ok);
    EXPECT_TRUE(lastBox().contains(QStringLiteral("40000"))) << lastBox().toStdString();
    EXPECT_EQ(txt_One()->text(), QStringLiteral("40000")) << "kept for correction";

    // The 5 would fit, but one bad value refuses the whole list. The handler returns before it
    // disables anything or writes to the array box, as the two checks below show.
    endList(QStringLiteral("5 99999"));
    ASSERT_EQ(dialogs.shown.size(), 2u);
    EXPECT_TRUE(lastBox().contains(QStringLiteral("99999"))) << lastBox().toStdString();
    EXPECT_EQ(program.mw().arrayText(), QString());
    EXPECT_TRUE(get("btn_End")->isEnabled()) << "the list can be mended and ended again";

    // The five Backspaces remove 99999 and leave "5 ". Every text on the way ends in a digit or a
    // blank, so the box is never emptied and the 7 completes "5 7".
    key("txt_All", Qt::Key_End);
    for (int i = 0; i < 5; ++i)
        key("txt_All", Qt::Key_Backspace);
    type("txt_All", QStringLiteral("7"));
    click("btn_End");
    EXPECT_EQ(program.mw().arrayText(), " 5 7" + CountLine + " 2");
}

namespace {

// The ways a text reaches the list box besides typing.
enum class Way { CtrlV, ShiftInsert, Menu, Drop };
// Indexed by the value of Way, so the names must stand in the order of its enumerators.
const char *const WayNames[] = {"CtrlV", "ShiftInsert", "Menu", "Drop"};

// The parameter is the way the text arrives, so the same limits are tested once for each way.
class PastedList : public PellixTest, public ::testing::WithParamInterface<Way> {
protected:
    void pasteByWay(const QString &text) {
        switch (GetParam()) {
        case Way::CtrlV:
        case Way::ShiftInsert:
            QApplication::clipboard()->setText(text);
            QTest::keySequence(txt_All(), GetParam() == Way::CtrlV
                                              ? QKeySequence(Qt::CTRL | Qt::Key_V)
                                              : QKeySequence(Qt::SHIFT | Qt::Key_Insert));
            break;
        case Way::Menu:
            pasteFromMenu(text);
            break;
        case Way::Drop: {
            QMimeData mime;
            mime.setText(text);
            // A drop inserts at the point where it lands, not at the cursor. Near the right edge
            // lies beyond the short text in the box, so the dropped text goes to its end, as with
            // the other ways.
            const QPointF at(txt_All()->width() - 2, 5);
            // The events are built and sent by hand, the enter before the drop as in a real drag.
            // The mime data must outlive both, since they hold only a pointer to it.
            QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(txt_All(), &enter);
            QDropEvent event(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(txt_All(), &event);
            break;
        }
        }
    }

    void pasteFromMenu(const QString &text) {
        QApplication::clipboard()->setText(text);
        QMenu *menu = testkit::contextMenu(txt_All());
        // A failed ASSERT leaves only this helper, not the test that called it; the test then goes
        // on and fails in its own checks.
        ASSERT_TRUE(menu);
        QAction *paste = nullptr;
        // The action is found by the line edit's own translated caption, so the search works in
        // any language. Only the start is compared, as the shortcut may follow the caption.
        for (QAction *action : menu->actions())
            if (action->text().startsWith(QLineEdit::tr("&Paste"))) paste = action;
        ASSERT_TRUE(paste);
        paste->trigger();
        menu->close();
    }
};

} // namespace

// The list box holds at most 32767 characters. A paste that would pass the
// limit is refused whole, however it comes (keys, the box's menu, a drop), and
// the box keeps what it held, so no value is cut short unseen.
TEST_P(PastedList, ThatWouldPassTheLimitIsRefusedWhole) {
    click("sel_All");
    txt_All()->setText(QStringLiteral("5 "));
    // Puts the cursor at the end with nothing selected, so the keys and the menu append to "5 "
    // and its two characters count towards the limit.
    txt_All()->end(false);

    // These 32766 characters and the two in the box make 32768, one too many. Cut at the limit,
    // the text would lose only its final 7 and still look like a good list.
    const QString over = QString(32764, QLatin1Char('1')) + QStringLiteral("07");
    pasteByWay(over);
    EXPECT_TRUE(txt_All()->text() == QStringLiteral("5 ")) << txt_All()->text().left(20).toStdString();
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].icon, core::Icon::Warning);
    EXPECT_EQ(dialogs.shown[0].buttons, core::Buttons::Ok);
    EXPECT_TRUE(lastBox().contains(QStringLiteral("32767"))) << lastBox().toStdString();

    // Two and 32765 make exactly 32767, which must be taken without a second box. It is also the
    // largest length that listLen can hold.
    const QString fits(32765, QLatin1Char('7'));
    pasteByWay(fits);
    EXPECT_TRUE(txt_All()->text() == QStringLiteral("5 ") + fits) << txt_All()->text().size();
    EXPECT_EQ(dialogs.shown.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Ways, PastedList,
                         ::testing::Values(Way::CtrlV, Way::ShiftInsert, Way::Menu, Way::Drop),
                         [](const auto &info) { return std::string(WayNames[int(info.param)]); });

// A paste over a selection takes the selection's place.
TEST_F(PellixTest, APasteOverASelectionOfAFullListTakesItsPlace) {
    click("sel_All");
    txt_All()->setText(QStringLiteral("5 ") + QString(32765, QLatin1Char('7')));
    txt_All()->selectAll();
    // The box is already full, but the selected 32767 characters go as the new ones come, so the
    // result is exactly at the limit and nothing is refused.
    paste("txt_All", QString(32767, QLatin1Char('3')));
    EXPECT_EQ(txt_All()->text().size(), 32767);
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(PellixTest, TheArrayTakesAtMost255Elements) {
    QString list;
    for (int i = 1; i <= 256; ++i)
        list += QString::number(i % 10) + QLatin1Char(' ');
    // Each of the 256 numbers is followed by a blank, which makes 256 pieces, not 257: one more
    // than the array holds, so the whole list is refused.
    endList(list);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].icon, core::Icon::Warning);
    EXPECT_EQ(dialogs.shown[0].buttons, core::Buttons::Ok);
    EXPECT_EQ(program.mw().arrayText(), QString());

    // The list choice has closed the one-by-one box and disabled Add. Clear opens both again,
    // which the adding below needs.
    click("btn_Clear");
    add(std::vector<int>(255, 1));
    EXPECT_EQ(dialogs.shown.size(), 1u);
    // Position 255 is taken, so the 9 is refused and stays in its box. Had it been stored, the
    // report below would name 9 as the maximum instead of 1.
    add({9});
    ASSERT_EQ(dialogs.shown.size(), 2u);
    EXPECT_EQ(dialogs.shown[1].icon, core::Icon::Warning);
    EXPECT_EQ(dialogs.shown[1].buttons, core::Buttons::Ok);
    EXPECT_EQ(txt_One()->text(), QStringLiteral("9"));
    EXPECT_FALSE(maxReport().contains(QStringLiteral("значение 9")));
    click("btn_End");
    EXPECT_TRUE(program.mw().arrayText().endsWith(CountLine + " 255"));
}

TEST_F(PellixTest, F1ShowsTheAboutAuthorsBoxAndClosingEndsTheProgram) {
    // The key goes to the window, not to a control: F1 is the shortcut of the menu entry that
    // shows the authors.
    QTest::keyClick(&program.mw().window(), Qt::Key_F1);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].title, QStringLiteral("Об авторах"));
    program.mw().window().close();
    EXPECT_EQ(ends, 1);
}

} // namespace
