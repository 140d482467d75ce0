// SPDX-License-Identifier: GPL-3.0-or-later
// The maximum report as the user meets it: in the program's real message box,
// which must fit the screen however many positions it lists.
#include "arraymax/MW.h"
#include "arraymax/program.h"
#include "shared/tests/testkit.h"
#include "shared/ui/dialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace arraymax;

namespace {

// What the report box showed, read while it was open.
struct Seen {
    bool shown = false;
    QString text;
    QRect box;    // on the screen, with its frame
    QRect ok;     // the OK button, on the screen
    QRect screen; // the screen's free area
    bool scrolls = false;
    bool lastPositionReached = false; // scrolled to its end, the last line shows
    bool closedByEnter = false;
};

Seen seeReport(QMessageBox *box) {
    Seen seen;
    seen.shown = true;
    seen.text = box->text();
    seen.box = box->frameGeometry();
    QAbstractButton *ok = box->button(QMessageBox::Ok);
    if (ok && ok->isVisible()) seen.ok = QRect(ok->mapToGlobal(QPoint(0, 0)), ok->size());
    seen.screen = box->screen()->availableGeometry();
    if (auto *area = box->findChild<QScrollArea *>()) {
        QScrollBar *bar = area->verticalScrollBar();
        seen.scrolls = bar->maximum() > 0;
        bar->setValue(bar->maximum());
        QCoreApplication::processEvents();
        if (QWidget *text = area->widget()) {
            const QRect shown(text->mapFrom(area->viewport(), QPoint(0, 0)), area->viewport()->size());
            seen.lastPositionReached = shown.bottom() >= text->height() - 1;
        }
    }
    return seen;
}

struct EqualMaxima : testkit::Case {
    int values;
    bool scrolls;
};

const EqualMaxima ManyMaxima[] = {{"Three", 3, false}, {"TwoHundredFiftyFive", 255, true}};

class ReportOfEqualMaxima : public ::testing::TestWithParam<EqualMaxima> {};

TEST_P(ReportOfEqualMaxima, FitsTheScreenAndItsPositionsScroll) {
    const EqualMaxima &c = GetParam();
    QTemporaryDir dir;
    ui::QtDialogs dialogs;
    Program program(dir.path(), dialogs);
    program.forms().onLastUnload = [] {};
    program.start();
    QWidget &window = program.mw().window();
    ASSERT_TRUE(testkit::activate(window));

    QString list, report = QStringLiteral(" Максимальные элементы: \n");
    for (int i = 1; i <= c.values; ++i) {
        list += QStringLiteral("7 ");
        report += QStringLiteral(" %1\n").arg(i);
    }
    report += QStringLiteral("и имеют значение 7");
    QTest::mouseClick(window.findChild<QAbstractButton *>(QStringLiteral("sel_All")), Qt::LeftButton);
    QApplication::clipboard()->setText(list);
    QTest::keyClick(window.findChild<QLineEdit *>(QStringLiteral("txt_All")), Qt::Key_V, Qt::ControlModifier);
    QTest::mouseClick(window.findChild<QAbstractButton *>(QStringLiteral("btn_End")), Qt::LeftButton);

    // Looks at the box once it is up, then closes it with Enter, as a user would.
    Seen seen;
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible()) return;
        look.stop();
        seen = seeReport(box);
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : box, Qt::Key_Return);
        seen.closedByEnter = !box->isVisible();
        if (box->isVisible()) box->reject();
    });
    look.start(20);
    QTest::mouseClick(window.findChild<QAbstractButton *>(QStringLiteral("btn_Max")), Qt::LeftButton);
    look.stop();

    ASSERT_TRUE(seen.shown);
    EXPECT_EQ(seen.text, report);
    EXPECT_TRUE(seen.screen.contains(seen.box)) << seen.box.height() << " of " << seen.screen.height();
    EXPECT_TRUE(!seen.ok.isEmpty() && seen.screen.contains(seen.ok));
    EXPECT_EQ(seen.scrolls, c.scrolls);
    if (c.scrolls) {
        EXPECT_TRUE(seen.lastPositionReached);
    }
    EXPECT_TRUE(seen.closedByEnter);
    program.mw().unload();
    testkit::settle();
}

INSTANTIATE_TEST_SUITE_P(Counts, ReportOfEqualMaxima, ::testing::ValuesIn(ManyMaxima), testkit::caseName);

} // namespace
