// SPDX-License-Identifier: GPL-3.0-or-later
#include "waybill/MW.h"
#include "waybill/core/waybill_text.h"
#include "waybill/tests/fixture.h"

#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QListWidget>
#include <QLocale>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>

namespace waybill {
namespace {

using testing::recordBytes;
using testing::SumCaption;

// These tests compare clipboard text, or the string from core::tabSeparated, with whole expected
// tables built from this heading, so one lost tab or row fails them. The first test feeds padded
// columns and a total caption straight to waybillTable. The others use WaybillCopy, which opens
// record files in the real window and copies by Ctrl+C or the context menu. Its copy() first puts
// a marker text on the clipboard, so a copy that does nothing can be told from one that works.
const QString Heading = QStringLiteral("Поставщик\tПункт назначения\tНазвание товара\tКоличество\tЦена\n");

// Only trailing padding goes: the blank before ООО stays, while a text of blanks alone becomes an
// empty field that still keeps its tab. The price " .5" gains a zero and comes out as 0.5.
TEST(WaybillText, TextsLoseTheirPaddingNumbersTheirBlankAndAShownTotalEndsIt) {
    const std::array<QStringList, 5> two = {
        QStringList{QStringLiteral("Завод").leftJustified(20),
                    QStringLiteral(" ООО Ромашка").leftJustified(20)},
        QStringList{QStringLiteral("Москва").leftJustified(20), QString(20, QLatin1Char(' '))},
        QStringList{QStringLiteral("Болт М6").leftJustified(30), QString()},
        QStringList{QStringLiteral(" 100"), QStringLiteral("-5")},
        QStringList{QStringLiteral(" 12.5"), QStringLiteral(" .5")}};
    const QString rows = QStringLiteral("Завод\tМосква\tБолт М6\t100\t12.5\n"
                                        " ООО Ромашка\t\t\t-5\t0.5\n");
    // The total is read from the caption and not summed again. The rows give 100 * 12.5 - 5 * 0.5
    // = 1247.5, yet the third case expects -2.5 from the same rows. Four tabs put the number under
    // the price column.
    const struct {
        QString caption, last;
    } cases[] = {
        {SumCaption, QString()}, // no Sum yet, or a Close since
        {SumCaption + QStringLiteral(" 1247.5 усл. ед."),
         QStringLiteral("Общая сумма по всем товарам:\t\t\t\t1247.5\n")},
        {SumCaption + QStringLiteral("-2.5 усл. ед."),
         QStringLiteral("Общая сумма по всем товарам:\t\t\t\t-2.5\n")},
    };
    for (const auto &c : cases)
        EXPECT_EQ(core::tabSeparated(waybillTable(two, c.caption)), Heading + rows + c.last);
    // With empty columns the heading stands alone, even when the caption holds a total.
    for (const auto &c : cases)
        EXPECT_EQ(core::tabSeparated(waybillTable({}, c.caption)), Heading);
    // For a Russian spreadsheet the prices and the total take a decimal comma.
    EXPECT_EQ(
        core::tabSeparated(waybillTable(two, cases[2].caption), QLocale(QLocale::Russian, QLocale::Russia)),
        Heading + QStringLiteral("Завод\tМосква\tБолт М6\t100\t12,5\n ООО Ромашка\t\t\t-5\t0,5\n"
                                 "Общая сумма по всем товарам:\t\t\t\t-2,5\n"));
}

class WaybillCopy : public testing::MainWindowTest {
protected:
    QListWidget *list(const char *name) { return child<QListWidget>(*mw, name); }
    // The file name must be queued before Ctrl+O, because the file dialog takes its answer from
    // dialogs.files.
    void open(const QByteArray &bytes) {
        const QString file = path(QStringLiteral("w.dat"));
        testkit::writeFile(file, bytes);
        dialogs.files.push_back(file);
        QTest::keyClick(&mw->window(), Qt::Key_O, Qt::ControlModifier);
    }
    // The marker is set on every call, so reading it back afterwards means that the key press
    // copied nothing.
    void copy(QWidget *from) {
        QGuiApplication::clipboard()->setText(QStringLiteral("прежнее"));
        QTest::keyClick(from, Qt::Key_C, Qt::ControlModifier);
    }
    static QString clipboardText() { return QGuiApplication::clipboard()->text(); }
    // The values of how are 0 for testkit's context menu, 1 for the Menu key and 2 for Shift+F10.
    // The keys go to the focused target, and the result is null when the active popup is no QMenu,
    // so callers check it before use.
    QMenu *menuOf(QWidget *target, int how) {
        target->setFocus();
        if (how == 0) return testkit::contextMenu(target);
        QTest::keyClick(target, how == 1 ? Qt::Key_Menu : Qt::Key_F10,
                        how == 1 ? Qt::NoModifier : Qt::ShiftModifier);
        testkit::settle();
        return qobject_cast<QMenu *>(QApplication::activePopupWidget());
    }
};

const char *const Columns[] = {"post_list", "dest_list", "name_list", "quant_list", "price_list"};

// Run again under a Russian desktop (LC_ALL=ru_RU.UTF-8), where the plain text
// has decimal commas; CSV keeps its points.
TEST_F(WaybillCopy, ThePlainTextTakesTheDesktopsDecimalSeparator) {
    open(recordBytes("Zavod", "Moskva", "Bolt M6", 100, 12.5f) +
         recordBytes("Sklad", "", "Shayba", -3, 0.5f));
    // The total row needs this click: 100 * 12.5 - 3 * 0.5 = 1248.5.
    QTest::mouseClick(child<QPushButton>(*mw, "btn_sum"), Qt::LeftButton);
    copy(list("price_list"));
    // The replace touches the rows alone, and each point in them is a decimal one, so the same
    // expectation fits a desktop with points or commas.
    EXPECT_EQ(clipboardText(), Heading + QStringLiteral("Zavod\tMoskva\tBolt M6\t100\t12.5\n"
                                                        "Sklad\t\tShayba\t-3\t0.5\n"
                                                        "Общая сумма по всем товарам:\t\t\t\t1248.5\n")
                                             .replace(QLatin1Char('.'), QLocale::system().decimalPoint()));
    // CSV differs from the plain text in more than its commas: lines end in CR LF and the half is
    // written .5, with no zero before it.
    EXPECT_EQ(QString::fromUtf8(QGuiApplication::clipboard()->mimeData()->data(QStringLiteral("text/csv"))),
              QStringLiteral("Поставщик,Пункт назначения,Название товара,Количество,Цена\r\n"
                             "Zavod,Moskva,Bolt M6,100,12.5\r\nSklad,,Shayba,-3,.5\r\n"
                             "Общая сумма по всем товарам:,,,,1248.5\r\n"));
}

TEST_F(WaybillCopy, CtrlCAndTheColumnsMenuCopyTheWaybillShown) {
    // The second record holds a comma and quotes to test both formats. Quotes make a field quoted
    // and doubled in either one, but the comma in "Sklad, 2" needs quoting in CSV only.
    open(recordBytes("Zavod", "Moskva", "Bolt M6", 100, 12.5f) +
         recordBytes("Sklad, 2", "", "Shayba \"5\"", 3, 0.5f));
    const QString rows = QStringLiteral("Zavod\tMoskva\tBolt M6\t100\t12.5\n"
                                        "Sklad, 2\t\t\"Shayba \"\"5\"\"\"\t3\t0.5\n");
    for (const char *column : Columns) {
        QListWidget *l = list(column);
        // A current row is set to show that the copy still takes the whole waybill, not the
        // selected line.
        l->setCurrentRow(1);
        copy(l);
        EXPECT_EQ(clipboardText(), Heading + rows) << column;
    }
    QTest::mouseClick(child<QPushButton>(*mw, "btn_sum"), Qt::LeftButton);
    const QString total = QStringLiteral("Общая сумма по всем товарам:\t\t\t\t1251.5\n");
    // Ctrl+C is pressed on the button here, so the shortcut has to work outside the lists too.
    copy(child<QPushButton>(*mw, "btn_sum"));
    EXPECT_EQ(clipboardText(), Heading + rows + total);
    EXPECT_EQ(QString::fromUtf8(QGuiApplication::clipboard()->mimeData()->data(QStringLiteral("text/csv"))),
              QStringLiteral("Поставщик,Пункт назначения,Название товара,Количество,Цена\r\n"
                             "Zavod,Moskva,Bolt M6,100,12.5\r\n"
                             "\"Sklad, 2\",,\"Shayba \"\"5\"\"\",3,.5\r\n"
                             "Общая сумма по всем товарам:,,,,1251.5\r\n"));

    // Three ways of opening the menu on five lists make fifteen passes, each of which must give
    // the same text.
    for (int how = 0; how < 3; ++how)
        for (const char *column : Columns) {
            QMenu *menu = menuOf(list(column), how);
            ASSERT_NE(menu, nullptr) << column << " " << how;
            ASSERT_FALSE(menu->actions().isEmpty());
            QAction *item = menu->actions()[0];
            EXPECT_EQ(item->text(), QStringLiteral("Копировать накладную"));
            EXPECT_TRUE(item->isEnabled());
            EXPECT_EQ(QAccessible::queryAccessibleInterface(menu)->child(0)->text(QAccessible::Name),
                      QStringLiteral("Копировать накладную"));
            // Earlier passes left the very text expected here, so without this reset a menu item
            // that did nothing would still pass.
            QGuiApplication::clipboard()->setText(QStringLiteral("прежнее"));
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
            testkit::settle();
            EXPECT_EQ(clipboardText(), Heading + rows + total) << column << " " << how;
        }
}

TEST_F(WaybillCopy, WithNoWaybillOrNoRowsThereIsNothingToCopy) {
    // The first pass has no waybill open, the second has one with no records. Sum is clicked in
    // both, so a total without rows must not count as something to copy.
    for (const bool opened : {false, true}) {
        if (opened) open(QByteArray()); // a waybill of no records
        QTest::mouseClick(child<QPushButton>(*mw, "btn_sum"), Qt::LeftButton);
        copy(list("name_list"));
        EXPECT_EQ(clipboardText(), QStringLiteral("прежнее")) << opened;
        QMenu *menu = menuOf(list("price_list"), 0);
        ASSERT_NE(menu, nullptr);
        // The menu still opens when there is nothing to copy, but its item is disabled.
        EXPECT_FALSE(menu->actions()[0]->isEnabled());
        // An open popup takes the keyboard and mouse, so it has to be gone before the next pass
        // sends its keys.
        menu->close();
        testkit::settle();
    }
    // Closing a waybill takes what there was to copy.
    QTest::keyClick(&mw->window(), Qt::Key_Z, Qt::ControlModifier);
    // The loop leaves an empty waybill open, which the Ctrl+Z above closes first. Sum is not
    // clicked for this new one, so its copy ends without a total row, whatever the clicks in the
    // loop did.
    open(recordBytes("Zavod", "Moskva", "Bolt M6", 100, 12.5f));
    copy(list("name_list"));
    EXPECT_EQ(clipboardText(), Heading + QStringLiteral("Zavod\tMoskva\tBolt M6\t100\t12.5\n"));
    QTest::keyClick(&mw->window(), Qt::Key_Z, Qt::ControlModifier);
    copy(list("name_list"));
    EXPECT_EQ(clipboardText(), QStringLiteral("прежнее"));
}

} // namespace
} // namespace waybill
