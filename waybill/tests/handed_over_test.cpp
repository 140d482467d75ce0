// SPDX-License-Identifier: GPL-3.0-or-later
// Waybills a desktop hands over: a file named on the command line, shown at
// start, and a file dropped on the main window, which takes the place of a
// waybill shown. Each is read as Open reads the file chosen; one that cannot
// be read is reported and changes nothing.
#include "waybill/MW.h"

#include "shared/ui/controls/label.h"
#include "shared/ui/controls/status_bar.h"
#include "waybill/tests/fixture.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QListWidget>
#include <QUrl>

#include <unistd.h>

namespace waybill {
namespace {

using testing::NoWaybill;
using testing::numberedRecords;
using testing::WaybillShown;

class HandedOver : public testing::VorbelTest {
protected:
    void SetUp() override {
        VorbelTest::SetUp();
        ::alarm(20); // a program that waits on a file ends the test
    }
    void TearDown() override {
        ::alarm(0);
        VorbelTest::TearDown();
    }
    QStringList suppliers() {
        QStringList items;
        const auto *list = child<QListWidget>(program->mw(), "post_list");
        for (int i = 0; i < list->count(); ++i)
            items.append(list->item(i)->text().trimmed());
        return items;
    }
    QString status() { return child<ui::StatusBar>(program->mw(), "stb")->panelText(); }
    bool openEnabled() { return child<QAction>(program->mw(), "fl002")->isEnabled(); }
};

TEST_F(HandedOver, AWaybillOnTheCommandLineIsShownAtStart) {
    testkit::writeFile(path("w.dat"), numberedRecords(3));
    program->start(core::FilePath(path("w.dat")));
    EXPECT_TRUE(program->mw().isVisible());
    EXPECT_TRUE(dialogs.shown.empty()) << dialogs.shown[0].text.toStdString();
    EXPECT_EQ(suppliers(), (QStringList{"P1", "P2", "P3"}));
    EXPECT_EQ(status(), WaybillShown);
    EXPECT_FALSE(openEnabled());
    // Close forgets it, as it forgets a waybill opened through the dialog.
    activate(program->mw());
    QTest::keyClick(&program->mw().window(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(openEnabled());
    dialogs.files.push_back(std::nullopt);
    QTest::keyClick(&program->mw().window(), Qt::Key_O, Qt::ControlModifier);
    EXPECT_TRUE(suppliers().isEmpty());
}

class AFileThatCannotBeRead : public HandedOver, public ::testing::WithParamInterface<testkit::NotAFile> {};

TEST_P(AFileThatCannotBeRead, IsReportedAndChangesNothing) {
    const QString given = path(QStringLiteral("w.dat"));
    GetParam().make(given);
    const QFileInfo before(given);
    program->start(core::FilePath(given));
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].icon, core::Icon::Error);
    EXPECT_TRUE(dialogs.shown[0].text.contains(given)) << dialogs.shown[0].text.toStdString();
    EXPECT_TRUE(program->mw().isVisible());
    EXPECT_EQ(status(), NoWaybill);
    EXPECT_TRUE(openEnabled());
    EXPECT_EQ(QFileInfo(given).exists(), before.exists()) << "no file is made of a name that names none";

    // Dropped over a waybill shown, it leaves that waybill shown.
    testkit::writeFile(path("shown.dat"), numberedRecords(2));
    ASSERT_TRUE(testkit::drop(program->mw().window(), {QUrl::fromLocalFile(path("shown.dat"))}));
    ASSERT_TRUE(testkit::drop(program->mw().window(), {QUrl::fromLocalFile(given)}));
    ASSERT_EQ(dialogs.shown.size(), 2u);
    EXPECT_EQ(static_cast<const core::Message &>(dialogs.shown[1]),
              static_cast<const core::Message &>(dialogs.shown[0]));
    EXPECT_EQ(suppliers(), (QStringList{"P1", "P2"}));
    EXPECT_EQ(status(), WaybillShown);
}

INSTANTIATE_TEST_SUITE_P(Kinds, AFileThatCannotBeRead, ::testing::ValuesIn(testkit::NotFiles),
                         testkit::caseName);

TEST_F(HandedOver, ADroppedWaybillTakesThePlaceOfTheOneShown) {
    program->start();
    testkit::writeFile(path("a.dat"), numberedRecords(3));
    testkit::writeFile(path("b.dat"), numberedRecords(1));
    QWidget &window = program->mw().window();
    ASSERT_TRUE(testkit::drop(window, {QUrl::fromLocalFile(path("a.dat"))}));
    EXPECT_EQ(suppliers(), (QStringList{"P1", "P2", "P3"}));
    QTest::mouseClick(child<QPushButton>(program->mw(), "btn_sum"), Qt::LeftButton);
    ASSERT_TRUE(testkit::drop(window, {QUrl::fromLocalFile(path("b.dat"))}));
    EXPECT_EQ(suppliers(), QStringList{"P1"});
    EXPECT_EQ(child<ui::Label>(program->mw(), "l_summ")->caption(), testing::SumCaption)
        << "the total of the waybill before goes with it";
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_TRUE(dialogs.opened.empty()) << "no dialog asks for the file dropped";
    EXPECT_FALSE(
        testkit::drop(window, {QUrl::fromLocalFile(path("a.dat")), QUrl::fromLocalFile(path("b.dat"))}));
    EXPECT_EQ(suppliers(), QStringList{"P1"});
}

} // namespace
} // namespace waybill
