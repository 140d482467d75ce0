// SPDX-License-Identifier: GPL-3.0-or-later
// Every change of the table taken back and done again: each kind of step
// through the real windows with the names the columns' menu gives it, the
// Exit question at the table last loaded or saved, the text boxes' own Ctrl+Z,
// and random runs of changes, undos and redos that must lead back to the
// table of the start and forward to that of the end, byte for byte.
#include "gdp/tests/gdp_fixture.h"

#include "gdp/table_edit.h"
#include "shared/core/conv.h"
#include "shared/tests/random_use.h"
#include "shared/ui/controls/accessible_name.h"
#include "shared/ui/controls/click_edit.h"
#include "shared/ui/controls/combo_box.h"

#include <QAction>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>

#include <functional>
#include <random>

namespace gdp::testing {
namespace {

const QString SavePrompt = QStringLiteral("Ваши действия могли изменить базу.\r\nВы хотите её сохранить ?");

// A year as another program wrote it: a figure beyond what the boxes type and
// a GDP per head that is not its own quotient. Only a step that gives back
// every field as it was brings both back.
QByteArray writtenElsewhere(int16_t year) {
    YearRec rec;
    rec.year = year;
    rec.pr = 12345;
    rec.invest = 20;
    rec.gos = 30;
    rec.pe = -7;
    rec.popul = 3;
    rec.vvp = 12388;
    rec.nvvp = 0.1f;
    return encode(rec);
}

// 1995 to 1997, 1996 written elsewhere; then the end of the data and a year
// that an earlier removal left in the file.
QByteArray database() {
    return records(1995, 1) + writtenElsewhere(1996) + records(1997, 1) + encode(emptyRecord()) +
           records(1998, 1);
}

// What the user sees of the table, and what its save writes.
struct Table {
    QByteArray rows; // the rows' records
    int ic = 0;
    int yfirst = 0, ylast = 0;
    QStringList panel; // every item of every column, row by row
    bool operator==(const Table &) const = default;
};

void PrintTo(const Table &t, std::ostream *os) {
    *os << "ic " << t.ic << ", years " << t.yfirst << "–" << t.ylast << ", rows ";
    ::PrintTo(t.rows, os);
}

// The fixture's helpers are public for the table of kinds below.
class Undo : public GdpProgram {
public:
    void start(const QByteArray &bytes) {
        testkit::writeFile(path(QStringLiteral("base.txt")), bytes);
        GdpProgram::start();
        ASSERT_TRUE(mw().isVisible());
    }
    QByteArray file() { return testkit::readFile(path(QStringLiteral("base.txt"))); }
    Inp &inp() { return program->inp(); }

    Table table() {
        Table t;
        for (int r = 1; r < mw().ic; ++r)
            t.rows += encode(mw().base[size_t(r)]);
        t.ic = mw().ic;
        t.yfirst = program->mm().yfirst;
        t.ylast = program->mm().ylast;
        const ui::Columns *panel = mw().controls().list_m;
        for (int r = 0; r < panel->count(0); ++r)
            for (int i = 0; i < 8; ++i)
                t.panel << panel->text(i, r);
        return t;
    }

    QStringList texts() {
        QStringList out;
        for (const auto &shown : dialogs.shown)
            out << shown.text;
        return out;
    }

    void openInput() {
        if (!inp().isLoaded()) mw().controls().m_inp->trigger();
        testkit::settle();
        ASSERT_TRUE(inp().isVisible());
    }
    void openGraph() {
        mw().controls().m_graf->trigger();
        testkit::settle();
        ASSERT_TRUE(program->graph().isVisible());
    }

    // Through the input window: the figures typed, the year chosen, Add.
    void add(int year, const Figures &f) {
        openInput();
        const Inp::Controls &c = inp().controls();
        const std::pair<QLineEdit *, int32_t> boxes[] = {{c.txt_potr, f.pr},
                                                         {c.txt_invest, f.invest},
                                                         {c.txt_gos, f.gos},
                                                         {c.txt_pure, f.pe},
                                                         {c.txt_nas, f.popul}};
        for (const auto &[box, value] : boxes) {
            box->setFocus();
            box->selectAll();
            testkit::type(box, QString::number(value));
        }
        const int index = c.combo_year->findText(core::numText(year));
        ASSERT_GE(index, 0) << year << " not offered";
        c.combo_year->setListIndex(index);
        QTest::mouseClick(c.btn_add, Qt::LeftButton);
        testkit::settle();
    }

