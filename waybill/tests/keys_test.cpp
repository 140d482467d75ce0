// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard alone, in Vorbel's windows: the about window is reached from
// the menu bar under a style with no Alt navigation of its own, Enter presses
// the focused button, and Escape closes the editor as its close button does.
#include "waybill/Create.h"
#include "waybill/about.h"

#include "shared/ui/application.h"
#include "shared/ui/controls/label.h"
#include "waybill/tests/fixture.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QStyleFactory>

namespace waybill {
namespace {

class Keys : public testing::MainWindowTest {
protected:
    static void key(Qt::Key k) { QTest::keyClick(QApplication::focusWidget(), k); }
};

// adwaita-qt6 gives Alt nothing to do and the captions have no mnemonics:
// F10, the arrows and Enter reach "О программе".
TEST_F(Keys, F10LeadsThroughTheMenusToTheAboutWindowUnderAdwaita) {
    ASSERT_TRUE(QStyleFactory::keys().contains(QStringLiteral("Adwaita"), Qt::CaseInsensitive));
    QApplication::setStyle(ui::programStyle(QStringLiteral("Adwaita")));
    child<QWidget>(*mw, "post_list")->setFocus();
    key(Qt::Key_F10);
    QMenuBar *bar = mw->window().findChild<QMenuBar *>();
    ASSERT_EQ(QApplication::focusWidget(), bar);
    key(Qt::Key_Right);
    ASSERT_EQ(bar->activeAction()->text(), QStringLiteral("Справка"));
    key(Qt::Key_Down);
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    ASSERT_TRUE(menu);
    QTest::keyClick(menu, Qt::Key_Down);
    EXPECT_EQ(menu->activeAction()->text(), QStringLiteral("О программе"));
    QTest::keyClick(menu, Qt::Key_Return);
    testkit::settle();
    EXPECT_TRUE(program->aboutWindow().isVisible());
    QApplication::setStyle(ui::programStyle());
}

TEST_F(Keys, EnterPressesTheFocusedButton) {
    auto *sum = child<QPushButton>(*mw, "btn_sum");
    sum->setFocus();
    QTest::keyClick(sum, Qt::Key_Return);
    EXPECT_EQ(child<ui::Label>(*mw, "l_summ")->caption(),
              testing::SumCaption + QStringLiteral(" 0 усл. ед."));

    Create &editor = program->create();
    activate(editor);
    testkit::type(child<QLineEdit>(editor, "txt_post"), QStringLiteral("Завод"));
    auto *add = child<QPushButton>(editor, "btn_add");
    add->setFocus();
    QTest::keyClick(add, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(editor.recN, 2);
    EXPECT_EQ(editor.recs(1).post.shown().trimmed(), QStringLiteral("Завод"));
    // In a box, Enter presses nothing: the editor has no default button.
    child<QLineEdit>(editor, "txt_post")->setFocus();
    QTest::keyClick(child<QLineEdit>(editor, "txt_post"), Qt::Key_Return);
    EXPECT_EQ(editor.recN, 2);
}

TEST_F(Keys, EscapeClosesTheEditorAsItsCloseButtonDoes) {
    Create &editor = program->create();
    activate(editor);
    testkit::type(child<QLineEdit>(editor, "txt_post"), QStringLiteral("Завод"));
    QTest::keyClick(child<QLineEdit>(editor, "txt_post"), Qt::Key_Escape);
    testkit::settle();
    EXPECT_FALSE(editor.isLoaded());
    EXPECT_TRUE(mw->isVisible());
    EXPECT_FALSE(ended);
}

// The question at the twentieth record saves: its Yes loses nothing.
TEST_F(Keys, TheQuestionAtTheLimitDefaultsToSaving) {
    Create &editor = program->create();
    activate(editor);
    dialogs.answers = {core::Answer::No};
    for (int i = 0; i < 20; ++i)
        QTest::mouseClick(child<QPushButton>(editor, "btn_add"), Qt::LeftButton);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].title, QStringLiteral("Предел достигнут"));
    EXPECT_EQ(dialogs.shown[0].byDefault, core::Answer::Yes);
}

} // namespace
} // namespace waybill
