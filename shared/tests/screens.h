// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the screenshot drivers share: let a window take its place and paint,
// then save a picture of it; where the pictures go and how the program
// starts; pictures of printed pages; a job that waits under its note.

#include "shared/output/print_sending.h"
#include "shared/ui/dialogs.h"
#include "shared/ui/program.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QString>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cstdio>

namespace screens {

// The folder the pictures go to, the driver's first argument, made when
// missing; "" after the usage on stderr when the argument is not there.
inline QString outFolder(int argc, char **argv, const char *usage) {
    if (argc != 2 && argc != 3) {
        std::fputs(usage, stderr);
        return {};
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(out);
    return out;
}

// The folder of the printed pages, the driver's second argument, made when
// missing; "" when it is not given, and then nothing is printed.
inline QString printFolder(int argc, char **argv) {
    if (argc < 3) return {};
    const QString out = QString::fromLocal8Bit(argv[2]);
    QDir().mkpath(out);
    return out;
}

// Saves the pages of a PDF file side by side as FOLDER/NAME.png, at 80 dots
// an inch (an A4 page 662 pixels wide), as poppler's pdftoppm draws them.
inline bool savePdfPages(const QString &pdf, const QString &folder, const QString &name) {
    QTemporaryDir pages;
    QProcess pdftoppm;
    pdftoppm.start(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"),
                                                QStringLiteral("80"), pdf, pages.filePath("p")});
    QList<QImage> shown;
    if (pdftoppm.waitForFinished(60000) && pdftoppm.exitCode() == 0)
        for (const QString &page :
             QDir(pages.path()).entryList({QStringLiteral("p-*.png")}, QDir::Files, QDir::Name))
            shown.append(QImage(pages.filePath(page)));
    const QString path = folder + QLatin1Char('/') + name + QStringLiteral(".png");
    if (shown.isEmpty()) {
        QTextStream(stderr) << "cannot draw the pages of " << pdf << '\n';
        return false;
    }
    constexpr int Gap = 12;
    int width = -Gap, height = 0;
    for (const QImage &page : shown) {
        width += page.width() + Gap;
        height = std::max(height, page.height());
    }
    QImage sheet(width, height, QImage::Format_RGB32);
    sheet.fill(QColor(0x80, 0x80, 0x80));
    QPainter painter(&sheet);
    int x = 0;
    for (const QImage &page : shown) {
        painter.drawImage(x, 0, page);
        x += page.width() + Gap;
    }
    painter.end();
    if (sheet.save(path)) return true;
    QTextStream(stderr) << "cannot write " << path << '\n';
    return false;
}

// Shows the program's main window; the driver, not the program's last window, ends the run.
inline void start(ui::Program &program) {
    program.forms().onLastUnload = [] {};
    program.start();
}

inline void settle() {
    for (int i = 0; i < 10; ++i) {
        QCoreApplication::processEvents();
        QThread::msleep(20);
    }
}

// Saves the window as FOLDER/NAME.png; false (and a line on stderr) when it cannot.
inline bool save(QWidget &window, const QString &folder, const QString &name) {
    settle();
    const QString path = folder + QLatin1Char('/') + name + QStringLiteral(".png");
    if (window.grab().save(path)) return true;
    QTextStream(stderr) << "cannot write " << path << '\n';
    return false;
}

// Opens the context menu of `target` as a right click at `at` (in the
// target) does, and saves the screen under its window and the menu as
// FOLDER/NAME.png: a menu is a window of its own, which a grab of the
// window leaves out.
inline bool saveMenu(QWidget &target, QPoint at, const QString &folder, const QString &name) {
    settle();
    QContextMenuEvent open(QContextMenuEvent::Mouse, at, target.mapToGlobal(at));
    QCoreApplication::sendEvent(&target, &open);
    settle();
    QWidget *menu = QApplication::activePopupWidget();
    if (!menu) {
        QTextStream(stderr) << "no menu for " << name << '\n';
        return false;
    }
    const QRect area = target.window()->frameGeometry().united(menu->frameGeometry());
    // The whole screen, cut in its own pixels: at a scale factor the screen's
    // pixels are not the windows' coordinates.
    QScreen *screen = target.screen();
    const QPixmap full = screen->grabWindow(0);
    const qreal ratio = qreal(full.width()) / screen->geometry().width();
    const QRect cut((area.topLeft() - screen->geometry().topLeft()) * ratio, area.size() * ratio);
    const QPixmap shot = full.copy(cut);
    menu->close();
    settle();
    const QString path = folder + QLatin1Char('/') + name + QStringLiteral(".png");
    if (shot.save(path)) return true;
    QTextStream(stderr) << "cannot write " << path << '\n';
    return false;
}

// Scripted, but for the message boxes named in `snaps`: those are shown as the
// program shows them, saved as FOLDER/NAME.png and answered No.
class SnapDialogs : public ui::ScriptedDialogs {
public:
    QString folder;
    QStringList snaps;
    bool ok = true;
    core::Answer messageBox(const core::Message &message, core::Buttons buttons,
                            core::Answer byDefault) override {
        if (snaps.isEmpty()) return ScriptedDialogs::messageBox(message, buttons, byDefault);
        const QString name = snaps.takeFirst();
        bool saved = false;
        QTimer::singleShot(300, [&] {
            auto *box = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            if (!box) return;
            saved = save(*box, folder, name);
            box->done(0);
        });
        ui::QtDialogs().messageBox(message, buttons, byDefault);
        ok = ok && saved;
        return core::Answer::No;
    }
};

// Sends the job's pages, under the note that waits for the print system,
// to a printer whose print system never answers: it returns once the note
// is cancelled or closed, as a user does.
inline core::Result<bool> sendUnanswered(const QString &title, QWidget *parent) {
    ui::JobOrder order;
    order.queue = "Kyocera_FS-1040";
    order.title = title.toStdString();
    return ui::sendWithNote(
        [](const ui::JobOrder &, ui::PrintErrand &errand) {
            while (errand.keepWaiting())
                QThread::msleep(10);
            return ui::JobOutcome{};
        },
        order, title, parent);
}

} // namespace screens
