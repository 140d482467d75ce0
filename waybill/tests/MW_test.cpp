// SPDX-License-Identifier: GPL-3.0-or-later
#include "waybill/Create.h"
#include "waybill/MW.h"
#include "waybill/about.h"

#include "shared/ui/about_authors.h"
#include "shared/ui/controls/label.h"
#include "shared/ui/controls/status_bar.h"
#include "waybill/tests/fixture.h"

#include <QAction>
#include <QApplication>
#include <QCompleter>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <functional>

namespace waybill {
namespace {

using testing::numberedRecords;
using testing::recordBytes;

using testing::NoWaybill;
using testing::SumCaption;
using testing::WaybillShown;

class MainWindow : public testing::MainWindowTest {
protected:
    QStringList column(const char *name) {
        QStringList items;
        const auto *list = child<QListWidget>(*mw, name);
        for (int i = 0; i < list->count(); ++i)
            items.append(list->item(i)->text());
        return items;
    }
    QString total() { return child<ui::Label>(*mw, "l_summ")->caption(); }
    QString status() { return child<ui::StatusBar>(*mw, "stb")->panelText(); }
    bool openEnabled() { return child<QAction>(*mw, "fl002")->isEnabled(); }
    void key(Qt::Key k, Qt::KeyboardModifiers mod = Qt::ControlModifier) {
        QTest::keyClick(&mw->window(), k, mod);
    }
    void sum() { QTest::mouseClick(child<QPushButton>(*mw, "btn_sum"), Qt::LeftButton); }

