// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures of the windows for the documentation: waybill_screens <outdir>
// saves the main window with a small waybill opened and summed, its columns'
// menu, the correction of a line and the question before one is removed, its
// print dialog and the note while a print waits, the editor with a record
// typed, and with a character it refuses, and the about window.
// waybill_screens <outdir> <printdir> also prints into printdir a waybill of
// twenty lines (Vorbel-waybill.png) and one of twenty long lines that takes
// two pages (Vorbel-waybill-pages.png), as the pages look.
#include "waybill/Create.h"
#include "waybill/LineEdit.h"
#include "waybill/MW.h"
#include "waybill/about.h"
#include "waybill/core/waybill_file.h"
#include "waybill/program.h"
#include "waybill/refusal_note.h"

#include "shared/output/print_dialog.h"
#include "shared/output/print_job.h"
#include "shared/ui/application.h"
#include "shared/ui/desktop_font.h"
#include "shared/ui/dialogs.h"

#include "shared/tests/screens.h"
#include "waybill/tests/twenty_lines.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

namespace {

bool save(QWidget &window, const QString &folder, const QString &name) {
    return screens::save(window, folder, QStringLiteral("Vorbel-") + name);
}

// findChild matches the object name and the type together and gives null if either differs, so T
// has to be the control's class or a base of it.
template <typename T> T *control(ui::Form &form, const char *name) {
    return form.window().findChild<T *>(QString::fromLatin1(name));
}

// A waybill of three line items, as the editor would have saved it.
bool writeFixture(const QString &path) {
    const struct {
        const char *post, *dest, *name;
        int16_t quant;
        float price;
    } rows[] = {{"Завод «Металлист»", "Москва", "Болт М6", 100, 12.5f},
                {"Склад №3", "Тверь", "Шайба 6 мм", 250, 0.4f},
                {"Завод «Металлист»", "Клин", "Гайка М6", 120, 3.75f}};
    waybill::Records recs, saveBuf;
    int r = 0;
    for (const auto &row : rows) {
        // Records count from 1, so r is raised before it is used and ends as the number of the
        // last item, 3.
        waybill::WaybillRec &rec = recs(++r);
        rec.post = QString::fromUtf8(row.post);
        rec.dest = QString::fromUtf8(row.dest);
        rec.name = QString::fromUtf8(row.name);
        rec.quant = row.quant;
        rec.price = row.price;
    }
    // The fourth record was never filled, so its price and quantity are 0 and it ends the data: 4
    // records, 304 bytes.
    return waybill::writeWaybill(path, r + 1, recs, saveBuf).ok();
}

// Types a character the box refuses, as a key press, and saves the screen
// under the window and the note that tells why: the note is a window of its
// own, which a grab of the window leaves out.
bool saveRefusal(QWidget &window, QLineEdit &box, const QString &folder, const QString &name) {
    box.setFocus();
    box.end(false);
    screens::settle();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QStringLiteral("Ω"));
    QCoreApplication::sendEvent(&box, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QStringLiteral("Ω"));
    QCoreApplication::sendEvent(&box, &release);
    screens::settle();
    const QWidget *note = waybill::RefusalNote::shown();
    if (!note) {
        std::fputs("no refusal note shown\n", stderr);
        return false;
    }
    const QRect area = window.frameGeometry().united(note->frameGeometry());
    QScreen *screen = window.screen();
    const QPixmap full = screen->grabWindow(0);
    const qreal ratio = qreal(full.width()) / screen->geometry().width();
    const QRect cut((area.topLeft() - screen->geometry().topLeft()) * ratio, area.size() * ratio);
    return full.copy(cut).save(folder + QStringLiteral("/Vorbel-") + name + QStringLiteral(".png"));
}

// Opens the waybill of these bytes in the main window, saves it as PDF
// through its columns' menu and saves the pages as FOLDER/Vorbel-NAME.png.
bool printWaybill(waybill::Program &program, ui::ScriptedDialogs &dialogs, const QString &file,
                  const QByteArray &bytes, const QString &folder, const QString &name) {
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size()) return false;
    out.close();
    waybill::MW &mw = program.mw();
    control<QAction>(mw, "fl003")->trigger();
    dialogs.files.push_back(file);
    control<QAction>(mw, "fl002")->trigger();
    const QString pdf = file + QStringLiteral(".pdf");
    dialogs.files.push_back(pdf);
    for (QAction *action : mw.window().findChildren<QAction *>())
        if (action->text() == QStringLiteral("Сохранить в PDF…")) action->trigger();
    return screens::savePdfPages(pdf, folder, QStringLiteral("Vorbel-") + name);
}

