// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/output/output_module.h"
#include "shared/output/printing.h"
#include "shared/tests/pdf_tools.h"
#include "waybill/tests/fixture.h"
#include "waybill/tests/twenty_lines.h"
#include "waybill/waybill_pages.h"

#include <QAction>
#include <QDate>
#include <QDir>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>

#include <set>

namespace waybill {
namespace {

using testing::recordBytes;

// Drives the main window through scripted dialogs to print, preview and save waybills, then reads
// the resulting PDFs back as text, as words with positions and as drawn pages. The window tests
// write a data file, open it with Ctrl+O and pick from the columns' context menu. An answer has to
// be queued in `dialogs` before the command that asks for it, and what was opened, shown or
// printed is read from there afterwards. The WaybillPages tests go past the window and paint
// column texts straight into a PDF. The last test loads the output library by itself.
class PrintingAWaybill : public testing::MainWindowTest {
protected:
    // The file that `open` writes. Its base name comes back in what the program derives from it:
    // the proposed nakl.pdf, the document name "nakl" and the job title.
    QString waybill = path(QStringLiteral("nakl.dat"));
    // The file is written and its name queued before Ctrl+O is pressed, since the open dialog
    // takes its answer from the queue during the key press.
    void open(const QByteArray &bytes) {
        testkit::writeFile(waybill, bytes);
        dialogs.files.push_back(waybill);
        QTest::keyClick(&mw->window(), Qt::Key_O, Qt::ControlModifier);
    }
    // Sums that are easy to follow: 100 × 12.5 = 1250, 3 × 0.5 = 1.5 and -5 × 2 = -10, together
    // 1241.5. The prices are exact as floats, so no rounding blurs the expected figures. The
    // negative quantity lets a line lower the total.
    void openThree() {
        open(recordBytes("Zavod", "Moskva", "Bolt M6", 100, 12.5f) +
             recordBytes("Sklad", "Tula", "Shayba", 3, 0.5f) +
             recordBytes("Baza", "Orel", "Gaika", -5, 2.0f));
    }
    // Opens the context menu anew at each call. The result can be null, which callers check, and
    // whoever opened the menu also closes it before using the window again.
    QMenu *menu() { return testkit::contextMenu(child<QListWidget>(*mw, "name_list")); }
    // Clicks an item of the columns' menu by its text; its state before.
    bool choose(const QString &item) {
        QMenu *m = menu();
        EXPECT_NE(m, nullptr);
        if (!m) return false;
        for (QAction *a : m->actions())
            if (a->text() == item) {
                // Read before the click: the command runs inside the click, and the menu with its
                // actions may be gone by the time it returns.
                const bool enabled = a->isEnabled();
                QTest::mouseClick(m, Qt::LeftButton, {}, m->actionGeometry(a).center());
                testkit::settle();
                // Qt leaves a menu open when a disabled item is clicked. A popup left standing
                // would take the next key or click meant for the window.
                if (QApplication::activePopupWidget()) QApplication::activePopupWidget()->close();
                return enabled;
            }
        // A missing item fails the test by name here, because the false that is returned could
        // otherwise be taken for an item that is there but disabled.
        ADD_FAILURE() << item.toStdString();
        return false;
    }
};

TEST_F(PrintingAWaybill, TheMenuOffersThePrintItemsDisabledWhileNoWaybillIsShown) {
    // Both states are tried in one window: the first pass has no waybill open, the second opens
    // one and must find the same place in the menu with the items in their other state.
    for (const bool shown : {false, true}) {
        if (shown) openThree();
        QMenu *m = menu();
        ASSERT_NE(m, nullptr);
        const QStringList items = testkit::menuItems(m);
        // The slice starts at the menu's first "-" and is as long as the expected list, so that
        // list has to begin with the separator itself.
        const QStringList printing = testkit::printItems(shown);
        // After the copy, before the line commands.
        EXPECT_EQ(items.mid(items.indexOf("-"), printing.size()), printing);
        // An open popup takes the keyboard, so Ctrl+P would not reach the window as a shortcut
        // while the menu stands.
        m->close();
        testkit::settle();
        // Ctrl+P opens the print dialog only while a waybill is shown.
        QTest::keyClick(&mw->window(), Qt::Key_P, Qt::ControlModifier);
        // The record of opened dialogs runs through both passes: no "print" after the first,
        // exactly one after the second.
        EXPECT_EQ(std::count(dialogs.opened.begin(), dialogs.opened.end(), "print"), shown ? 1 : 0);
    }
    // The window's menus keep their items.
    QStringList menus;
    // Follows only the actions that open a menu and gathers the texts inside. Print actions that
    // merely belong to the window don't count here; what matters is that no menu of the window
    // lists them.
    for (QAction *a : mw->window().findChildren<QAction *>())
        if (a->menu() && a->menu()->parent() && qobject_cast<QMenu *>(a->menu()))
            for (QAction *item : a->menu()->actions())
                menus << item->text();
    EXPECT_FALSE(menus.join(' ').contains(QStringLiteral("Печать")));
}

TEST_F(PrintingAWaybill, ThePdfHoldsEveryLineTheTotalAndTheSignaturesAsText) {
    openThree();
    const QString chosen = path(QStringLiteral("out")); // ".pdf" is added
    dialogs.files.push_back(chosen);
    ASSERT_TRUE(choose(QStringLiteral("Сохранить в PDF…")));
    EXPECT_EQ(dialogs.opened.back(), QStringLiteral("pdf"));
    // The proposal is the waybill's own path with the ending exchanged: nakl.dat gives nakl.pdf in
    // the same folder.
    EXPECT_EQ(dialogs.proposed.back(), path(QStringLiteral("nakl.pdf")));
    EXPECT_TRUE(dialogs.shown.empty());
    const QString pdf = chosen + QStringLiteral(".pdf");
    const QString text = testkit::pdfText(pdf);
    ASSERT_FALSE(text.isEmpty()) << "pdftotext read nothing";
    const QString date = QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
    // Each line in its columns, in the order of the page.
    const QStringList lines = {"Накладная",
                               "Файл: nakl.dat",
                               "Дата печати: " + date,
                               "№ +Поставщик +Пункт назначения +Название товара +Количество +Цена +Сумма",
                               "1 +Zavod +Moskva +Bolt M6 +100 +12,50 +1[ \u00A0]250,00",
                               "2 +Sklad +Tula +Shayba +3 +0,50 +1,50",
                               "3 +Baza +Orel +Gaika +-5 +2,00 +-10,00",
                               "Общая сумма по всем товарам, усл\\. ед\\.: +1[ \u00A0]241,50",
                               "Отпустил _+ +Получил _+",
                               "Страница 1 из 1"};
    // Each search starts where the last match ended, so a line that is present but stands too
    // early on the page fails as well.
    qsizetype from = 0;
    for (const QString &line : lines) {
        // The entries are patterns, not plain text: " +" spans the gaps between columns. The
        // anchors, with MultilineOption, make each match a whole line, so a stray word or an extra
        // column on it fails.
        const QRegularExpression re(QStringLiteral("^ *") + line + QStringLiteral(" *$"),
                                    QRegularExpression::MultilineOption);
        const auto match = re.match(text, from);
        ASSERT_TRUE(match.hasMatch()) << line.toStdString() << "\n" << text.toStdString();
        from = match.capturedEnd();
    }
    EXPECT_EQ(testkit::pdfInfo(pdf, QStringLiteral("Pages")), QStringLiteral("1"));
    EXPECT_TRUE(testkit::pdfInfo(pdf, QStringLiteral("Page size")).contains(QStringLiteral("(A4)")));
    // Liberation Sans, regular and bold, embedded (whole or in part), with Unicode maps.
    const QStringList fonts = testkit::pdfFonts(pdf).split('\n').mid(2).filter(QRegularExpression("\\S"));
    // Without this an empty list would pass, as the loop below would have nothing to check.
    ASSERT_FALSE(fonts.isEmpty());
    for (const QString &font : fonts) {
        EXPECT_TRUE(font.contains(QStringLiteral("LiberationSans"))) << font.toStdString();
        EXPECT_TRUE(font.contains(QRegularExpression(QStringLiteral(" yes +(yes|no) +yes +\\d"))))
            << font.toStdString();
    }
}

TEST_F(PrintingAWaybill, PrintAndPreviewDrawTheSamePagesAndACancelDoesNothing) {
    openThree();
    // The folder's state is taken after the waybill is written, so any difference later comes from
    // the three cancelled commands.
    const auto before = testkit::snapshot(dir.path());
    // Two cancelled answers, the first for the print dialog and the second for the preview. Saving
    // as PDF asks for a file name instead, and none is queued.
    dialogs.printers = {std::nullopt, std::nullopt};
    EXPECT_TRUE(choose(QStringLiteral("Печать…")));
    EXPECT_TRUE(choose(QStringLiteral("Предварительный просмотр…")));
    EXPECT_TRUE(choose(QStringLiteral("Сохранить в PDF…"))); // the file dialog cancelled
    EXPECT_EQ(testkit::changes(before, testkit::snapshot(dir.path())), QString());
    EXPECT_EQ(dialogs.opened.size(), 4u); // the open dialog, then the three
    EXPECT_TRUE(dialogs.shown.empty());
    const QString printed = path(QStringLiteral("printed.pdf")),
                  previewed = path(QStringLiteral("previewed.pdf"));
    // Now the answers are files: the same two commands each leave their pages in one of them, to
    // be compared below.
    dialogs.printers = {printed, previewed};
    choose(QStringLiteral("Печать…"));
    choose(QStringLiteral("Предварительный просмотр…"));
    EXPECT_EQ(dialogs.printed.back().title, QStringLiteral("Накладная nakl.dat"));
    // A print to a file proposes the waybill's name.
    EXPECT_EQ(dialogs.printed.back().documentName, QStringLiteral("nakl"));
    // Two empty texts would be equal too, so the comparison on the next line says something only
    // once this holds.
    EXPECT_FALSE(testkit::pdfText(printed).isEmpty());
    EXPECT_EQ(testkit::pdfText(printed), testkit::pdfText(previewed));
}

// Lets expected figures be written with a visible "_" where the paper has a no-break space:
// "405_072_602,24" stands for three groups of digits that must not be broken apart.
QString paper(const char *text) {
    return QString::fromUtf8(text).replace(QLatin1Char('_'), QChar(0x00A0));
}

class PrintingTwentyLines : public PrintingAWaybill {
protected:
    QString pdf = path(QStringLiteral("twenty.pdf"));
    // The base SetUp comes first, as it prepares the window and the dialogs used here. A failed
    // ASSERT in SetUp keeps the test's body from running, so the tests can rely on the PDF having
    // been saved.
    void SetUp() override {
        PrintingAWaybill::SetUp();
        const QByteArray bytes = testing::twentyLineWaybill();
        open(bytes);
        dialogs.files.push_back(pdf);
        ASSERT_TRUE(choose(QStringLiteral("Сохранить в PDF…")));
        ASSERT_TRUE(dialogs.shown.empty()) << dialogs.shown[0].text.toStdString();
    }
};

// The words of the table's line that starts with the number `n` in the №
// column, left to right, all on that line's first row.
QList<testkit::PdfWord> lineWords(const QList<testkit::PdfWord> &words, int page, int n, qreal numberRight) {
    const QString number = QString::number(n);
    QList<testkit::PdfWord> line;
    for (const testkit::PdfWord &w : words)
        if (w.page == page && w.text == number && w.box.right() <= numberRight + 0.5)
            for (const testkit::PdfWord &on : words)
                if (on.page == page && std::abs(on.box.top() - w.box.top()) < 0.5) line.append(on);
    // Callers count words from the right end to find the sum, the price and the quantity, so the
    // order across the page must be certain.
    std::sort(line.begin(), line.end(),
              [](const auto &a, const auto &b) { return a.box.left() < b.box.left(); });
    return line;
}

// Joins with the no-break space that `paper` puts in, so the two can be compared directly.
QString joined(const QList<testkit::PdfWord> &words) {
    QStringList texts;
    for (const testkit::PdfWord &w : words)
        texts << w.text;
    return texts.join(QChar(0x00A0));
}

// Starts from a null rectangle, which QRectF::united ignores, so the result spans the words alone
// and not the page's corner. No words give a null box.
QRectF united(const QList<testkit::PdfWord> &words) {
    QRectF box;
    for (const testkit::PdfWord &w : words)
        box = box.united(w.box);
    return box;
}

// The first word that reads `text`; words.end() when there is none.
QList<testkit::PdfWord>::const_iterator wordOf(const QList<testkit::PdfWord> &words, const QString &text) {
    // The iterator points into the caller's list, which has to outlive it and stay unchanged. The
    // text must match whole, not in part.
    return std::find_if(words.begin(), words.end(),
                        [&](const testkit::PdfWord &w) { return w.text == text; });
}

// The words of page `page`, in the order they are read.
QList<testkit::PdfWord> wordsOn(const QList<testkit::PdfWord> &words, int page) {
    // Keeping the order matters: callers take the first word as the title and the last four as the
    // page's number.
    QList<testkit::PdfWord> on;
    for (const testkit::PdfWord &w : words)
        if (w.page == page) on.append(w);
    return on;
}

TEST_F(PrintingTwentyLines, MoneyInTheRussianFormOnOneLineCommasLinedUpInsideItsCells) {
    const QList<testkit::PdfWord> words = testkit::pdfWords(pdf);
    ASSERT_FALSE(words.isEmpty());
    EXPECT_EQ(testkit::pdfInfo(pdf, QStringLiteral("Pages")), QStringLiteral("1"));
    const QSizeF size = testkit::pdfPageSize(pdf);
    // 15 mm in points, at 72 points and 25.4 mm to the inch: about 42.5.
    const qreal margin = 15 * 72 / 25.4;
    const QRectF inside(margin, margin, size.width() - 2 * margin, size.height() - 2 * margin);
    for (const testkit::PdfWord &w : words)
        EXPECT_TRUE(inside.contains(w.box)) << w.text.toStdString();

    const auto heading = wordOf(words, QStringLiteral("№"));
    ASSERT_NE(heading, words.end());
    const int dpi = 200;
    const QImage page = testkit::pdfPage(pdf, dpi);
    ASSERT_FALSE(page.isNull());
    std::vector<qreal> sumEnds, priceEnds;
    qreal longPriceEnd = 0, digit = 0;
    for (int n = 1; n <= 20; ++n) {
        const testing::Line &l = testing::TwentyLines[n - 1];
        const QList<testkit::PdfWord> line = lineWords(words, 1, n, heading->box.right());
        // The PDF's words end at no-break spaces, so a figure of several groups arrives as several
        // words. The count of groups tells how many words at the line's right end belong to it.
        const QStringList sum = paper(l.paperSum).split(QChar(0x00A0));
        const QStringList price = paper(l.paperPrice).split(QChar(0x00A0));
        // The sum, the price and at least the line's number must be there, or the counting from
        // the right below would run past the start.
        ASSERT_GE(line.size(), sum.size() + price.size() + 1) << n;
        // The sum, then before it the price, on the line's first row: never broken.
        const QList<testkit::PdfWord> sumWords = line.mid(line.size() - sum.size());
        // With a sum of two groups and a price of one, the sum is the last two words of the line
        // and the price is the third from the right.
        const QList<testkit::PdfWord> priceWords =
            line.mid(line.size() - sum.size() - price.size(), price.size());
        EXPECT_EQ(joined(sumWords), paper(l.paperSum)) << n;
        EXPECT_EQ(joined(priceWords), paper(l.paperPrice)) << n;
        sumEnds.push_back(sumWords.back().box.right());
        // Sorts prices by the digits after the comma: those with two must all end at one place,
        // while a longer one is kept apart, as it ends further right.
        if (QString::fromUtf8(l.paperPrice).section(',', 1).size() == 2)
            priceEnds.push_back(priceWords.back().box.right());
        else
            longPriceEnd = priceWords.back().box.right();
        if (n == 1) digit = line.front().box.width();
        // Each figure keeps clear of its cell's borders.
        for (const QRectF &box : {united(sumWords), united(priceWords), line.front().box}) {
            // The word boxes know nothing of the borders, so the free room is measured on the
            // drawn page.
            const auto [left, right] = testkit::roomBeside(page, dpi, box);
            EXPECT_GT(left, 2.0) << n << " " << joined(line).toStdString();
            EXPECT_GT(right, 2.0) << n << " " << joined(line).toStdString();
        }
    }
    // The total stands under the sums, its figure ending where theirs do.
    const auto total = wordOf(words, QStringLiteral("ед.:"));
    ASSERT_NE(total, words.end());
    // Gathers what stands to the right of the label on its row, which is the total's figure in its
    // groups.
    QList<testkit::PdfWord> totalLine;
    for (const testkit::PdfWord &w : words)
        if (std::abs(w.box.top() - total->box.top()) < 0.5 && w.box.left() > total->box.right())
            totalLine.append(w);
    EXPECT_EQ(joined(totalLine), paper("405_072_602,24"));
    ASSERT_FALSE(totalLine.isEmpty());
    // The total's end joins those of the sums, so the loop below checks it against them with the
    // same tolerance.
    sumEnds.push_back(totalLine.back().box.right());
    for (const qreal end : sumEnds)
        EXPECT_NEAR(end, sumEnds.front(), 0.1);
    for (const qreal end : priceEnds)
        EXPECT_NEAR(end, priceEnds.front(), 0.1);
    // A price with a third decimal reaches one digit further: its comma stands
    // with the others.
    EXPECT_NEAR(longPriceEnd - priceEnds.front(), digit, 0.1);
}

// The number and the quantity of every line end where their headings do,
// whatever their digits: a return of goods, one, five digits.
TEST_F(PrintingTwentyLines, TheNumbersAndQuantitiesEndWhereTheirHeadingsDo) {
    const QList<testkit::PdfWord> words = testkit::pdfWords(pdf);
    const auto heading = [&](const QString &text) {
        const auto found = wordOf(words, text);
        // A heading that is not found gives a null box, which the two asserts below turn into a
        // failure.
        return found == words.end() ? QRectF() : found->box;
    };
    const QRectF number = heading(QStringLiteral("№")), quantity = heading(QStringLiteral("Количество"));
    ASSERT_FALSE(number.isNull());
    ASSERT_FALSE(quantity.isNull());
    for (int n = 1; n <= 20; ++n) {
        const testing::Line &l = testing::TwentyLines[n - 1];
        const QList<testkit::PdfWord> line = lineWords(words, 1, n, number.right());
        // Counts the words that the sum and the price take up. With two and one, the figures are
        // three words and the quantity ends in the fourth from the right.
        const qsizetype figures =
            paper(l.paperSum).split(QChar(0x00A0)).size() + paper(l.paperPrice).split(QChar(0x00A0)).size();
        // Demands one word more than the figures and the line's number, so the word picked as the
        // quantity cannot be the number itself.
        ASSERT_GT(line.size(), figures + 1) << n;
        const testkit::PdfWord &quant = line[line.size() - figures - 1];
        // Its last group of digits.
        EXPECT_TRUE(QString::number(l.quant).endsWith(quant.text)) << n << " " << quant.text.toStdString();
        EXPECT_NEAR(quant.box.right(), quantity.right(), 0.25) << n;
        EXPECT_NEAR(line.front().box.right(), number.right(), 0.25) << n;
    }
}

// Everything the page shows lies in its text area, and no word of the table,
// heading, line or total, runs over a border of its cell.
TEST_F(PrintingTwentyLines, TheTableKeepsToTheTextAreaAndNoWordCrossesABorder) {
    const QList<testkit::PdfWord> words = testkit::pdfWords(pdf);
    const int dpi = 200;
    const QImage page = testkit::pdfPage(pdf, dpi);
    ASSERT_FALSE(page.isNull());
    // Half of a 0.2 mm border is about 0.28 points, which the half point of leeway below covers on
    // each side.
    const QRectF area = testkit::textArea(testkit::pdfPageSize(pdf));
    // The borders are as wide as 0.2 mm, drawn half outside the table.
    EXPECT_TRUE(area.adjusted(-0.5, -0.5, 0.5, 0.5).contains(testkit::inkBox(page, dpi)))
        << testkit::inkBox(page, dpi).right() << " " << testkit::inkBox(page, dpi).bottom();
    const auto first = wordOf(words, QStringLiteral("№")), last = wordOf(words, QStringLiteral("ед.:"));
    ASSERT_NE(first, words.end());
    ASSERT_NE(last, words.end());
    const QList<QLineF> rules = testkit::rulesOf(page, dpi, 12);
    // Found: the borders of the seven columns and of the 22 rows.
    QList<int> downs, acrosses;
    for (const QLineF &rule : rules) {
        // A rule with equal x at both ends runs down, any other across. Its place is rounded to a
        // whole point and kept once, so a border found in several pieces is not counted several
        // times.
        QList<int> &at = rule.x1() == rule.x2() ? downs : acrosses;
        const int where = qRound(rule.x1() == rule.x2() ? rule.x1() : rule.y1());
        if (!at.contains(where)) at.append(where);
    }
    // Seven columns have eight borders, and 22 rows (the heading, twenty lines and the total) have
    // 23. Were fewer found, the crossing check below would pass over borders it never saw.
    ASSERT_GE(downs.size(), 8);
    ASSERT_GE(acrosses.size(), 23);
    for (const testkit::PdfWord &w : words) {
        // Leaves out what stands above the heading row or below the total, such as the title and
        // the signatures, with a point to spare.
        if (w.box.top() < first->box.top() - 1 || w.box.bottom() > last->box.bottom() + 1) continue;
        for (const QLineF &rule : rules)
            EXPECT_FALSE(testkit::crosses(rule, w.box, 0.25))
                << w.text.toStdString() << " at " << w.box.left() << "," << w.box.top() << " by " << rule.x1()
                << "," << rule.y1() << "-" << rule.x2() << "," << rule.y2();
    }
}

TEST_F(PrintingAWaybill, EveryPageCarriesTheTitleAndItsNumberAndTheTotalNeverStandsAlone) {
    const QByteArray bytes = testing::twoPageWaybill();
    open(bytes);
    const QString pdf = path(QStringLiteral("long.pdf"));
    dialogs.files.push_back(pdf);
    ASSERT_TRUE(choose(QStringLiteral("Сохранить в PDF…")));
    // Text that is no number turns into 0 here, so the assert below also catches a PDF that could
    // not be read.
    const int pages = testkit::pdfInfo(pdf, QStringLiteral("Pages")).toInt();
    ASSERT_GE(pages, 2);
    const QList<testkit::PdfWord> words = testkit::pdfWords(pdf);
    for (int page = 1; page <= pages; ++page) {
        const QList<testkit::PdfWord> on = wordsOn(words, page);
        ASSERT_FALSE(on.isEmpty()) << page;
        // The title first, the page's number last, below everything else.
        EXPECT_EQ(on.front().text, QStringLiteral("Накладная")) << page;
        // The page's number is four words, as in "Страница 1 из 2", and is read last.
        const QList<testkit::PdfWord> foot = on.mid(on.size() - 4);
        EXPECT_EQ(joined(foot),
                  QStringLiteral("Страница %1 из %2").arg(page).arg(pages).replace(' ', QChar(0xA0)));
        for (const testkit::PdfWord &w : on.mid(0, on.size() - 4))
            EXPECT_LT(w.box.bottom(), foot.front().box.top()) << w.text.toStdString();
    }
    // The last page holds the last line, then the total and the signatures.
    const auto last = wordOf(words, QStringLiteral("20"));
    const auto total = wordOf(words, QStringLiteral("Общая"));
    const auto signed_ = wordOf(words, QStringLiteral("Отпустил"));
    ASSERT_NE(last, words.end());
    ASSERT_NE(total, words.end());
    ASSERT_NE(signed_, words.end());
    EXPECT_EQ(last->page, pages);
    EXPECT_EQ(total->page, pages);
    EXPECT_EQ(signed_->page, pages);
    EXPECT_LT(last->box.top(), total->box.top());
}

struct Unwritable : testkit::Case {
    // Relative to the test's own folder, which the test puts in front.
    const char *file;
    // Words the message has to contain besides the full name of the file.
    QString reason;
};

// In the first case the folder "gone" is never made, so there is nowhere to write. In the second
// the test makes a folder under the very name chosen for the PDF.
const Unwritable UnwritablePdfs[] = {
    {"AFolderThatIsNotThere", "gone/w.pdf", testkit::reason::NotFound},
    {"AFolderUnderTheName", "taken.pdf", QString()},
};

// The leading "::" is needed: inside this namespace plain `testing` means waybill::testing, where
// the fixture lives, and not GoogleTest.
class UnwritablePdf : public PrintingAWaybill, public ::testing::WithParamInterface<Unwritable> {};

TEST_P(UnwritablePdf, SaysWhyAndLeavesNoFile) {
    openThree();
    const QString name = path(QString::fromLatin1(GetParam().file));
    // Made before the snapshot, so the folder itself does not count as a change left by the failed
    // save.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("taken.pdf")));
    const auto before = testkit::snapshot(dir.path());
    // Boxes from before the save are dropped, so exactly one afterwards means the failure was told
    // once.
    dialogs.shown.clear();
    dialogs.files.push_back(name);
    choose(QStringLiteral("Сохранить в PDF…"));
    EXPECT_EQ(testkit::changes(before, testkit::snapshot(dir.path())), QString());
    ASSERT_EQ(dialogs.shown.size(), 1u);
    const QString text = dialogs.shown[0].text;
    EXPECT_TRUE(text.startsWith(QStringLiteral("Не удалось"))) << text.toStdString();
    EXPECT_TRUE(text.contains(name)) << text.toStdString();
    EXPECT_TRUE(text.contains(GetParam().reason)) << text.toStdString();
    EXPECT_EQ(dialogs.shown[0].icon, core::Icon::Error);
}

INSTANTIATE_TEST_SUITE_P(Names, UnwritablePdf, ::testing::ValuesIn(UnwritablePdfs), testkit::caseName);

// A full disk: nothing half-written stays under the name.
TEST_F(PrintingAWaybill, APdfOnAFullDiskLeavesNoFile) {
    openThree();
    const QString full = path(QStringLiteral("full.pdf"));
    // Comes after openThree, which has to write the waybill to disk; from here on writes fail with
    // ENOSPC.
    testkit::FailingWrites failing(ENOSPC);
    dialogs.shown.clear();
    dialogs.files.push_back(full);
    choose(QStringLiteral("Сохранить в PDF…"));
    EXPECT_FALSE(QFileInfo::exists(full));
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_TRUE(dialogs.shown[0].text.contains(full)) << dialogs.shown[0].text.toStdString();
}

// The pages of a waybill of these lines, printed on 1 May 2024, as a PDF
// file; false when none was made.
bool printLines(const std::array<QStringList, 5> &columns, const QString &file) {
    // The fixed date keeps the pages the same from day to day. The job's painter refers to `pages`
    // by reference, which holds because pdfOf has the finished bytes before this function returns.
    const WaybillPrint pages{QStringLiteral("w.dat"), QDate(2024, 5, 1), waybillSheet(columns)};
    const ui::PrintJob job{QStringLiteral("w"), QPageLayout::Portrait,
                           [&](QPagedPaintDevice &d) { return paintWaybill(d, pages); }};
    const auto pdf = ui::pdfOf(job, QStringLiteral("Vorbel"));
    if (!pdf.ok()) return false;
    testkit::writeFile(file, pdf.value());
    return true;
}

TEST(WaybillPages, LinesBeyondAPageGoOnTheNextUnderTheHeadingAgain) {
    // Five parallel lists, one for each column: the entries at one index make up a line, so all
    // lists must grow together.
    std::array<QStringList, 5> columns;
    for (int i = 0; i < 50; ++i) {
        columns[0] << QStringLiteral("Поставщик %1").arg(i);
        columns[1] << QStringLiteral("Город");
        // A name longer than its column wraps, whole.
        columns[2] << (i == 3 ? QStringLiteral("Длинное название товара номер три")
                              : QStringLiteral("Товар"));
        columns[3] << QStringLiteral(" 1");
        columns[4] << QStringLiteral(" 2");
    }
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("w.pdf"));
    ASSERT_TRUE(printLines(columns, file));
    EXPECT_EQ(testkit::pdfInfo(file, QStringLiteral("Pages")), QStringLiteral("2"));
    // pdftotext ends each page with a form feed, so two pages split into three parts, the last of
    // them empty. That is why the check asks for at least two.
    const QStringList pageTexts = testkit::pdfText(file).split(QLatin1Char('\f'));
    ASSERT_GE(pageTexts.size(), 2);
    // The column heading comes again on the second page, while the signatures stand on the last
    // page only.
    EXPECT_TRUE(pageTexts[1].contains(QStringLiteral("Количество")));
    EXPECT_TRUE(pageTexts[1].contains(QStringLiteral("Отпустил")));
    EXPECT_FALSE(pageTexts[0].contains(QStringLiteral("Отпустил")));
    // Evens out line breaks and gaps. The long name's words are still looked for one by one, since
    // the text of other columns can fall between its wrapped rows. "Поставщик 49" proves that the
    // last line arrived.
    const QString all = pageTexts.join(QString()).simplified();
    for (const QString &word : {QStringLiteral("Длинное"), QStringLiteral("название"), QStringLiteral("три"),
                                QStringLiteral("Поставщик 49")})
        EXPECT_TRUE(all.contains(word)) << word.toStdString();
}

// However many lines fill the first page, the total, the signatures and the
// table above them stay inside the text area and above the page's number.
TEST(WaybillPages, TheTotalStaysInsideTheTextAreaWhereverThePageEnds) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("w.pdf"));
    // Collects the page counts met between 30 and 38 lines. Both 1 and 2 must turn up at the end,
    // which proves that the range crosses the page's end. If the height of the rows or the page's
    // layout changes, the range has to move along.
    std::set<int> pageCounts;
    for (int lines = 30; lines <= 38; ++lines) {
        // Adds the number of lines to each failure message from inside the loop.
        SCOPED_TRACE(lines);
        std::array<QStringList, 5> columns;
        for (int i = 0; i < lines; ++i) {
            columns[0] << QStringLiteral("Поставщик %1").arg(i);
            columns[1] << QStringLiteral("Город");
            columns[2] << QStringLiteral("Товар");
            columns[3] << QStringLiteral(" 10");
            columns[4] << QStringLiteral(" 2.5");
        }
        ASSERT_TRUE(printLines(columns, file));
        const QRectF area = testkit::textArea(testkit::pdfPageSize(file));
        const QList<testkit::PdfWord> words = testkit::pdfWords(file);
        const int count = testkit::pdfInfo(file, QStringLiteral("Pages")).toInt();
        ASSERT_GE(count, 1);
        for (int page = 1; page <= count; ++page) {
            const QList<testkit::PdfWord> on = wordsOn(words, page);
            ASSERT_GE(on.size(), 4) << page;
            // The box of the page's number, four words long; everything else on the page must end
            // above it.
            const QRectF foot = united(on.mid(on.size() - 4));
            for (const testkit::PdfWord &w : on)
                EXPECT_TRUE(area.contains(w.box)) << page << " " << w.text.toStdString();
            for (const testkit::PdfWord &w : on.mid(0, on.size() - 4))
                EXPECT_LT(w.box.bottom(), foot.top()) << page << " " << w.text.toStdString();
            // A pixel at 50 dpi is 72 / 50 = 1.44 points wide, hence the 1.5 points of leeway
            // around the text area below. The coarse picture is enough to see whether ink strays
            // out.
            const int dpi = 50;
            const QImage image = testkit::pdfPage(file, dpi, page);
            ASSERT_FALSE(image.isNull());
            const QRectF ink = testkit::inkBox(image, dpi);
            EXPECT_TRUE(area.adjusted(-1.5, -1.5, 1.5, 1.5).contains(ink))
                << page << " ink to " << ink.bottom();
        }
        const auto total = wordOf(words, QStringLiteral("Общая"));
        ASSERT_NE(total, words.end());
        // The total belongs to the end of the document, so it stands on the last page whether
        // there is one or two.
        EXPECT_EQ(total->page, count);
        pageCounts.insert(count);
    }
    // The range holds the last count that the first page takes with the total.
    EXPECT_EQ(pageCounts, (std::set<int>{1, 2}));
}

// The library the programs load for printing and SVG lies where they load it
// from, and is the program's own.
TEST(OutputModule, LoadsFromWhereTheProgramsLoadItAndOffersAll) {
    // The result must be checked before it is used: only a loaded module can be called below, and
    // the error text says why loading failed.
    const auto module = ui::outputModule();
    ASSERT_TRUE(module.ok()) << module.error().message.text.toStdString();
    // Its code runs in the program: a drawing made into an SVG document.
    const QByteArray svg =
        (*module)->svg({QSize(40, 30), 96, QStringLiteral("Накладная"), QString()},
                       [](QPainter &painter) { painter.fillRect(0, 0, 10, 10, Qt::black); });
    // The root element shows that the painter's work came back as SVG; the title on the next line
    // shows that the text handed to the library got into the document intact.
    EXPECT_TRUE(svg.contains("<svg")) << svg.toStdString();
    EXPECT_TRUE(QString::fromUtf8(svg).contains(QStringLiteral("Накладная"))) << svg.toStdString();
}

} // namespace
} // namespace waybill
