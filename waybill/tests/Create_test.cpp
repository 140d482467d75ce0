// SPDX-License-Identifier: GPL-3.0-or-later
#include "waybill/Create.h"
#include "waybill/MW.h"
#include "waybill/box_filter.h"
#include "waybill/refusal_note.h"

#include "waybill/core/waybill_file.h"

#include "shared/core/conv.h"
#include "shared/ui/colour.h"
#include "shared/ui/controls/label.h"
#include "waybill/tests/fixture.h"

#include <QApplication>
#include <QClipboard>
#include <QHelpEvent>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QToolTip>
#include <QWheelEvent>
#include <QWindow>

#include <optional>

namespace waybill {
namespace {

using testing::hideRefusalNote;

QString blanks(int n) {
    return QString(n, QLatin1Char(' '));
}

class Editor : public testing::VorbelTest {
protected:
    // Belongs to the program and remains valid when the window is closed, which the test of
    // closing and showing again relies on.
    Create *ed = nullptr;
    void SetUp() override {
        // The base comes first, since program is used right after it.
        VorbelTest::SetUp();
        program->start();
        // Qt delivers a shortcut only to the active window, so the main window is activated before
        // Ctrl+N.
        activate(program->mw());
        QTest::keyClick(&program->mw().window(), Qt::Key_N, Qt::ControlModifier);
        ed = &program->create();
        // A fatal failure in SetUp makes the test framework skip the test body, so no test works
        // on an editor that did not open.
        ASSERT_TRUE(ed->isVisible());
    }

    QLineEdit *box(const char *name) { return child<QLineEdit>(*ed, name); }
    QPushButton *button(const char *name) { return child<QPushButton>(*ed, name); }
    void click(const char *name) { QTest::mouseClick(button(name), Qt::LeftButton); }
    QString counter() { return child<ui::Label>(*ed, "l_recN")->caption(); }
    // The editor's window is the one with the keyboard, and the news of its
    // activation is in, so that none comes late to take a note away.
    void keyboardInTheEditor() {
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return QGuiApplication::focusWindow() == ed->window().windowHandle(); }));
        testkit::settle();
    }
    void type(const char *name, const QString &text) { testkit::type(box(name), text); }

    // Fills the boxes without pressing Add, so the record is still only in the boxes and buffers.
    void typeRecord(const QString &post, const QString &dest, const QString &name, const QString &quant,
                    const QString &price) {
        type("txt_post", post);
        type("txt_dest", dest);
        type("txt_name", name);
        type("txt_quant", quant);
        type("txt_price", price);
    }
    // Typed over the "0" that Add leaves in the number boxes.
    void addRecord(const QString &post, const QString &quant, const QString &price) {
        // The base's version takes five texts; this one fixes destination and product for tests
        // that do not look at them.
        VorbelTest::addRecord(post, QStringLiteral("Москва"), QStringLiteral("Болт"), quant, price);
    }
    // Records 1 to 3 with data, the editor on record 3 of 3.
    void threeRecords() {
        // Three Adds leave the editor on an empty record 4 of 4. Erasing that one steps back to 3
        // of 3, with records 1 to 3 untouched.
        addRecord(QStringLiteral("Первый"), QStringLiteral("1"), QStringLiteral("1"));
        addRecord(QStringLiteral("Второй"), QStringLiteral("2"), QStringLiteral("2"));
        addRecord(QStringLiteral("Третий"), QStringLiteral("3"), QStringLiteral("3"));
        click("btn_erase");
        ASSERT_EQ(counter(), QStringLiteral(" 3 из  3"));
    }
    QByteArray save(const QString &name) {
        const QString file = path(name);
        // The path must be queued before the click, because the save dialog takes its answer from
        // this list while the click is handled.
        dialogs.files.push_back(file);
        click("btn_create");
        return testkit::readFile(file);
    }
};

TEST_F(Editor, LoadsOnRecordOneOfOneWithTheArrowsDisabled) {
    EXPECT_EQ(ed->caption(), QStringLiteral("Создание новой накладной."));
    EXPECT_EQ(counter(), QStringLiteral(" 1 из  1"));
    EXPECT_FALSE(button("btn_prev")->isEnabled());
    EXPECT_FALSE(button("btn_next")->isEnabled());
    EXPECT_TRUE(button("btn_add")->isEnabled());
    EXPECT_EQ(box("txt_Fname")->text(), QStringLiteral("Имя файла"));
}

// What a box's text leaves in the record being typed, as text.
using Buffer = QString (*)(const Create &);

// One text box and its limit: width characters of ch fit, and one more empties the box. buffer
// reads the matching field of the editor as text, so that fields of different types share one
// test.
struct TooLong : testkit::Case {
    const char *box;
    int width;
    QString ch;
    Buffer buffer;
    QString emptied; // the buffer once the box is empty
};

// The emptied values differ by type: curPost is a plain string and becomes empty, curDest and
// curName have a fixed width and fill with blanks, and the price becomes 0.
const TooLong TooLongTexts[] = {
    {"Supplier", "txt_post", 20, QStringLiteral("ж"), [](const Create &e) { return e.curPost; }, QString()},
    {"Destination", "txt_dest", 20, QStringLiteral("ж"), [](const Create &e) { return e.curDest.text(); },
     blanks(20)},
    {"Goods", "txt_name", 30, QStringLiteral("ж"), [](const Create &e) { return e.curName.text(); },
     blanks(30)},
    {"Price", "txt_price", 10, QStringLiteral("1"),
     [](const Create &e) { return QString::number(e.curPrice); }, QStringLiteral("0")},
};

class TooLongBox : public Editor, public ::testing::WithParamInterface<TooLong> {};

TEST_P(TooLongBox, IsEmptied) {
    const TooLong &c = GetParam();
    // Exactly the full width must still be held, for instance 20 letters in txt_post; the 21st
    // then clears the box and its buffer.
    type(c.box, c.ch.repeated(c.width));
    EXPECT_EQ(box(c.box)->text().size(), c.width);
    type(c.box, c.ch);
    EXPECT_EQ(box(c.box)->text(), QString());
    EXPECT_EQ(c.buffer(*ed), c.emptied);
}

INSTANTIATE_TEST_SUITE_P(Boxes, TooLongBox, ::testing::ValuesIn(TooLongTexts), testkit::caseName);

