// SPDX-License-Identifier: GPL-3.0-or-later
// A saved waybill corrected, extended and shortened from the main window's
// columns: the dialog, the questions, and the bytes each command leaves in
// the file.
#include "waybill/LineEdit.h"
#include "waybill/MW.h"
#include "waybill/core/waybill_file.h"
#include "waybill/refusal_note.h"

#include "waybill/tests/fixture.h"

#include "shared/tests/pdf_tools.h"
#include "shared/ui/colour.h"
#include "shared/ui/controls/frame.h"
#include "shared/ui/controls/label.h"

#include <QAction>
#include <QClipboard>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>

#include <cerrno>

namespace waybill {
namespace {

using testing::hideRefusalNote;
using testing::SumCaption;

// Builds a record from UTF-8 literals. A null destination leaves r.dest a null QString, which is a
// different case from "" and is encoded differently, so tests must pick the one they mean.
WaybillRec rec(const char *post, const char *dest, const char *name, int16_t quant, float price) {
    WaybillRec r;
    r.post = QString::fromUtf8(post);
    if (dest) r.dest = QString::fromUtf8(dest); // none: never typed, code 0
    r.name = QString::fromUtf8(name);
    r.quant = quant;
    r.price = price;
    return r;
}

// Joins the encoded records in order and adds nothing of its own. A test that wants an end of the
// data must list End itself; leaving it out gives a file whose lines run to its last byte.
QByteArray bytesOf(std::initializer_list<WaybillRec> records) {
    QByteArray bytes;
    for (const WaybillRec &r : records)
        bytes += encodeRecord(r).value();
    return bytes;
}

// Three lines, the second with a destination never typed; then the end of
// the data and two records an older, longer waybill left behind.
const WaybillRec A = rec("Завод", "Москва", "Болт М6", 100, 12.5f);
// The null destination matters. A correction that rewrote the field as blanks would show up in the
// byte comparisons of any test that keeps this record.
const WaybillRec B = rec("Склад №3", nullptr, "Шайба 6 мм", 250, 0.4f);
const WaybillRec C = rec("Завод", "Клин", "Гайка М6", 120, 3.75f);
// A record with nothing set has quantity 0 and price 0, and that pair is what marks the end of the
// data.
const WaybillRec End;
// Quantity and price are not 0 here, so these two would show up as ordinary lines if the end
// record before them were lost.
const WaybillRec Old1 = rec("Старый", "", "Старый товар", 9, 9);
const WaybillRec Old2 = rec("Старый", "", "Ещё старее", 8, 8);

// Drives the program through keys, mouse and menus, then compares both the lists and the bytes on
// disk. File names and answers for dialogs are queued in the base's dialogs before the step that
// asks for them, and what was shown piles up in dialogs.shown for the whole test, so later counts
// include earlier questions.
class LineCommands : public testing::MainWindowTest {
protected:
    QString file() const { return path(QStringLiteral("w.dat")); }
    // Reads the disk afresh at each call, so an expectation checks what a command really wrote and
    // not what the window holds.
    QByteArray bytes() const { return testkit::readFile(file()); }
    // As a click in the main window makes it the active window again, once a
    // dialog is gone.
    void backToMainWindow() {
        if (!mw->window().isActiveWindow()) {
            ASSERT_TRUE(testkit::activate(mw->window()));
        }
    }
    // The content is written and the name queued before Ctrl+O, because the key click is handled
    // at once and the file dialog takes its answer then. To change the file behind the window's
    // back, a test calls testkit::writeFile alone.
    void open(const QByteArray &content) {
        testkit::writeFile(file(), content);
        dialogs.files.push_back(file());
        command(Qt::Key_O);
    }
    // Ctrl and the key in the main window: Open, Close.
    void command(Qt::Key key) {
        backToMainWindow();
        QTest::keyClick(&mw->window(), key, Qt::ControlModifier);
    }
    QListWidget *list(const char *name) { return child<QListWidget>(*mw, name); }
    // Returns the texts exactly as the rows hold them: prices carry a leading space and names are
    // padded to 30 characters, so expected values must do the same.
    QStringList column(const char *name) {
        QStringList items;
        for (int i = 0; i < list(name)->count(); ++i)
            items << list(name)->item(i)->text();
        return items;
    }
    LineEdit &edit() { return program->lineEdit(); }
    QLineEdit *box(const char *name) { return child<QLineEdit>(edit(), name); }
    QStringList boxTexts() {
        QStringList texts;
        for (const char *name : {"txt_post", "txt_dest", "txt_name", "txt_quant", "txt_price"})
            texts << box(name)->text();
        return texts;
    }
    QString frameTitle() { return edit().controls().Frame1->title(); }
    QString total() { return child<ui::Label>(*mw, "l_summ")->caption(); }

