// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/core/display_list.h"
#include "shared/tests/testkit.h"
#include "shared/ui/controls/combo_box.h"
#include "shared/ui/controls/listbox.h"
#include "shared/ui/controls/picture_box.h"
#include "shared/ui/controls/status_bar.h"
#include "shared/ui/controls/whole_paste_edit.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDeadlineTimer>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QScopeGuard>
#include <QTest>
#include <QTime>

#include <gtest/gtest.h>

#include <memory>

using namespace ui;

TEST(ComboBox, IndexIsMinusOneWhileTheTextWasTyped) {
    ComboBox combo(nullptr);
    combo.addItem(QStringLiteral(" 1990"));
    combo.addItem(QStringLiteral(" 1991"));
    combo.setListIndex(1);
    EXPECT_EQ(combo.listIndex(), 1);
    combo.lineEdit()->setFocus();
    testkit::type(combo.lineEdit(), QStringLiteral("5"));
    EXPECT_EQ(combo.listIndex(), -1);
    combo.setListIndex(0);
    EXPECT_EQ(combo.listIndex(), 0);
    EXPECT_EQ(combo.text(), QStringLiteral(" 1990"));
}

TEST(PictureBox, PaintsItsDisplayList) {
    core::DisplayList list;
    list.cls(0xFFFFFF);
    list.line(10, 10, 90, 10, 0x0000FF);
    list.box(20, 30, 40, 50, 0x00FF00, true);
    list.foreColour = 0xFF0000;
    list.circle(70, 60, 10, true, 0xFF0000);
    list.currentX = 5;
    list.currentY = 70;
    list.print(QStringLiteral("Тест"));
    EXPECT_EQ(list.currentY, 70 + list.lineHeight);

    PictureBox box(nullptr);
    box.resize(100, 100);
    box.show(list);
    const QImage image = box.grab().toImage();
    EXPECT_EQ(image.pixelColor(50, 10), QColor(255, 0, 0));
    EXPECT_EQ(image.pixelColor(30, 40), QColor(0, 255, 0));
    EXPECT_EQ(image.pixelColor(70, 60), QColor(0, 0, 255));
    EXPECT_EQ(image.pixelColor(95, 95), QColor(255, 255, 255));
    bool inked = false; // the text left some non-white pixels in its line
    for (int x = 5; x < 40 && !inked; ++x)
        for (int y = 70; y < 70 + list.lineHeight && !inked; ++y)
            inked = image.pixelColor(x, y) != QColor(255, 255, 255);
    EXPECT_TRUE(inked);
}

TEST(StatusBar, HasATextPanelAndAClock) {
    StatusBar bar(nullptr);
    bar.setPanelText(QStringLiteral("Готов"));
    EXPECT_EQ(bar.panelText(), QStringLiteral("Готов"));
    EXPECT_TRUE(bar.clockText().contains(QLatin1Char(':')));
}

// The clock tells hours and minutes, the hour without a leading zero, from
// the computer's clock, and moves on at its next tick by itself.
TEST(StatusBar, TheClockShowsTheHourAndMinuteAndMovesOn) {
    const auto shown = [](const QTime &time) { return time.toString(QStringLiteral("H:mm")); };
    const QString before = shown(QTime::currentTime());
    StatusBar bar(nullptr);
    const QString started = bar.clockText();
    EXPECT_TRUE(started == before || started == shown(QTime::currentTime())) << started.toStdString();

    QTime now;
    const struct {
        QTime time;
        const char *shown;
    } times[] = {{QTime(9, 5, 59), "9:05"},
                 {QTime(0, 0), "0:00"},
                 {QTime(12, 30, 1), "12:30"},
                 {QTime(23, 59, 59), "23:59"}};
    for (const auto &t : times) {
        now = t.time;
        bar.setClock([&now] { return now; });
        EXPECT_EQ(bar.clockText(), QString::fromLatin1(t.shown));
    }
    // A minute passes: the tick shows it, within a second.
    now = QTime(0, 0);
    QDeadlineTimer tick(3000);
    while (bar.clockText() != QStringLiteral("0:00") && !tick.hasExpired())
        QTest::qWait(20);
    EXPECT_EQ(bar.clockText(), QStringLiteral("0:00"));
}

// Keyboard users must see where the focus is, also before anything is selected.
TEST(ListBox, TheCurrentItemShowsTheFocusSelectedOrNot) {
    QWidget window;
    window.resize(120, 80);
    ui::ListBox list(&window);
    list.setGeometry(0, 0, 120, 80);
    list.addItems({QStringLiteral("1995"), QStringLiteral("1996")});
    list.setCurrentRow(0, QItemSelectionModel::NoUpdate);
    window.show();
    ASSERT_TRUE(testkit::activate(window));
    list.setFocus();
    for (const bool selected : {false, true}) {
        list.item(0)->setSelected(selected);
        const QRect item = list.visualItemRect(list.item(0));
        const QImage image = list.viewport()->grab().toImage();
        const QColor behind = list.palette().color(selected ? QPalette::Highlight : QPalette::Base);
        int marked = 0;
        for (int y = item.top(); y <= item.bottom(); ++y)
            marked += image.pixelColor(item.left(), y) != behind;
        EXPECT_GE(marked, item.height() / 4) << "selected " << selected; // a dotted line
    }
}