    // From the clipboard, with Ctrl+V, answering Yes.
    void paste(const QString &text) {
        QGuiApplication::clipboard()->setText(text);
        dialogs.answers = {core::Answer::Yes};
        key(Qt::Key_V, Qt::ControlModifier);
    }

    // Enter on the row opens its correction.
    void openRow(int row) {
        ui::Columns *panel = mw().controls().list_m;
        panel->focusOn(0);
        panel->setCurrentRow(0, row + 1);
        key(Qt::Key_Return, Qt::NoModifier);
        ASSERT_TRUE(program->rowEdit().isVisible());
    }

    // The row opened, one figure retyped, OK.
    void correct(int row, QLineEdit *RowEdit::Controls::*box, const QString &text) {
        openRow(row);
        RowEdit &edit = program->rowEdit();
        QLineEdit *field = edit.controls().*box;
        field->setFocus();
        field->selectAll();
        testkit::type(field, text);
        edit.controls().btn_ok->click();
        testkit::settle();
        ASSERT_FALSE(edit.isLoaded());
    }

    QMenu *openMenu() {
        ui::Columns *panel = mw().controls().list_m;
        return testkit::contextMenu(panel, panel->itemRect(0, 2).center());
    }

    // From the columns' menu, answering Yes.
    void removeLast() {
        dialogs.answers = {core::Answer::Yes};
        QMenu *menu = openMenu();
        ASSERT_NE(menu, nullptr);
        ASSERT_TRUE(testkit::chooseItem(menu, QStringLiteral("Удалить последний год")));
        testkit::settle();
    }

    // The last two items of the columns' menu: the undo and the redo.
    QStringList historyItems() {
        QMenu *menu = openMenu();
        if (!menu) return {QStringLiteral("no menu")};
        const QStringList items = testkit::menuItems(menu);
        menu->close();
        testkit::settle();
        return items.mid(items.indexOf(QStringLiteral("-")) - 2, 2);
    }
    void chooseInMenu(const QString &item) {
        QMenu *menu = openMenu();
        ASSERT_NE(menu, nullptr);
        ASSERT_TRUE(testkit::chooseItem(menu, item)) << item.toStdString();
        testkit::settle();
    }

    // A key in the main window; it is made the active one only when it is not.
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers) {
        QWidget &window = mw().window();
        if (QApplication::activeWindow() != &window) {
            ASSERT_TRUE(testkit::activate(window));
        }
        QTest::keyClick(window.focusWidget() ? window.focusWidget() : &window, key, modifiers);
        testkit::settle();
    }
    void undo() { key(Qt::Key_Z, Qt::ControlModifier); }
    void save() { key(Qt::Key_S, Qt::ControlModifier); }
    void redo() { key(Qt::Key_Y, Qt::ControlModifier); }
    void redoShifted() { key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier); }

    // The open windows show the table: the graph its series, the structure
    // its years, the input window the years after its last row.
    void expectFollowed() {
        const MM &mm = program->mm();
        if (program->structure().isLoaded()) {
            const QTableWidget *shares = program->structure().controls().tbl_shares;
            QStringList shown, years;
            for (int r = 0; r < shares->rowCount(); ++r)
                shown << shares->item(r, 0)->text();
            for (int r = 1; r < mw().ic; ++r)
                years << QString::number(mw().base[size_t(r)].year);
            EXPECT_EQ(shown, years) << "the structure window";
        }
        if (program->graph().isLoaded())
            for (int r = 1; r <= MaxRows; ++r) {
                const YearRec row = r < mw().ic ? mw().base[size_t(r)] : YearRec{};
                EXPECT_EQ(mm.mpr[size_t(r)], row.pr) << "graph series, row " << r;
                EXPECT_EQ(mm.mvvp[size_t(r)], row.vvp) << "graph series, row " << r;
            }
        if (inp().isLoaded()) {
            const int next = mw().ic > 1 ? mw().base[size_t(mw().ic - 1)].year + 1 : mm.yfirst;
            EXPECT_EQ(inp().controls().combo_year->itemText(0), core::numText(next))
                << "the input window's list";
        }
    }

    // Exit: the question it asked, or none; Yes to it ends the program.
    QStringList exitQuestions() {
        dialogs.shown.clear();
        dialogs.answers.clear();
        mw().menuItem("exit")->trigger();
        testkit::settle();
        EXPECT_TRUE(ended);
        return texts();
    }
};