    // Opens a waybill file with these bytes through Ctrl+O.
    void open(const QByteArray &bytes) {
        const QString file = path(QStringLiteral("w.dat"));
        testkit::writeFile(file, bytes);
        dialogs.files.push_back(file);
        key(Qt::Key_O);
    }
};

TEST_F(MainWindow, StartsWithNoWaybill) {
    EXPECT_EQ(mw->caption(), QStringLiteral("Работа с Vorbel"));
    EXPECT_EQ(status(), NoWaybill);
    EXPECT_EQ(total(), SumCaption);
    EXPECT_TRUE(openEnabled());
    sum();
    EXPECT_EQ(total(), SumCaption + QStringLiteral(" 0 усл. ед."));
}

TEST_F(MainWindow, ListsSumsAndClosesAWaybill) {
    open(recordBytes("Zavod", "Moskva", "Bolt M6", 100, 12.5f) + recordBytes("Sklad", "", "Shayba", 3, 0.5f));
    EXPECT_EQ(column("post_list"),
              (QStringList{QStringLiteral("Zavod%1").arg(QString(15, QLatin1Char(' '))),
                           QStringLiteral("Sklad%1").arg(QString(15, QLatin1Char(' ')))}));
    EXPECT_EQ(column("dest_list").at(1), QString(20, QLatin1Char(' ')));
    EXPECT_EQ(column("name_list").at(0).size(), 30);
    EXPECT_EQ(column("quant_list"), (QStringList{QStringLiteral(" 100"), QStringLiteral(" 3")}));
    EXPECT_EQ(column("price_list"), (QStringList{QStringLiteral(" 12.5"), QStringLiteral(" .5")}));
    EXPECT_EQ(status(), WaybillShown);
    EXPECT_FALSE(openEnabled());

    // A disabled Open does nothing from its shortcut either.
    key(Qt::Key_O);
    EXPECT_EQ(dialogs.opened.size(), 1u);

    sum();
    EXPECT_EQ(total(), SumCaption + QStringLiteral(" 1251.5 усл. ед."));

    key(Qt::Key_Z);
    EXPECT_TRUE(column("post_list").isEmpty());
    EXPECT_TRUE(column("price_list").isEmpty());
    EXPECT_EQ(total(), SumCaption);
    EXPECT_EQ(status(), NoWaybill);
    EXPECT_TRUE(openEnabled());
    EXPECT_EQ(mw->recs(2).name.shown(), QStringLiteral("Shayba%1").arg(QString(24, QLatin1Char(' '))));
}

// Bytes written from the file layout: the brush record, then "я", a
// never-assigned destination (zero bytes), "Э", quantity -1 and price -0.5.
TEST_F(MainWindow, ReadsTheBytesOfTheFileLayout) {
    const QByteArray second =
        QByteArray::fromHex("FF20202020202020202020202020202020202020"
                            "0000000000000000000000000000000000000000"
                            "DD2020202020202020202020202020202020202020202020202020202020"
                            "FFFF"
                            "000000BF");
    open(testing::BrushRecordBytes + second);
    EXPECT_EQ(column("post_list"), (QStringList{QStringLiteral("ООО «Ёж»") + QString(12, QLatin1Char(' ')),
                                                QStringLiteral("я") + QString(19, QLatin1Char(' '))}));
    EXPECT_EQ(column("dest_list"),
              (QStringList{QStringLiteral("Тверь") + QString(15, QLatin1Char(' ')), QString()}));
    EXPECT_EQ(column("name_list"), (QStringList{QStringLiteral("Щётка №2") + QString(22, QLatin1Char(' ')),
                                                QStringLiteral("Э") + QString(29, QLatin1Char(' '))}));
    EXPECT_EQ(column("quant_list"), (QStringList{QStringLiteral(" 258"), QStringLiteral("-1")}));
    EXPECT_EQ(column("price_list"), (QStringList{QStringLiteral(" 1234.5"), QStringLiteral("-.5")}));
    sum();
    EXPECT_EQ(total(), SumCaption + QStringLiteral(" 318501.5 усл. ед."));
}

TEST_F(MainWindow, ListsCodeZeroFieldsAsEmptyItems) {
    QByteArray bytes = recordBytes("Zavod", "", "", 1, 1.0f);
    bytes.replace(20, 50, QByteArray(50, '\0'));
    open(bytes);
    EXPECT_EQ(column("dest_list"), QStringList{QString()});
    EXPECT_EQ(column("name_list"), QStringList{QString()});
}

TEST_F(MainWindow, SumsNegativeQuantitiesAndPricesAsShown) {
    open(recordBytes("a", "", "", -5, 2.0f) + recordBytes("b", "", "", 1000, 1.23456789f));
    EXPECT_EQ(column("quant_list").at(0), QStringLiteral("-5"));
    EXPECT_EQ(column("price_list").at(1), QStringLiteral(" 1.234568"));
    sum();
    // 1000 x 1.234568 - 10, not 1000 x 1.2345679 - 10.
    EXPECT_EQ(total(), SumCaption + QStringLiteral(" 1224.568 усл. ед."));
}

TEST_F(MainWindow, ListsAtMostTwentyRecordsAndStopsAtTheEndMarker) {
    open(numberedRecords(25));
    EXPECT_EQ(column("quant_list").size(), 20);
    EXPECT_EQ(column("quant_list").last(), QStringLiteral(" 20"));
    key(Qt::Key_Z);
    open(numberedRecords(1) + recordBytes("", "", "", 0, 0.0f) + numberedRecords(3));
    EXPECT_EQ(column("post_list").size(), 1);
}

TEST_F(MainWindow, CancelledOpenChangesNothing) {
    key(Qt::Key_O);
    EXPECT_EQ(dialogs.opened, std::vector<QString>{QStringLiteral("open")});
    EXPECT_TRUE(openEnabled());
    EXPECT_EQ(status(), NoWaybill);
    open(numberedRecords(2));
    key(Qt::Key_Z);
    key(Qt::Key_O);
    EXPECT_TRUE(openEnabled());
    EXPECT_TRUE(column("post_list").isEmpty());
}

// Qt's open dialog never gives a name that does not exist (QtOpenDialog
// below); should one come, it lists nothing and leaves an empty file.
TEST_F(MainWindow, OpenOfAMissingNameShowsAnEmptyWaybill) {
    const QString file = path(QStringLiteral("none.dat"));
    dialogs.files.push_back(file);
    key(Qt::Key_O);
    EXPECT_TRUE(QFileInfo(file).isFile());
    EXPECT_EQ(status(), WaybillShown);
    EXPECT_FALSE(openEnabled());
}

// The main window with the open dialog that the program shows, Qt's.
class QtOpenDialog : public MainWindow {
protected:
    ui::QtDialogs qtDialogs;
    QString before = QDir::currentPath();
    void SetUp() override {
        // With no name yet, the dialog starts in the current folder.
        QDir::setCurrent(dir.path());
        VorbelTest::SetUp();
        program = std::make_unique<Program>(dir.path(), qtDialogs);
        program->forms().onLastUnload = [this] { ended = true; };
        mw = &program->mw();
        program->start();
        activate(*mw);
    }
    void TearDown() override {
        MainWindow::TearDown();
        QDir::setCurrent(before);
    }

    // Ctrl+O, then `use` in the dialog once it is shown; it is left closed
    // whatever happens.
    void inOpenDialog(const std::function<void(QFileDialog &)> &use) {
        bool shown = false;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isVisible()) return;
            poll.stop();
            shown = true;
            use(*dialog);
            if (dialog->isVisible()) dialog->reject();
        });
        poll.start(10);
        activate(*mw);
        key(Qt::Key_O);
        EXPECT_TRUE(shown);
    }
    static QLineEdit *nameBox(QFileDialog &dialog) {
        return dialog.findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    }
    // The texts of the message boxes that the file dialog showed over itself.
    QStringList warnings;

    // Types the name over what the box holds, presses Enter, and answers a
    // message box that this brings up.
    void enter(QFileDialog &dialog, const QString &name) {
        QLineEdit *box = nameBox(dialog);
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        testkit::type(box, name);
        QTimer answer;
        QObject::connect(&answer, &QTimer::timeout, [&] {
            auto *message = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!message || !message->isVisible()) return;
            answer.stop();
            warnings << message->text();
            message->accept();
        });
        answer.start(10);
        // The completion list, when it shows, takes the keys and hands Enter to the box.
        QWidget *list = box->completer() ? box->completer()->popup() : nullptr;
        QTest::keyClick(list && list->isVisible() ? list : box, Qt::Key_Return);
    }
};

