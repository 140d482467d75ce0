// SPDX-License-Identifier: GPL-3.0-or-later
// Random use of the three windows: keystrokes, pastes, clicks, menu commands,
// closing and showing again, with message boxes and file dialogs answered at
// random. After every step the windows must hold their invariants; a failure
// names the seed, the step and the last actions, so that the run can be
// replayed.
#include "waybill/Create.h"
#include "waybill/LineEdit.h"
#include "waybill/MW.h"
#include "waybill/about.h"
#include "waybill/core/codepage.h"
#include "waybill/program.h"

#include "waybill/tests/fixture.h"

#include "shared/core/conv.h"
#include "shared/tests/random_use.h"
#include "shared/ui/controls/label.h"
#include "shared/ui/controls/status_bar.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <algorithm>
#include <array>
#include <random>

namespace waybill {
namespace {

using testing::numberedRecords;

using testing::NoWaybill;
using testing::SumCaption;
using testing::WaybillShown;

// Typed a key at a time.
const QString Keys = QStringLiteral("0123456789012345-+.,eEdD жЁя№zZ%\t");
// Pasted whole: long texts, other alphabets, negative numbers, exponents.
const QStringList Pastes = {
    QStringLiteral("Поставщик товаров и услуг").repeated(12),
    QStringLiteral("x").repeated(21),
    QStringLiteral("Hello, world"),
    QStringLiteral("货物运输"),
    QStringLiteral("🚚 грузовик"),
    QStringLiteral("Ελλάδα"),
    QStringLiteral("-12"),
    QStringLiteral("-0.5"),
    QStringLiteral("1E5"),
    QStringLiteral("9E9"),
    QStringLiteral("3.4E38"),
    QStringLiteral("3.5E38"),
    QStringLiteral("1D3"),
    QStringLiteral("-32768"),
    QStringLiteral("12345678901"),
    QStringLiteral("7"),
    QStringLiteral("2.5e-46"),
    QStringLiteral("a\tb"),
    QString(),
};
// The order matters: the first five names line up with limits in broken(), and pick(5) chooses
// among them for the editor and the line window alike. txt_Fname stays last so that both leave it
// out.
const char *const EditorBoxes[] = {"txt_post", "txt_dest", "txt_name", "txt_quant", "txt_price", "txt_Fname"};
// btn_add is listed three times to raise its share of the clicks, so that records build up.
const char *const EditorButtons[] = {"btn_add",  "btn_add",  "btn_add",   "btn_erase",
                                     "btn_next", "btn_prev", "btn_create"};
// The first column is the one whose row count broken() compares the others with.
const char *const Columns[] = {"post_list", "dest_list", "name_list", "quant_list", "price_list"};

// Drives one program through random steps, all drawn from a single seeded generator. step() picks
// a window by weight and runs its on...() method, which performs one action and returns its name
// for the log; broken() then checks the state left behind. An action on a closed window opens it
// or goes through another window's menu, so the walk goes on after closings.
class RandomUse {
public:
    // The program gets the temporary directory and the scripted dialogs, both built before it.
    // Files are written before start(), so they exist by the time a dialog can be answered with
    // one.
    explicit RandomUse(uint32_t seed) : random_(seed), program_(dir_.path(), dialogs_) {
        QStringList files;
        // The answers mix good files with awkward ones: noise, a path in a directory that is not
        // created, a directory in place of a file, a name not yet present and a wildcard.
        // saved.dat takes two places in the list.
        for (const char *name : {"w3.dat", "w25.dat", "noise.dat", "saved.dat", "saved.dat", "missing/x.dat",
                                 "folder", "new.dat", "*.dat"})
            files << file(name);
        // The weights add up to 100, so the editor gets about half of the steps.
        random_.setUp(dialogs_,
                      {{"MW", 25, [this] { return onMain(); }},
                       {"Create", 50, [this] { return onEditor(); }},
                       {"LineEdit", 15, [this] { return onLineEdit(); }},
                       {"about", 10, [this] { return onAbout(); }}},
                      files);
        // Counts the ends of the program; broken() reads the count after a step and clears it.
        program_.forms().onLastUnload = [this] { ++ends_; };
        testkit::writeFile(file("w3.dat"), numberedRecords(3));
        testkit::writeFile(file("w25.dat"), numberedRecords(25));
        QByteArray noise(400, '\0');
        // The bytes come from the seeded generator, so the same seed rebuilds the same noise file
        // and leaves the later draws unchanged.
        for (char &b : noise)
            b = char(pick(256));
        testkit::writeFile(file("noise.dat"), noise);
        QDir(dir_.path()).mkdir(QStringLiteral("folder"));
        program_.start();
    }
    // Unloads the windows while the members are still alive, since the last unload calls the
    // handler that raises ends_. The main window goes last.
    ~RandomUse() {
        for (ui::Form *form : std::initializer_list<ui::Form *>{&program_.lineEdit(), &program_.create(),
                                                                &program_.aboutWindow(), &program_.mw()})
            form->unload();
        testkit::settle();
    }

