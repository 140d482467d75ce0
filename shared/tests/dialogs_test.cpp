// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/tests/testkit.h"
#include "shared/ui/dialogs.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

using namespace ui;

// The scripted dialogs answer without a real box, so nothing here has to click or wait.
TEST(ScriptedDialogs, AnswerFromTheQueueAndRecordWhatWasShown) {
    ScriptedDialogs dialogs;
    using core::Answer;
    const core::Message save{QStringLiteral("Сохранить?"), core::Icon::Warning, QStringLiteral("Сохранение")};
    const core::Message more{QStringLiteral("Ещё?"), core::Icon::Warning, QStringLiteral("Сохранение")};
    // One answer for three messages: the first question takes the queued No, the second finds the
    // queue empty and gets Yes, and the message with no buttons named gets Ok.
    dialogs.answers = {Answer::No};
    EXPECT_EQ(dialogs.messageBox(save, core::Buttons::YesNo), Answer::No);
    EXPECT_EQ(dialogs.messageBox(more, core::Buttons::YesNo), Answer::Yes);
    EXPECT_EQ(dialogs.messageBox({QStringLiteral("Готово"), core::Icon::Information, QString()}), Answer::Ok);
    // A message is recorded whether its answer came from the queue or not, so all three are here,
    // in the order they were asked.
    ASSERT_EQ(dialogs.shown.size(), 3u);
    EXPECT_EQ(dialogs.shown[0].icon, core::Icon::Warning);
    EXPECT_EQ(dialogs.shown[0].buttons, core::Buttons::YesNo);

    FileDialog cd(dialogs);
    cd.FileName = QStringLiteral("/old.txt");
    // One entry for each call below, in order: nullopt is a dialog closed without a choice, so
    // showOpen gives false and leaves FileName at /old.txt; showSave then takes /new.txt.
    dialogs.files = {std::nullopt, QStringLiteral("/new.txt")};
    EXPECT_FALSE(cd.showOpen());
    EXPECT_EQ(cd.FileName, QStringLiteral("/old.txt"));
    EXPECT_TRUE(cd.showSave());
    EXPECT_EQ(cd.FileName, QStringLiteral("/new.txt"));
    // The cancelled open is recorded too.
    EXPECT_EQ(dialogs.opened, (std::vector<QString>{QStringLiteral("open"), QStringLiteral("save")}));
}