    // The column matters as well as the row: the dialog puts the focus in the box that belongs to
    // the list focused here. Rows count from 0, while the program's own texts count lines from 1.
    void focusRow(const char *name, int row) {
        backToMainWindow();
        list(name)->setFocus();
        list(name)->setCurrentRow(row);
    }
    // A row of -1 asks for the menu without choosing a row, at a point near the corner, which also
    // works on an empty list. The menu comes back still open, so the caller has to choose from it
    // or close it.
    QMenu *menuOn(const char *name, int row) {
        backToMainWindow();
        QListWidget *l = list(name);
        l->setFocus();
        if (row >= 0) l->setCurrentRow(row);
        const QPoint at = row >= 0 ? l->visualItemRect(l->item(row)).center() : QPoint(5, 5);
        return testkit::contextMenu(l->viewport(), at);
    }
    // The assertions here end only this helper; the test itself goes on, and its next expectations
    // then fail as well.
    void choose(const QString &item, const char *name, int row) {
        QMenu *menu = menuOn(name, row);
        ASSERT_NE(menu, nullptr);
        if (!testkit::chooseItem(menu, item)) FAIL() << item.toStdString();
    }
    // Types over the whole text of a box, key by key, as a person does.
    void retype(const char *name, const QString &text) {
        QLineEdit *b = box(name);
        b->setFocus();
        b->selectAll();
        // An empty text would send no key at all and leave the selected old text standing, so
        // Delete clears the box instead.
        if (text.isEmpty())
            QTest::keyClick(b, Qt::Key_Delete);
        else
            testkit::type(b, text);
    }
    // Return goes to whatever holds the focus, usually the box typed into last, so this also
    // checks that OK answers Enter from inside a box. Something must have the focus when it is
    // called.
    void pressOk() {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        testkit::settle();
    }
    QStringList texts() {
        QStringList out;
        for (const auto &shown : dialogs.shown)
            out << shown.text;
        return out;
    }
};

// Goes through three ways into the dialog, Enter, double click and menu, on one open file. Each is
// left differently: by OK with a change, by Escape, and by OK without a change.
TEST_F(LineCommands, ACorrectionChangesItsOneRecordAndTheWindowFollows) {
    const QByteArray tail = bytesOf({End, Old1, Old2});
    open(bytesOf({A, B, C}) + tail);
    // The sum is asked for once, before the correction, so that the later check can tell whether
    // the total follows without another press.
    QTest::mouseClick(child<QPushButton>(*mw, "btn_sum"), Qt::LeftButton);
    // 100 × 12.5 + 250 × 0.4 + 120 × 3.75 = 1250 + 100 + 450 = 1800.
    ASSERT_EQ(total(), SumCaption + QStringLiteral(" 1800 усл. ед."));

    // Enter on a row opens it, the box of the focused column ready to type over.
    focusRow("price_list", 1);
    QTest::keyClick(list("price_list"), Qt::Key_Return);
    testkit::settle();
    ASSERT_TRUE(edit().isVisible());
    EXPECT_EQ(edit().caption(), QStringLiteral("Исправление строки"));
    EXPECT_EQ(frameTitle(), QStringLiteral("Строка 2"));
    EXPECT_EQ(boxTexts(), (QStringList{"Склад №3", "", "Шайба 6 мм", "250", ".4"}));
    EXPECT_EQ(QApplication::focusWidget(), box("txt_price"));
    EXPECT_EQ(box("txt_price")->selectedText(), QStringLiteral(".4"));
    // No selectAll comes first: the new price replaces the old one only because the dialog opened
    // with the text selected.
    testkit::type(box("txt_price"), QStringLiteral("0.45"));
    pressOk();
    EXPECT_FALSE(edit().isLoaded());
    EXPECT_TRUE(dialogs.shown.empty());

    // The destination never typed stays bytes 0; nothing else moves.
    WaybillRec corrected = B;
    corrected.price = 0.45f;
    EXPECT_EQ(bytes(), bytesOf({A, corrected, C}) + tail);
    EXPECT_EQ(column("price_list"), (QStringList{" 12.5", " .45", " 3.75"}));
    EXPECT_EQ(list("price_list")->currentRow(), 1);
    // The second line now gives 250 × 0.45 = 112.5 in place of 100, so 1800 becomes 1812.5.
    EXPECT_EQ(total(), SumCaption + QStringLiteral(" 1812.5 усл. ед."));
    backToMainWindow();
    QTest::keyClick(list("name_list"), Qt::Key_C, Qt::ControlModifier);
    // The two tabs in a row are the empty destination. The copy writes 0.45 with its zero, though
    // the list shows .45.
    EXPECT_TRUE(
        QGuiApplication::clipboard()->text().contains(QStringLiteral("Склад №3\t\tШайба 6 мм\t250\t0.45\n")));

    // A double click opens the line under it; Escape leaves it as it was.
    QListWidget *names = list("name_list");
    // An item view takes its mouse events on the viewport, and visualItemRect is in the viewport's
    // coordinates, so both must be used together.
    QTest::mouseDClick(names->viewport(), Qt::LeftButton, {}, names->visualItemRect(names->item(0)).center());
    testkit::settle();
    ASSERT_TRUE(edit().isVisible());
    EXPECT_EQ(frameTitle(), QStringLiteral("Строка 1"));
    EXPECT_EQ(QApplication::focusWidget(), box("txt_name"));
    retype("txt_name", QStringLiteral("Винт"));
    QTest::keyClick(box("txt_name"), Qt::Key_Escape);
    testkit::settle();
    EXPECT_FALSE(edit().isLoaded());

    // From the menu; OK on the line as it was writes nothing.
    const QByteArray before = bytes();
    // Equal bytes alone could not tell a file left alone from one rewritten with the same content;
    // the stamp is compared for that.
    const auto stamp = core::stampOf(file());
    choose(QStringLiteral("Исправить строку…"), "dest_list", 2);
    ASSERT_TRUE(edit().isVisible());
    EXPECT_EQ(boxTexts(), (QStringList{"Завод", "Клин", "Гайка М6", "120", "3.75"}));
    pressOk();
    EXPECT_FALSE(edit().isLoaded());
    EXPECT_EQ(bytes(), before);
    EXPECT_TRUE(core::stampOf(file()) == stamp);
}

// The new line takes the slot of the old end record, and a new end record takes the slot after it.
// With A, B, End, Old1, Old2 the result is A, B, added, End, Old2: five records before and after.
TEST_F(LineCommands, AnAdditionEndsTheDataBeforeAnOlderWaybillsTail) {
    open(bytesOf({A, B, End, Old1, Old2}));
    choose(QStringLiteral("Добавить строку…"), "post_list", 0);
    ASSERT_TRUE(edit().isVisible());
    EXPECT_EQ(edit().caption(), QStringLiteral("Новая строка"));
    EXPECT_EQ(frameTitle(), QStringLiteral("Строка 3"));
    EXPECT_EQ(boxTexts(), QStringList(5, QString()));
    EXPECT_EQ(QApplication::focusWidget(), box("txt_post"));
    testkit::type(box("txt_post"), QStringLiteral("Склад"));
    retype("txt_name", QStringLiteral("Гвоздь"));
    // A negative quantity is accepted and stored with its sign.
    retype("txt_quant", QStringLiteral("-5"));
    retype("txt_price", QStringLiteral("2"));
    pressOk();
    EXPECT_FALSE(edit().isLoaded());

    // Blanks in the destination not typed into, as a typed record has them;
    // the zeros after the new line keep Old1 from coming back.
    const WaybillRec added = rec("Склад", "", "Гвоздь", -5, 2);
    EXPECT_EQ(bytes(), bytesOf({A, B, added, End, Old2}));
    EXPECT_EQ(column("name_list").size(), 3);
    EXPECT_EQ(column("quant_list").last(), QStringLiteral("-5"));

    // The twentieth line has no end after it, and then the waybill is full.
    command(Qt::Key_Z);
    // Nineteen lines and no end record: the data simply stops where the file does.
    open(testing::numberedRecords(19));
    choose(QStringLiteral("Добавить строку…"), "post_list", 0);
    retype("txt_name", QStringLiteral("Last"));
    // Quantity 1 with the price left empty is enough, since only a quantity and price that are
    // both 0 mean the end.
    retype("txt_quant", QStringLiteral("1"));
    pressOk();
    EXPECT_EQ(bytes(), testing::numberedRecords(19) + bytesOf({rec("", "", "Last", 1, 0)}));
    QMenu *menu = menuOn("post_list", 0);
    ASSERT_NE(menu, nullptr);
    // menuItems adds "(off)" to a disabled item, so this says the command is still listed but
    // cannot be chosen.
    EXPECT_TRUE(testkit::menuItems(menu).contains(QStringLiteral("Добавить строку… (off)")));
    menu->close();
}

// Removes lines until none is left, checking after each step that the file is as long as before
// and that the older record at its end has not moved.
TEST_F(LineCommands, ARemovalAsksFirstAndMovesTheLaterLinesUp) {
    const QByteArray tail = bytesOf({Old1});
    open(bytesOf({A, B, C, End}) + tail);
    // Answers are queued in the order the questions will come; this one is used up by the menu
    // command below.
    dialogs.answers = {core::Answer::No};
    choose(QStringLiteral("Удалить строку"), "quant_list", 1);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text, QStringLiteral("Удалить строку 2 («Шайба 6 мм»)?"));
    EXPECT_EQ(dialogs.shown[0].title, QStringLiteral("Удаление строки"));
    EXPECT_EQ(dialogs.shown[0].buttons, core::Buttons::YesNo);
    // With No as the default, a stray Enter on the question removes nothing.
    EXPECT_EQ(dialogs.shown[0].byDefault, core::Answer::No);
    EXPECT_EQ(bytes(), bytesOf({A, B, C, End}) + tail);
    EXPECT_EQ(column("quant_list").size(), 3);

