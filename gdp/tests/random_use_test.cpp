// SPDX-License-Identifier: GPL-3.0-or-later
// Random use of the four windows: keystrokes, pastes, clicks, menu commands,
// ends of the program and new starts, with message boxes and file dialogs
// answered at random. After every step the windows must hold their
// invariants and the graph must draw whatever the table holds; a failure
// names the seed, the step and the last actions, so that the run can be
// replayed.
#include "gdp/tests/gdp_fixture.h"

#include "shared/core/conv.h"
#include "shared/tests/random_use.h"
#include "shared/ui/controls/click_edit.h"
#include "shared/ui/controls/combo_box.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <array>
#include <cmath>
#include <random>

namespace gdp::testing {
namespace {

// The year the program's clock shows while the windows are used.
constexpr int ThisYear = 2026;

// Typed a key at a time.
const QString Keys = QStringLiteral("0123456789012345678901234-+.,eEdD жЁя№zZ%");
// Pasted whole: long texts, other alphabets, negative numbers, exponents.
const QStringList Pastes = {
    QStringLiteral("Валовой внутренний продукт").repeated(10),
    QStringLiteral("9").repeated(40),
    QStringLiteral("Hello, world"),
    QStringLiteral("国内生产总值"),
    QStringLiteral("📈 рост"),
    QStringLiteral("Ελλάδα"),
    QStringLiteral("-12"),
    QStringLiteral("-5"),
    QStringLiteral("-0.5"),
    QStringLiteral("1E5"),
    QStringLiteral("9E9"),
    QStringLiteral("1E9"),
    QStringLiteral("-2E9"),
    QStringLiteral("3.5E38"),
    QStringLiteral("1D3"),
    QStringLiteral("-32768"),
    QStringLiteral("2147483648"),
    QStringLiteral("12345678901"),
    QStringLiteral("0"),
    QStringLiteral("7"),
    QStringLiteral("1a2"),
    QStringLiteral("база"),
    QStringLiteral("../up"),
    QStringLiteral("*"),
    QString(),
};
// A name that stands twice or three times is drawn that much more often: with the two history keys
// that onMain() adds, m_graf comes up in 3 of 15 draws and new in 1.
const char *const MenuItems[] = {"new",   "open",   "open",   "save",   "save", "close", "m_inp",
                                 "m_inp", "m_graf", "m_graf", "m_graf", "exit", "ab001"};
const char *const InpBoxes[] = {"txt_potr", "txt_invest", "txt_gos", "txt_pure", "txt_nas"};
const char *const GrafBoxes[] = {"txt_xscale", "txt_yscale", "txt_size", "txt_ystep"};

// One run of the program under a seeded generator. step() does one random action, broken() then
// looks at the windows from outside, and ended_ links the two: the program's last unload sets it,
// broken() still examines the ended program, and the next step() only starts a new one.
class RandomUse {
public:
    explicit RandomUse(uint32_t seed) : random_(seed) {
        home_ = dir_.path();
        QStringList files;
        // The names handed to setUp() for the file dialogs. new.txt and missing.txt are not
        // created here, and *.txt is a pattern rather than a file, so an answer may well name
        // something that cannot be opened.
        for (const char *name : {"gdp.txt", "gdp.txt", "full.txt", "empty.txt", "noise.dat", "new.txt",
                                 "folder.txt", "missing.txt", "*.txt"})
            files << file(name);
        // The shares add up to 100. The order matters too: step() knows the windows by their place
        // in this list, so MW must stay at 0 and graf at 3.
        random_.setUp(dialogs_,
                      {{"MW", 30, [this] { return onMain(); }},
                       {"Wdiag", 10, [this] { return onNewDialog(); }},
                       {"Inp", 32, [this] { return onInput(); }},
                       {"graf", 28, [this] { return onGraph(); }}},
                      files);
        testkit::writeFile(file("gdp.txt"), records(1995, 3));
        // Asks for 25 records, against the 20 rows that broken() lets a table hold.
        testkit::writeFile(file("full.txt"), records(1980, 25));
        testkit::writeFile(file("empty.txt"), {});
        // 660 bytes, each then drawn from the run's own generator, so the same seed writes the
        // same noise. These draws come before the first step, and changing their number shifts
        // every action that follows.
        QByteArray noise(30 * 22, '\0');
        for (char &b : noise)
            b = char(pick(256));
        testkit::writeFile(file("noise.dat"), noise);
        // A directory under a data file's name, so that a dialog can answer with a path that
        // exists and is no file.
        QDir(home_).mkdir(QStringLiteral("folder.txt"));
        // Comes last, because the program is started on home_ and dialogs_, which must be filled
        // and wired by then.
        restart();
    }
    // The unloading is done in the body, while all members still live: it may call onLastUnload,
    // which writes ended_. After an end the program object is still there, so the test for null is
    // about the pointer, not about ended_.
    ~RandomUse() {
        if (program_) program_->mw().unload();
        program_.reset();
        testkit::settle();
    }