TEST(QtDialogs, ShowTheIconAndButtonsAskedForAndGiveTheAnswerClicked) {
    using core::Answer;
    using core::Buttons;
    using core::Icon;
    const auto yesNo = QMessageBox::Yes | QMessageBox::No;
    const struct {
        Icon icon;
        Buttons buttons;
        Answer byDefault; // a question's
        QMessageBox::Icon shownIcon;
        QMessageBox::StandardButtons shownButtons;
        // NoButton means that the row is answered with Enter instead of a click.
        QMessageBox::StandardButton click;
        Answer answer;
    } cases[] = {
        {Icon::Error, Buttons::Ok, Answer::Yes, QMessageBox::Critical, QMessageBox::Ok, QMessageBox::Ok,
         Answer::Ok},
        {Icon::Warning, Buttons::Ok, Answer::Yes, QMessageBox::Warning, QMessageBox::Ok, QMessageBox::Ok,
         Answer::Ok},
        {Icon::Information, Buttons::Ok, Answer::Yes, QMessageBox::Information, QMessageBox::Ok,
         QMessageBox::Ok, Answer::Ok},
        {Icon::None, Buttons::Ok, Answer::Yes, QMessageBox::NoIcon, QMessageBox::Ok, QMessageBox::Ok,
         Answer::Ok},
        {Icon::Warning, Buttons::YesNo, Answer::Yes, QMessageBox::Warning, yesNo, QMessageBox::Yes,
         Answer::Yes},
        {Icon::Warning, Buttons::YesNo, Answer::Yes, QMessageBox::Warning, yesNo, QMessageBox::No,
         Answer::No},
        {Icon::Information, Buttons::YesNo, Answer::Yes, QMessageBox::Information, yesNo, QMessageBox::No,
         Answer::No},
        // No button clicked: Enter answers, with the default button.
        {Icon::Warning, Buttons::YesNo, Answer::Yes, QMessageBox::Warning, yesNo, QMessageBox::NoButton,
         Answer::Yes},
        {Icon::Warning, Buttons::YesNo, Answer::No, QMessageBox::Warning, yesNo, QMessageBox::NoButton,
         Answer::No},
        {Icon::Warning, Buttons::YesNo, Answer::No, QMessageBox::Warning, yesNo, QMessageBox::Yes,
         Answer::Yes},
    };
    for (const auto &c : cases) {
        // The row's index in the table goes into each failure message, as the rows have no names.
        SCOPED_TRACE(int(&c - cases));
        struct {
            bool shown = false;
            QString title, text;
            QMessageBox::Icon icon = QMessageBox::NoIcon;
            QMessageBox::StandardButtons buttons;
            QAccessible::Role role = QAccessible::NoRole;
        } seen;
        // messageBox returns only once its box is answered, so the box is examined and answered
        // from a timer that runs while the call waits.
        QTimer look;
        QObject::connect(&look, &QTimer::timeout, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            // A tick may come before the box is up; the timer repeats, so a later one tries again.
            if (!box || !box->isVisible()) return;
            look.stop();
            // Everything is copied before the answer, which closes the box; the checks run after
            // the call, when only the copy is left.
            seen = {true,        box->windowTitle(),     box->text(),
                    box->icon(), box->standardButtons(), QAccessible::queryAccessibleInterface(box)->role()};
            if (c.click == QMessageBox::NoButton) QTest::keyClick(box, Qt::Key_Return);
            // With NoButton there is no such button, button() gives null, and Enter alone has
            // answered.
            if (QAbstractButton *button = box->button(c.click)) button->click();
            // A box that neither Enter nor the click has closed is rejected, so that a failing row
            // ends in failed checks and not in a hang.
            if (box->isVisible()) box->reject();
        });
        look.start(20);
        QtDialogs dialogs;
        // The text goes in with \r\n and is expected in the box with \n alone. The default is
        // passed for single-button rows too, where the answer is still Ok.
        const Answer answer =
            dialogs.messageBox({QStringLiteral("Строка 1\r\nСтрока 2"), c.icon, QStringLiteral("Заголовок")},
                               c.buttons, c.byDefault);
        look.stop();
        // Without a box seen there is nothing to compare, so the test ends here.
        ASSERT_TRUE(seen.shown);
        EXPECT_EQ(seen.title, QStringLiteral("Заголовок"));
        EXPECT_EQ(seen.text, QStringLiteral("Строка 1\nСтрока 2"));
        EXPECT_EQ(seen.icon, c.shownIcon);
        EXPECT_EQ(seen.buttons, c.shownButtons);
        EXPECT_EQ(seen.role, QAccessible::AlertMessage);
        EXPECT_EQ(answer, c.answer);
    }
}

// A real box that a fault brings up where nothing answers it fails the test
// and closes, instead of waiting for a click for ever.
TEST(ForgottenBoxes, AModalBoxThatNothingAnswersFailsTheTestAndCloses) {
    // It needs a name: a temporary would be gone at the end of this line, before the box opens.
    const testkit::ForgottenBoxes impatient(std::chrono::milliseconds(200));
    QtDialogs dialogs;
    // The macro catches the failure that the forgotten box raises and passes only if there is
    // exactly one and it holds this text, the title in quotes and then the message.
    EXPECT_NONFATAL_FAILURE(dialogs.messageBox({QStringLiteral("Никто не ответит"), core::Icon::Warning,
                                                QStringLiteral("Забытый")},
                                               core::Buttons::YesNo),
                            "\"Забытый\" Никто не ответит");
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}