    // Delete on the row asks the same; Yes removes it.
    dialogs.answers = {core::Answer::Yes};
    QTest::keyClick(list("quant_list"), Qt::Key_Delete);
    testkit::settle();
    EXPECT_EQ(dialogs.shown.size(), 2u);
    // C moves into the second slot and the third, now free, becomes an end record. The old end
    // record and the tail stay, so there are five records as before.
    EXPECT_EQ(bytes(), bytesOf({A, C, End, End}) + tail);
    EXPECT_EQ(column("name_list"), (QStringList{QStringLiteral("Болт М6").leftJustified(30),
                                                QStringLiteral("Гайка М6").leftJustified(30)}));
    // The same row number stays current, and it now stands on the line that moved up. The next
    // Delete relies on this.
    EXPECT_EQ(list("quant_list")->currentRow(), 1);

    // The last line, then the only one: the file keeps its length.
    dialogs.answers = {core::Answer::Yes, core::Answer::Yes};
    QTest::keyClick(list("quant_list"), Qt::Key_Delete);
    EXPECT_EQ(texts().last(), QStringLiteral("Удалить строку 2 («Гайка М6»)?"));
    // No row is chosen between the two keys. After the last line goes, the selection has to move
    // to the line that is left, or this Delete would ask nothing and the count of four below would
    // fail.
    QTest::keyClick(list("quant_list"), Qt::Key_Delete);
    EXPECT_EQ(bytes(), bytesOf({End, End, End, End}) + tail);
    EXPECT_TRUE(column("post_list").isEmpty());
    EXPECT_EQ(dialogs.shown.size(), 4u);
}

// Removes the second line first, so that the PDF can only be right if it is made from the lines as
// they stand after the command, with their new numbers and a new total.
TEST_F(LineCommands, ThePdfHoldsTheLinesAsTheFileNowDoes) {
    open(bytesOf({A, B, C, End}));
    dialogs.answers = {core::Answer::Yes};
    focusRow("name_list", 1);
    QTest::keyClick(list("name_list"), Qt::Key_Delete);
    const QString pdf = path(QStringLiteral("w.pdf"));
    // The next file dialog is the one for saving the PDF, and it takes this name.
    dialogs.files.push_back(pdf);
    choose(QStringLiteral("Сохранить в PDF…"), "name_list", 0);
    const QString text = testkit::pdfText(pdf);
    ASSERT_FALSE(text.isEmpty()) << "pdftotext read nothing";
    EXPECT_FALSE(text.contains(QStringLiteral("Шайба"))) << text.toStdString();
    // The former third line is numbered 2 now, and its sum is 120 × 3.75 = 450. The PDF writes
    // decimals with a comma.
    EXPECT_TRUE(
        text.contains(QRegularExpression(QStringLiteral("2 +Завод +Клин +Гайка М6 +120 +3,75 +450,00"))))
        << text.toStdString();
    // 100 × 12.5 + 120 × 3.75 = 1250 + 450 = 1700; the \s stands for the gap between the
    // thousands.
    EXPECT_TRUE(text.contains(
        QRegularExpression(QStringLiteral("Общая сумма по всем товарам, усл\\. ед\\.: +1\\s700,00"))))
        << text.toStdString();
}

// Such a line would read back as the end of the data and cut off what follows it, so OK must
// refuse it in both uses of the dialog, before anything reaches the file.
TEST_F(LineCommands, ALineOfQuantity0AndPrice0IsRefusedAndTheDialogStays) {
    const QByteArray content = bytesOf({A, B, C, End});
    open(content);
    focusRow("name_list", 0);
    QTest::keyClick(list("name_list"), Qt::Key_Return);
    testkit::settle();
    retype("txt_quant", QStringLiteral("0"));
    // The price is cleared, not typed as 0: an empty box counts as 0 here.
    retype("txt_price", QString());
    pressOk();
    EXPECT_EQ(texts(),
              QStringList(QStringLiteral("Строка не исправлена: количество и цена равны 0.\r\n"
                                         "Запись с количеством 0 и ценой 0 отмечает конец накладной: "
                                         "эта строка и все строки после неё пропали бы.")));
    EXPECT_EQ(dialogs.shown[0].title, QStringLiteral("Исправление строки"));
    EXPECT_TRUE(edit().isVisible());
    EXPECT_EQ(bytes(), content);
    // The refusal left the dialog open and it is modal, so it has to be closed before the main
    // window's menu can be used again.
    edit().controls().btn_cancel->click();
    testkit::settle();

    // A new line with only its texts typed is refused too.
    choose(QStringLiteral("Добавить строку…"), "name_list", 0);
    testkit::type(box("txt_post"), QStringLiteral("Склад"));
    pressOk();
    // An ASSERT, since the next line reads the second entry and must not run without it.
    ASSERT_EQ(dialogs.shown.size(), 2u);
    EXPECT_EQ(dialogs.shown[1].title, QStringLiteral("Новая строка"));
    EXPECT_TRUE(edit().isVisible());
    EXPECT_EQ(bytes(), content);
    EXPECT_EQ(column("name_list").size(), 3);
}

TEST_F(LineCommands, AFileAnotherProgramWroteIsAskedAbout) {
    open(bytesOf({A, B, C, End}));
    // Another program saves a shorter waybill under the same name.
    const QByteArray theirs = testing::numberedRecords(2) + bytesOf({End});
    // The window still holds its three lines; only the file underneath has changed.
    testkit::writeFile(file(), theirs);

    // No: nothing is written, and the window shows the file as it now is.
    dialogs.answers = {core::Answer::No};
    focusRow("price_list", 1);
    QTest::keyClick(list("price_list"), Qt::Key_Return);
    testkit::settle();
    retype("txt_price", QStringLiteral("7"));
    pressOk();
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text,
              QStringLiteral("Файл «w.dat» изменён другой программой. Записать поверх него?"));
    EXPECT_EQ(dialogs.shown[0].buttons, core::Buttons::YesNo);
    EXPECT_EQ(dialogs.shown[0].byDefault, core::Answer::No);
    // After No the dialog closes and the typed 7 is dropped, because the line it belonged to may
    // no longer be in the file.
    EXPECT_FALSE(edit().isLoaded());
    EXPECT_EQ(bytes(), theirs);
    EXPECT_EQ(column("name_list"),
              (QStringList{QStringLiteral("N1").leftJustified(30), QStringLiteral("N2").leftJustified(30)}));