namespace {

// A box's state before its menu opens, and what the clipboard holds.
struct MenuState : testkit::Case {
    void (*set)(QLineEdit &box);
    const char *clipboard;
};

const MenuState MenuStates[] = {
    {"Empty", [](QLineEdit &) {}, "12"},
    {"TextAllSelected",
     [](QLineEdit &box) {
         box.setText(QStringLiteral("123"));
         box.selectAll();
     },
     "4"},
    {"AfterAnEdit", [](QLineEdit &box) { box.insert(QStringLiteral("12")); }, "3"},
    {"EmptyClipboard", [](QLineEdit &box) { box.setText(QStringLiteral("1")); }, ""},
    {"ReadOnly",
     [](QLineEdit &box) {
         box.setText(QStringLiteral("123"));
         box.setReadOnly(true);
     },
     "4"},
};

class WholePasteMenu : public ::testing::TestWithParam<MenuState> {};

} // namespace

// The paste box's menu is Qt's own menu of a text box, in the same state,
// item for item: its Paste in the place, with the text and the state, of
// Qt's, and none where a read-only box has none.
TEST_P(WholePasteMenu, IsQtsMenuOfTheBox) {
    const MenuState &c = GetParam();
    QApplication::clipboard()->setText(QString::fromUtf8(c.clipboard));
    QLineEdit plain;
    c.set(plain);
    const std::unique_ptr<QMenu> qts(plain.createStandardContextMenu());

    QWidget window;
    auto *box = new WholePasteEdit(&window);
    box->setMaxLength(4);
    c.set(*box);
    window.show();
    QMenu *menu = testkit::contextMenu(box);
    ASSERT_TRUE(menu);
    EXPECT_EQ(testkit::menuItems(menu), testkit::menuItems(qts.get()));
    menu->close();
    testkit::settle();
}

INSTANTIATE_TEST_SUITE_P(States, WholePasteMenu, ::testing::ValuesIn(MenuStates), testkit::caseName);

namespace {

// A box of four characters, its text and selection, a paste through its
// menu, and what the box holds after. A menu shows no shortcuts where the
// desktop says so, or where a window of the program has the same one.
struct MenuPaste : testkit::Case {
    const char *text;
    int selectionStart, selectionLength;
    const char *pasted, *after;
    bool refused;
    bool shortcutsShown = true;
};

const MenuPaste MenuPastes[] = {
    {"ThatFits", "12", 0, 0, "34", "1234", false},
    {"OneCharacterTooMany", "12", 0, 0, "345", "12", true},
    {"OverTheWholeText", "1234", 0, 4, "5678", "5678", false},
    {"OverAPartThatLeavesTooLittleRoom", "1234", 1, 2, "567", "1234", true},
    {"OneTooManyInAMenuWithoutShortcuts", "12", 0, 0, "345", "12", true, false},
};

class WholePasteMenuItem : public ::testing::TestWithParam<MenuPaste> {};

} // namespace

// A paste through the box's menu is refused whole when it would pass the
// box's length, as one by the keys is: the box keeps what it held.
TEST_P(WholePasteMenuItem, PastesWholeOrNothing) {
    const MenuPaste &c = GetParam();
    QCoreApplication::setAttribute(Qt::AA_DontShowShortcutsInContextMenus, !c.shortcutsShown);
    const auto shownAgain =
        qScopeGuard([] { QCoreApplication::setAttribute(Qt::AA_DontShowShortcutsInContextMenus, false); });
    QWidget window;
    auto *box = new WholePasteEdit(&window);
    box->setMaxLength(4);
    box->setText(QString::fromUtf8(c.text));
    if (c.selectionLength > 0) box->setSelection(c.selectionStart, c.selectionLength);
    int refused = 0;
    box->onRefused = [&refused] { ++refused; };
    window.show();
    QApplication::clipboard()->setText(QString::fromUtf8(c.pasted));
    QMenu *menu = testkit::contextMenu(box);
    ASSERT_TRUE(menu);
    QAction *paste = nullptr;
    for (QAction *action : menu->actions())
        if (action->text().startsWith(QLineEdit::tr("&Paste"))) paste = action;
    ASSERT_TRUE(paste);
    EXPECT_EQ(paste->text().contains(QLatin1Char('\t')), c.shortcutsShown) << paste->text().toStdString();
    paste->trigger();
    menu->close();
    testkit::settle();
    EXPECT_EQ(box->text(), QString::fromUtf8(c.after));
    EXPECT_EQ(refused, c.refused ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Pastes, WholePasteMenuItem, ::testing::ValuesIn(MenuPastes), testkit::caseName);
