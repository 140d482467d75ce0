// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A GDP program on a temporary folder with scripted dialogs, driven through
// its real windows.

#include "gdp/core/year_table.h"
#include "gdp/program.h"
#include "shared/tests/testkit.h"
#include "shared/ui/controls/columns.h"
#include "shared/ui/dialogs.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace gdp::testing {

// Byte mismatches print one database record per line.
inline const bool printsRecords = (testkit::setPrintedRecordLength(RecordLength), true);

inline QByteArray record(int16_t year, int32_t pr, int32_t invest, int32_t gos, int32_t pe, int32_t popul) {
    Base base{};
    int16_t ic = 1;
    EXPECT_TRUE(massign(base, ic, popul, gos, invest, pr, pe, year).ok());
    return encode(base[1]);
}

// Consecutive years from `first`, with figures that differ from row to row.
inline QByteArray records(int first, int count) {
    QByteArray bytes;
    for (int i = 0; i < count; ++i)
        bytes += record(int16_t(first + i), 40 + i, 20 + i, 30, 10 - i, 3);
    return bytes;
}

// A year's line as a spreadsheet copies it: the year and the five figures, parted by tabs.
inline QString pastedLine(int year, const Figures &f) {
    return QStringLiteral("%1\t%2\t%3\t%4\t%5\t%6\n")
        .arg(year)
        .arg(f.pr)
        .arg(f.invest)
        .arg(f.gos)
        .arg(f.pe)
        .arg(f.popul);
}

inline const QString Caption = QStringLiteral("ВВП - динамика структуры.");
// The columns' headings as a load writes them (a close writes the last as "ВВП(1)").
inline const QStringList Headers = {"   ГОД", "    ПР", "   ВИР", "     Г",
                                    "    ЧЭ", "   НАС", "   ВВП", " ВВП(1)"};

class GdpProgram : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString home = dir.path(); // the program folder
    ui::ScriptedDialogs dialogs;
    std::unique_ptr<Program> program;
    bool ended = false;
    int thisYear = 2010; // what the program's clock shows, from the next start on

    ~GdpProgram() override {
        program.reset();
        testkit::settle();
    }

    QString path(const QString &name) const { return home + QLatin1Char('/') + name; }

    void start() { start(home); }
    void start(const core::FilePath &folder) {
        program = std::make_unique<Program>(folder, dialogs);
        program->setThisYear(thisYear);
        program->forms().onLastUnload = [this] { ended = true; };
        program->start();
        testkit::settle();
    }

    MW &mw() { return program->mw(); }

    QStringList column(int i) {
        QStringList items;
        const ui::Columns *panel = mw().controls().list_m;
        for (int r = 0; r < panel->count(i); ++r)
            items << panel->text(i, r);
        return items;
    }

    // A key as the user presses it in the form's window, shortcuts included.
    void press(ui::Form &form, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QWidget &window = form.window();
        ASSERT_TRUE(testkit::activate(window));
        QWidget *target = window.focusWidget() ? window.focusWidget() : &window;
        QTest::keyClick(target, key, modifiers);
        testkit::settle();
    }
};

} // namespace gdp::testing
