// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/output/picture_export.h"

#include "shared/core/recordfile.h"
#include "shared/tests/testkit.h"
#include "shared/ui/controls/picture_box.h"
#include "shared/ui/dialogs.h"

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
    // Stands in for real dialogs, and is declared after the window, so it goes first when the test
    // ends.
    ui::ScriptedDialogs dialogs;
    ui::addPictureCommands(window, *box, QStringLiteral("Рисунок"), dialogs);
    window.show();
    // The key presses below need an active window with the focus on the box.
    ASSERT_TRUE(testkit::activate(window));

    const auto menuItems = [&] {
        QMenu *menu = testkit::contextMenu(box);
        QStringList out;
        // With no menu the list stays empty, so the comparison fails and nothing is read through a
        // null pointer.
        if (!menu) return out;
        for (QAction *a : menu->actions())
            out << a->text() + (a->isEnabled() ? "" : " (disabled)");
        // The menu is closed and settled before returning, or it would still be open for the key
        // press that follows.
        menu->close();
        testkit::settle();
        return out;
    };
    // Known text is put on the clipboard first, so a copy that did not happen shows as that text
    // still being there.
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
    // The line lies at height 40 in red, which is the lowest byte. Hence the pixel at 60, 40 is
    // red and the one at 60, 10 keeps the grey ground.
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
    // The point lies inside both the picture and the box over it, so the answer tells which is on
    // top.
    EXPECT_EQ(window.childAt(30, 25), over);
    // The focus chain is a ring in order of creation at first, so the picture must have been moved
    // behind the box made last.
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

// An export over a picture that has a second name is written in place. Cut
// short at any step (and again at the same step), the picture is the old one
// or the new one, or the old one waits whole beside it; the next export
// leaves the new picture under both names and nothing hidden.
TEST(PictureExport, CutShortInPlaceItLosesNeitherPicture) {
    Drawn drawn;
    QTemporaryDir dir;
    const QString file = dir.filePath("graph.png"), other = dir.filePath("copy.png");
    const QString aside = dir.filePath(QFile::decodeName(core::asideName("graph.png")));
    ui::ScriptedDialogs dialogs;
    const auto save = [&](const QString &path) {
        dialogs.files.push_back(core::FilePath(path));
        return ui::savePicture(*drawn.box, QStringLiteral("Рисунок"), dialogs);
    };
    ASSERT_TRUE(save(dir.filePath("fresh.png")));
    const QByteArray fresh = testkit::readFile(dir.filePath("fresh.png"));
    const QByteArray old(4 * fresh.size(), 'o'); // an earlier, larger export
    testkit::writeFile(file, old);
    ASSERT_EQ(::link(QFile::encodeName(file).constData(), QFile::encodeName(other).constData()), 0);

    for (int n = 1;; ++n) {
        testkit::writeFile(file, old);
        int code = -1;
        for (int cut = 1; cut <= 2; ++cut) {
            const int status = testkit::runInChild([&] {
                int seen = 0;
                testkit::failAt(n, 0, seen);
                return save(file) ? 1 : 2;
            });
            if (cut == 1) code = status;
            const QByteArray now = testkit::readFile(file);
            EXPECT_TRUE(now == old || now == fresh || testkit::readFile(aside) == old)
                << "step " << n << " cut " << cut << ": " << now.size() << " bytes";
            EXPECT_EQ(testkit::readFile(other), now);
        }
        if (code == 1) break;
        ASSERT_EQ(code, 0) << "step " << n;
    }
    EXPECT_TRUE(save(file));
    EXPECT_EQ(testkit::readFile(other), fresh);
    EXPECT_EQ(testkit::namesIn(dir.path()), (QList<QByteArray>{"copy.png", "fresh.png", "graph.png"}));
    EXPECT_TRUE(dialogs.shown.empty());
}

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
