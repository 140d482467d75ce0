// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader and a keyboard user meet on the window: a name for
// every control that takes input or acts, and the tab order of the window.
#include "arraymax/tests/fixture.h"
#include "shared/ui/colour.h"
#include "shared/ui/controls/shape.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace arraymax;

namespace {

using AccessibilityTest = arraymax::testing::PellixProgram;

using testkit::accessibleName;

TEST_F(AccessibilityTest, EveryControlThatTakesInputOrActsHasAName) {
    int controls = 0;
    for (QWidget *w : window().findChildren<QWidget *>()) {
        const bool input = qobject_cast<QLineEdit *>(w) || qobject_cast<QTextEdit *>(w) ||
                           qobject_cast<QComboBox *>(w) || qobject_cast<QAbstractItemView *>(w);
        auto *button = qobject_cast<QAbstractButton *>(w);
        if ((!input && !button) || !w->isVisibleTo(&window())) continue;
        ++controls;
        EXPECT_FALSE(accessibleName(w).isEmpty()) << w->objectName().toStdString();
        if (button && button->text().isEmpty()) {
            EXPECT_FALSE(button->toolTip().isEmpty()) << "a picture-only button says what it does";
        }
    }
    EXPECT_EQ(controls, 9);
}

// Each case is named after its control.
struct Named : testkit::Case {
    QString said;
};

const Named Names[] = {
    {"txt_One", QStringLiteral("Добавляемый элемент")},
    {"txt_All", QStringLiteral("Добавляемый список")},
    {"txt_Array", QStringLiteral("Полученный массив")},
    {"war", QStringLiteral("Индикатор ввода")},
};

class NamedControl : public AccessibilityTest, public ::testing::WithParamInterface<Named> {};

TEST_P(NamedControl, HasItsNameForAScreenReader) {
    EXPECT_EQ(accessibleName(get(GetParam().name)), GetParam().said);
}

INSTANTIATE_TEST_SUITE_P(Controls, NamedControl, ::testing::ValuesIn(Names), testkit::caseName);

// The input indicator tells a screen reader, and a tooltip tells anyone who
// cannot tell its red from its grey, what its colour shows.
// The window is a normal one of its own, announced as a frame.
TEST_F(AccessibilityTest, TheWindowIsAFrame) {
    testkit::expectWindowKinds(program.mw(), {{"MW", program.mw(), false}});
}

TEST_F(AccessibilityTest, TheInputIndicatorSaysInWordsWhatItsColourShows) {
    auto *war = window().findChild<ui::Shape *>(QStringLiteral("war"));
    ASSERT_TRUE(war);
    const auto said = [war] {
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(war);
        return iface ? iface->text(QAccessible::Description) : QString();
    };
    const QString fine = QStringLiteral("ошибок ввода нет");
    const QString wrong = QStringLiteral("ошибка ввода: поле пусто");
    EXPECT_EQ(said(), fine);

    const struct {
        const char *box;
        QString typed;
        uint32_t colour;
        QString words;
    } steps[] = {
        {"txt_One", "12a", arraymax::testing::Red, wrong},
        {"txt_One", "4", arraymax::testing::Grey, fine},
        {"txt_One", "12345", arraymax::testing::Red, wrong},
        {"txt_All", "7 x", arraymax::testing::Red, wrong},
        {"txt_All", "7 ", arraymax::testing::Grey, fine},
    };
    for (const auto &s : steps) {
        testkit::type(window().findChild<QWidget *>(QString::fromLatin1(s.box)), s.typed);
        EXPECT_EQ(war->fillColour(), s.colour) << s.typed.toStdString();
        EXPECT_EQ(said(), s.words) << s.typed.toStdString();
        EXPECT_EQ(war->toolTip(), s.words);
    }
    EXPECT_EQ(accessibleName(war), QStringLiteral("Индикатор ввода")) << "the name stays";
}

// Tab stops at each option button in its place, marked or not; the arrow keys
// still move between them, and the buttons stay exclusive.
TEST_F(AccessibilityTest, TabWalksTheControlsInTheirOrderAndComesRound) {
    auto *sel_One = window().findChild<QAbstractButton *>(QStringLiteral("sel_One"));
    auto *sel_All = window().findChild<QAbstractButton *>(QStringLiteral("sel_All"));
    const auto walk = [](QWidget *from, int keys, Qt::Key key = Qt::Key_Tab) {
        from->setFocus();
        QStringList walked = {QApplication::focusWidget()->objectName()};
        for (int i = 0; i < keys; ++i) {
            QTest::keyClick(QApplication::focusWidget(), key);
            walked << QApplication::focusWidget()->objectName();
        }
        return walked.join(' ').toStdString();
    };
    EXPECT_EQ(walk(sel_One, 9),
              "sel_One sel_All txt_One txt_All txt_Array btn_End btn_Add btn_Max btn_Clear sel_One");
    EXPECT_EQ(walk(window().findChild<QWidget *>(QStringLiteral("txt_One")), 3, Qt::Key_Backtab),
              "txt_One sel_All sel_One btn_Clear");

    // Marked, the other button is a stop still; the disabled box is none.
    QTest::mouseClick(sel_All, Qt::LeftButton);
    EXPECT_EQ(walk(window().findChild<QWidget *>(QStringLiteral("btn_Clear")), 3),
              "btn_Clear sel_One sel_All txt_All");
    QTest::mouseClick(sel_One, Qt::LeftButton);
    QTest::mouseClick(sel_One, Qt::LeftButton);
    EXPECT_TRUE(sel_One->isChecked()) << "a click on the marked button keeps it marked";
    EXPECT_FALSE(sel_All->isChecked());

    // An arrow key moves the mark along with the focus.
    QTest::keyClick(sel_One, Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), sel_All);
    EXPECT_TRUE(sel_All->isChecked());
    EXPECT_FALSE(sel_One->isChecked());
}