    QString counts() const { return random_.counts(); }

    // One random action on one window; returns what it did.
    QString step() { return random_.step(); }

    // The broken invariant, or "".
    QString broken() {
        // Failures are gathered rather than stopping at the first, so one report shows all that
        // broke in a step. An empty list joins to "".
        QStringList wrong;
        const auto expect = [&](bool ok, const QString &what) {
            if (!ok) wrong << what;
        };
        const Create &ed = program_.create();
        // Record numbers start at 1 and a waybill holds at most 20, so 0 and 21 are both failures.
        // This holds even while the editor is closed.
        expect(ed.recN >= 1 && ed.recN <= 20, QStringLiteral("recN %1").arg(ed.recN));
        expect(ed.recCount >= 1 && ed.recCount <= 20, QStringLiteral("recCount %1").arg(ed.recCount));
        expect(ed.lastRec >= 1 && ed.lastRec <= 20, QStringLiteral("lastRec %1").arg(ed.lastRec));
        // curPost may be shorter than its 20 characters, while curDest and curName must keep their
        // exact widths of 20 and 30.
        expect(ed.curPost.size() <= 20 && ed.curDest.text().size() == 20 && ed.curName.text().size() == 30,
               QStringLiteral("buffer widths"));
        if (ed.isLoaded()) {
            // Greatest lengths in characters for post, dest, name, quant and price, in the order
            // of EditorBoxes.
            const int limits[] = {20, 20, 30, 4, 10};
            for (int i = 0; i < 5; ++i) {
                const QString text = box(EditorBoxes[i])->text();
                expect(text.size() <= limits[i], QStringLiteral("%1 holds %2").arg(EditorBoxes[i], text));
            }
            // Tabs and line breaks belong to this category, so the pasted "a\tb" must not leave
            // its tab in a box.
            const auto control = [](const QString &text) {
                return std::any_of(text.begin(), text.end(),
                                   [](QChar ch) { return ch.category() == QChar::Other_Control; });
            };
            for (const char *name : EditorBoxes) {
                const QString text = box(name)->text();
                const bool fileName = QString::fromLatin1(name) == QStringLiteral("txt_Fname");
                // The file name may hold any character but a control one; the other boxes must
                // also convert to code page 1251. Pasted 货物运输 may therefore stay in txt_Fname but
                // not in txt_name.
                expect(!control(text) && (fileName || toCp1251(text).ok()),
                       QStringLiteral("%1 holds a character it cannot: %2").arg(name, text));
            }
            const QString quant = box("txt_quant")->text();
            // A lone minus is allowed as the start of a negative number. Otherwise the last
            // character must be a digit: "-12" passes, "12." fails.
            expect(quant.isEmpty() || quant == QStringLiteral("-") || core::lastIsDigit(quant),
                   QStringLiteral("txt_quant holds ") + quant);
            // The label is compared with the fields themselves, so a step that changes recN or
            // recCount without refreshing it is caught.
            expect(child<ui::Label>(program_.create(), "l_recN")->caption() ==
                       core::numText(ed.recN) + QStringLiteral(" из ") + core::numText(ed.recCount),
                   QStringLiteral("counter"));
        }
        MW &mw = program_.mw();
        if (mw.isLoaded()) {
            // One record fills one row in all five columns, so their counts must agree.
            const int rows = child<QListWidget>(mw, Columns[0])->count();
            for (const char *name : Columns)
                expect(child<QListWidget>(mw, name)->count() == rows, QStringLiteral("column ") + name);
            expect(rows <= 20, QStringLiteral("%1 rows").arg(rows));
            const bool open = child<QAction>(mw, "fl002")->isEnabled();
            const QString status = child<ui::StatusBar>(mw, "stb")->panelText();
            // While fl002 is enabled, no waybill is shown: the lists are empty and the status says
            // so. When it is disabled, only the status is checked, so a shown waybill with no rows
            // passes.
            expect(open ? rows == 0 && status == NoWaybill : status == WaybillShown, QStringLiteral("state"));
            expect(child<ui::Label>(mw, "l_summ")->caption().startsWith(SumCaption), QStringLiteral("total"));
        }
        // No command shortens a file.
        for (const QFileInfo &f : QDir(dir_.path()).entryInfoList(QDir::Files | QDir::Hidden)) {
            // A file seen for the first time counts as 0 before, so it passes and its size becomes
            // the mark for the next step.
            const qint64 before = sizes_.value(f.fileName(), 0);
            expect(f.size() >= before, QStringLiteral("%1 shortened to %2").arg(f.fileName()).arg(f.size()));
            sizes_[f.fileName()] = f.size();
        }
        if (ends_ > 0) expect(program_.forms().loadedCount() == 0, QStringLiteral("ended with windows open"));
        // Cleared after the check, because later steps may show windows again and the earlier end
        // must not count against them.
        ends_ = 0;
        // Errors, warnings and information are told; an information asks
        // (the editor's limit), and so does a warning before a line is removed
        // or a file another program wrote is written over.
        wrong << random_.wrongMessages({core::Icon::Information, core::Icon::Warning});
        return wrong.join(QStringLiteral("; "));
    }

private:
    int pick(int n) { return random_.pick(n); }
    QString file(const char *name) const { return dir_.filePath(QString::fromUtf8(name)); }