// Qt's open dialog takes only a file that exists: for a name that does not,
// Enter tells that the file is not found and the dialog stays, so Open never
// makes an empty file of that name. A cancel then leaves no waybill shown; a
// name that exists is taken and listed.
TEST_F(QtOpenDialog, RefusesANameThatDoesNotExist) {
    const QString missing = path(QStringLiteral("none.dat"));
    testkit::writeFile(path(QStringLiteral("w.dat")), numberedRecords(2));
    inOpenDialog([&](QFileDialog &dialog) {
        enter(dialog, QStringLiteral("none.dat"));
        EXPECT_TRUE(dialog.isVisible());
        ASSERT_EQ(warnings.size(), 1);
        EXPECT_TRUE(warnings[0].contains(QStringLiteral("none.dat"))) << warnings[0].toStdString();
        QTest::keyClick(nameBox(dialog), Qt::Key_Escape);
        EXPECT_FALSE(dialog.isVisible());
    });
    EXPECT_FALSE(QFileInfo::exists(missing));
    EXPECT_TRUE(openEnabled());
    EXPECT_EQ(status(), NoWaybill);

    inOpenDialog([&](QFileDialog &dialog) {
        enter(dialog, QStringLiteral("none.dat"));
        EXPECT_TRUE(dialog.isVisible());
        enter(dialog, QStringLiteral("w.dat"));
        EXPECT_FALSE(dialog.isVisible());
    });
    EXPECT_EQ(warnings.size(), 2);
    EXPECT_FALSE(QFileInfo::exists(missing));
    EXPECT_EQ(column("post_list").size(), 2);
    EXPECT_EQ(status(), WaybillShown);
}

TEST_F(MainWindow, OpenThatFailsReportsItAndStaysWithNoWaybill) {
    open(numberedRecords(1));
    key(Qt::Key_Z);
    const Records before = mw->recs;
    dialogs.files.push_back(dir.path()); // a folder where a file should be
    key(Qt::Key_O);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].icon, core::Icon::Error);
    EXPECT_EQ(dialogs.shown[0].buttons, core::Buttons::Ok);
    EXPECT_EQ(dialogs.shown[0].title, QStringLiteral("Ошибка"));
    EXPECT_TRUE(dialogs.shown[0].text.contains(dir.path()));
    EXPECT_TRUE(openEnabled());
    EXPECT_EQ(status(), NoWaybill);
    EXPECT_EQ(mw->recs, before);
    // The next Open starts afresh.
    open(numberedRecords(2));
    EXPECT_EQ(column("post_list").size(), 2);
}

// A total from an earlier waybill does not stay beside columns it no longer
// describes: after the warning the label shows its caption alone.
TEST_F(MainWindow, TotalBeyondTheFloatRangeWarnsAndShowsTheCaptionAlone) {
    sum();
    ASSERT_EQ(total(), SumCaption + QStringLiteral(" 0 усл. ед."));
    open(recordBytes("a", "", "", 2, 1e38f) + recordBytes("b", "", "", 2, 1e38f));
    sum();
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].icon, core::Icon::Warning);
    EXPECT_EQ(dialogs.shown[0].buttons, core::Buttons::Ok);
    EXPECT_EQ(total(), SumCaption);
}

TEST_F(MainWindow, MenuOpensTheOtherWindowsAndTheAuthorsMessage) {
    key(Qt::Key_F1, Qt::NoModifier);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text, ui::aboutAuthorsText());
    EXPECT_EQ(dialogs.shown[0].title, QStringLiteral("Об авторах"));

    key(Qt::Key_N);
    EXPECT_TRUE(program->create().isVisible());
    child<QAction>(*mw, "ab002")->trigger();
    EXPECT_TRUE(program->aboutWindow().isVisible());
}

TEST_F(MainWindow, ExitEndsTheProgramOnlyWithTheLastWindow) {
    key(Qt::Key_N);
    activate(*mw);
    key(Qt::Key_X);
    testkit::settle();
    EXPECT_FALSE(mw->isLoaded());
    EXPECT_FALSE(ended);
    program->create().unload();
    EXPECT_TRUE(ended);
}

} // namespace
} // namespace waybill