    // Yes: the window's lines are written whole, the end of the data after them.
    const QByteArray longer = testing::numberedRecords(4) + bytesOf({End});
    testkit::writeFile(file(), longer);
    dialogs.answers = {core::Answer::Yes};
    focusRow("price_list", 0);
    QTest::keyClick(list("price_list"), Qt::Key_Return);
    testkit::settle();
    retype("txt_price", QStringLiteral("7"));
    pressOk();
    EXPECT_EQ(dialogs.shown.size(), 2u);
    EXPECT_FALSE(edit().isLoaded());
    QByteArray expected = longer;
    // The window holds two lines, so three records are written from the start: the corrected
    // first, the second as it was (mid skips the first), and an end record. The other program's
    // fourth record and its end record lie beyond that and keep their bytes.
    expected.replace(0, 3 * RecordLength,
                     testing::recordBytes("P1", "D1", "N1", 1, 7) +
                         testing::numberedRecords(2).mid(RecordLength) + bytesOf({End}));
    EXPECT_EQ(bytes(), expected);
    EXPECT_EQ(column("price_list"), (QStringList{" 7", " 2.5"}));

    // Written by this window, the file is known again: no question next time.
    dialogs.answers = {core::Answer::Yes};
    focusRow("price_list", 1);
    QTest::keyClick(list("price_list"), Qt::Key_Delete);
    // Two questions came before, so three means that only the removal was asked about and not the
    // file.
    EXPECT_EQ(dialogs.shown.size(), 3u);
    EXPECT_EQ(column("price_list"), QStringList{" 7"});
}