    // Finds a control by its object name and gives null if there is none. Callers use the result
    // unchecked, so the names in the tables must match the windows.
    template <typename T> T *child(ui::Form &form, const char *name) {
        return form.window().findChild<T *>(QString::fromLatin1(name));
    }
    // Looks in the editor; the line window has boxes with the same names and is searched through
    // child().
    QLineEdit *box(const char *name) { return child<QLineEdit>(program_.create(), name); }

    // Shows the main window again after it was closed, so that its menu and lists can be used
    // whatever the earlier steps did.
    void ensureMain() {
        if (!program_.mw().isLoaded()) program_.mw().show();
    }
    QString menu(const char *name) {
        ensureMain();
        child<QAction>(program_.mw(), name)->trigger();
        return QString::fromLatin1(name);
    }

    // Hands over the shared generator, so that the text typed or pasted is also replayed from the
    // seed.
    QString typeInto(QWidget *w, const QString &what) {
        return testkit::randomEdit(w, what, random_.rng(), Keys, testkit::EditKeys, Pastes, 6);
    }

    QString onMain() {
        ensureMain();
        MW &mw = program_.mw();
        // The limits below are cumulative: fl002 takes rolls 0 to 11, or 12%, and fl003 takes 12
        // to 19, or 8%. Changing one limit also changes the share of the branch after it.
        const int roll = pick(100);
        if (roll < 12) return menu("fl002");
        if (roll < 20) return menu("fl003");
        if (roll < 32) {
            QTest::mouseClick(child<QPushButton>(mw, "btn_sum"), Qt::LeftButton);
            return QStringLiteral("btn_sum");
        }
        if (roll < 36) return menu("fl001");
        if (roll < 39) return menu("ab002");
        if (roll < 41) return menu("ab001");
        if (roll < 43) return menu("fl005");
        if (roll < 44) {
            mw.window().close();
            return QStringLiteral("MW closed");
        }
        auto *list = child<QListWidget>(mw, Columns[pick(5)]);
        if (roll < 70) {
            // x runs from 5 to 64 and y from 5 to 254, so with few rows the click can land below
            // the last one.
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(5 + pick(60), 5 + pick(250)));
            return QStringLiteral("list clicked");
        }
        return typeInto(list, QStringLiteral("list"));
    }