    QString counts() const { return random_.counts(); }

    // One random action on one window; returns what it did.
    QString step() {
        // A restart takes a whole step and draws no random number.
        if (ended_) {
            restart();
            return QStringLiteral("started again");
        }
        // grab() renders the window at once, so the drawing code runs within this step and a
        // failure in it belongs to the action just done.
        return random_.step([this](size_t w) {
            // Whatever the table holds, the graph draws: a step on it or on the
            // main window, whose graph command copies the table anew, paints it.
            if ((w == 3 || w == 0) && program_->graph().isVisible()) program_->graph().window().grab();
        });
    }

    // The broken invariants, or "".
    QString broken() {
        QStringList wrong;
        // Failures are gathered rather than stopping at the first, so one report shows everything
        // that broke together. The text is built even when the check holds, so its arguments must
        // be valid in both cases.
        const auto expect = [&](bool ok, const QString &what) {
            if (!ok) wrong << what;
        };
        Program &p = *program_;
        MW &mw = p.mw();
        // ic is the next free row, counted from 1: 1 means an empty table, 4 means rows 1 to 3,
        // and 21 means all 20 rows are taken.
        expect(mw.ic >= 1 && mw.ic <= 21, QStringLiteral("ic %1").arg(mw.ic));
        if (ended_) expect(p.forms().loadedCount() == 0, QStringLiteral("ended with windows loaded"));
        if (p.forms().loadedCount() > 0) {
            // With windows loaded but none shown, the user could neither go on nor close the
            // program, and the last unload would not come.
            const bool shown =
                mw.isVisible() || p.wdiag().isVisible() || p.inp().isVisible() || p.graph().isVisible();
            expect(shown, QStringLiteral(
                              "windows loaded and none shown: MW %1, Wdiag %2, Inp %3, graf %4, %5 loaded")
                              .arg(mw.isLoaded())
                              .arg(p.wdiag().isLoaded())
                              .arg(p.inp().isLoaded())
                              .arg(p.graph().isLoaded())
                              .arg(p.forms().loadedCount()));
        }
        // A window's controls are looked at only while it is loaded; ic above is read in any
        // state.
        if (mw.isLoaded()) checkPanel(mw, expect);
        if (p.inp().isLoaded()) checkInput(p.inp(), expect);
        if (p.graph().isLoaded()) checkGraph(p.graph(), expect);
        // Errors, warnings and information are told; only a warning asks.
        wrong << random_.wrongMessages(core::Icon::Warning);
        return wrong.join(QStringLiteral("; "));
    }

private:
    using Expect = std::function<void(bool, const QString &)>;

    int pick(int n) { return random_.pick(n); }
    QString file(const char *name) const { return home_ + QLatin1Char('/') + QString::fromUtf8(name); }

    void restart() {
        // The old program goes before the new one is built. Assigning alone would construct the
        // new one first, and two programs would share home_ and dialogs_ for a moment.
        program_.reset();
        testkit::settle();
        // Cleared only after the old program is gone and events have settled, since its
        // onLastUnload could still set the flag until then.
        ended_ = false;
        program_ = std::make_unique<Program>(home_, dialogs_);
        program_->setThisYear(ThisYear);
        // Hooked up before start(), so that an end during the start itself is noticed.
        program_->forms().onLastUnload = [this] { ended_ = true; };
        program_->start();
        testkit::settle();
    }

    // Looks a control up by type and object name. The result is null when either does not match,
    // and the callers use it unchecked, so the names in the tables above must be the object names.
    template <typename T> T *child(ui::Form &form, const char *name) {
        return form.window().findChild<T *>(QString::fromLatin1(name));
    }