// The print dialog of the waybill shown, with the printers a print system
// might offer; then the note over the window while the pages wait for a print
// system that does not answer, until its Отмена.
bool savePrinting(waybill::MW &mw, ui::ScriptedDialogs &dialogs, const QString &folder) {
    dialogs.printers.push_back(std::nullopt);
    for (QAction *action : mw.window().findChildren<QAction *>())
        if (action->text() == QStringLiteral("Печать…")) action->trigger();
    if (dialogs.printed.empty()) {
        std::fputs("no print command\n", stderr);
        return false;
    }
    const ui::PrintJob job = dialogs.printed.back();
    ui::PrintDialog print(
        job,
        [](ui::PrintErrand &) {
            return ui::QueueList{
                true, {{"Kyocera_FS-1040", "Бухгалтерия, 2 этаж", true}, {"HP_LaserJet", "", false}}};
        },
        dialogs, &mw.window());
    print.show();
    bool ok = save(print, folder, QStringLiteral("print-dialog"));
    print.close();
    QTimer::singleShot(500, [&] {
        if (QWidget *note = QApplication::activeModalWidget()) {
            ok = save(*note, folder, QStringLiteral("print-note")) && ok;
            note->close();
        } else {
            ok = false;
        }
    });
    return screens::sendUnanswered(job.title, &mw.window()).ok() && ok;
}

} // namespace

int main(int argc, char **argv) {
    const auto app = ui::makeApplication(argc, argv);
    ui::setUpApplication(*app);
    const QString out = screens::outFolder(argc, argv, "usage: waybill_screens <outdir> [<printdir>]\n");
    if (out.isEmpty()) return 2;
    const QString prints = screens::printFolder(argc, argv);

    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("накладная.dat"));
    if (!writeFixture(file)) return 1;
    screens::SnapDialogs dialogs;
    dialogs.folder = out;
    dialogs.files.push_back(file);
    waybill::Program program(folder.path(), dialogs);
    screens::start(program);

    waybill::MW &mw = program.mw();
    control<QAction>(mw, "fl002")->trigger();
    control<QAbstractButton>(mw, "btn_sum")->click();
    bool ok = save(mw.window(), out, QStringLiteral("MW"));
    auto *names = control<QListWidget>(mw, "name_list");
    ok = screens::saveMenu(*names, names->visualItemRect(names->item(1)).center(), out,
                           QStringLiteral("Vorbel-MW-menu")) &&
         ok;

    // The second line's price corrected, and the question before the first
    // line is removed, answered No.
    waybill::LineEdit &edit = program.lineEdit();
    edit.correct(2, 4);
    control<QLineEdit>(edit, "txt_price")->setText(QStringLiteral("0.45"));
    ok = save(edit.window(), out, QStringLiteral("LineEdit")) && ok;
    edit.unload();
    names->setFocus();
    names->setCurrentRow(0);
    dialogs.snaps = {QStringLiteral("Vorbel-remove-line")};
    for (QAction *a : mw.window().findChildren<QAction *>())
        if (a->text() == QStringLiteral("Удалить строку")) a->trigger();
    ok = dialogs.ok && dialogs.snaps.isEmpty() && ok;

    control<QAction>(mw, "fl001")->trigger();
    waybill::Create &ed = program.create();
    const auto type = [&](const char *box, const char *text) {
        control<QLineEdit>(ed, box)->setText(QString::fromUtf8(text));
    };
    type("txt_post", "Завод «Металлист»");
    type("txt_dest", "Москва");
    type("txt_name", "Болт М6");
    type("txt_quant", "100");
    type("txt_price", "12.5");
    control<QAbstractButton>(ed, "btn_add")->click();
    type("txt_post", "Склад №3");
    type("txt_dest", "Тверь");
    type("txt_name", "Шайба 6 мм");
    type("txt_quant", "250");
    type("txt_price", "0.4");
    ed.window().activateWindow();
    ok = save(ed.window(), out, QStringLiteral("Create")) && ok;
    ok = saveRefusal(ed.window(), *control<QLineEdit>(ed, "txt_name"), out,
                     QStringLiteral("Create-refused")) &&
         ok;

    ok = savePrinting(mw, dialogs, out) && ok;

    control<QAction>(mw, "ab002")->trigger();
    ok = save(program.aboutWindow().window(), out, QStringLiteral("about")) && ok;

    if (!prints.isEmpty()) {
        ok = printWaybill(program, dialogs, folder.filePath(QStringLiteral("поставка.dat")),
                          waybill::testing::twentyLineWaybill(), prints, QStringLiteral("waybill")) &&
             ok;
        ok = printWaybill(program, dialogs, folder.filePath(QStringLiteral("север.dat")),
                          waybill::testing::twoPageWaybill(), prints, QStringLiteral("waybill-pages")) &&
             ok;
    }

    for (ui::Form *form : std::initializer_list<ui::Form *>{&program.aboutWindow(), &ed, &mw})
        form->unload();
    return ok && dialogs.shown.empty() ? 0 : 1;
}