// The array appears in a box the user is not at: after End a screen reader
// is told it as news.
TEST_F(AccessibilityTest, TheArrayIsToldAfterEnd) {
    QTest::mouseClick(get("sel_All"), Qt::LeftButton, {}, QPoint(6, get("sel_All")->height() / 2));
    testkit::type(get("txt_All"), QStringLiteral("5 3 9"));
    get("btn_End")->setFocus();
    QTest::keyClick(get("btn_End"), Qt::Key_Space);
    EXPECT_EQ(testkit::toldAsNews(window()),
              QStringLiteral("Полученный массив.  5 3 9\nКоличество введённых элементов =  3"));
}

// The group of entry modes is read once: its uncaptioned inner frame is no
// group of its own, while the frame round it is the group its caption names.
TEST_F(AccessibilityTest, TheEntryGroupIsReadOnce) {
    QStringList around;
    for (QAccessibleInterface *a = QAccessible::queryAccessibleInterface(get("sel_One"))->parent();
         a && a->role() != QAccessible::Window; a = a->parent())
        if (!a->text(QAccessible::Name).isEmpty() || a->role() == QAccessible::Grouping)
            around << QString::number(a->role()) + QLatin1Char(' ') + a->text(QAccessible::Name);
    EXPECT_EQ(around, QStringList{QString::number(QAccessible::Grouping) +
                                  QStringLiteral(" Ввод элементов одномерного массива.")});
}

// Under a dark desktop every text of the window reads in the desktop's
// colours, the labels' designed system colours included.
TEST(DarkDesktop, EveryTextReadsOnWhatLiesUnderIt) {
    testkit::DarkDesktop dark;
    QTemporaryDir dir;
    ui::ScriptedDialogs dialogs;
    Program program(dir.path(), dialogs);
    program.forms().onLastUnload = [] {};
    program.start();
    EXPECT_EQ(testkit::unreadableTexts(program.mw().window(), ui::ReadableContrast), "");
    program.mw().unload();
    testkit::settle();
}

// The desktop turns dark while the window is open, and light again, in each
// way of entry: the labels' colours made to read and the boxes' system
// colours follow it.
struct Entry : testkit::Case {
    const char *chosen; // the option button clicked; none at the start
};

const Entry Entries[] = {{"AtTheStart", nullptr}, {"OneAtATime", "sel_One"}, {"AsAList", "sel_All"}};

class DesktopSwitch : public ::testing::TestWithParam<Entry> {};

TEST_P(DesktopSwitch, TheOpenWindowTakesTheNewColoursAsOneOpenedOnIt) {
    QTemporaryDir dir;
    ui::ScriptedDialogs dialogs;
    std::unique_ptr<Program> program;
    const auto end = [&program] {
        if (!program) return;
        program->mw().unload();
        testkit::settle();
        program.reset();
    };
    testkit::expectSwitchedAsOpened([&] {
        end();
        program = std::make_unique<Program>(dir.path(), dialogs);
        program->forms().onLastUnload = [] {};
        program->start();
        if (const char *chosen = GetParam().chosen)
            program->mw().window().findChild<QAbstractButton *>(chosen)->click();
        return std::vector<ui::Form *>{&program->mw()};
    });
    end();
}

INSTANTIATE_TEST_SUITE_P(Entries, DesktopSwitch, ::testing::ValuesIn(Entries), testkit::caseName);

} // namespace