// What is typed, what the box holds afterwards and the number that curQuant must have.
struct Quantity : testkit::Case {
    QString typed, box;
    int16_t quant;
};

// A return of goods is typed as a negative quantity: the box keeps a "-" alone
// as the start of one, in its four characters.
const Quantity Quantities[] = {
    {"ALetterLast", QStringLiteral("12a"), QString(), 0},
    {"AReturn", QStringLiteral("-5"), QStringLiteral("-5"), -5},
    {"AMinusAlone", QStringLiteral("-"), QStringLiteral("-"), 0},
    {"AReturnInFourCharacters", QStringLiteral("-999"), QStringLiteral("-999"), -999},
    {"AReturnPastFourCharacters", QStringLiteral("-9999"), QString(), 0},
    {"TwoMinuses", QStringLiteral("--5"), QStringLiteral("5"), 5},
    {"AMinusAfterADigit", QStringLiteral("5-"), QString(), 0},
    {"FourDigits", QStringLiteral("9999"), QStringLiteral("9999"), 9999},
    {"FiveDigits", QStringLiteral("99999"), QString(), 0},
    {"ABlankLast", QStringLiteral("12 "), QString(), 0},
};

class QuantityBox : public Editor, public ::testing::WithParamInterface<Quantity> {};

TEST_P(QuantityBox, TakesOnlyShortWholeQuantities) {
    const Quantity &c = GetParam();
    type("txt_quant", c.typed);
    EXPECT_EQ(box("txt_quant")->text(), c.box);
    EXPECT_EQ(ed->curQuant, c.quant);
}

INSTANTIATE_TEST_SUITE_P(Typed, QuantityBox, ::testing::ValuesIn(Quantities), testkit::caseName);

// 9E9 passes the digit test but lies outside the 16-bit range.
TEST_F(Editor, RefusesAQuantityWithAnExponent) {
    type("txt_quant", QStringLiteral("99"));
    // The caret moves between the two nines so that E turns 99 into 9E9, a number that ends in a
    // digit. Typed at the end, the letter would be refused as in "12a".
    QTest::keyClick(box("txt_quant"), Qt::Key_Left);
    type("txt_quant", QStringLiteral("E"));
    EXPECT_EQ(box("txt_quant")->text(), QString());
    EXPECT_EQ(ed->curQuant, 0);
    // Deleting the only digit must bring the buffer back to 0; a 7 left in it would be stored by
    // the next Add.
    type("txt_quant", QStringLiteral("7"));
    QTest::keyClick(box("txt_quant"), Qt::Key_Backspace);
    EXPECT_EQ(ed->curQuant, 0);
}

struct Price : testkit::Case {
    QString typed;
    float price;
};

// Only a point separates decimals: "12,5" stays in the box as typed but counts as 12. The
// comparison is exact, so ".1" has to give the very float 0.1f.
const Price Prices[] = {{"APoint", QStringLiteral("12.5"), 12.5f},
                        {"AComma", QStringLiteral("12,5"), 12.0f},
                        {"APointFirst", QStringLiteral(".1"), 0.1f}};

class PriceBox : public Editor, public ::testing::WithParamInterface<Price> {};