// One kind of change of the table, made through its window.
struct Kind : testkit::Case {
    const char *step; // as the menu names it
    bool empty;       // starts from an empty database
    std::function<void(Undo &)> make;
};

class EveryKind : public Undo, public ::testing::WithParamInterface<Kind> {};

const Kind Kinds[] = {
    {"AnAddWithTheYearsItFills", "добавление 2000 года", false,
     [](Undo &t) {
         t.add(2000, {50, 60, 70, -80, 4});
     }},
    {"TheFirstAddToAnEmptyDatabase", "добавление 1999 года", true,
     [](Undo &t) {
         t.add(1999, {50, 60, 70, 80, 4});
     }},
    {"APasteOfKnownAndNewYears", "вставка 3 строк", false,
     [](Undo &t) {
         t.paste(QStringLiteral("1996\t1\t2\t3\t4\t5\n1997\t6\t7\t8\t9\t10\n1998\t1\t1\t1\t1\t1\n"));
     }},
    {"APasteOfOneYearAfterAGap", "вставка 1 строки", false,
     [](Undo &t) { t.paste(QStringLiteral("2000\t1\t2\t3\t4\t5\n")); }},
    // The year's figure beyond the boxes retyped: undone, it and the stored GDP per head come back.
    {"ACorrectionOfAYearWrittenElsewhere", "исправление 1996 года", false,
     [](Undo &t) { t.correct(2, &RowEdit::Controls::txt_potr, QStringLiteral("25")); }},
    {"ARemoval", "удаление 1997 года", false, [](Undo &t) { t.removeLast(); }},
};

TEST_P(EveryKind, IsOneStepTakenBackAndDoneAgainWhole) {
    const Kind &kind = GetParam();
    const QByteArray bytes = kind.empty ? QByteArray() : database();
    start(bytes);
    openInput();
    program->structure().open();
    if (!kind.empty) openGraph();
    const QString step = QString::fromUtf8(kind.step);
    EXPECT_EQ(historyItems(), (QStringList{"Отменить (off)", "Повторить (off)"}));
    const Table before = table();

    kind.make(*this);
    const Table after = table();
    ASSERT_NE(after, before);
    EXPECT_EQ(historyItems(), (QStringList{"Отменить: " + step, "Повторить (off)"}));
    dialogs.shown.clear();

    undo();
    EXPECT_EQ(table(), before);
    expectFollowed();
    EXPECT_EQ(testkit::toldAsNews(mw().window()), "Отменено: " + step);
    EXPECT_EQ(historyItems(), (QStringList{"Отменить (off)", "Повторить: " + step}));
    redoShifted();
    EXPECT_EQ(table(), after);
    expectFollowed();
    EXPECT_EQ(testkit::toldAsNews(mw().window()), "Повторено: " + step);
    undo();
    redo();
    EXPECT_EQ(table(), after);
    EXPECT_EQ(historyItems(), (QStringList{"Отменить: " + step, "Повторить (off)"}));

    // Back at the table of the file, whose save writes the bytes that were there.
    undo();
    save();
    EXPECT_EQ(file(), bytes);
    EXPECT_TRUE(dialogs.shown.empty()) << texts().join('|').toStdString();
    EXPECT_EQ(exitQuestions(), QStringList());
}

INSTANTIATE_TEST_SUITE_P(Kinds, EveryKind, ::testing::ValuesIn(Kinds), testkit::caseName);

// The menu's items follow the history: each names the step it would take
// back or do again, a chosen item does it, and a new step ends the redo.
TEST_F(Undo, TheMenuNamesTheStepsInTurn) {
    start(database());
    add(1998, {1, 2, 3, 4, 5});
    correct(2, &RowEdit::Controls::txt_potr, QStringLiteral("77"));
    paste(QStringLiteral("1999\t1\t2\t3\t4\t5\n2000\t1\t2\t3\t4\t5\n"));
    EXPECT_EQ(historyItems(), (QStringList{"Отменить: вставка 2 строк", "Повторить (off)"}));

    chooseInMenu(QStringLiteral("Отменить: вставка 2 строк"));
    EXPECT_EQ(historyItems(), (QStringList{"Отменить: исправление 1996 года", "Повторить: вставка 2 строк"}));
    chooseInMenu(QStringLiteral("Отменить: исправление 1996 года"));
    EXPECT_EQ(historyItems(),
              (QStringList{"Отменить: добавление 1998 года", "Повторить: исправление 1996 года"}));
    EXPECT_EQ(column(1).at(3), " 12345");

    chooseInMenu(QStringLiteral("Повторить: исправление 1996 года"));
    EXPECT_EQ(column(1).at(3), " 77");
    removeLast();
    EXPECT_EQ(historyItems(), (QStringList{"Отменить: удаление 1998 года", "Повторить (off)"}));
    EXPECT_EQ(column(0).mid(2), (QStringList{" 1995", " 1996", " 1997"}));
}