    QString typeInto(QWidget *w, const QString &what) {
        w->setFocus();
        return testkit::randomEdit(w, what, random_.rng(), Keys, testkit::EditKeys, Pastes, 5);
    }

    // Callers make sure that the main window is shown first, as a user could not reach the menu
    // otherwise.
    QString menu(const char *name) {
        program_->mw().menuItem(QString::fromLatin1(name))->trigger();
        return QString::fromLatin1(name);
    }

    // The command that the key runs in the main window.
    QString historyKey(const QKeySequence &key) {
        // The shortcut is looked up among the window's actions and triggered directly, so the
        // outcome does not depend on which widget has the focus.
        for (QAction *a : program_->mw().window().findChildren<QAction *>())
            if (a->shortcuts().contains(key)) a->trigger();
        return key.toString();
    }

    // The main window's menus and buttons are there for the user only while it is shown.
    bool mainShown() { return program_->mw().isVisible(); }

    // Out of 100: 50 menu items or history keys, 8 timer ticks, 8 btn_lshow, 2 closings, 17 clicks
    // on the columns and 15 edits in them.
    QString onMain() {
        MW &mw = program_->mw();
        // While MW is hidden its turn goes to Wdiag, if loaded. The two cannot call each other
        // endlessly, because onNewDialog() never comes back here.
        if (!mainShown()) return program_->wdiag().isLoaded() ? onNewDialog() : QStringLiteral("MW hidden");
        const int roll = pick(100);
        if (roll < 50) {
            // Now and then the columns' undo or redo instead of a menu item.
            const int item = pick(int(std::size(MenuItems)) + 2);
            if (item < int(std::size(MenuItems))) return menu(MenuItems[item]);
            return historyKey(item == int(std::size(MenuItems)) ? QKeySequence(Qt::CTRL | Qt::Key_Z)
                                                                : QKeySequence(Qt::CTRL | Qt::Key_Y));
        }
        if (roll < 58) {
            // The handler is called directly, so a tick can fall between any two actions without
            // waiting for the clock.
            mw.save_t_Timer();
            return QStringLiteral("timer");
        }
        if (roll < 66) {
            QTest::mouseClick(child<QPushButton>(mw, "btn_lshow"), Qt::LeftButton);
            return QStringLiteral("btn_lshow");
        }
        if (roll < 68) {
            mw.window().close();
            return QStringLiteral("MW closed");
        }
        ui::Columns *panel = mw.controls().list_m;
        const int column = pick(8);
        if (roll < 85) {
            // The point lies 5 to 44 pixels right of the column's corner and 5 to 324 below it. It
            // is not clipped to the items, so a click may land under the last one.
            const QPoint at = panel->columnRect(column).topLeft() + QPoint(5 + pick(40), 5 + pick(320));
            QTest::mouseClick(panel, Qt::LeftButton, {}, at);
            return QStringLiteral("list %1 clicked").arg(column);
        }
        panel->focusOn(column);
        return typeInto(panel, QStringLiteral("list %1").arg(column));
    }

    QString onNewDialog() {
        Wdiag &w = program_->wdiag();
        if (!w.isLoaded()) return mainShown() ? menu("new") : QStringLiteral("no Wdiag");
        const int roll = pick(100);
        if (roll < 25) {
            QTest::mouseClick(w.controls().txt_fname, Qt::LeftButton);
            return QStringLiteral("txt_fname clicked");
        }
        if (roll < 65) return typeInto(w.controls().txt_fname, QStringLiteral("txt_fname"));
        if (roll < 90) {
            // Read before the click, which may close the dialog.
            const QString name = w.controls().txt_fname->text();
            QTest::mouseClick(w.controls().btn_yes, Qt::LeftButton);
            return QStringLiteral("btn_yes on ") + name;
        }
        if (roll < 95) {
            QTest::mouseClick(w.controls().btn_no, Qt::LeftButton);
            return QStringLiteral("btn_no");
        }
        w.window().close();
        return QStringLiteral("Wdiag closed");
    }