    // The line commands of the columns' menu, by their items' text.
    QString lineCommand() {
        ensureMain();
        // These must equal the menu texts to the character, the single "…" included; a text that
        // matches nothing triggers nothing and the step still returns its name.
        static const char *const commands[] = {"Исправить строку…", "Добавить строку…", "Удалить строку"};
        const QString name = QString::fromUtf8(commands[pick(3)]);
        auto *list = child<QListWidget>(program_.mw(), Columns[pick(5)]);
        list->setFocus();
        // The row is chosen before the command runs, so that it has a line to work on. An empty
        // list is left alone, as there is no row to pick.
        if (list->count() > 0) list->setCurrentRow(pick(list->count()));
        for (QAction *a : program_.mw().window().findChildren<QAction *>())
            if (a->text() == name) a->trigger();
        return name;
    }

    QString onLineEdit() {
        LineEdit &edit = program_.lineEdit();
        // With no line window open, the step goes to a line command, which may open one for a
        // later step.
        if (!edit.isLoaded()) return lineCommand();
        const int roll = pick(100);
        // Of 100 rolls, 70 type, 20 press OK, 7 press Escape and 3 close the window, so edits tend
        // to pile up before the window goes.
        if (roll < 70) {
            const char *name = EditorBoxes[pick(5)];
            return typeInto(child<QLineEdit>(edit, name),
                            QStringLiteral("line ") + QString::fromLatin1(name));
        }
        if (roll < 90) {
            QTest::mouseClick(child<QPushButton>(edit, "btn_ok"), Qt::LeftButton);
            return QStringLiteral("line OK");
        }
        if (roll < 97) {
            QTest::keyClick(&edit.window(), Qt::Key_Escape);
            return QStringLiteral("line Escape");
        }
        edit.window().close();
        return QStringLiteral("line closed");
    }

    QString onEditor() {
        Create &ed = program_.create();
        // fl001 opens the editor, so a step meant for a closed editor is spent on showing it.
        if (!ed.isLoaded()) return menu("fl001");
        const int roll = pick(100);
        if (roll < 55) {
            const char *name = EditorBoxes[pick(5)];
            return typeInto(box(name), QString::fromLatin1(name));
        }
        if (roll < 90) {
            const char *name = EditorButtons[pick(int(std::size(EditorButtons)))];
            // pick(3) is nonzero two times in three, and then btn_add is clicked instead.
            // btn_create is drawn once in 7, so it is really clicked about once in 21 button
            // steps, which lets records gather between saves.
            if (QString::fromLatin1(name) == QStringLiteral("btn_create") && pick(3)) name = "btn_add";
            QTest::mouseClick(child<QPushButton>(ed, name), Qt::LeftButton);
            return QString::fromLatin1(name);
        }
        if (roll < 96) {
            // The one place that types into txt_Fname, since the typing branch above picks from
            // the first five boxes.
            QTest::mouseClick(box("txt_Fname"), Qt::LeftButton);
            return typeInto(box("txt_Fname"), QStringLiteral("txt_Fname"));
        }
        if (roll < 99) {
            QTest::mouseClick(&ed.window(), Qt::LeftButton, {}, QPoint(pick(400), pick(200)));
            return QStringLiteral("editor clicked");
        }
        ed.window().close();
        return QStringLiteral("editor closed");
    }

    QString onAbout() {
        about &ab = program_.aboutWindow();
        if (!ab.isLoaded()) return menu("ab002");
        // Out of ten rolls, three click OK, two press a key, one closes the window and four click
        // inside it.
        const int roll = pick(10);
        if (roll < 3) {
            QTest::mouseClick(child<QPushButton>(ab, "cmdOK"), Qt::LeftButton);
            return QStringLiteral("cmdOK");
        }
        if (roll < 5) {
            QTest::keyClick(&ab.window(), pick(2) ? Qt::Key_Escape : Qt::Key_Return);
            return QStringLiteral("about key");
        }
        if (roll < 6) {
            ab.window().close();
            return QStringLiteral("about closed");
        }
        QTest::mouseClick(&ab.window(), Qt::LeftButton, {}, QPoint(pick(380), pick(230)));
        return QStringLiteral("about clicked");
    }

    // Members are built in this order: program_ needs dir_ and dialogs_, so it must stay below
    // them.
    testkit::RandomSteps random_;
    QTemporaryDir dir_;
    ui::ScriptedDialogs dialogs_;
    Program program_;
    int ends_ = 0;
    QHash<QString, qint64> sizes_; // each file's size after the last step
};

// The seeds are fixed, so repeated runs take the same walks.
TRIMEL_RANDOM_USE_TESTS(RandomUse, 4000, 6, 20240611u, 7u, 31337u);

} // namespace
} // namespace waybill