// Exit asks only away from the table last loaded or saved, however the
// history got there. a: an Add, d: a removal, u: undo, r: redo, s: Save,
// c: Close, n: New, o: Open.
struct ExitCase : testkit::Case {
    const char *steps;
    const char *asks; // the question, or "" for none
};

const char *const NotSaved = "Данные не сохранены в базу. Выйти без сохранения?";

const ExitCase ExitCases[] = {
    {"AnAddUndone", "au", ""},
    {"AnAddUndoneAndRedone", "aur", "save"},
    {"TwoStepsBothUndone", "aduu", ""},
    {"UndoneFromTheSavedTable", "asu", "save"},
    {"RedoneToTheSavedTable", "asur", ""},
    {"SavedBetweenTwoSteps", "asduu", "save"},
    // The undo reaches the table of the file's load, but the file now holds the saved one.
    {"ANewStepWhereTheSavedTableWasToBeRedone", "asudu", "save"},
    {"AnAddAfterCloseUndone", "cau", ""},
    {"AnAddAfterClose", "ca", NotSaved},
    // The history starts again: there is nothing to undo, the Add is still unsaved.
    {"AnAddBeforeNew", "anu", "save"},
    {"AnAddBeforeOpen", "aou", ""},
};

class ExitAtTheSavedTable : public Undo, public ::testing::WithParamInterface<ExitCase> {};

TEST_P(ExitAtTheSavedTable, AsksOnlyAwayFromIt) {
    start(database());
    testkit::writeFile(path(QStringLiteral("other.txt")), records(2001, 2));
    int year = 1998;
    for (const char *s = GetParam().steps; *s; ++s) {
        switch (*s) {
        case 'a':
            add(year++, {1, 2, 3, 4, 5});
            break;
        case 'd':
            removeLast();
            break;
        case 'u':
            undo();
            break;
        case 'r':
            redo();
            break;
        case 's':
            save();
            break;
        case 'c':
            mw().menuItem("close")->trigger();
            year = 2005;
            break;
        case 'n':
            mw().menuItem("new")->trigger();
            testkit::settle();
            program->wdiag().controls().txt_fname->setText(QStringLiteral("fresh"));
            program->wdiag().controls().btn_yes->click();
            testkit::settle();
            ASSERT_TRUE(mw().isVisible());
            break;
        case 'o':
            // Not saved first: the rows added are dropped with the table.
            dialogs.answers = {core::Answer::No};
            dialogs.files = {core::FilePath(path(QStringLiteral("other.txt")))};
            mw().menuItem("open")->trigger();
            testkit::settle();
            ASSERT_EQ(mw().ic, 3);
            break;
        }
        testkit::settle();
    }
    const QString asks = QString::fromUtf8(GetParam().asks);
    EXPECT_EQ(exitQuestions(),
              asks.isEmpty() ? QStringList() : QStringList(asks == "save" ? SavePrompt : asks));
}

INSTANTIATE_TEST_SUITE_P(Histories, ExitAtTheSavedTable, ::testing::ValuesIn(ExitCases), testkit::caseName);

// The minute's mark is no change of the table: undone to the loaded table,
// Exit asks nothing, while New still offers to save.
TEST_F(Undo, TheMinutesMarkStillAsksBeforeNew) {
    start(database());
    mw().save_t_Timer();
    add(1998, {1, 2, 3, 4, 5});
    undo();
    dialogs.shown.clear();
    dialogs.answers = {core::Answer::No};
    mw().menuItem("new")->trigger();
    testkit::settle();
    EXPECT_EQ(texts(), QStringList(SavePrompt));
    EXPECT_TRUE(program->wdiag().isVisible());
}

