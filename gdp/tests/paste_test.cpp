// SPDX-License-Identifier: GPL-3.0-or-later
#include "gdp/tests/gdp_fixture.h"
#include "shared/ui/controls/combo_box.h"
#include "shared/ui/controls/label.h"

#include <QAction>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace gdp;
using gdp::testing::record;
using gdp::testing::records;

namespace {

const QString SavePrompt = QStringLiteral("Ваши действия могли изменить базу.\r\nВы хотите её сохранить ?");

// The two years every source below holds, as typed rows would be saved.
QByteArray twoYears() {
    // The arguments after the year are ПР, ВИР, Г, ЧЭ and НАС. ВВП is the sum of the first four,
    // so 1998 has 2950 + 900 + 1100 - 250 = 4700.
    return record(1998, 2950, 900, 1100, -250, 147) + record(1999, 3100, 950, 1150, 300, 146);
}

struct PasteTest : gdp::testing::GdpProgram {
    // Hides the fixture's start(), so a test that restarts on the file already there must call
    // GdpProgram::start() by its full name. The window is activated because the tests go on to
    // send it shortcuts. A failed ASSERT here leaves this function but not the test that called
    // it.
    void start(const QByteArray &bytes) {
        testkit::writeFile(path(QStringLiteral("base.txt")), bytes);
        GdpProgram::start();
        ASSERT_TRUE(testkit::activate(mw().window()));
    }
    QByteArray file() { return testkit::readFile(path(QStringLiteral("base.txt"))); }

