// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/ui/picture_export.h"

#include "shared/core/recordfile.h"
#include "shared/tests/testkit.h"
#include "shared/ui/dialogs.h"
#include "shared/ui/toolkit.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <cerrno>
#include <unistd.h>

namespace {

// A picture box that shows nothing has nothing to copy or save; once it
// shows a drawing, both commands work on it.
TEST(PictureCommands, AreDisabledWhileTheBoxShowsNothing) {
    QWidget window;
    auto *box = new ui::PictureBox(&window);
    box->setGeometry(10, 10, 120, 80);
    ui::ScriptedDialogs dialogs;
    ui::addPictureCommands(window, *box, QStringLiteral("Рисунок"), dialogs);
    window.show();
    ASSERT_TRUE(testkit::activate(window));

    const auto menuItems = [&] {
        QMenu *menu = testkit::contextMenu(box);
        QStringList out;
        if (!menu) return out;
        for (QAction *a : menu->actions())
            out << a->text() + (a->isEnabled() ? "" : " (disabled)");
        menu->close();
        testkit::settle();
        return out;
    };
    const auto ctrlC = [&] {
        QGuiApplication::clipboard()->setText(QStringLiteral("прежнее"));
        box->setFocus();
        QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
        return QGuiApplication::clipboard()->mimeData();
    };

    EXPECT_EQ(menuItems(), (QStringList{QStringLiteral("Копировать изображение (disabled)"),
                                        QStringLiteral("Сохранить изображение… (disabled)")}));
    EXPECT_EQ(ctrlC()->text(), QStringLiteral("прежнее"));

    core::DisplayList list;
    list.cls(0xC0C0C0);
    list.line(0, 40, 119, 40, 0x0000FF);
    box->show(list);
    EXPECT_EQ(menuItems(), (QStringList{QStringLiteral("Копировать изображение"),
                                        QStringLiteral("Сохранить изображение…")}));
    const QImage image = qvariant_cast<QImage>(ctrlC()->imageData());
    EXPECT_EQ(image.size(), QSize(120, 80));
    EXPECT_EQ(image.pixel(60, 40), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(60, 10), qRgb(192, 192, 192));
}

// The picture takes the keyboard focus last in the window, and stays under a
// control made after it that lies over it.
TEST(PictureCommands, ThePictureComesLastInTheTabOrderAndKeepsItsPlaceBelow) {
    QWidget window;
    auto *box = new ui::PictureBox(&window);
    box->setGeometry(10, 10, 120, 80);
    auto *over = new QLineEdit(&window);
    over->setGeometry(20, 20, 60, 20);
    auto *after = new QLineEdit(&window);
    after->setGeometry(10, 100, 60, 20);
    ui::ScriptedDialogs dialogs;
    ui::addPictureCommands(window, *box, QStringLiteral("Рисунок"), dialogs);
    EXPECT_EQ(window.childAt(30, 25), over);
    EXPECT_EQ(after->nextInFocusChain(), box);
}

// A picture box showing a drawing, for the exports below.
struct Drawn {
    QWidget window;
    ui::PictureBox *box = new ui::PictureBox(&window);
    Drawn() {
        box->setGeometry(10, 10, 120, 80);
        core::DisplayList list;
        list.cls(0xC0C0C0);
        list.line(0, 40, 119, 40, 0x0000FF);
        box->show(list);
    }
};

// When writing it fails and putting the old picture back fails too, the box
// says so: the file may now hold the new picture.
TEST(PictureExport, AFailureThatCannotBeUndoneIsTold) {
    Drawn drawn;
    QTemporaryDir dir;
    const QString file = dir.filePath("graph.png");
    testkit::writeFile(file, QByteArray(4096, 'o'));
    ASSERT_EQ(
        ::link(QFile::encodeName(file).constData(), QFile::encodeName(dir.filePath("copy.png")).constData()),
        0);
    ui::ScriptedDialogs dialogs;
    dialogs.files.push_back(core::FilePath(file));
    core::fileSystemHooks().beforeStep = [](core::Step step) {
        return step == core::Step::Write || step == core::Step::Restore ? EIO : 0;
    };
    const bool saved = ui::savePicture(*drawn.box, QStringLiteral("Рисунок"), dialogs);
    core::fileSystemHooks() = {};
    EXPECT_FALSE(saved);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(
        dialogs.shown[0].text,
        QStringLiteral("Не удалось записать файл «%1»: ошибка ввода-вывода. Вернуть прежнее содержимое тоже "
                       "не удалось: теперь файл может содержать новые данные.")
            .arg(file));
}

} // namespace
