// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard alone, in Dunvar's windows: F10 and a lone Alt reach the menu
// bar under every style, Enter presses the focused button, Escape closes the
// input and graph windows as their OK buttons do, and a Return in a question
// that removes or overwrites answers No.
#include "gdp/tests/gdp_fixture.h"
#include "shared/ui/application.h"
#include "shared/ui/controls/combo_box.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QStyleFactory>

namespace gdp::testing {
namespace {

// The programs' style over each desktop style the README shows; adwaita-qt6
// has no Alt navigation of its own.
class MenuKeys : public GdpProgram, public ::testing::WithParamInterface<const char *> {
protected:
    void SetUp() override {
        ASSERT_TRUE(QStyleFactory::keys().contains(QString::fromLatin1(GetParam()), Qt::CaseInsensitive))
            << GetParam() << " is not installed";
        QApplication::setStyle(ui::programStyle(QString::fromLatin1(GetParam())));
        testkit::writeFile(path("gdp.txt"), records(2000, 3));
        start();
        ASSERT_TRUE(testkit::activate(mw().window()));
        mw().controls().list_m->setFocus();
    }
    void TearDown() override { QApplication::setStyle(ui::programStyle()); }

    QMenuBar *bar() { return mw().window().findChild<QMenuBar *>(); }
    static void alt(QWidget *w) {
        QTest::sendKeyEvent(QTest::Press, w, Qt::Key_Alt, QString(), Qt::AltModifier);
        QTest::sendKeyEvent(QTest::Release, w, Qt::Key_Alt, QString(), Qt::NoModifier);
    }
};

TEST_P(MenuKeys, F10AndAltAloneGoToTheMenuBarAndBack) {
    QWidget *table = mw().controls().list_m;
    for (const bool f10 : {true, false}) {
        SCOPED_TRACE(f10 ? "F10" : "Alt");
        const auto key = [&] {
            if (f10)
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_F10);
            else
                alt(QApplication::focusWidget());
        };
        key();
        EXPECT_EQ(QApplication::focusWidget(), bar());
        ASSERT_TRUE(bar()->activeAction());
        EXPECT_EQ(bar()->activeAction()->text(), QStringLiteral("File"));
        // Right moves along the bar; Down opens the menu of the item reached.
        QTest::keyClick(bar(), Qt::Key_Right);
        EXPECT_EQ(bar()->activeAction()->text(), QStringLiteral("About"));
        key();
        EXPECT_EQ(QApplication::focusWidget(), table);
        EXPECT_EQ(bar()->activeAction(), nullptr);
    }
}

INSTANTIATE_TEST_SUITE_P(Styles, MenuKeys, ::testing::Values("Fusion", "Adwaita", "Windows"));

// Each case is named after the button, in the window it lies in.
struct Pressed : testkit::Case {
    bool graph; // the graph window, else the input window
    const char *button;
    void (*prepare)(Program &p);
    bool (*pressed)(Program &p);
};

const Pressed Buttons[] = {
    {"ClearTheInputBoxes", false, "btn_clr",
     [](Program &p) { p.inp().controls().txt_potr->setText(QStringLiteral("12")); },
     [](Program &p) { return p.inp().controls().txt_potr->text() == QStringLiteral("0"); }},
    {"AddARecord", false, "btn_add",
     [](Program &p) {
         p.inp().controls().txt_potr->setText(QStringLiteral("12"));
         p.inp().controls().combo_year->setListIndex(3); // 2003, after the table's last year
     },
     [](Program &p) { return p.mw().ic == 5; }},
    {"CloseTheInputWindow", false, "btn_OK", [](Program &) {},
     [](Program &p) { return !p.inp().isLoaded() && !p.mw().controls().m_inp->isChecked(); }},
    {"CloseTheGraph", true, "btn_OK", [](Program &) {},
     [](Program &p) { return !p.graph().isLoaded() && !p.mw().controls().m_graf->isChecked(); }},
};

class EnterOnAButton : public GdpProgram, public ::testing::WithParamInterface<Pressed> {};

// Tab to the button, then Return or the keypad's Enter presses it; in a box,
// Enter presses nothing, as neither window has a default button.
TEST_P(EnterOnAButton, PressesIt) {
    const Pressed &c = GetParam();
    for (const auto &[key, modifiers] :
         {std::pair{Qt::Key_Return, Qt::NoModifier}, std::pair{Qt::Key_Enter, Qt::KeypadModifier}}) {
        SCOPED_TRACE(key == Qt::Key_Enter ? "keypad" : "return");
        testkit::writeFile(path("gdp.txt"), records(2000, 3));
        start();
        mw().controls().m_inp->trigger();
        if (c.graph) mw().controls().m_graf->trigger();
        ui::Form &form = c.graph ? static_cast<ui::Form &>(program->graph()) : program->inp();
        c.prepare(*program);
        ASSERT_TRUE(testkit::activate(form.window()));
        QWidget *box = form.window().findChild<QLineEdit *>();
        box->setFocus();
        QTest::keyClick(box, key, modifiers);
        EXPECT_FALSE(c.pressed(*program)) << "Enter in a box";
        auto *button = form.window().findChild<QPushButton *>(QString::fromLatin1(c.button));
        button->setFocus();
        QTest::keyClick(button, key, modifiers);
        testkit::settle();
        EXPECT_TRUE(c.pressed(*program));
        program.reset();
        testkit::settle();
        QFile::remove(path("gdp.txt"));
    }
}

INSTANTIATE_TEST_SUITE_P(Buttons, EnterOnAButton, ::testing::ValuesIn(Buttons), testkit::caseName);

TEST_F(GdpProgram, EscapeClosesTheInputAndGraphWindowsAsTheirOkButtonsDo) {
    testkit::writeFile(path("gdp.txt"), records(2000, 3));
    start();
    for (const bool graph : {false, true}) {
        QAction *item = graph ? mw().controls().m_graf : mw().controls().m_inp;
        item->trigger();
        ui::Form &form = graph ? static_cast<ui::Form &>(program->graph()) : program->inp();
        ASSERT_TRUE(form.isVisible());
        ASSERT_TRUE(testkit::activate(form.window()));
        QTest::keyClick(form.window().focusWidget(), Qt::Key_Escape);
        testkit::settle();
        EXPECT_FALSE(form.isLoaded()) << graph;
        EXPECT_FALSE(item->isChecked()) << graph;
        EXPECT_TRUE(mw().isVisible());
    }
}

// Each case is named after the question.
struct Question : testkit::Case {
    void (*ask)(Program &p);
    const char *title;
    core::Answer byDefault;
};

void putOnClipboard(const char *text) {
    auto *data = new QMimeData;
    data->setText(QString::fromUtf8(text));
    QGuiApplication::clipboard()->setMimeData(data);
}

void trigger(Program &p, const QString &item) {
    for (QAction *a : p.mw().window().findChildren<QAction *>())
        if (a->text() == item) a->trigger();
}

const Question Questions[] = {
    {"RemoveTheLastYear", [](Program &p) { trigger(p, QStringLiteral("Удалить последний год")); }, "Удаление",
     core::Answer::No},
    {"PasteOverYearsHeld",
     [](Program &p) {
         putOnClipboard("ГОД\tПР\tВИР\tГ\tЧЭ\tНАС\n2001\t50\t20\t30\t10\t3\n");
         trigger(p, QStringLiteral("Вставить строки"));
     },
     "Вставка строк", core::Answer::No},
    {"PasteNewYearsOnly",
     [](Program &p) {
         putOnClipboard("ГОД\tПР\tВИР\tГ\tЧЭ\tНАС\n2003\t50\t20\t30\t10\t3\n");
         trigger(p, QStringLiteral("Вставить строки"));
     },
     "Вставка строк", core::Answer::Yes},
    {"SaveOverAnotherProgramsChange",
     [](Program &p) {
         testkit::writeFile((p.folder() / QStringLiteral("gdp.txt")).shown(), records(1990, 4));
         ASSERT_TRUE(p.mw().Massign(3, 30, 20, 40, 10, 2003).ok());
         p.mw().menuItem("save")->trigger();
     },
     "Сохранение", core::Answer::No},
    {"EndWithoutTheRowsTyped",
     [](Program &p) {
         p.mw().menuItem("close")->trigger();
         ASSERT_TRUE(p.mw().Massign(3, 30, 20, 40, 10, 2003).ok());
         p.mw().menuItem("exit")->trigger();
     },
     "Выход", core::Answer::No},
    {"SaveBeforeOpen",
     [](Program &p) {
         p.mw().save_t_Timer();
         p.mw().menuItem("open")->trigger();
     },
     "Сохранение", core::Answer::Yes},
};

class AQuestion : public GdpProgram, public ::testing::WithParamInterface<Question> {};

// Yes keeps the database as it is only when it saves; every answer that
// removes or overwrites rows or a file is No unless chosen.
TEST_P(AQuestion, DefaultsToTheAnswerThatLosesNothing) {
    testkit::writeFile(path("gdp.txt"), records(2000, 3));
    start();
    dialogs.answers = {core::Answer::No};
    GetParam().ask(*program);
    testkit::settle();
    ASSERT_FALSE(dialogs.shown.empty());
    const auto &asked = dialogs.shown.front();
    EXPECT_EQ(asked.buttons, core::Buttons::YesNo);
    EXPECT_EQ(asked.title, QString::fromUtf8(GetParam().title)) << asked.text.toStdString();
    EXPECT_EQ(asked.byDefault, GetParam().byDefault) << asked.text.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Questions, AQuestion, ::testing::ValuesIn(Questions), testkit::caseName);

} // namespace
} // namespace gdp::testing