    // With csv the clipboard holds text/csv and no plain text, so a paste that reads plain text
    // alone would find nothing. The clipboard takes ownership of the data, which is why it is not
    // deleted here.
    static void putOnClipboard(const QString &text, bool csv) {
        auto *data = new QMimeData;
        if (csv)
            data->setData(QStringLiteral("text/csv"), text.toUtf8());
        else
            data->setText(text);
        QGuiApplication::clipboard()->setMimeData(data);
    }
    // The texts of the dialogs in the order shown. Comparing the whole list also catches a dialog
    // too many.
    QStringList texts() {
        QStringList out;
        for (const auto &shown : dialogs.shown)
            out << shown.text;
        return out;
    }
    // Exit, with Yes or No to the save question it must ask.
    void exitSaving(bool save) {
        // Earlier dialogs are dropped so that the comparison below proves the save question was
        // the one thing Exit asked.
        dialogs.shown.clear();
        dialogs.answers = {save ? core::Answer::Yes : core::Answer::No};
        mw().menuItem("exit")->trigger();
        testkit::settle();
        EXPECT_TRUE(ended);
        EXPECT_EQ(texts(), QStringList(SavePrompt));
    }
    // Counts items as the panel does, headings included. The right press is sent first, as it
    // comes before the menu in a real click; asking for the menu alone would leave the press out.
    QMenu *openMenuOnRow(int item) {
        ui::Columns *panel = mw().controls().list_m;
        const QPoint at = panel->itemRect(1, item).center();
        QMouseEvent press(QEvent::MouseButtonPress, at, panel->mapToGlobal(at), Qt::RightButton,
                          Qt::RightButton, {});
        QApplication::sendEvent(panel, &press);
        return testkit::contextMenu(panel, at);
    }
    // Counts years from 1 and adds one for the headings: row 1 is item 2, the first year.
    void choose(const QString &item, int row) {
        QMenu *menu = openMenuOnRow(row + 1);
        ASSERT_NE(menu, nullptr);
        if (!testkit::chooseItem(menu, item)) FAIL() << item.toStdString();
    }
    RowEdit &edit() { return program->rowEdit(); }
};

// One way another program, or this one, puts the same two years on the clipboard.
struct Source : testkit::Case {
    QString text;
    bool csv;
};

// The four must end as the same bytes although they differ in separators, quotes, line ends and
// headings. The Calc text groups thousands with a no-break space and writes 950,00 with a decimal
// comma, both to be read as whole numbers. The columns for ВВП and its value per head are derived,
// so they must be passed over and not taken for input.
const Source Sources[] = {
    {"Calc",
     QString::fromUtf8("Год\tПотребительские расходы\tВИР\tГ\tЧЭ\tНаселение\tВВП на душу населения\n"
                       "1998\t2\u00A0950\t900\t1\u00A0100\t-250\t147\t31,9727891156463\n"
                       "1999\t3\u00A0100\t950,00\t1\u00A0150\t300\t146\t37,3287671232877\n"),
     false},
    {"gretl",
     QStringLiteral("\"obs\",\"pr\",\"invest\",\"gos\",\"pe\",\"popul\"\r\n"
                    "1998,2950,900,1100,-250,147\r\n1999,3100,950,1150,300,146\r\n"),
     true},
    // gretl's own series names: they cannot be Cyrillic.
    {"gretlSeries",
     QStringLiteral("obs,cons,inv,govt,nx,pop\n1998,2950,900,1100,-250,147\n1999,3100,950,1150,300,146\n"),
     true},
    {"Dunvar",
     QStringLiteral("ГОД\tПР\tВИР\tГ\tЧЭ\tНАС\tВВП\tВВП(1)\n"
                    "1998\t2950\t900\t1100\t-250\t147\t4700\t31.97279\n"
                    "1999\t3100\t950\t1150\t300\t146\t5500\t37.32877\n"),
     false},
};

class PastedSource : public PasteTest, public ::testing::WithParamInterface<Source> {};

// The table ends in 1997 and the paste begins in 1998, so the question speaks of adding and not of
// replacing. Comparing the saved file shows that the old records keep their bytes and the two new
// ones follow them.
TEST_P(PastedSource, ReachesTheFileAsTypedRowsWould) {
    start(records(1995, 3));
    putOnClipboard(GetParam().text, GetParam().csv);
    dialogs.answers = {core::Answer::Yes};
    press(mw(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(texts(), QStringList(QStringLiteral("Добавить 2 года (1998–1999)?")));
    EXPECT_EQ(dialogs.shown.at(0).buttons, core::Buttons::YesNo);
    EXPECT_EQ(column(0).mid(2), (QStringList{" 1995", " 1996", " 1997", " 1998", " 1999"}));
    EXPECT_EQ(column(4).last(), " 300");
    exitSaving(true);
    EXPECT_EQ(file(), records(1995, 3) + twoYears());
}

INSTANTIATE_TEST_SUITE_P(Sources, PastedSource, ::testing::ValuesIn(Sources), testkit::caseName);

TEST_F(PasteTest, ACopyInOneDunvarPastesIntoAnotherAsTheSameRecords) {
    // A negative export and a year of zeros are among the records, as a copy could lose a sign or
    // take a zero for an empty cell.
    const QByteArray first =
        records(1995, 2) + record(1997, 400, 300, 200, -100, 3) + record(1998, 7, 0, 0, 0, 2);
    start(first);
    press(mw(), Qt::Key_C, Qt::ControlModifier);

    // The second program has a folder and dialogs of its own, so the records can reach it through
    // the clipboard alone. Both are declared before it and thus outlive it.
    QTemporaryDir other;
    testkit::writeFile(other.filePath(QStringLiteral("empty.txt")), {});
    ui::ScriptedDialogs otherDialogs;
    Program second(other.path(), otherDialogs);
    second.forms().onLastUnload = [] {};
    second.start();
    testkit::settle();
    ASSERT_TRUE(testkit::activate(second.mw().window()));
    otherDialogs.answers = {core::Answer::Yes};
    QTest::keyClick(&second.mw().window(), Qt::Key_V, Qt::ControlModifier);
    testkit::settle();
    ASSERT_EQ(otherDialogs.shown.size(), 1u);
    EXPECT_EQ(otherDialogs.shown[0].text, QStringLiteral("Добавить 4 года (1995–1998)?"));
    // The table was empty, so its first year has to come from the pasted rows.
    EXPECT_EQ(second.mm().yfirst, 1995);
    QTest::keyClick(&second.mw().window(), Qt::Key_S, Qt::ControlModifier);
    // Equal bytes show that nothing was lost on the way out or in; the check after it shows that
    // copying left the source file alone.
    EXPECT_EQ(testkit::readFile(other.filePath(QStringLiteral("empty.txt"))), first);
    EXPECT_EQ(file(), first);
}

// A paste that must leave the table alone, with the one text it may show: a refusal, or a question
// that is answered No.
struct Unchanged : testkit::Case {
    QString text;
    core::Answer answer;
    const char *says;
    bool csv = false;
};

// A megabyte of one-word lines, that once cost the program 200 MB.
const QString Megabyte = QStringLiteral("x\n").repeated(1 << 19);
// Megabyte has 2 * 524288 = 1048576 characters, about a hundred times this limit. The number in
// the text is grouped with a no-break space, which the comparison needs exactly.
const char *const TooLong = "Текст в буфере обмена слишком длинный для 20 строк таблицы (с заголовками они "
                            "занимают не больше 10\u00A0484 знаков).\r\nСтроки не вставлены, таблица не "
                            "изменилась.";

// The table starts in 1995 and holds 20 years, hence the range to 2014. A refusal is for the whole
// paste: in the first case the sound line for 1998 is not inserted either, and both faulty lines
// are named, counted from 1. The refused cases script a Yes, so a question asked by mistake would
// be agreed to and the table would change. The declined one has its years out of order and no
// final line end, yet the question sorts them into one year to add and two to replace.
const Unchanged Unchanging[] = {
    {"Refused",
     QStringLiteral("1998\t1\t1\t1\t1\t1\n1999\t1\t1\t1\t1\t1\n1999\t2\t2\t2\t2\t2\n1850\t1\t1\t1\t1\t1\n"),
     core::Answer::Yes,
     "Строки не вставлены, таблица не изменилась.\r\nстрока 3: год 1999 уже есть в строке 2\r\nстрока 4: "
     "год "
     "1850 вне диапазона 1995–2014"},
    // 2^32 + 1998 is no 1998.
    {"YearBeyond32Bits", QStringLiteral("4294969294\t1\t1\t1\t1\t1\n"), core::Answer::Yes,
     "Строки не вставлены, таблица не изменилась.\r\nстрока 1: год 4294969294 вне диапазона 1995–2014"},
    {"TooLong", Megabyte, core::Answer::Yes, TooLong},
    {"TooLongAsCsv", Megabyte, core::Answer::Yes, TooLong, true},
    {"Declined", QStringLiteral("1996\t1\t1\t1\t1\t1\n1998\t1\t1\t1\t1\t1\n1997\t1\t1\t1\t1\t1"),
     core::Answer::No, "Добавить 1 год и заменить данные за 1996 и 1997?"},
};

class UnchangingPaste : public PasteTest, public ::testing::WithParamInterface<Unchanged> {};

TEST_P(UnchangingPaste, ChangesNothing) {
    const Unchanged &c = GetParam();
    start(records(1995, 3));
    const QStringList before = column(0);
    putOnClipboard(c.text, c.csv);
    dialogs.answers = {c.answer};
    press(mw(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(texts(), QStringList(QString::fromUtf8(c.says)));
    EXPECT_EQ(column(0), before);
    // Three years and one: no row was added.
    EXPECT_EQ(mw().ic, 4);
    // Nothing changed: Exit asks nothing, the file is as it was.
    dialogs.shown.clear();
    press(mw(), Qt::Key_F4, Qt::ControlModifier);
    EXPECT_TRUE(ended);
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_EQ(file(), records(1995, 3));
}

INSTANTIATE_TEST_SUITE_P(Pastes, UnchangingPaste, ::testing::ValuesIn(Unchanging), testkit::caseName);

// The record of 1996 starts as 41, 21, 30 and 9 with 3 for НАС, so ВВП is 101. With 141 and -25
// typed it is 141 + 21 + 30 - 25 = 167, and 167 / 3 gives the 55.66667 per head. The labels must
// show this before Enter, while the table, the arrays behind the graph and the file are checked
// after it.
TEST_F(PasteTest, ACorrectionChangesOneRecordAndTheGraphFollows) {
    start(records(1995, 3));
    mw().controls().m_graf->trigger();
    testkit::settle();
    ASSERT_TRUE(program->graph().isVisible());
    ASSERT_TRUE(testkit::activate(mw().window()));

    // Enter on the focused row opens it; the legend button, the window's default, stays unpressed.
    ui::Columns *panel = mw().controls().list_m;
    // Item 3 is the second year, 1996, after the two headings.
    panel->focusOn(3);
    panel->setCurrentRow(3, 3);
    QTest::keyClick(panel, Qt::Key_Return);
    testkit::settle();
    ASSERT_TRUE(edit().isVisible());
    EXPECT_TRUE(mw().lshow);
    EXPECT_EQ(edit().window().windowTitle(), QStringLiteral("Исправление записи 1996 года"));
    EXPECT_EQ(edit().controls().lb_year->caption(), QStringLiteral("Год 1996"));
    EXPECT_EQ(edit().controls().txt_potr->text(), "41");
    EXPECT_EQ(edit().controls().txt_pure->text(), "9");
    EXPECT_EQ(edit().controls().lb_vvp->caption(), QStringLiteral("ВВП =  101"));

    // The boxes keep what the input window's keep; ЧЭ takes a minus.
    ASSERT_TRUE(testkit::activate(edit().window()));
    QLineEdit *pe = edit().controls().txt_pure;
    pe->setFocus();
    pe->selectAll();
    testkit::type(pe, "-25");
    EXPECT_EQ(pe->text(), "-25");
    QLineEdit *pr = edit().controls().txt_potr;
    pr->setFocus();
    pr->selectAll();
    // A letter empties the box and does not merely drop out, so the 4 typed before it goes too and
    // 141 starts afresh.
    testkit::type(pr, "4x");
    EXPECT_EQ(pr->text(), "");
    testkit::type(pr, "141");
    EXPECT_EQ(edit().controls().lb_vvp->caption(), QStringLiteral("ВВП =  167"));
    EXPECT_EQ(edit().controls().lb_nvvp->caption(), QStringLiteral("ВВП (на 1 чел.) =  55.66667"));
    QTest::keyClick(pr, Qt::Key_Return);
    testkit::settle();
    EXPECT_FALSE(edit().isLoaded());
    // A number that is not negative keeps a space where the minus would stand, so " 141" and "-25"
    // are both as expected.
    EXPECT_EQ(column(1).at(3), " 141");
    EXPECT_EQ(column(4).at(3), "-25");
    EXPECT_EQ(column(6).at(3), " 167");
    // The array counts years from 1, so 1996 is at 2 here but at 3 in the table's columns.
    EXPECT_EQ(program->mm().mpe[2], -25) << "the open graph is drawn from the new figures";
    EXPECT_TRUE(dialogs.shown.empty());

    // A double click opens a row too; Escape leaves it as it was.
    const QPoint at = panel->itemRect(2, 4).center();
    QTest::mouseDClick(panel, Qt::LeftButton, {}, at);
    testkit::settle();
    ASSERT_TRUE(edit().isVisible());
    EXPECT_EQ(edit().controls().lb_year->caption(), QStringLiteral("Год 1997"));
    edit().controls().txt_gos->setText("7");
    QTest::keyClick(edit().controls().txt_gos, Qt::Key_Escape);
    testkit::settle();
    EXPECT_FALSE(edit().isLoaded());
    EXPECT_EQ(column(3).at(4), " 30");

    exitSaving(true);
    QByteArray expected = records(1995, 3);
    // A record takes 30 bytes, so the second one lies at offset 30. Replacing it with one of equal
    // length leaves the years on both sides where they were.
    expected.replace(30, 30, record(1996, 141, 21, 30, -25, 3));
    EXPECT_EQ(file(), expected);
}

TEST_F(PasteTest, ACorrectionOutsideTheLimitsIsRefusedAndTheDialogStays) {
    start(records(1995, 2));
    choose(QStringLiteral("Исправить запись…"), 1);
    ASSERT_TRUE(edit().isVisible());
    EXPECT_EQ(edit().controls().lb_year->caption(), QStringLiteral("Год 1995"));
    // Pasted into the box, as the input window's boxes take it too.
    edit().controls().txt_invest->setText("-5");
    edit().controls().txt_nas->setText("0");
    edit().controls().btn_ok->click();
    testkit::settle();
    // Both faults come in one message, so the user need not correct one to learn of the other.
    EXPECT_EQ(texts(),
              QStringList(QStringLiteral("Запись не исправлена: ВИР -5 вне пределов 0–9999; НАС 0: население "
                                         "не может быть равно 0.")));
    EXPECT_TRUE(edit().isVisible());
    edit().controls().btn_cancel->click();
    testkit::settle();
    press(mw(), Qt::Key_F4, Qt::ControlModifier);
    EXPECT_TRUE(ended);
    EXPECT_EQ(file(), records(1995, 2));
}

// The question is asked twice: No must leave all three years, and the second time the removal must
// go through.
TEST_F(PasteTest, TheLastYearIsRemovedForGoodAndOfferedAgain) {
    start(records(1995, 3));
    dialogs.answers = {core::Answer::No};
    choose(QStringLiteral("Удалить последний год"), 1);
    EXPECT_EQ(texts(), QStringList(QStringLiteral("Удалить данные за 1997 год?")));
    EXPECT_EQ(mw().ic, 4);

    // The input window is open before the removal, so its list has to be refilled while it is
    // shown: the first entry goes from 1995 to 1997.
    mw().controls().m_inp->trigger();
    testkit::settle();
    EXPECT_EQ(program->inp().controls().combo_year->itemText(0), " 1995");
    dialogs.shown.clear();
    // Finds the command among the main window's actions, without opening the context menu.
    for (QAction *a : mw().window().findChildren<QAction *>())
        if (a->text() == QStringLiteral("Удалить последний год")) a->trigger();
    EXPECT_EQ(texts(), QStringList(QStringLiteral("Удалить данные за 1997 год?")));
    EXPECT_EQ(column(0).mid(2), (QStringList{" 1995", " 1996"}));
    EXPECT_EQ(program->inp().controls().combo_year->itemText(0), " 1997")
        << "the input window offers the year again";

    exitSaving(true);
    // The file keeps its length; an empty record ends the data where the table now ends.
    EXPECT_EQ(file(), records(1995, 2) + encode(emptyRecord()));
    // The flag still stands from the first run. The restart reads the file just saved, and a count
    // of 3 means two years: reading stopped at the empty record.
    ended = false;
    GdpProgram::start();
    EXPECT_EQ(mw().ic, 3);
}

TEST_F(PasteTest, TheMenuHoldsTheCommandsAfterTheCopy) {
    start(records(1995, 2));
    // A text that is no table is enough to enable the paste; its content is judged when it is
    // pasted.
    putOnClipboard(QStringLiteral("x"), false);
    QMenu *menu = openMenuOnRow(3);
    ASSERT_NE(menu, nullptr);
    QStringList items;
    // Written as text, state and shortcut, a separator comes out as a bare "|", and that is where
    // the list is cut below.
    for (QAction *a : menu->actions())
        items << a->text() + (a->isEnabled() ? QString() : QStringLiteral(" (disabled)")) + QLatin1Char('|') +
                     a->shortcut().toString();
    // The printing items follow after a line of their own.
    EXPECT_EQ(items.mid(0, items.indexOf("|")),
              (QStringList{"Копировать таблицу|Ctrl+C", "Вставить строки|Ctrl+V", "Исправить запись…|",
                           "Удалить последний год|", "Отменить (disabled)|Ctrl+Z",
                           "Повторить (disabled)|Ctrl+Shift+Z"}));
    menu->close();
    testkit::settle();

    // Without rows only the paste is there to use; with an empty clipboard not even that.
    mw().menuItem("close")->trigger();
    QGuiApplication::clipboard()->clear();
    menu = openMenuOnRow(1);
    ASSERT_NE(menu, nullptr);
    items.clear();
    // Without the shortcuts a separator is an empty string, hence the different mark to cut at.
    for (QAction *a : menu->actions())
        items << a->text() + (a->isEnabled() ? QString() : QStringLiteral(" (disabled)"));
    EXPECT_EQ(items.mid(0, items.indexOf("")),
              (QStringList{"Копировать таблицу (disabled)", "Вставить строки (disabled)",
                           "Исправить запись… (disabled)", "Удалить последний год (disabled)",
                           "Отменить (disabled)", "Повторить (disabled)"}));
    menu->close();
}

} // namespace