TEST_P(PriceBox, ReadsThePriceUpToTheFirstCharacterThatIsNoNumber) {
    const Price &c = GetParam();
    type("txt_price", c.typed);
    EXPECT_EQ(box("txt_price")->text(), c.typed);
    EXPECT_EQ(ed->curPrice, c.price);
    // clear() changes the text without a key press, so the buffer has to follow the text and not
    // the keys.
    box("txt_price")->clear();
    EXPECT_EQ(ed->curPrice, 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Typed, PriceBox, ::testing::ValuesIn(Prices), testkit::caseName);

TEST_F(Editor, RefusesAPriceBeyondTheFloatRange) {
    // The largest float is about 3.4E38. On the way, 1 and 1E3 are in range; only the last digit
    // takes the value past it, and box and buffer are then emptied.
    type("txt_price", QStringLiteral("1E39"));
    EXPECT_EQ(box("txt_price")->text(), QString());
    EXPECT_EQ(ed->curPrice, 0.0f);
}

TEST_F(Editor, AddStoresTheBuffersAndOpensAnEmptyRecord) {
    typeRecord(QStringLiteral("Завод"), QStringLiteral("Москва"), QStringLiteral("Болт М6"),
               QStringLiteral("100"), QStringLiteral("12.5"));
    click("btn_add");
    // Equality covers the full width of the texts, so the filling blanks are compared as well.
    EXPECT_EQ(ed->recs(1), testing::boltRecord());
    EXPECT_EQ(counter(), QStringLiteral(" 2 из  2"));
    EXPECT_EQ(ed->lastRec, 2);
    // Both arrows work as soon as there are two records, since stepping wraps around at either
    // end.
    EXPECT_TRUE(button("btn_next")->isEnabled());
    EXPECT_TRUE(button("btn_prev")->isEnabled());
    EXPECT_EQ(box("txt_post")->text(), QString());
    EXPECT_EQ(box("txt_quant")->text(), QStringLiteral("0"));
    EXPECT_EQ(box("txt_price")->text(), QStringLiteral("0"));
}

TEST_F(Editor, SavesThreeAddedRecordsAndTheEmptyFourth) {
    addRecord(QStringLiteral("a"), QStringLiteral("1"), QStringLiteral("1"));
    addRecord(QStringLiteral("b"), QStringLiteral("2"), QStringLiteral("2"));
    addRecord(QStringLiteral("c"), QStringLiteral("3"), QStringLiteral("3"));
    EXPECT_EQ(ed->recN, 4);
    EXPECT_EQ(ed->recCount, 4);
    const QByteArray bytes = save(QStringLiteral("three.dat"));
    // The empty record the editor stands on is saved too: three with data and one without make 304
    // bytes.
    ASSERT_EQ(bytes.size(), 4 * 76);
    // Record 4 begins at byte 228. Its texts were never assigned and hold code 0, and its numbers
    // are 0, so it is 76 zero bytes and ends the data for a reader.
    EXPECT_EQ(bytes.mid(3 * 76), QByteArray(76, '\0'));
    EXPECT_EQ(decodeRecord(bytes.mid(2 * 76, 76)).post.text(), QStringLiteral("c") + blanks(19));
    EXPECT_EQ(dialogs.shown.size(), 0u);
}

// The bytes come from the file layout, not from the program's own encoding:
// a fault made alike in reading and writing shows here.
TEST_F(Editor, WritesTheBytesOfTheFileLayout) {
    // 258 is 0x0102, stored as 02 01, so swapped bytes would show. In Windows-1251 the letters Ё
    // and ё and the signs « » and № lie outside the run from А to я, so a conversion by a simple
    // offset would show as well.
    typeRecord(QStringLiteral("ООО «Ёж»"), QStringLiteral("Тверь"), QStringLiteral("Щётка №2"),
               QStringLiteral("258"), QStringLiteral("1234.5"));
    click("btn_add");
    EXPECT_EQ(save(QStringLiteral("brush.dat")), testing::BrushRecordBytes + QByteArray(76, '\0'));
}

TEST_F(Editor, AddWithOnlyTheSupplierTypedStoresCodeZeroTexts) {
    type("txt_post", QStringLiteral("Завод"));
    click("btn_add");
    EXPECT_EQ(ed->recs(1).post.text(), QStringLiteral("Завод") + blanks(15));
    // An assigned text is filled with blanks, while one never assigned keeps code 0; typing
    // nothing into txt_dest leaves the second kind.
    EXPECT_EQ(ed->recs(1).dest.text(), QString(20, QChar(0)));
    const QByteArray bytes = save(QStringLiteral("post.dat"));
    // After the 20 supplier bytes come 20 for the destination, 30 for the product, 2 for the
    // quantity and 4 for the price, 56 in all.
    EXPECT_EQ(bytes.mid(20, 56), QByteArray(56, '\0'));
}

TEST_F(Editor, SaveBeforeAnyAddWritesOneEmptyRecord) {
    // The single untouched record is itself the end marker, so this file reads back as a waybill
    // without data.
    EXPECT_EQ(save(QStringLiteral("empty.dat")), QByteArray(76, '\0'));
}

TEST_F(Editor, StepsThroughTheRecordsAndWrapsAround) {
    threeRecords();
    click("btn_next");
    EXPECT_EQ(counter(), QStringLiteral(" 1 из  3"));
    // Add is offered only on the last record, here 3; on 1 and 2 it is disabled.
    EXPECT_FALSE(button("btn_add")->isEnabled());
    EXPECT_EQ(box("txt_post")->text(), QStringLiteral("Первый") + blanks(14));
    EXPECT_EQ(box("txt_dest")->text(), QStringLiteral("Москва") + blanks(14));
    EXPECT_EQ(box("txt_quant")->text(), QStringLiteral("1"));
    EXPECT_EQ(ed->curDest.text(), QStringLiteral("Москва") + blanks(14));
    // A stored text comes back with its fill, so the box already holds 20 characters and one more
    // letter empties it.
    type("txt_dest", QStringLiteral("ы"));
    EXPECT_EQ(box("txt_dest")->text(), QString());

    click("btn_prev");
    EXPECT_EQ(counter(), QStringLiteral(" 3 из  3"));
    EXPECT_TRUE(button("btn_add")->isEnabled());
    EXPECT_EQ(box("txt_post")->text(), QStringLiteral("Третий") + blanks(14));
    click("btn_prev");
    EXPECT_EQ(counter(), QStringLiteral(" 2 из  3"));
    EXPECT_FALSE(button("btn_add")->isEnabled());
}

// A record typed into the new record after an Add, and where the steps take
// the editor from there and back to it.
struct StepAway : testkit::Case {
    int added;
    const char *leave, *back;
    QString away; // the counter on the record stepped to
};

const StepAway StepsAway[] = {
    {"BackAndForward", 1, "btn_prev", "btn_next", QStringLiteral(" 1 из  2")},
    {"ForwardAndBack", 1, "btn_next", "btn_prev", QStringLiteral(" 1 из  2")},
    {"BackFromTheThird", 2, "btn_prev", "btn_next", QStringLiteral(" 2 из  3")},
    {"RoundToTheFirstAndBack", 2, "btn_next", "btn_prev", QStringLiteral(" 1 из  3")},
};

class StepAwayFromATypedRecord : public Editor, public ::testing::WithParamInterface<StepAway> {};

// The record left keeps what its boxes show, stepping back shows it again, and
// Save writes it with the records before it.
TEST_P(StepAwayFromATypedRecord, KeepsWhatWasTyped) {
    const StepAway &c = GetParam();
    for (int i = 1; i <= c.added; ++i)
        addRecord(QStringLiteral("r%1").arg(i), QString::number(i), QStringLiteral("1"));
    const int typed = c.added + 1;
    box("txt_quant")->clear();
    box("txt_price")->clear();
    typeRecord(QStringLiteral("Завод"), QStringLiteral("Москва"), QStringLiteral("Болт М6"),
               QStringLiteral("100"), QStringLiteral("12.5"));
    click(c.leave);
    EXPECT_EQ(counter(), c.away);
    EXPECT_NE(box("txt_post")->text(), QStringLiteral("Завод"));
    click(c.back);
    EXPECT_EQ(counter(), core::numText(typed) + QStringLiteral(" из ") + core::numText(typed));
    EXPECT_EQ(box("txt_post")->text(), QStringLiteral("Завод") + blanks(15));
    EXPECT_EQ(box("txt_name")->text(), QStringLiteral("Болт М6") + blanks(23));
    EXPECT_EQ(box("txt_quant")->text(), QStringLiteral("100"));
    EXPECT_EQ(box("txt_price")->text(), QStringLiteral("12.5"));
    EXPECT_EQ(ed->recs(typed), testing::boltRecord());
    const QByteArray bytes = save(QStringLiteral("stepped.dat"));
    ASSERT_EQ(bytes.size(), typed * 76);
    EXPECT_EQ(decodeRecord(bytes.mid(c.added * 76)), testing::boltRecord());
}

INSTANTIATE_TEST_SUITE_P(Steps, StepAwayFromATypedRecord, ::testing::ValuesIn(StepsAway), testkit::caseName);

// A record stepped to shows in its boxes what they can show; a change typed
// into one box is kept when the editor steps on, and every field whose box was
// left alone keeps its bytes, also where the box could not show it whole: a
// destination never typed (code 0), a quantity or a price longer than its box.
TEST_F(Editor, AChangeToAStoredRecordKeepsTheFieldsLeftAlone) {
    type("txt_post", QStringLiteral("Завод"));
    type("txt_quant", QStringLiteral("14"));
    QTest::keyClick(box("txt_quant"), Qt::Key_Left);
    type("txt_quant", QStringLiteral("e")); // 1e4
    type("txt_price", QStringLiteral("-1.2345e38"));
    click("btn_add");
    const WaybillRec stored = ed->recs(1);
    click("btn_prev");
    EXPECT_EQ(box("txt_dest")->text(), QString());
    EXPECT_EQ(box("txt_quant")->text(), QString()); // "10000" is too long for it
    EXPECT_EQ(box("txt_price")->text(), QString());
    type("txt_name", QStringLiteral("Болт"));
    click("btn_next");
    click("btn_prev");
    EXPECT_EQ(box("txt_name")->text(), QStringLiteral("Болт") + blanks(26));
    WaybillRec changed = stored;
    changed.name = QStringLiteral("Болт");
    EXPECT_EQ(ed->recs(1), changed);
    EXPECT_EQ(ed->recs(1).dest.text(), QString(20, QChar(0)));
    EXPECT_EQ(ed->recs(1).quant, 10000);
    EXPECT_EQ(ed->recs(1).price, -1.2345e38f);
}

// After an Erase the boxes stand empty on a record that still holds its data;
// a step from there leaves that record as it was.
TEST_F(Editor, AStepAfterEraseLeavesTheRecordItStandsOn) {
    threeRecords();
    click("btn_prev");
    click("btn_erase");
    ASSERT_EQ(counter(), QStringLiteral(" 1 из  2"));
    ASSERT_EQ(box("txt_post")->text(), QString());
    click("btn_next");
    click("btn_prev");
    EXPECT_EQ(box("txt_post")->text(), QStringLiteral("Первый") + blanks(14));
    EXPECT_EQ(ed->recs(1).quant, 1);
}

// The keyboard alone: Tab from Цена reaches Add, Space adds and the next
// record is typed at once into Поставщик; once the arrows are enabled Tab from
// Цена reaches ◄, and Space there keeps the record typed. A return of goods
// is typed with its minus first.
TEST_F(Editor, RecordsAreTypedAfterOneAnotherWithTheKeyboardAlone) {
    ASSERT_TRUE(testkit::activate(ed->window()));
    box("txt_post")->setFocus();
    const auto typeFields = [](const QStringList &fields) {
        for (const QString &field : fields) {
            QWidget *focus = QApplication::focusWidget(); // Tab selects the "0" that Add leaves
            testkit::type(focus, field);
            QTest::keyClick(focus, Qt::Key_Tab);
        }
    };
    typeFields({QStringLiteral("Завод"), QStringLiteral("Москва"), QStringLiteral("Болт М6"),
                QStringLiteral("100"), QStringLiteral("12.5")});
    ASSERT_EQ(QApplication::focusWidget(), button("btn_add"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_EQ(counter(), QStringLiteral(" 2 из  2"));
    EXPECT_EQ(QApplication::focusWidget(), box("txt_post"));

    typeFields({QStringLiteral("Склад"), QStringLiteral("Тверь"), QStringLiteral("Гайка"),
                QStringLiteral("-5"), QStringLiteral("2")});
    ASSERT_EQ(QApplication::focusWidget(), button("btn_prev"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_EQ(counter(), QStringLiteral(" 1 из  2"));
    EXPECT_EQ(ed->recs(1), testing::boltRecord());
    EXPECT_EQ(ed->recs(2).post.text(), QStringLiteral("Склад") + blanks(15));
    EXPECT_EQ(ed->recs(2).quant, -5);
    EXPECT_EQ(ed->recs(2).price, 2.0f);
}

TEST_F(Editor, EraseOfTheOnlyRecordBlanksIt) {
    type("txt_post", QStringLiteral("Завод"));
    type("txt_quant", QStringLiteral("5"));
    click("btn_erase");
    EXPECT_EQ(counter(), QStringLiteral(" 1 из  1"));
    // Erasing assigns empty texts, which fill with blanks; a record never touched would hold code
    // 0 instead.
    EXPECT_EQ(ed->recs(1).post.text(), blanks(20));
    EXPECT_EQ(ed->recs(1).quant, 0);
    EXPECT_FALSE(button("btn_next")->isEnabled());
    EXPECT_FALSE(button("btn_prev")->isEnabled());
}

TEST_F(Editor, EraseInTheMiddleShortensTheWaybill) {
    threeRecords();
    click("btn_prev");
    click("btn_erase");
    EXPECT_EQ(counter(), QStringLiteral(" 1 из  2"));
    // The record is blanked where it stands and the ones after it do not move up. Record 3 keeps
    // its data in memory but lies beyond the new count of 2, so the save leaves it out.
    EXPECT_EQ(ed->recs(2).post.text(), blanks(20));
    EXPECT_EQ(ed->recs(3).post.text(), QStringLiteral("Третий") + blanks(14));
    const QByteArray bytes = save(QStringLiteral("erased.dat"));
    EXPECT_EQ(bytes.size(), 2 * 76);
    // Record 2 now has price and quantity 0, so a reader of this file stops after record 1.
    EXPECT_TRUE(endsData(decodeRecord(bytes.mid(76))));
}

TEST_F(Editor, EraseOfTheFirstRecordMovesToTheOldCount) {
    threeRecords();
    click("btn_next");
    click("btn_erase");
    // The count falls to 2 while the position becomes the former count, 3. From there Next leads
    // to record 1, and further down Prev from 2 of 1 does the same.
    EXPECT_EQ(counter(), QStringLiteral(" 3 из  2"));
    click("btn_next");
    EXPECT_EQ(counter(), QStringLiteral(" 1 из  2"));
    click("btn_erase"); // back on 2 of 1
    click("btn_prev");
    EXPECT_EQ(ed->recN, 1);
}

TEST_F(Editor, EraseOfTheLastRecordThenAddStoresTheEmptiedBoxes) {
    threeRecords();
    click("btn_erase");
    EXPECT_EQ(counter(), QStringLiteral(" 2 из  2"));
    ASSERT_TRUE(button("btn_add")->isEnabled());
    click("btn_add");
    EXPECT_EQ(counter(), QStringLiteral(" 3 из  3"));
    // Erase moved to record 2 with the boxes empty and did not load "Второй" into them, so Add
    // replaces that record with blanks and zeros.
    EXPECT_EQ(ed->recs(2).post.text(), blanks(20));
    EXPECT_EQ(ed->recs(2).price, 0.0f);
}

// Brings the editor to the last place of the array: 19 Adds lead to record 20 of 20, whose boxes
// are then filled but not yet added. Each test presses Add itself and chooses the answer to the
// question that follows.
class EditorAtTheLimit : public Editor {
protected:
    void SetUp() override {
        Editor::SetUp();
        for (int i = 1; i < 20; ++i)
            addRecord(QStringLiteral("r%1").arg(i), QString::number(i), QStringLiteral("1"));
        ASSERT_EQ(counter(), QStringLiteral(" 20 из  20"));
        typeRecord(QStringLiteral("last"), QString(), QString(), QStringLiteral("0"), QStringLiteral("0"));
    }
};

TEST_F(EditorAtTheLimit, AsksAndOnNoWritesNothing) {
    // The answer has to be waiting before the click, since the question is asked and answered
    // inside it.
    dialogs.answers.push_back(core::Answer::No);
    click("btn_add");
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text, QStringLiteral("Достигнут предел массива. Вы хотете его сохранить ?"));
    EXPECT_EQ(dialogs.shown[0].icon, core::Icon::Information);
    EXPECT_EQ(dialogs.shown[0].buttons, core::Buttons::YesNo);
    EXPECT_EQ(dialogs.shown[0].title, QStringLiteral("Предел достигнут"));
    EXPECT_TRUE(dialogs.opened.empty());
    EXPECT_EQ(counter(), QStringLiteral(" 20 из  20"));
    EXPECT_EQ(box("txt_post")->text(), QStringLiteral("last"));
    // The record is stored before the question is asked, so it is kept in memory even when the
    // answer is No.
    EXPECT_EQ(ed->recs(20).post.text(), QStringLiteral("last") + blanks(16));
}

TEST_F(EditorAtTheLimit, AsksAndOnYesSavesAllTwenty) {
    const QString file = path(QStringLiteral("full.dat"));
    dialogs.answers.push_back(core::Answer::Yes);
    dialogs.files.push_back(file);
    click("btn_add");
    // Yes leads to the ordinary save dialog, and all 20 records go into the file, 1520 bytes.
    EXPECT_EQ(dialogs.opened, std::vector<QString>{QStringLiteral("save")});
    const QByteArray bytes = testkit::readFile(file);
    ASSERT_EQ(bytes.size(), 20 * 76);
    // Record 20 begins at byte 1444. shown() cuts at code 0 only, so the blanks that fill "last"
    // are still there.
    EXPECT_EQ(decodeRecord(bytes.mid(19 * 76)).post.shown(), QStringLiteral("last") + blanks(16));
    EXPECT_EQ(counter(), QStringLiteral(" 20 из  20"));
}

TEST_F(Editor, AClickOnTheFileNameLeavesDotDat) {
    type("txt_Fname", QStringLiteral("накладная"));
    QTest::mouseClick(box("txt_Fname"), Qt::LeftButton);
    EXPECT_EQ(box("txt_Fname")->text(), QStringLiteral(".dat"));
    // A second click must leave one ".dat", not add another.
    QTest::mouseClick(box("txt_Fname"), Qt::LeftButton);
    EXPECT_EQ(box("txt_Fname")->text(), QStringLiteral(".dat"));
}

// The caret stays at the start of ".dat", as the program was designed for, so
// a name typed after the click comes before the extension. A click anywhere in
// the box, also past the text's end, leaves it there.
TEST_F(Editor, ANameTypedAfterTheClickComesBeforeDotDat) {
    QLineEdit *name = box("txt_Fname");
    // One point in the middle of the box and one 3 pixels from its right edge. The second round
    // starts from the name typed in the first, so it also checks that the click clears an earlier
    // name.
    for (const QPoint at : {name->rect().center(), QPoint(name->width() - 3, name->height() / 2)}) {
        QTest::mouseClick(name, Qt::LeftButton, {}, at);
        type("txt_Fname", QStringLiteral("Запись"));
        EXPECT_EQ(name->text(), QStringLiteral("Запись.dat"));
    }
}

// A box, what is typed and then pasted into it, what it holds after, and a
// text the note names ("": no note).
struct Refused : testkit::Case {
    const char *box;
    QString typed, pasted, box_text, hint;
};

// A refused paste leaves the box as it was, including the characters that would have fitted. Signs
// are named in quotes, a tab or line break by its word, and another control character by its code.
// Of six refused Greek letters the note names five, up to ε, and then puts an ellipsis; four
// Chinese ones are all listed and end with a full stop.
const Refused RefusedTexts[] = {
    {"ATypedOmega",
     "txt_name",
     QStringLiteral("Гайка Ω"),
     {},
     QStringLiteral("Гайка "),
     QStringLiteral("«Ω»")},
    {"APastedOmega", "txt_name", QStringLiteral("Резистор"), QStringLiteral(" 10 кΩ 5%"),
     QStringLiteral("Резистор"), QStringLiteral("«Ω»")},
    {"APastedTab", "txt_post", QStringLiteral("Завод"), QStringLiteral(" №1\tКлин"), QStringLiteral("Завод"),
     QStringLiteral("табуляция")},
    {"APastedLineBreak",
     "txt_dest",
     {},
     QStringLiteral("Москва\r\n"),
     {},
     QStringLiteral("возврат каретки, перевод строки")},
    {"APastedControlCharacter",
     "txt_quant",
     {},
     QStringLiteral("12") + QChar(1),
     {},
     QStringLiteral("символ с кодом 1")},
    {"APastedEmoji", "txt_price", {}, QStringLiteral("🚚 12.5"), {}, QStringLiteral("«🚚»")},
    {"APastedChineseText",
     "txt_post",
     {},
     QStringLiteral("货物运输"),
     {},
     QStringLiteral("«货», «物», «运», «输».")},
    {"ManyRefusedCharacters",
     "txt_post",
     {},
     QStringLiteral("abcdefgh") + QStringLiteral("αβγδεζ"),
     {},
     QStringLiteral("«ε»…")},
    {"CharactersOfTheCodePage",
     "txt_name",
     {},
     QStringLiteral("Болт «Ёж» №5 – ї"),
     QStringLiteral("Болт «Ёж» №5 – ї"),
     {}},
    {"ALineBreakInTheFileName", "txt_Fname", QStringLiteral("накладная"), QStringLiteral("\n.dat"),
     QStringLiteral("накладная"), QStringLiteral("перевод строки")},
    {"AnOmegaInTheFileName",
     "txt_Fname",
     QStringLiteral("накладная"),
     QStringLiteral("Ω.dat"),
     QStringLiteral("накладнаяΩ.dat"),
     {}},
};

// A character that the file's code page has no byte for, or a control
// character, does not enter a box, typed or pasted; a paste that holds one is
// refused whole. The note beside the box names what was refused. A file name
// is free but for control characters.
class RefusingBox : public Editor, public ::testing::WithParamInterface<Refused> {
protected:
    void TearDown() override {
        hideRefusalNote();
        Editor::TearDown();
    }
};

TEST_P(RefusingBox, RefusesCharactersThatTheBoxCannotHold) {
    const Refused &c = GetParam();
    QLineEdit *b = box(c.box);
    b->clear();
    hideRefusalNote();
    type(c.box, c.typed);
    if (!c.pasted.isEmpty()) {
        QApplication::clipboard()->setText(c.pasted);
        QTest::keyClick(b, Qt::Key_V, Qt::ControlModifier);
    }
    EXPECT_EQ(b->text(), c.box_text);
    const RefusalNote *note = RefusalNote::shown();
    EXPECT_EQ(note != nullptr, !c.hint.isEmpty());
    if (note) {
        EXPECT_TRUE(note->text().contains(c.hint)) << note->text().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Texts, RefusingBox, ::testing::ValuesIn(RefusedTexts), testkit::caseName);

// Typed or pasted, a refused edit leaves what Add stores as it was; what the
// code page holds is stored.
TEST_F(Editor, ARefusedEditLeavesWhatAddStores) {
    QApplication::clipboard()->setText(QStringLiteral("货物运输"));
    QTest::keyClick(box("txt_post"), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(ed->curPost, QString());
    QApplication::clipboard()->setText(QStringLiteral("Болт «Ёж» №5 – ї"));
    QTest::keyClick(box("txt_name"), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(ed->curName.text(), QStringLiteral("Болт «Ёж» №5 – ї").leftJustified(30));
    hideRefusalNote();
    type("txt_post", QStringLiteral("Завод"));
    QApplication::clipboard()->setText(QStringLiteral("\tЁ"));
    QTest::keyClick(box("txt_post"), Qt::Key_V, Qt::ControlModifier);
    click("btn_add");
    EXPECT_EQ(ed->recs(1).post.text(), QStringLiteral("Завод").leftJustified(20));
    hideRefusalNote();
}

// The note stands beside the box it speaks of, or right above it where there
// is no room beside, so that it hides neither that box nor anything after it in
// the tab order. Here the wide boxes have no room beside them on the screen.
TEST_F(Editor, TheRefusalNoteHidesNothingStillToBeTypedInto) {
    ed->window().move(0, 200);
    const char *const order[] = {"txt_post", "txt_dest",  "txt_name", "txt_quant",  "txt_price", "btn_prev",
                                 "btn_add",  "btn_erase", "btn_next", "btn_create", "txt_Fname"};
    QStringList beside;
    for (const auto &[b, at] : notesAlong(*ed, order)) {
        SCOPED_TRACE(b->objectName().toStdString());
        const QRect box(b->mapToGlobal(QPoint(0, 0)), b->size());
        const bool level = at.top() <= box.bottom() && at.bottom() >= box.top();
        const bool right = level && at.left() > box.right() && at.left() <= box.right() + 4;
        const bool above = at.bottom() < box.top() && at.bottom() >= box.top() - 4 && at.left() < box.right();
        EXPECT_TRUE(right || above) << "note at " << at.x() << "," << at.y();
        if (right) beside << b->objectName();
    }
    EXPECT_TRUE(beside.contains(QStringLiteral("txt_quant"))) << beside.join(' ').toStdString();
    EXPECT_FALSE(beside.contains(QStringLiteral("txt_post"))) << beside.join(' ').toStdString();
}

// A box that refuses and one other control, in a window at the screen's top
// left corner, and where the note goes beside the box.
struct NotePlace : testkit::Case {
    QRect box, other;
    bool otherAhead; // the other control comes after the box in the tab order
    const char *where;
};

const NotePlace NotePlaces[] = {
    {"RoomAtTheRight", {10, 100, 100, 20}, {10, 200, 100, 20}, true, "right"},
    {"ALaterButtonBelowTheRight",
     {10, 100, 100, 20},
     {120, 125, 80, 25},
     true,
     "right, level with the bottom"},
    {"ALaterBoxAtTheRight", {10, 100, 100, 20}, {115, 100, 100, 20}, true, "above"},
    {"AnEarlierBoxAtTheRight", {10, 100, 100, 20}, {115, 100, 100, 20}, false, "right"},
    {"AtTheTopRight", {500, 5, 100, 20}, {605, 5, 100, 20}, true, "left"},
    {"NoRoomBesideOrAbove", {10, 5, 780, 20}, {10, 200, 100, 20}, true, "under"},
    {"NoRoomBesideOrAboveAtTheRight", {500, 5, 290, 20}, {10, 5, 480, 20}, true, "under"},
};

class NoteBeside : public ::testing::TestWithParam<NotePlace> {};

QString whereBeside(const QRect &note, const QRect &box) {
    if (note.left() > box.right())
        return note.top() == box.top()         ? QStringLiteral("right")
               : note.bottom() == box.bottom() ? QStringLiteral("right, level with the bottom")
                                               : QStringLiteral("right, elsewhere");
    if (note.bottom() < box.top()) return QStringLiteral("above");
    if (note.right() < box.left()) return QStringLiteral("left");
    if (note.top() > box.bottom()) return QStringLiteral("under");
    return QStringLiteral("over the box");
}

// The note goes right of the box, level with its top or its bottom, then
// above it, then left of it, the first of these that the screen holds and
// that hides nothing after the box in the tab order; failing all, under it.
TEST_P(NoteBeside, GoesToTheFirstPlaceThatHidesNothingAhead) {
    const NotePlace &c = GetParam();
    QWidget window(nullptr, Qt::FramelessWindowHint);
    window.setGeometry(0, 0, 800, 400);
    // Made in the tab order.
    QLineEdit *other = c.otherAhead ? nullptr : new QLineEdit(&window);
    auto *box = new QLineEdit(&window);
    if (c.otherAhead) other = new QLineEdit(&window);
    box->setGeometry(c.box);
    other->setGeometry(c.other);
    refuseWhatDoesNotFit(box, BoxText::Waybill);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    box->setFocus();
    testkit::type(box, QStringLiteral("Ω"));
    RefusalNote *note = RefusalNote::shown();
    ASSERT_TRUE(note);
    const QRect at = note->frameGeometry();
    const QRect boxAt(box->mapToGlobal(QPoint(0, 0)), box->size());
    const QRect otherAt(other->mapToGlobal(QPoint(0, 0)), other->size());
    EXPECT_EQ(whereBeside(at, boxAt).toStdString(), c.where);
    EXPECT_TRUE(box->screen()->availableGeometry().contains(at));
    EXPECT_FALSE(at.intersects(boxAt));
    if (c.otherAhead) {
        EXPECT_FALSE(at.intersects(otherAt));
    }
    note->hide();
}

INSTANTIATE_TEST_SUITE_P(Layouts, NoteBeside, ::testing::ValuesIn(NotePlaces), testkit::caseName);

// Where and how large each note was as it showed.
class ShowsOfNotes : public QObject {
public:
    ShowsOfNotes() { qApp->installEventFilter(this); }
    ~ShowsOfNotes() override { qApp->removeEventFilter(this); }
    QList<QRect> at;

    bool eventFilter(QObject *o, QEvent *e) override {
        if (e->type() == QEvent::Show)
            if (auto *note = qobject_cast<RefusalNote *>(o)) at << note->frameGeometry();
        return false;
    }
};

// Whether the note's text fits the note, as its font draws it inside the margin.
bool holdsItsText(const RefusalNote &note) {
    const int margin = note.margin();
    const QRect room = note.contentsRect().adjusted(margin, margin, -margin, -margin);
    const QRect needed = note.fontMetrics().boundingRect(room, int(note.alignment()), note.text());
    return room.contains(needed);
}

// The note shows in its place at its size, and does not move after: a note
// that Qt would show where it likes and then moved would flash over the boxes
// still to be typed into. A longer refusal while it shows makes it as large as
// its new text. The focus and the active window stay where they were.
TEST_F(Editor, TheNoteShowsInItsPlaceAtTheSizeOfItsText) {
    ed->window().move(0, 200);
    QLineEdit *b = box("txt_quant");
    keyboardInTheEditor();
    b->setFocus();
    const ShowsOfNotes shows;
    type("txt_quant", QStringLiteral("Ω"));
    RefusalNote *note = RefusalNote::shown();
    ASSERT_TRUE(note);
    testkit::settle();
    EXPECT_EQ(shows.at, QList<QRect>{note->frameGeometry()});
    EXPECT_TRUE(holdsItsText(*note)) << note->size().width() << "x" << note->size().height();
    const QSize small = note->size();

    QApplication::clipboard()->setText(QStringLiteral("\x01\x02\x03\x04\x05\x06"));
    QTest::keyClick(b, Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(RefusalNote::shown(), note);
    EXPECT_TRUE(note->text().contains(QStringLiteral("символ с кодом 5…"))) << note->text().toStdString();
    EXPECT_EQ(shows.at.size(), 1) << "shown again";
    EXPECT_GT(note->width(), small.width());
    EXPECT_TRUE(holdsItsText(*note)) << note->size().width() << "x" << note->size().height();
    EXPECT_EQ(QApplication::focusWidget(), b);
    EXPECT_EQ(QApplication::activeWindow(), &ed->window());
    hideRefusalNote();
}

// The pointer rests on the control: Qt asks it for its tip.
void askForTip(QWidget &control) {
    const QPoint at = control.rect().center();
    QHelpEvent help(QEvent::ToolTip, at, control.mapToGlobal(at));
    QApplication::sendEvent(&control, &help);
    QToolTip::hideText();
}

// What the user does next, and whether the note is still there after it.
struct NextStep : testkit::Case {
    void (*step)(Create &editor, QLineEdit &box);
    bool stays;
};

const NextStep NextSteps[] = {
    {"ALetterThatFits", [](Create &, QLineEdit &box) { testkit::type(&box, QStringLiteral("я")); }, true},
    {"AClickInAnotherBox",
     [](Create &editor, QLineEdit &) {
         QTest::mouseClick(editor.window().findChild<QLineEdit *>(QStringLiteral("txt_dest")),
                           Qt::LeftButton);
     },
     false},
    {"Tab", [](Create &, QLineEdit &box) { QTest::keyClick(&box, Qt::Key_Tab); }, false},
    {"AWheelTurn",
     [](Create &, QLineEdit &box) {
         const QPointF at = box.rect().center();
         QWheelEvent wheel(at, box.mapToGlobal(at), {}, QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                           Qt::NoScrollPhase, false);
         QApplication::sendEvent(&box, &wheel);
     },
     false},
    {"ThePointerLeavingTheBox",
     [](Create &, QLineEdit &box) {
         QEvent leave(QEvent::Leave);
         QApplication::sendEvent(&box, &leave);
         EXPECT_TRUE(QTest::qWaitFor([] { return !RefusalNote::shown(); }, 2000));
     },
     false},
    {"TheTipOfAControl",
     [](Create &editor, QLineEdit &) {
         askForTip(*editor.window().findChild<QWidget *>(QStringLiteral("btn_next")));
     },
     false},
    {"APointerRestingOnAControlWithoutATip",
     [](Create &editor, QLineEdit &) {
         askForTip(*editor.window().findChild<QWidget *>(QStringLiteral("txt_dest")));
     },
     true},
    {"AnotherWindowActivated",
     [](Create &editor, QLineEdit &) {
         QWidget other;
         other.show();
         testkit::activate(other);
         testkit::activate(editor.window());
     },
     false},
};

class NoteAfter : public Editor, public ::testing::WithParamInterface<NextStep> {};

// The note is no control and keeps no one waiting: the first click, turn of
// the wheel or move of the focus takes it away; typing on does not.
TEST_P(NoteAfter, StaysOrGoes) {
    const NextStep &c = GetParam();
    QLineEdit *b = box("txt_name");
    keyboardInTheEditor();
    b->setFocus();
    type("txt_name", QStringLiteral("Ω"));
    ASSERT_TRUE(RefusalNote::shown());
    c.step(*ed, *b);
    testkit::settle();
    EXPECT_EQ(RefusalNote::shown() != nullptr, c.stays);
    hideRefusalNote();
}

INSTANTIATE_TEST_SUITE_P(Steps, NoteAfter, ::testing::ValuesIn(NextSteps), testkit::caseName);

// The desktops a note is drawn on: their palette and that of their tips.
enum class Desktop { Light, Dark, DarkTips };

struct NoteColours : testkit::Case {
    Desktop desktop;
};

const NoteColours NoteDesktops[] = {
    {"ALightDesktop", Desktop::Light},
    {"ADarkDesktop", Desktop::Dark},
    {"DarkTipsOnALightDesktop", Desktop::DarkTips},
};

class NoteOn : public Editor, public ::testing::WithParamInterface<NoteColours> {};

// The note is drawn in the desktop's tip colours, its text in the tip's text
// colour over the tip's back: on a dark desktop, whose window text would not
// read on a light tip, and on a light one with dark tips, as some desktops
// have them, where the window's dark text would not read.
TEST_P(NoteOn, ItsTextReads) {
    const Desktop desktop = GetParam().desktop;
    std::optional<testkit::DarkDesktop> dark;
    if (desktop == Desktop::Dark) dark.emplace();
    const QPalette tips = QToolTip::palette();
    const QColor darkTip(0x1e, 0x1e, 0x1e);
    if (desktop == Desktop::DarkTips) {
        QPalette p = tips;
        p.setColor(QPalette::ToolTipBase, darkTip);
        p.setColor(QPalette::ToolTipText, Qt::white);
        QToolTip::setPalette(p);
    }
    box("txt_name")->setFocus();
    type("txt_name", QStringLiteral("Ω"));
    RefusalNote *note = RefusalNote::shown();
    ASSERT_TRUE(note);
    const QImage image = note->grab().toImage();
    const QColor back = image.pixelColor(note->margin() - 1, note->height() / 2);
    EXPECT_EQ(back, desktop == Desktop::DarkTips ? darkTip : note->palette().color(QPalette::ToolTipBase));
    // The text's pixels, inside the margin, away from the border.
    const QRect text =
        note->rect().adjusted(note->margin(), note->margin(), -note->margin(), -note->margin());
    double best = 1;
    for (int y = text.top(); y <= text.bottom(); ++y)
        for (int x = text.left(); x <= text.right(); ++x)
            best = std::max(best, ui::contrastRatio(image.pixelColor(x, y), back));
    EXPECT_GE(best, ui::ReadableContrast);
    hideRefusalNote();
    QToolTip::setPalette(tips);
}

INSTANTIATE_TEST_SUITE_P(Desktops, NoteOn, ::testing::ValuesIn(NoteDesktops), testkit::caseName);

// No box lets such a character in any more; Save still refuses a record that
// holds one, as the last guard.
TEST_F(Editor, SaveThatCannotBeDoneWritesNothingAndSaysWhy) {
    type("txt_name", QStringLiteral("Гайка"));
    click("btn_add");
    // Set directly in the array, past the box that would refuse it, so that the check made while
    // writing is reached.
    ed->recs(1).name = QStringLiteral("Гайка Ω");
    // No path is queued, so the dialog gives no file: it was opened once, and nothing is written
    // or reported.
    click("btn_create"); // cancelled
    EXPECT_EQ(dialogs.opened.size(), 1u);
    EXPECT_TRUE(dialogs.shown.empty());

    const QString file = path(QStringLiteral("bad.dat"));
    dialogs.files.push_back(file);
    click("btn_create");
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].icon, core::Icon::Warning);
    EXPECT_EQ(dialogs.shown[0].buttons, core::Buttons::Ok);
    EXPECT_TRUE(dialogs.shown[0].text.contains(QStringLiteral("Запись 1, поле «Название товара»")));
    // The refusal comes before the file is touched, so not even an empty one is left behind.
    EXPECT_FALSE(QFileInfo::exists(file));

    // With the text storable again, the next failure can only come from the file itself. It is
    // reported as an error, while the unstorable character was a warning.
    ed->recs(1).name = QStringLiteral("Гайка");
    dialogs.files.push_back(dir.path()); // a folder in place of the file
    click("btn_create");
    ASSERT_EQ(dialogs.shown.size(), 2u);
    EXPECT_EQ(dialogs.shown[1].icon, core::Icon::Error);
    EXPECT_EQ(dialogs.shown[1].buttons, core::Buttons::Ok);
    EXPECT_EQ(dialogs.shown[1].title, QStringLiteral("Ошибка"));
}

TEST_F(Editor, KeepsItsRecordsAndBuffersWhenClosedAndShownAgain) {
    addRecord(QStringLiteral("Завод"), QStringLiteral("1"), QStringLiteral("2"));
    type("txt_dest", QStringLiteral("Тверь"));
    ed->window().close();
    // Lets the close finish before the editor is asked whether it is still loaded.
    testkit::settle();
    ASSERT_FALSE(ed->isLoaded());
    QTest::keyClick(&program->mw().window(), Qt::Key_N, Qt::ControlModifier);
    // Showing it again starts at 1 of 1 with empty boxes, although a record had been added; the
    // array and the buffers behind the boxes are not reset.
    EXPECT_EQ(counter(), QStringLiteral(" 1 из  1"));
    EXPECT_EQ(box("txt_dest")->text(), QString());
    EXPECT_FALSE(button("btn_next")->isEnabled());
    // The destination typed before the close reaches the next Add.
    click("btn_add");
    EXPECT_EQ(ed->recs(1).dest.text(), QStringLiteral("Тверь") + blanks(15));
    // The supplier buffer was emptied by the Add before the close, so this Add writes blanks over
    // "Завод" in record 1.
    EXPECT_EQ(ed->recs(1).post.text(), blanks(20));
}

} // namespace
} // namespace waybill
