// SPDX-License-Identifier: GPL-3.0-or-later
#include "waybill/Create.h"
#include "waybill/MW.h"
#include "waybill/about.h"

#include "shared/ui/controls/label.h"
#include "waybill/tests/fixture.h"

#include <QAction>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace waybill {
namespace {

// Each test gets a program that is already started with its main window activated. The base SetUp
// runs first, because program is used straight after it.
class Vorbel : public testing::VorbelTest {
protected:
    void SetUp() override {
        VorbelTest::SetUp();
        program->start();
        activate(program->mw());
    }
    // Sends the key with Ctrl held straight to the main window's widget, so Qt::Key_N arrives as
    // Ctrl+N.
    void mwKey(Qt::Key key) { QTest::keyClick(&program->mw().window(), key, Qt::ControlModifier); }
};

TEST_F(Vorbel, AWaybillTypedInTheEditorIsListedAndSummedInTheMainWindow) {
    mwKey(Qt::Key_N);
    Create &ed = program->create();
    const auto box = [&](const char *name) { return child<QLineEdit>(ed, name); };
    const auto click = [&](const char *name) {
        QTest::mouseClick(child<QPushButton>(ed, name), Qt::LeftButton);
    };
    const struct {
        QString post, dest, name, quant, price;
    } rows[] = {{QStringLiteral("Завод"), QStringLiteral("Москва"), QStringLiteral("Болт М6"),
                 QStringLiteral("100"), QStringLiteral("12.5")},
                {QStringLiteral("Склад №3"), QStringLiteral("Тверь"), QStringLiteral("Шайба"),
                 QStringLiteral("3"), QStringLiteral(".5")}};
    // The rows go in as listed, so the Тверь row is the second record and has index 1 in the lists
    // checked below.
    for (const auto &row : rows)
        addRecord(row.post, row.dest, row.name, row.quant, row.price);
    QTest::mouseClick(box("txt_Fname"), Qt::LeftButton);
    const QString file = path(QStringLiteral("накладная.dat"));
    // The answer is queued before the click, because the file name is asked for while the click is
    // being handled.
    dialogs.files.push_back(file);
    click("btn_create");
    // Saving must raise no message. ASSERT stops the test here, since reading the file back would
    // prove nothing after a failed save.
    ASSERT_TRUE(dialogs.shown.empty());

    activate(program->mw());
    // The same path is queued again for Ctrl+O, so the lists below are filled from the saved file.
    dialogs.files.push_back(file);
    mwKey(Qt::Key_O);
    MW &mw = program->mw();
    const auto *posts = child<QListWidget>(mw, "post_list");
    ASSERT_EQ(posts->count(), 2);
    // The text has 8 characters and comes back with 12 spaces after it, filling a field of 20.
    EXPECT_EQ(posts->item(1)->text(), QStringLiteral("Склад №3") + QString(12, QLatin1Char(' ')));
    // The price keeps the form it was typed in, .5 and not 0.5, with one space before it.
    EXPECT_EQ(child<QListWidget>(mw, "price_list")->item(1)->text(), QStringLiteral(" .5"));
    QTest::mouseClick(child<QPushButton>(mw, "btn_sum"), Qt::LeftButton);
    // 100 × 12.5 = 1250 and 3 × 0.5 = 1.5, which gives 1251.5.
    EXPECT_EQ(child<ui::Label>(mw, "l_summ")->caption(),
              QStringLiteral("Общая сумма по всем товарам:  1251.5 усл. ед."));
}

TEST_F(Vorbel, AboutWindowShowsItsTextsAndClosesOnEnterAndEscape) {
    child<QAction>(program->mw(), "ab002")->trigger();
    about &ab = program->aboutWindow();
    ASSERT_TRUE(ab.isVisible());
    EXPECT_EQ(ab.caption(), QStringLiteral("О программе..."));
    EXPECT_EQ(child<ui::Label>(ab, "lblVersion")->caption(), QStringLiteral("Версия: 1.0.1"));
    EXPECT_EQ(child<ui::Label>(ab, "lblTitle")->caption(),
              QStringLiteral("Работа с Товарно-Транспротными Накладными."));
    const QString credits = child<ui::Label>(ab, "lblDescription")->caption();
    EXPECT_TRUE(credits.startsWith(QStringLiteral("Данная программа была разработана и тестирована ")));
    EXPECT_EQ(credits.count(QStringLiteral(":\r\r\n")), 1);
    // The "\r\r\n" counted above contains one "\r\n", so a count of 2 leaves exactly one other
    // line break.
    EXPECT_EQ(credits.count(QStringLiteral("\r\n")), 2);

    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
        SCOPED_TRACE(key);
        activate(ab);
        QTest::keyClick(&ab.window(), key);
        testkit::settle();
        EXPECT_FALSE(ab.isLoaded());
        // Showing the window again readies it for the next key and, after the last one, for the
        // cmdOK click below.
        child<QAction>(program->mw(), "ab002")->trigger();
        ASSERT_TRUE(ab.isVisible());
    }
    QTest::mouseClick(child<QPushButton>(ab, "cmdOK"), Qt::LeftButton);
    EXPECT_FALSE(ab.isLoaded());
    // Closing the about window must not end the program, as the main window was never closed.
    EXPECT_FALSE(ended);
}

} // namespace
} // namespace waybill
