// SPDX-License-Identifier: GPL-3.0-or-later
// The windows on the desktop the run was started under: CTest runs these under
// Fusion, Adwaita, Adwaita-Dark and qt6ct with desktop fonts of 9 and 12
// points. Every text is whole in its control, drawn in the designed face and
// readable on what lies under it, and each window is grown as much as the
// desktop's font is larger than the designed one.
#include "waybill/LineEdit.h"
#include "waybill/about.h"
#include "waybill/tests/fixture.h"

#include "shared/output/print_dialog.h"
#include "shared/output/print_job.h"
#include "shared/tests/screens.h"

#include <QAction>
#include <QComboBox>
#include <QFontDatabase>
#include <QListWidget>
#include <QMenu>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <functional>
#include <memory>

namespace waybill::testing {
namespace {

// Three line items with the longest texts their columns show.
QByteArray waybillOfThree() {
    Records recs, saveBuf;
    const struct {
        const char *post, *dest, *name;
        int16_t quant;
        float price;
    } rows[] = {
        {"Завод «Металлист»", "Пункт назначения №1", "Гайка шестигранная М6 оцинк.", -32768, 12345.67f},
        {"Склад №3", "Тверь", "Шайба 6 мм", 250, 0.4f},
        {"ООО «Щёткин и сыны»", "Клин", "Болт М6", 9999, 3.75f}};
    int r = 0;
    for (const auto &row : rows) {
        WaybillRec &rec = recs(++r);
        rec.post = QString::fromUtf8(row.post);
        rec.dest = QString::fromUtf8(row.dest);
        rec.name = QString::fromUtf8(row.name);
        rec.quant = row.quant;
        rec.price = row.price;
    }
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("w.dat"));
    EXPECT_TRUE(writeWaybill(file, r + 1, recs, saveBuf).ok());
    return testkit::readFile(file);
}

class VorbelLook : public MainWindowTest {
protected:
    // Opens the waybill of the longest texts, as Open does.
    void openWaybill() {
        const QString file = path(QStringLiteral("w.dat"));
        testkit::writeFile(file, waybillOfThree());
        dialogs.files.push_back(file);
        child<QAction>(*mw, "fl002")->trigger();
        ASSERT_EQ(child<QListWidget>(*mw, "post_list")->count(), 3);
    }
    // The job that "Печать…" gives the print dialog.
    ui::PrintJob printJob() {
        dialogs.printers.push_back(std::nullopt);
        for (QAction *action : mw->window().findChildren<QAction *>())
            if (action->text() == QStringLiteral("Печать…")) action->trigger();
        EXPECT_FALSE(dialogs.printed.empty());
        return dialogs.printed.empty() ? ui::PrintJob{} : dialogs.printed.back();
    }
};

TEST_F(VorbelLook, EachWindowGrowsAsMuchAsTheDesktopFontIsLarger) {
    if (testkit::desktopPoints() > 0) {
        ASSERT_EQ(QFontDatabase::systemFont(QFontDatabase::GeneralFont).pointSizeF(),
                  testkit::desktopPoints())
            << "the run's desktop font is not in effect";
    }
    program->create().show();
    program->aboutWindow().show();
    program->lineEdit().show();
    for (ui::Form *form :
         {static_cast<ui::Form *>(mw), static_cast<ui::Form *>(&program->create()),
          static_cast<ui::Form *>(&program->aboutWindow()), static_cast<ui::Form *>(&program->lineEdit())})
        EXPECT_NEAR(form->window().devicePixelRatioF(), testkit::expectedGrowth(), 1e-4)
            << form->caption().toStdString();
}

// The waybill's columns read whether or not they have the keyboard focus.
TEST_F(VorbelLook, EveryTextIsWholeInTheDesignedFaceAndReads) {
    openWaybill();
    QTest::mouseClick(child<QPushButton>(*mw, "btn_sum"), Qt::LeftButton);
    child<QListWidget>(*mw, "post_list")->setFocus();
    testkit::settle();
    EXPECT_EQ(testkit::lookFaults(mw->window()), "") << "the main window";

    Create &editor = program->create();
    editor.show();
    const struct {
        const char *box;
        QString text;
    } typed[] = {{"txt_post", QStringLiteral("ООО «Щёткин и сыны»")},
                 {"txt_dest", QStringLiteral("Пункт назначения №1")},
                 {"txt_name", QStringLiteral("Гайка шестигранная М6 оцинк.")},
                 {"txt_quant", QStringLiteral("9999")},
                 {"txt_price", QStringLiteral("12345.67")}};
    for (const auto &t : typed)
        testkit::type(child<QLineEdit>(editor, t.box), t.text);
    testkit::settle();
    EXPECT_EQ(child<QLineEdit>(editor, "txt_post")->text(), typed[0].text);
    EXPECT_EQ(testkit::lookFaults(editor.window()), "") << "the editor";

    program->aboutWindow().show();
    testkit::settle();
    EXPECT_EQ(testkit::lookFaults(program->aboutWindow().window()), "") << "the about window";
}

// The line dialog on the line of the longest texts, the price chosen to be
// typed over, and on a new line.
TEST_F(VorbelLook, TheLineDialogIsWholeInTheDesignedFaceAndReads) {
    openWaybill();
    LineEdit &edit = program->lineEdit();
    edit.correct(1, 4);
    testkit::settle();
    EXPECT_EQ(edit.caption(), QStringLiteral("Исправление строки"));
    EXPECT_EQ(testkit::lookFaults(edit.window()), "") << "the correction of a line";
    edit.unload();
    edit.add();
    testkit::settle();
    EXPECT_EQ(edit.caption(), QStringLiteral("Новая строка"));
    EXPECT_EQ(testkit::lookFaults(edit.window()), "") << "a new line";
}

// The question before the line of the longest name goes, and the columns'
// menu that asks it.
TEST_F(VorbelLook, TheRemovalQuestionAndTheColumnsMenuRead) {
    openWaybill();
    QListWidget *names = child<QListWidget>(*mw, "name_list");
    names->setFocus();
    names->setCurrentRow(0);
    QMenu *menu = testkit::contextMenu(names->viewport(), names->visualItemRect(names->item(0)).center());
    ASSERT_TRUE(menu);
    EXPECT_EQ(testkit::menuFaults(*menu), "");
    menu->close();
    dialogs.answers.push_back(core::Answer::No);
    QTest::keyClick(names, Qt::Key_Delete);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    const auto &question = dialogs.shown.back();
    EXPECT_EQ(question.text, QStringLiteral("Удалить строку 1 («Гайка шестигранная М6 оцинк.»)?"));
    EXPECT_EQ(testkit::boxFaults(question, question.buttons, question.byDefault), "");
}

// The print dialog while it looks for the printers, once they are found,
// when the print system does not answer, and with a file chosen.
TEST_F(VorbelLook, ThePrintDialogIsWholeAndReadsInEachState) {
    openWaybill();
    const ui::PrintJob job = printJob();
    const ui::QueueList found{true,
                              {{"Kyocera_FS-1040", "Бухгалтерия, 2 этаж", true}, {"HP_LaserJet", "", false}}};
    const auto waiting = std::make_shared<std::atomic<bool>>(true);
    const struct {
        const char *state;
        ui::PrintDialog::Finder find;
        bool toFile;
    } states[] = {
        {"looking for the printers",
         [waiting](ui::PrintErrand &errand) {
             while (*waiting && errand.keepWaiting())
                 QThread::msleep(10);
             return ui::QueueList{};
         },
         false},
        {"the printers found", [found](ui::PrintErrand &) { return found; }, false},
        {"no answer",
         [](ui::PrintErrand &) {
             return ui::QueueList{false, {}};
         },
         false},
        {"to a file", [found](ui::PrintErrand &) { return found; }, true},
        {"a printer described at length",
         [](ui::PrintErrand &) {
             return ui::QueueList{
                 true,
                 {{"HP_LaserJet",
                   "Лазерный принтер бухгалтерии, второй этаж, комната 214, у окна; бумага A4 и конверты",
                   true}}};
         },
         false},
    };
    for (const auto &s : states) {
        ui::PrintDialog dialog(job, s.find, dialogs, &mw->window());
        dialog.show();
        auto *printer = dialog.findChild<QComboBox *>(QStringLiteral("printer"));
        if (s.find)
            (void)QTest::qWaitFor(
                [&] { return printer->currentText() != QStringLiteral("Поиск принтеров…"); }, 300);
        if (s.toFile) printer->setCurrentIndex(printer->findText(QStringLiteral("Печать в файл (PDF)")));
        testkit::settle();
        testkit::stillPicture(dialog);
        EXPECT_EQ(testkit::lookFaults(dialog), "") << s.state << ": " << printer->currentText().toStdString();
    }
    *waiting = false;
}

// The note over the window while the pages wait for a print system that
// does not answer.
TEST_F(VorbelLook, TheNoteWhileAJobWaitsReads) {
    openWaybill();
    const ui::PrintJob job = printJob();
    std::optional<QString> faults;
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, [&] {
        QWidget *note = QApplication::activeModalWidget();
        if (!note || note->objectName() != QStringLiteral("printNote") || !note->isVisible()) return;
        look.stop();
        faults = testkit::lookFaults(*note);
        note->close();
    });
    look.start(20);
    EXPECT_TRUE(screens::sendUnanswered(job.title, &mw->window()).ok());
    ASSERT_TRUE(faults) << "no note shown";
    EXPECT_EQ(*faults, "");
}

} // namespace
} // namespace waybill::testing