// Ctrl+Z in a text box of the input window or of the correction takes back
// what was typed there, and leaves the table alone; in the main window it
// takes back the Add.
TEST_F(Undo, TheTextBoxesKeepTheirOwnUndo) {
    start(database());
    add(1998, {1, 2, 3, 4, 5});
    const Table added = table();

    QLineEdit *box = inp().controls().txt_gos;
    ASSERT_TRUE(testkit::activate(inp().window()));
    box->setFocus();
    const QString typed = box->text();
    box->selectAll();
    testkit::type(box, QStringLiteral("99"));
    press(inp(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(box->text(), typed) << "the typing taken back";
    EXPECT_EQ(table(), added);
    for (const QKeyCombination key : {Qt::CTRL | Qt::SHIFT | Qt::Key_Z, Qt::CTRL | Qt::Key_Y}) {
        press(inp(), key.key(), key.keyboardModifiers());
        EXPECT_EQ(table(), added);
    }

    openRow(2);
    RowEdit &edit = program->rowEdit();
    QLineEdit *figure = edit.controls().txt_invest;
    figure->setFocus();
    figure->selectAll();
    testkit::type(figure, QStringLiteral("5"));
    press(edit, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(figure->text(), QStringLiteral("20"));
    EXPECT_TRUE(edit.isVisible());
    EXPECT_EQ(table(), added);
    edit.controls().btn_cancel->click();
    testkit::settle();
    EXPECT_EQ(table(), added);
    // The Add is still there to take back, in the main window.
    undo();
    EXPECT_EQ(mw().ic, 4);
}

// Random runs of Adds, pastes, corrections, removals, saves, undos and redos
// through the windows, checked against a model of the history: every undo
// gives back the table before its step, every redo the one after, and Exit
// asks exactly away from the table last saved. At the end the whole history
// is undone and redone, and each end saves the bytes it saved before.
class RandomHistory : public Undo, public ::testing::WithParamInterface<uint32_t> {
protected:
    std::mt19937 rng{GetParam()};
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); }
    int between(int low, int high) { return low + pick(high - low + 1); }

    std::vector<Table> states; // the history as it should be
    size_t at = 0;             // the state shown
    std::optional<size_t> savedAt = 0;
    QStringList done;

    Figures figures() {
        return {pick(10000), pick(10000), pick(10000), between(-999, 9999), between(1, 300)};
    }

    // A database of up to eight years, one as another program wrote it, with
    // the end of the data and a year after it now and then.
    QByteArray randomDatabase() {
        QByteArray bytes;
        const int first = between(1990, 2000);
        const int count = pick(9);
        for (int i = 0; i < count; ++i) {
            const Figures f = figures();
            bytes += i == 2 ? writtenElsewhere(int16_t(first + i))
                            : record(int16_t(first + i), f.pr, f.invest, f.gos, f.pe, f.popul);
        }
        if (pick(2)) bytes += encode(emptyRecord()) + records(first + count + 1, 1);
        return bytes;
    }

    QString describe(const Figures &f) {
        return QStringLiteral("%1 %2 %3 %4 %5").arg(f.pr).arg(f.invest).arg(f.gos).arg(f.pe).arg(f.popul);
    }

    QString addRandomYear() {
        openInput();
        const Inp::Controls &c = inp().controls();
        const Figures f = figures();
        c.txt_potr->setText(QString::number(f.pr));
        c.txt_invest->setText(QString::number(f.invest));
        c.txt_gos->setText(QString::number(f.gos));
        c.txt_pure->setText(QString::number(f.pe));
        c.txt_nas->setText(QString::number(f.popul));
        if (c.combo_year->count() == 0) return QStringLiteral("add: no year offered");
        const int index = pick(std::min(c.combo_year->count(), 4));
        c.combo_year->setListIndex(index);
        const QString year = c.combo_year->itemText(index);
        c.btn_add->click();
        return QStringLiteral("add%1: %2").arg(year, describe(f));
    }

    QString pasteRandomRows() {
        const int last = mw().ic > 1 ? mw().base[size_t(mw().ic - 1)].year : program->mm().yfirst;
        const int from = between(last - 3, last + 3);
        QString text;
        for (int y = from, n = between(1, 3); n > 0; --n, ++y)
            text += pastedLine(y, figures());
        QGuiApplication::clipboard()->setText(text);
        dialogs.answers = {pick(6) ? core::Answer::Yes : core::Answer::No};
        pasteRows(*program);
        return QStringLiteral("paste ") + QString(text).replace('\t', ' ').replace('\n', '/');
    }

    QString correctRandomRow() {
        if (mw().ic <= 1) return QStringLiteral("no row to correct");
        const int row = between(1, mw().ic - 1);
        openRow(row);
        RowEdit &edit = program->rowEdit();
        if (!edit.isLoaded()) return QStringLiteral("correct: row %1 not opened").arg(row);
        const RowEdit::Controls &c = edit.controls();
        const Figures f = figures();
        // Some figures as they were, so that a row written elsewhere may be refused.
        if (pick(2)) c.txt_potr->setText(QString::number(f.pr));
        if (pick(2)) c.txt_invest->setText(QString::number(f.invest));
        c.txt_gos->setText(QString::number(f.gos));
        if (pick(2)) c.txt_nas->setText(QString::number(f.popul));
        c.btn_ok->click();
        if (edit.isLoaded()) c.btn_cancel->click();
        return QStringLiteral("correct row %1").arg(row);
    }

    QString removeLastYear() {
        dialogs.answers = {pick(6) ? core::Answer::Yes : core::Answer::No};
        for (QAction *a : mw().window().findChildren<QAction *>())
            if (a->text() == QStringLiteral("Удалить последний год")) a->trigger();
        return QStringLiteral("remove");
    }

    // Would Exit ask? The question is answered No, which ends nothing here.
    bool exitAsks() {
        dialogs.shown.clear();
        dialogs.answers = {core::Answer::No};
        const bool ends = mw().mayEnd();
        EXPECT_TRUE(ends);
        const bool asked = !dialogs.shown.empty();
        dialogs.shown.clear();
        dialogs.answers.clear();
        return asked;
    }

    // A change made: a new state ends the states that could be redone.
    void changed() {
        const Table now = table();
        if (now == states[at]) return;
        states.resize(at + 1);
        if (savedAt && *savedAt > at) savedAt.reset();
        states.push_back(now);
        ++at;
    }

    // False, with a failure naming the run, when the table is not the model's.
    bool holds(const char *when) {
        const Table now = table();
        const bool asks = exitAsks();
        const bool shouldAsk = savedAt != at;
        if (now == states[at] && asks == shouldAsk) return true;
        ADD_FAILURE() << when << " after " << done.size() << " steps, at state " << at << " of "
                      << states.size() << ": " << ::testing::PrintToString(now) << ", expected "
                      << ::testing::PrintToString(states[at]) << "; Exit asks " << asks << ", should "
                      << shouldAsk << "\nlast steps: "
                      << done.mid(std::max(0, int(done.size()) - 8)).join(" | ").toStdString();
        return false;
    }

    bool step() {
        const int roll = pick(100);
        if (roll < 28) {
            done << addRandomYear();
            changed();
        } else if (roll < 44) {
            done << pasteRandomRows();
            changed();
        } else if (roll < 58) {
            done << correctRandomRow();
            changed();
        } else if (roll < 68) {
            done << removeLastYear();
            changed();
        } else if (roll < 88) {
            done << QStringLiteral("undo");
            undo();
            if (at > 0) --at;
        } else if (roll < 95) {
            done << QStringLiteral("redo");
            if (pick(2))
                redo();
            else
                redoShifted();
            if (at + 1 < states.size()) ++at;
        } else {
            done << QStringLiteral("save");
            save();
            savedAt = at;
        }
        testkit::settle();
        dialogs.answers.clear();
        return holds("random step");
    }

    // The table saved over the file of the start: what its save writes.
    QByteArray savedOver(const QByteArray &start) {
        testkit::writeFile(path(QStringLiteral("base.txt")), start);
        dialogs.answers.clear(); // Yes to the question of a file changed since
        save();
        savedAt = at;
        return file();
    }
};

TEST_P(RandomHistory, UndoesBackToTheStartAndRedoesToTheEnd) {
    const QByteArray start = randomDatabase();
    Undo::start(start);
    states = {table()};
    if (pick(2)) openInput();
    for (int i = 0; i < 60; ++i)
        if (!step()) return;

    while (at + 1 < states.size()) {
        redo();
        ++at;
        if (!holds("redoing to the end")) return;
    }
    const QByteArray end = savedOver(start);
    while (at > 0) {
        undo();
        --at;
        if (!holds("undoing to the start")) return;
    }
    undo();
    if (!holds("an undo past the start")) return;
    EXPECT_EQ(savedOver(start), start) << "the table of the start";
    while (at + 1 < states.size()) {
        redoShifted();
        ++at;
        if (!holds("redoing to the end again")) return;
    }
    redo();
    if (!holds("a redo past the end")) return;
    EXPECT_EQ(savedOver(start), end) << "the table of the end";
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomHistory, ::testing::Range(1u, 41u), testkit::seedName);

} // namespace
} // namespace gdp::testing