// With no file left to change in place, a correction of one line has to write all of them. Nobody
// is asked, since there is no other program's content to lose.
TEST_F(LineCommands, AFileRemovedMeanwhileIsMadeAgainWhole) {
    open(bytesOf({A, B}));
    QFile::remove(file());
    focusRow("quant_list", 1);
    QTest::keyClick(list("quant_list"), Qt::Key_Return);
    testkit::settle();
    retype("txt_quant", QStringLiteral("3"));
    pressOk();
    WaybillRec corrected = B;
    corrected.quant = 3;
    // The opened file had no end record; the one made anew gets one after its two lines.
    EXPECT_EQ(bytes(), bytesOf({A, corrected, End}));
    EXPECT_TRUE(dialogs.shown.empty());
}

// Tries a correction and a removal while writes fail, then the correction again once they work.
// File, lists and total must match the state before the attempt, so the window never shows a line
// the disk does not have.
TEST_F(LineCommands, AFailedWriteIsReportedAndChangesNothing) {
    const QByteArray content = bytesOf({A, B, C, End});
    open(content);
    QTest::mouseClick(child<QPushButton>(*mw, "btn_sum"), Qt::LeftButton);
    const QString summed = total();
    const QStringList prices = column("price_list");
    {
        // Writes fail with "no space left" only while this object lives; the closing brace of the
        // block ends that.
        const testkit::FailingWrites failing(ENOSPC);
        focusRow("price_list", 0);
        QTest::keyClick(list("price_list"), Qt::Key_Return);
        testkit::settle();
        retype("txt_price", QStringLiteral("13"));
        pressOk();
        ASSERT_EQ(dialogs.shown.size(), 1u);
        EXPECT_EQ(dialogs.shown[0].title, QStringLiteral("Ошибка"));
        EXPECT_TRUE(dialogs.shown[0].text.startsWith(QStringLiteral("Не удалось записать файл")))
            << dialogs.shown[0].text.toStdString();
        // The line typed is still there to write once the disk has room.
        EXPECT_TRUE(edit().isVisible());
        EXPECT_EQ(box("txt_price")->text(), QStringLiteral("13"));
        EXPECT_EQ(bytes(), content);
        EXPECT_EQ(column("price_list"), prices);
        EXPECT_EQ(total(), summed);

        edit().controls().btn_cancel->click();
        dialogs.answers = {core::Answer::Yes};
        focusRow("price_list", 0);
        QTest::keyClick(list("price_list"), Qt::Key_Delete);
        // One error from the correction, then the removal's question and its own error, make
        // three.
        EXPECT_EQ(dialogs.shown.size(), 3u);
        EXPECT_EQ(dialogs.shown[2].title, QStringLiteral("Ошибка"));
        EXPECT_EQ(bytes(), content);
        EXPECT_EQ(column("price_list"), prices);
    }
    // The same correction goes through now, so the failed attempts left nothing behind that blocks
    // a later write.
    focusRow("price_list", 0);
    QTest::keyClick(list("price_list"), Qt::Key_Return);
    testkit::settle();
    retype("txt_price", QStringLiteral("13"));
    pressOk();
    EXPECT_FALSE(edit().isLoaded());
    EXPECT_EQ(column("price_list").first(), QStringLiteral(" 13"));
}

