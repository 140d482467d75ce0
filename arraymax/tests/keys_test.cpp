// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard alone on Pellix's window: Enter presses the focused button, and
// F10 reaches the menu bar.
#include "arraymax/tests/fixture.h"

#include <QApplication>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

namespace {

using KeysTest = arraymax::testing::PellixProgram;

TEST_F(KeysTest, EnterPressesTheFocusedButton) {
    testkit::type(get("txt_One"), QStringLiteral("7"));
    QTest::keyClick(get("txt_One"), Qt::Key_Return); // the box's own Enter adds the element
    // End comes first, since it writes out the array that is checked below; each button needs the
    // focus before its key press.
    for (const char *name : {"btn_End", "btn_Max"}) {
        get(name)->setFocus();
        QTest::keyClick(get(name), Qt::Key_Return);
    }
    // Only the start is compared, because more text follows the line of elements.
    EXPECT_TRUE(get<QTextEdit>("txt_Array")->toPlainText().startsWith(QStringLiteral(" 7\n")));
    // The two presses together show one dialog; the assertion stops the test before shown[0] is
    // read from an empty list.
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].title, QStringLiteral("Результат"));
    get("btn_Clear")->setFocus();
    // The keypad's Enter is a different Qt key from Key_Return, so it is tried separately.
    QTest::keyClick(get("btn_Clear"), Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_TRUE(get<QTextEdit>("txt_Array")->toPlainText().isEmpty());
}

TEST_F(KeysTest, F10PutsTheFocusOnTheMenuBar) {
    get("txt_One")->setFocus();
    QTest::keyClick(get("txt_One"), Qt::Key_F10);
    QMenuBar *bar = window().findChild<QMenuBar *>();
    EXPECT_EQ(QApplication::focusWidget(), bar);
    ASSERT_TRUE(bar->activeAction());
    EXPECT_EQ(bar->activeAction()->text(), QStringLiteral("About"));
    // Escape leaves the menu bar and must hand the focus back to the box that had it before F10.
    QTest::keyClick(bar, Qt::Key_Escape);
    EXPECT_EQ(QApplication::focusWidget(), get("txt_One"));
}

} // namespace