    QString onInput() {
        Inp &inp = program_->inp();
        if (!inp.isLoaded()) return mainShown() ? menu("m_inp") : QStringLiteral("no Inp");
        const int roll = pick(100);
        if (roll < 50) {
            const char *name = InpBoxes[pick(5)];
            return typeInto(child<QLineEdit>(inp, name), QString::fromLatin1(name));
        }
        if (roll < 65) {
            ui::ComboBox *combo = inp.controls().combo_year;
            // Three times in four a year is chosen from the first six at most; otherwise text is
            // typed. The count is tested first, so pick() is never asked to choose from nothing.
            if (combo->count() > 0 && pick(4)) {
                const int index = pick(std::min(combo->count(), 6));
                combo->setListIndex(index);
                return QStringLiteral("year %1").arg(combo->itemText(index));
            }
            return typeInto(combo, QStringLiteral("combo_year"));
        }
        if (roll < 88) {
            QTest::mouseClick(inp.controls().btn_add, Qt::LeftButton);
            return QStringLiteral("btn_add");
        }
        if (roll < 96) {
            QTest::mouseClick(inp.controls().btn_clr, Qt::LeftButton);
            return QStringLiteral("btn_clr");
        }
        QTest::mouseClick(inp.controls().btn_OK, Qt::LeftButton);
        return QStringLiteral("Inp btn_OK");
    }

    QString onGraph() {
        graf &g = program_->graph();
        if (!g.isLoaded()) return mainShown() ? menu("m_graf") : QStringLiteral("no graf");
        const int roll = pick(100);
        if (roll < 60) {
            const char *name = GrafBoxes[pick(4)];
            return typeInto(child<QLineEdit>(g, name), QString::fromLatin1(name));
        }
        if (roll < 75) {
            QTest::mouseClick(child<QCheckBox>(g, "ch_filled"), Qt::LeftButton);
            return QStringLiteral("ch_filled");
        }
        if (roll < 90) {
            QTest::mouseClick(child<QPushButton>(g, "ch_legend"), Qt::LeftButton);
            return QStringLiteral("ch_legend");
        }
        // With the main window hidden this share falls through to btn_OK, which then gets 10 in
        // 100 instead of 4.
        if (roll < 96 && mainShown()) return menu("m_graf");
        QTest::mouseClick(child<QPushButton>(g, "btn_OK"), Qt::LeftButton);
        return QStringLiteral("graf btn_OK");
    }

    // Header and separator on top of every column, one item per row across
    // the eight, and the table's rows at the bottom of the panel.
    void checkPanel(MW &mw, const Expect &expect) {
        const ui::Columns *panel = mw.controls().list_m;
        // Column 0 is the measure for the other seven.
        const int count = panel->count(0);
        for (int i = 0; i < 8; ++i) {
            expect(panel->count(i) == count,
                   QStringLiteral("column %1 holds %2 of %3").arg(i).arg(panel->count(i)).arg(count));
            // Too short to have a header and a separator to read. It does not pass unnoticed:
            // either its count differs from column 0's, or the check on count below fails.
            if (panel->count(i) < 2) continue;
            const QString header = panel->text(i, 0);
            // The last column alone may carry a second header.
            expect(header == testing::Headers[i] || (i == 7 && header == QStringLiteral("ВВП(1)")),
                   QStringLiteral("header %1: %2").arg(i).arg(header));
            expect(panel->text(i, 1) == QStringLiteral("\\_____/"), QStringLiteral("separator %1").arg(i));
        }
        // The panel may hold more than the table, hence "at least". With ic 4 and 7 items there
        // are 3 rows: row 1 is expected at item 7 - 3 + 1 - 1 = 4 and row 3 at item 6.
        const int rows = mw.ic - 1;
        expect(count >= 2 + rows, QStringLiteral("%1 items for %2 rows").arg(count).arg(rows));
        for (int r = 1; r <= rows && count >= 2 + rows; ++r) {
            const QStringList items = panelItems(mw.base[size_t(r)]);
            for (int i = 0; i < 8; ++i)
                expect(panel->text(i, count - rows + r - 1) == items[i],
                       QStringLiteral("row %1 column %2").arg(r).arg(i));
        }
        // The marks follow whether a window is loaded, not whether it is visible.
        expect(mw.controls().m_inp->isChecked() == program_->inp().isLoaded(), QStringLiteral("m_inp mark"));
        expect(mw.controls().m_graf->isChecked() == program_->graph().isLoaded(),
               QStringLiteral("m_graf mark"));
    }