TEST_F(LineCommands, TheCommandsFollowTheMenusCopyAndPrintAndWaitForAWaybill) {
    const QStringList off = {"-", "Исправить строку… (off)", "Добавить строку… (off)",
                             "Удалить строку (off)"};
    // Opens the menu, keeps its last group from the separator on, and closes it again so that the
    // next call starts clean. Without a menu it returns an empty list, and the comparison fails
    // instead of the test crashing.
    const auto lineItems = [this](const char *name, int row) {
        QMenu *menu = menuOn(name, row);
        if (!menu) return QStringList();
        const QStringList items = testkit::menuItems(menu);
        menu->close();
        testkit::settle();
        return items.mid(items.lastIndexOf("-"));
    };
    EXPECT_EQ(lineItems("post_list", -1), off);
    QTest::keyClick(list("post_list"), Qt::Key_Delete);
    EXPECT_TRUE(dialogs.shown.empty());

    // A new name opens as an empty waybill: a first line can be added to it.
    dialogs.files.push_back(path(QStringLiteral("new.dat")));
    // The helper open() would create the file first; here the name must not exist yet.
    command(Qt::Key_O);
    // With no line there is nothing to correct or remove, so only the addition is on.
    EXPECT_EQ(lineItems("post_list", -1),
              (QStringList{"-", "Исправить строку… (off)", "Добавить строку…", "Удалить строку (off)"}));
    command(Qt::Key_Z);

    open(bytesOf({A, B}));
    EXPECT_EQ(lineItems("name_list", 1),
              (QStringList{"-", "Исправить строку…", "Добавить строку…", "Удалить строку"}));
    QMenu *menu = menuOn("name_list", 1);
    ASSERT_NE(menu, nullptr);
    QStringList shortcuts;
    for (QAction *a : menu->actions())
        if (!a->isSeparator()) shortcuts << a->shortcut().toString();
    EXPECT_EQ(shortcuts.last(), QStringLiteral("Del"));
    menu->close();
    testkit::settle();

    // Close takes them away again; the window's own menus are as they were.
    command(Qt::Key_Z);
    EXPECT_EQ(lineItems("name_list", -1), off);
    QStringList menus;
    for (QAction *a : mw->window().findChildren<QAction *>())
        if (a->menu() && qobject_cast<QMenu *>(a->menu()))
            for (QAction *item : a->menu()->actions())
                menus << item->text();
    // The empty text is a separator. The line commands must not appear here: they belong to the
    // columns' menus only.
    EXPECT_EQ(menus, (QStringList{"Создать накладную", "Открыть накладную", "Закрыть накладную", "", "Выход",
                                  "Про авторов", "О программе"}));
}

