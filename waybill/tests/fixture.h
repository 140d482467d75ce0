// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A Vorbel program on a temporary folder with scripted dialogs, and helpers to
// reach its windows' controls and to make waybill files byte by byte.

#include "waybill/Create.h"
#include "waybill/MW.h"
#include "waybill/core/waybill_file.h"
#include "waybill/program.h"
#include "waybill/refusal_note.h"

#include "shared/tests/testkit.h"
#include "shared/ui/dialogs.h"
#include "shared/ui/form.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <ostream>
#include <span>

namespace waybill {

// A record in failure messages: its texts in full (code 0 as "\0") and its numbers.
inline void PrintTo(const WaybillRec &rec, std::ostream *os) {
    const auto text = [](const QString &t) {
        QString shown = t;
        return '"' + shown.replace(QChar(0), QStringLiteral("\\0")).toStdString() + '"';
    };
    *os << '{' << text(rec.post.text()) << ", " << text(rec.dest.text()) << ", " << text(rec.name.text())
        << ", " << rec.quant << ", " << rec.price << '}';
}

} // namespace waybill

namespace waybill::testing {

// Byte mismatches print one waybill record per line.
inline const bool printsRecords = (testkit::setPrintedRecordLength(RecordLength), true);

// The main window's texts: the total's caption and the two states.
inline const QString SumCaption = QStringLiteral("Общая сумма по всем товарам: ");
inline const QString NoWaybill = QStringLiteral("Состояние : Загрузите нужный файл.");
inline const QString WaybillShown = QStringLiteral("Состояние : Выполните необходимые действия.");

// Takes away the note a refused character left, so that the next refusal
// shows one of its own and none outlives its test.
inline void hideRefusalNote() {
    if (RefusalNote *note = RefusalNote::shown()) note->hide();
}

class VorbelTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    ui::ScriptedDialogs dialogs;
    std::unique_ptr<Program> program;
    bool ended = false;

    void SetUp() override {
        program = std::make_unique<Program>(dir.path(), dialogs);
        program->forms().onLastUnload = [this] { ended = true; };
    }
    void TearDown() override {
        program.reset();
        testkit::settle();
    }

    QString path(const QString &name) const { return dir.filePath(name); }

    template <typename T> T *child(ui::Form &form, const char *name) {
        T *found = form.window().findChild<T *>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    // Types a record into the editor and adds it; the number boxes are cleared
    // first of the "0" that an Add leaves in them.
    void addRecord(const QString &post, const QString &dest, const QString &name, const QString &quant,
                   const QString &price) {
        Create &ed = program->create();
        const auto box = [&](const char *boxName) { return child<QLineEdit>(ed, boxName); };
        box("txt_quant")->clear();
        box("txt_price")->clear();
        testkit::type(box("txt_post"), post);
        testkit::type(box("txt_dest"), dest);
        testkit::type(box("txt_name"), name);
        testkit::type(box("txt_quant"), quant);
        testkit::type(box("txt_price"), price);
        QTest::mouseClick(child<QPushButton>(ed, "btn_add"), Qt::LeftButton);
    }

    // Pastes a tab, which no waybill text holds, into each box among the
    // controls of `form` that `order` names in their tab order. Each refusal's
    // note is on the screen and hides neither its box nor a control after it.
    // The boxes, each with the place its note took.
    QList<std::pair<QLineEdit *, QRect>> notesAlong(ui::Form &form, std::span<const char *const> order) {
        const auto onScreen = [](const QWidget *w) { return QRect(w->mapToGlobal(QPoint(0, 0)), w->size()); };
        QList<std::pair<QLineEdit *, QRect>> notes;
        for (std::size_t i = 0; i < order.size(); ++i) {
            auto *box = qobject_cast<QLineEdit *>(child<QWidget>(form, order[i]));
            if (!box) continue;
            SCOPED_TRACE(order[i]);
            hideRefusalNote();
            box->setFocus();
            QApplication::clipboard()->setText(QStringLiteral("\t"));
            QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
            const QWidget *note = RefusalNote::shown();
            if (!note) {
                ADD_FAILURE() << "no note";
                continue;
            }
            const QRect at = note->frameGeometry();
            EXPECT_TRUE(box->screen()->availableGeometry().contains(at));
            for (std::size_t j = i; j < order.size(); ++j)
                EXPECT_FALSE(at.intersects(onScreen(child<QWidget>(form, order[j])))) << order[j];
            notes.append({box, at});
        }
        hideRefusalNote();
        return notes;
    }

    // Shows the window and makes it the active one, so that shortcuts reach it.
    void activate(ui::Form &form) {
        form.show();
        EXPECT_TRUE(testkit::activate(form.window()));
    }
};

// The program started, its main window shown and active.
class MainWindowTest : public VorbelTest {
protected:
    MW *mw = nullptr;
    void SetUp() override {
        VorbelTest::SetUp();
        mw = &program->mw();
        program->start();
        activate(*mw);
    }
};

// The record of the file format's example: Завод, Москва, Болт М6, 100 at 12.5.
inline WaybillRec boltRecord() {
    WaybillRec rec;
    rec.post = QStringLiteral("Завод");
    rec.dest = QStringLiteral("Москва");
    rec.name = QStringLiteral("Болт М6");
    rec.quant = 100;
    rec.price = 12.5f;
    return rec;
}

// A record as the file layout gives it, written byte by byte: "ООО «Ёж»",
// "Тверь", "Щётка №2" in Windows-1251, each filled with blanks to its width;
// quantity 258 and price 1234.5, little-endian.
inline const QByteArray BrushRecordBytes = QByteArray::fromHex(
    // post, dest and name, then quant and price
    "CECECE20ABA8E6BB202020202020202020202020"
    "D2E2E5F0FC202020202020202020202020202020"
    "D9B8F2EAE020B93220202020202020202020202020202020202020202020"
    "0201"
    "00509A44");

// A stored record with Latin-1 texts, built by hand: blanks after each text.
inline QByteArray recordBytes(const QByteArray &post, const QByteArray &dest, const QByteArray &name,
                              qint16 quant, float price) {
    QByteArray bytes =
        post.leftJustified(20, ' ') + dest.leftJustified(20, ' ') + name.leftJustified(30, ' ');
    char number[4];
    qToLittleEndian<qint16>(quant, number);
    bytes.append(number, 2);
    quint32 bits = 0;
    std::memcpy(&bits, &price, 4);
    qToLittleEndian<quint32>(bits, number);
    bytes.append(number, 4);
    return bytes;
}

// n records "P<i>", "D<i>", "N<i>" with quantity i and price i + 0.5.
inline QByteArray numberedRecords(int n) {
    QByteArray bytes;
    for (int i = 1; i <= n; ++i) {
        const QByteArray k = QByteArray::number(i);
        bytes += recordBytes("P" + k, "D" + k, "N" + k, qint16(i), float(i) + 0.5f);
    }
    return bytes;
}

} // namespace waybill::testing