    // A figure as its box's text gives it: rounded to a whole number.
    static int32_t longOf(const QString &text) {
        // A number for which toInt32 gives no value counts as 0, unlike shortOf(), which clamps.
        return core::toInt32(core::leadingNumber(text)).value_or(0);
    }

    // Each box within its limit, and each variable what its box says.
    void checkInput(Inp &inp, const Expect &expect) {
        // The four boxes that share one rule; txt_nas has its own below.
        const std::pair<QLineEdit *, int32_t> boxes[] = {{inp.controls().txt_potr, inp.ipr},
                                                         {inp.controls().txt_invest, inp.iinvest},
                                                         {inp.controls().txt_gos, inp.igos},
                                                         {inp.controls().txt_pure, inp.ipe}};
        for (const auto &[box, value] : boxes) {
            const QString text = box->text();
            // Net exports may be a "-" alone, the start of a negative figure.
            const bool minus = box == inp.controls().txt_pure && text == QStringLiteral("-");
            // Four characters leave room for "-250" but not for "-1000".
            expect(text.size() <= 4 && (text.isEmpty() || core::lastIsDigit(text) || minus),
                   box->objectName() + QStringLiteral(" holds ") + text);
            expect(value == longOf(text), box->objectName() + QStringLiteral(" value"));
        }
        const QString nas = inp.controls().txt_nas->text();
        // An emptied population box stands for 1, not 0. No length is checked here.
        expect(nas.isEmpty() ? inp.ipopul == 1 : core::lastIsDigit(nas) && inp.ipopul == longOf(nas),
               QStringLiteral("txt_nas holds %1, ipopul %2").arg(nas).arg(inp.ipopul));
        ui::ComboBox *combo = inp.controls().combo_year;
        // A new database's years, 1990 to the clock's, at most.
        expect(combo->count() <= ThisYear - 1990 + 1, QStringLiteral("%1 years offered").arg(combo->count()));
        // Each year must be one more than the year before it; a list of none or one passes.
        for (int i = 1; i < combo->count(); ++i)
            expect(core::leadingNumber(combo->itemText(i)) == core::leadingNumber(combo->itemText(i - 1)) + 1,
                   QStringLiteral("years offered out of order"));
    }

    // A setting as its box's text gives it: a whole number within 16 bits.
    static int shortOf(const QString &text) {
        // Under the default rounding mode halves go to the even neighbour, so 2.5 gives 2 and 3.5
        // gives 4; 40000 is held at 32767.
        return int(std::clamp(std::nearbyint(core::leadingNumber(text)), -32768.0, 32767.0));
    }

    void checkGraph(graf &g, const Expect &expect) {
        const std::pair<const char *, int16_t> small[] = {
            {"txt_xscale", g.xscale}, {"txt_yscale", g.yscale}, {"txt_size", g.csize}};
        for (const auto &[name, value] : small) {
            const QString text = child<QLineEdit>(g, name)->text();
            expect(text.size() <= 2 && (text.isEmpty() || core::lastIsDigit(text)),
                   QString::fromLatin1(name) + QStringLiteral(" holds ") + text);
            expect(value == shortOf(text), QString::fromLatin1(name) + QStringLiteral(" value"));
        }
        const QString step = child<QLineEdit>(g, "txt_ystep")->text();
        // Unlike the three boxes above, this one has no allowance for being empty.
        expect(step.size() <= 4 && core::lastIsDigit(step), QStringLiteral("txt_ystep holds ") + step);
        // A step that rounds to 0 is taken as 1: "0" gives 1, and "12" gives 12.
        expect(g.ystep == (shortOf(step) == 0 ? 1 : shortOf(step)), QStringLiteral("ystep %1").arg(g.ystep));
        expect(g.filled == child<QCheckBox>(g, "ch_filled")->isChecked(), QStringLiteral("filled"));
        expect(g.legendOn == child<QPushButton>(g, "ch_legend")->isChecked(), QStringLiteral("legendOn"));
    }

    testkit::RandomSteps random_;
    // Declared before program_ and so destroyed after it: the directory outlives the program that
    // works in it.
    QTemporaryDir dir_;
    QString home_;
    ui::ScriptedDialogs dialogs_;
    std::unique_ptr<Program> program_;
    bool ended_ = false;
};

TRIMEL_RANDOM_USE_TESTS(RandomUse, 2500, 8, 20241222u, 5u, 4242u);

} // namespace
} // namespace gdp::testing