// The dialog's boxes keep what the editor's keep: the same rules, the same
// refusal of a character Windows-1251 has no byte for.
TEST_F(LineCommands, TheBoxesFollowTheEditorsRules) {
    open(bytesOf({A}));
    // Each row gives the text typed and what the box holds afterwards. Too long a text or a wrong
    // character in a number empties the box, as "12a" does, while a letter without a byte is only
    // left out: "Гайка Ω" keeps "Гайка ". Only the latter brings up the note.
    const struct {
        const char *box;
        QString typed, kept;
        bool note;
    } cases[] = {
        {"txt_post", QString(21, QChar(u'Я')), QString(), false},
        {"txt_name", QString(30, QChar(u'ё')), QString(30, QChar(u'ё')), false},
        {"txt_name", QStringLiteral("Гайка Ω"), QStringLiteral("Гайка "), true},
        {"txt_quant", QStringLiteral("12a"), QString(), false},
        {"txt_quant", QStringLiteral("-12"), QStringLiteral("-12"), false},
        {"txt_price", QStringLiteral("12,5"), QStringLiteral("12,5"), false},
        {"txt_price", QStringLiteral("12345678901"), QString(), false},
    };
    focusRow("post_list", 0);
    QTest::keyClick(list("post_list"), Qt::Key_Return);
    testkit::settle();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        // A note left from the case before would be taken for this one's.
        hideRefusalNote();
        retype(c.box, c.typed);
        EXPECT_EQ(box(c.box)->text(), c.kept);
        EXPECT_EQ(RefusalNote::shown() != nullptr, c.note);
    }
    hideRefusalNote();
}

