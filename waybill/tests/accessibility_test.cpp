// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader finds in the windows: a name for every box, list and
// button, a tooltip for the arrow buttons, and the tab order of the controls.
#include "waybill/Create.h"
#include "waybill/MW.h"
#include "waybill/about.h"
#include "waybill/refusal_note.h"

#include "waybill/tests/fixture.h"

#include "shared/ui/colour.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QLineEdit>
#include <QListWidget>

#include <memory>
#include <vector>

namespace waybill {
namespace {

class Accessibility : public testing::VorbelTest {
protected:
    void SetUp() override {
        VorbelTest::SetUp();
        program->start();
        program->create().show();
        program->aboutWindow().show();
    }
    std::vector<ui::Form *> windows() {
        return {&program->mw(), &program->create(), &program->aboutWindow()};
    }
};

using testkit::accessibleName;

// The controls that Tab reaches, in the order it reaches them.
QStringList tabOrder(QWidget &window) {
    QStringList order;
    QWidget *w = &window;
    do {
        w = w->nextInFocusChain();
        if (w->isWindow() || !(w->focusPolicy() & Qt::TabFocus) || !w->isVisibleTo(&window)) continue;
        if (!w->objectName().isEmpty()) order << w->objectName();
    } while (w != &window);
    return order;
}

TEST_F(Accessibility, EveryControlHasANameAndEveryPictureButtonATooltip) {
    int controls = 0;
    for (ui::Form *form : windows()) {
        for (QWidget *w : form->window().findChildren<QWidget *>()) {
            if (!qobject_cast<QLineEdit *>(w) && !qobject_cast<QListWidget *>(w) &&
                !qobject_cast<QAbstractButton *>(w))
                continue;
            if (w->objectName().startsWith(QStringLiteral("qt_")))
                continue; // Qt's own, as the menu bar's overflow
            ++controls;
            SCOPED_TRACE(w->objectName().toStdString());
            EXPECT_FALSE(accessibleName(w).isEmpty());
            if (auto *b = qobject_cast<QAbstractButton *>(w); b && b->text().isEmpty()) {
                EXPECT_EQ(b->toolTip(), accessibleName(w));
            }
        }
    }
    EXPECT_EQ(controls, 6 + 11 + 1);
    EXPECT_EQ(accessibleName(child<QLineEdit>(program->create(), "txt_dest")),
              QStringLiteral("Пункт назначения"));
    EXPECT_EQ(accessibleName(child<QListWidget>(program->mw(), "quant_list")),
              QStringLiteral("Количество (шт.)"));
    EXPECT_EQ(accessibleName(child<QAbstractButton>(program->create(), "btn_next")),
              QStringLiteral("Следующая запись"));
}

TEST_F(Accessibility, TabFollowsTheControlsInTheirOrder) {
    EXPECT_EQ(tabOrder(program->mw().window()),
              QStringList({"post_list", "dest_list", "name_list", "quant_list", "price_list", "btn_sum"}));
    EXPECT_EQ(tabOrder(program->create().window()),
              QStringList({"txt_post", "txt_dest", "txt_name", "txt_quant", "txt_price", "btn_prev",
                           "btn_add", "btn_erase", "btn_next", "btn_create", "txt_Fname"}));
    EXPECT_EQ(tabOrder(program->aboutWindow().window()), QStringList{"cmdOK"});
}

// The main window alone, started and active; the editor when a test shows it.
class Spoken : public testing::MainWindowTest {};

// The refusal note is no control, nor is the total beside Sum: a screen
// reader is told each as news.
TEST_F(Spoken, TheRefusalOfACharacterIsToldAsNews) {
    auto *box = child<QLineEdit>(program->create(), "txt_post");
    activate(program->create());
    box->setFocus();
    testkit::type(box, QStringLiteral("Завод\u0101"));
    EXPECT_EQ(box->text(), QStringLiteral("Завод"));
    const QString told = testkit::toldAsNews(program->create().window());
    EXPECT_TRUE(told.startsWith(QStringLiteral("Не принято: «\u0101».\n"))) << told.toStdString();
}

// A screen reader that looks at the windows finds the note where it finds the
// desktop's tips: a tool tip, named by what it says.
TEST_F(Spoken, TheRefusalNoteIsAToolTip) {
    auto *box = child<QLineEdit>(program->create(), "txt_name");
    activate(program->create());
    box->setFocus();
    testkit::type(box, QStringLiteral("\u0101"));
    RefusalNote *note = RefusalNote::shown();
    ASSERT_TRUE(note);
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(note);
    ASSERT_TRUE(iface);
    EXPECT_EQ(iface->role(), QAccessible::ToolTip);
    EXPECT_EQ(iface->text(QAccessible::Name), note->text());
    note->hide();
}

TEST_F(Spoken, TheTotalIsToldAfterSum) {
    QTest::mouseClick(child<QAbstractButton>(program->mw(), "btn_sum"), Qt::LeftButton);
    EXPECT_EQ(testkit::toldAsNews(program->mw().window()),
              QStringLiteral("Общая сумма по всем товарам:  0 усл. ед."));
}

// Shown, the main window has a control with the focus before any activation,
// so that a screen reader that asks finds it and Tab moves on from it.
TEST(VorbelFocus, TheMainWindowShowsWithTheFocusOnItsFirstColumn) {
    QTemporaryDir dir;
    ui::ScriptedDialogs dialogs;
    Program program(dir.path(), dialogs);
    program.forms().onLastUnload = [] {};
    program.start();
    EXPECT_EQ(program.mw().window().focusWidget(),
              program.mw().window().findChild<QWidget *>(QStringLiteral("post_list")));
    program.mw().unload();
    testkit::settle();
}

// After a dialog the window that was active is active again, with the focus
// on the control that had it.
TEST_F(Spoken, AfterADialogTheFocusIsBackOnItsControl) {
    QWidget &main = program->mw().window();
    auto *column = child<QListWidget>(program->mw(), "quant_list");
    column->setFocus();
    {
        const ui::FocusReturn back;
        QWidget dialog;
        auto *box = new QLineEdit(&dialog);
        dialog.show();
        ASSERT_TRUE(testkit::activate(dialog));
        box->setFocus();
        dialog.hide();
        QApplication::setActiveWindow(nullptr);
    }
    EXPECT_TRUE(QTest::qWaitForWindowActive(&main));
    EXPECT_EQ(QApplication::focusWidget(), column);
}

// The editor closed with the keyboard hands it back to the main window, which
// no window manager may activate by itself.
TEST_F(Spoken, AClosedEditorHandsTheKeyboardBackToTheMainWindow) {
    QWidget &main = program->mw().window();
    auto *sum = child<QWidget>(program->mw(), "btn_sum");
    sum->setFocus();
    activate(program->create());
    QTest::keyClick(child<QLineEdit>(program->create(), "txt_post"), Qt::Key_Escape);
    testkit::settle();
    EXPECT_FALSE(program->create().isLoaded());
    EXPECT_TRUE(QTest::qWaitForWindowActive(&main));
    EXPECT_EQ(QApplication::focusWidget(), sum);
}

class DarkDesktop : public testing::VorbelTest {
protected:
    testkit::DarkDesktop dark;
};

// Under a dark desktop every text of the three windows reads: the about
// window's designed black on its picture, the others in the desktop's colours.
TEST_F(DarkDesktop, EveryTextReadsOnWhatLiesUnderIt) {
    program->start();
    program->create().show();
    program->aboutWindow().show();
    for (ui::Form *form :
         {static_cast<ui::Form *>(&program->mw()), static_cast<ui::Form *>(&program->create()),
          static_cast<ui::Form *>(&program->aboutWindow())})
        EXPECT_EQ(testkit::unreadableTexts(form->window(), ui::ReadableContrast), "")
            << form->caption().toStdString();
}

// The desktop turns dark while the three windows are open, and light again.
class DesktopSwitch : public testing::VorbelTest {};

TEST_F(DesktopSwitch, TheOpenWindowsTakeTheNewColoursAsWindowsOpenedOnIt) {
    testkit::expectSwitchedAsOpened([this] {
        program.reset();
        testkit::settle();
        program = std::make_unique<Program>(dir.path(), dialogs);
        program->forms().onLastUnload = [this] { ended = true; };
        program->start();
        program->create().show();
        program->aboutWindow().show();
        return std::vector<ui::Form *>{&program->mw(), &program->create(), &program->aboutWindow()};
    });
}

} // namespace
} // namespace waybill