// The note beside a box of the dialog hides neither the box nor what follows
// it in the tab order: beside Цена, where the buttons lie below the box's
// right, it stands level with the box's bottom.
TEST_F(LineCommands, TheRefusalNoteHidesNothingStillToBeTypedInto) {
    open(bytesOf({A}));
    focusRow("post_list", 0);
    QTest::keyClick(list("post_list"), Qt::Key_Return);
    testkit::settle();
    // A fixed place on the screen, so that where the notes go does not depend on where the window
    // happened to open.
    edit().window().move(0, 200);
    const char *const order[] = {"txt_post",  "txt_dest", "txt_name",  "txt_quant",
                                 "txt_price", "btn_ok",   "btn_cancel"};
    // Seven stops, but only the five boxes are typed into, so five notes are expected.
    EXPECT_EQ(notesAlong(edit(), order).size(), 5);
}

TEST_F(LineCommands, TheDialogIsReadAndWalkedAsTheOtherDialogs) {
    open(bytesOf({A}));
    focusRow("post_list", 0);
    QTest::keyClick(list("post_list"), Qt::Key_Return);
    testkit::settle();
    ASSERT_TRUE(edit().isVisible());
    QStringList order, names;
    QWidget *w = box("txt_post");
    for (int i = 0; i < 7; ++i, w = w->nextInFocusChain()) {
        // The focus chain also links widgets that Tab passes over; they are skipped so that the
        // list holds the stops a person meets.
        while (!(w->focusPolicy() & Qt::TabFocus))
            w = w->nextInFocusChain();
        order << w->objectName();
        names << testkit::accessibleName(w);
    }
    EXPECT_EQ(order, (QStringList{"txt_post", "txt_dest", "txt_name", "txt_quant", "txt_price", "btn_ok",
                                  "btn_cancel"}));
    EXPECT_EQ(names, (QStringList{"Поставщик", "Пункт назначения", "Название товара", "Количество", "Цена",
                                  "ОК", "Отмена"}));
    EXPECT_EQ(edit().window().windowModality(), Qt::ApplicationModal);
    EXPECT_EQ(testkit::cutCaptions(edit().window()), QStringList());
}

class DarkLineCommands : public LineCommands {
protected:
    // A member, so it is in place before SetUp runs and lasts until after TearDown.
    testkit::DarkDesktop dark;
};

TEST_F(DarkLineCommands, EveryTextOfTheDialogReads) {
    open(bytesOf({A}));
    // Opens the dialog by a direct call: only its colours are looked at here, not the way into it.
    program->lineEdit().correct(1);
    testkit::settle();
    EXPECT_EQ(testkit::unreadableTexts(edit().window(), ui::ReadableContrast), "");
}

} // namespace
} // namespace waybill
