// SPDX-License-Identifier: GPL-3.0-or-later
#include "gdp/core/plot.h"
#include "gdp/tests/gdp_fixture.h"
#include "gdp/tests/us_table.h"
#include "shared/output/print_dialog.h"
#include "shared/output/printing.h"
#include "shared/tests/pdf_tools.h"
#include "shared/ui/controls/picture_box.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpression>

#include <functional>
#include <limits>
#include <utility>
#include <vector>

namespace gdp {
namespace {

struct PrintingTheTable : gdp::testing::GdpProgram {
    void start(int rows) {
        testkit::writeFile(path(QStringLiteral("base.txt")), gdp::testing::records(1990, rows));
        GdpProgram::start();
        ASSERT_TRUE(testkit::activate(mw().window()));
    }
    void choose(QWidget *target, const QString &item) {
        QMenu *menu = testkit::contextMenu(target);
        ASSERT_NE(menu, nullptr);
        if (!testkit::chooseItem(menu, item)) FAIL() << item.toStdString();
    }
    // The program started on a database of these bytes.
    void startOn(const QByteArray &database) {
        testkit::writeFile(path(QStringLiteral("base.txt")), database);
        GdpProgram::start();
    }
    // The report saved as PDF from the columns' menu; the file's name.
    QString saveReport() {
        const QString file = path(QStringLiteral("report.pdf"));
        dialogs.files.push_back(file);
        choose(mw().controls().list_m, QStringLiteral("Сохранить в PDF…"));
        return file;
    }
    // The program started on a database of these bytes, the graph window
    // opened and its picture's "Печать…" printed into a PDF file.
    QString printGraphAlone(const QByteArray &database) {
        startOn(database);
        mw().controls().m_graf->trigger();
        testkit::settle();
        auto *img = program->graph().window().findChild<ui::PictureBox *>(QStringLiteral("img_main"));
        if (!img) {
            ADD_FAILURE() << "no picture";
            return {};
        }
        const QString file = path(QStringLiteral("graph.pdf"));
        dialogs.printers.push_back(file);
        choose(img, QStringLiteral("Печать…"));
        return file;
    }
};

TEST_F(PrintingTheTable, TheItemsAreDisabledWhileTheTableIsEmpty) {
    for (const int rows : {0, 2}) {
        start(rows);
        QMenu *menu = testkit::contextMenu(mw().controls().list_m);
        ASSERT_NE(menu, nullptr);
        const QStringList shown = testkit::menuItems(menu);
        EXPECT_EQ(shown.mid(shown.indexOf("-"), 4), testkit::printItems(rows > 0));
        menu->close();
        testkit::settle();
        QTest::keyClick(mw().controls().list_m, Qt::Key_P, Qt::ControlModifier);
        testkit::settle();
        EXPECT_EQ(std::count(dialogs.opened.begin(), dialogs.opened.end(), "print"), rows ? 1 : 0);
        program.reset();
        testkit::settle();
    }
}

TEST_F(PrintingTheTable, TwentyRowsTheGraphAndTheLegendOnOneA4Page) {
    start(20);
    const QString file = path(QStringLiteral("report.pdf"));
    dialogs.files.push_back(file);
    choose(mw().controls().list_m, QStringLiteral("Сохранить в PDF…"));
    // The streamed message is evaluated on failure alone, so shown[0] is not touched while the
    // list is empty.
    ASSERT_TRUE(dialogs.shown.empty()) << dialogs.shown[0].text.toStdString();
    // The name proposed is that of the base with the ending changed, base.txt to base.pdf.
    EXPECT_TRUE(dialogs.proposed.back().endsWith(QStringLiteral("/base.pdf")));
    EXPECT_EQ(testkit::pdfInfo(file, QStringLiteral("Pages")), QStringLiteral("1"));
    EXPECT_TRUE(testkit::pdfInfo(file, QStringLiteral("Page size")).contains(QStringLiteral("(A4)")));
    const QString text = testkit::pdfText(file);
    // These are regular expressions, hence the escaped brackets; " +" allows for however many
    // spaces the text extraction leaves between columns.
    QStringList expected = {"ВВП - динамика структуры.", "База: base.txt",
                            "ГОД +ПР +ВИР +Г +ЧЭ +НАС +ВВП +ВВП\\(1\\)"};
    // Every row: the figures of records(1990, 20).
    for (int i = 0; i < 20; ++i)
        expected << QStringLiteral("%1 +%2 +%3 +30 +%4 +3 +%5 +")
                        .arg(1990 + i)
                        .arg(40 + i)
                        .arg(20 + i)
                        .arg(10 - i)
                        .arg(100 + i);
    expected << "ГОД - наблюдаемый период;"
             << "ВВП\\(1\\) - аналогично ВВП, но рассчёт ведётся на душу населения.";
    // Each search starts where the previous match ended, so the lines have to be on the page in
    // this order, not merely somewhere on it.
    qsizetype from = 0;
    for (const QString &line : expected) {
        const auto match = QRegularExpression(line).match(text, from);
        ASSERT_TRUE(match.hasMatch()) << line.toStdString() << "\n" << text.toStdString();
        from = match.capturedEnd();
    }
    // The graph's texts are texts too.
    EXPECT_TRUE(text.contains(QStringLiteral("Y(Значение)")));
    EXPECT_TRUE(text.contains(QStringLiteral("2008")));
    // The first two lines of the font listing are its heading, and blank lines are filtered out.
    // In the columns of pdffonts the pattern asks for an embedded font with a Unicode map; whether
    // it is a subset does not matter.
    for (const QString &font : testkit::pdfFonts(file).split('\n').mid(2).filter(QRegularExpression("\\S")))
        EXPECT_TRUE(font.contains(QRegularExpression(QStringLiteral(" yes +(yes|no) +yes +\\d"))))
            << font.toStdString();
}

// The print dialog's file is the document's: the database's name for the
// table, "График ВВП" for the graph, in the documents folder.
TEST_F(PrintingTheTable, APrintToAFileProposesTheDocumentsNameInTheDocumentsFolder) {
    start(3);
    dialogs.printers = {std::nullopt, std::nullopt};
    QTest::keyClick(mw().controls().list_m, Qt::Key_P, Qt::ControlModifier);
    mw().controls().m_graf->trigger();
    testkit::settle();
    auto *img = program->graph().window().findChild<ui::PictureBox *>(QStringLiteral("img_main"));
    ASSERT_NE(img, nullptr);
    choose(img, QStringLiteral("Печать…"));
    ASSERT_EQ(dialogs.printed.size(), 2u);
    const ui::PrintDialog::Finder none = [](ui::PrintErrand &) { return ui::QueueList{true, {}}; };
    for (const auto &[job, file] : {std::pair{dialogs.printed[0], QStringLiteral("base.pdf")},
                                    {dialogs.printed[1], QStringLiteral("График ВВП.pdf")}}) {
        const ui::PrintDialog dialog(job, none, dialogs);
        EXPECT_EQ(dialog.findChild<QLineEdit *>(QStringLiteral("printFile"))->text(),
                  ui::documentsFolder() + QLatin1Char('/') + file);
    }
}

TEST_F(PrintingTheTable, TheGraphAlonePrintsItsRedLineWhereTheNumbersPutIt) {
    // GDP 1000 in 1990, 2000 in 1991: two steps up, then four, apart from the others.
    QByteArray bytes;
    for (int r = 1; r <= 5; ++r)
        bytes += gdp::testing::record(int16_t(1989 + r), 400 * r, 300 * r, 200 * r, 100 * r, 10);
    const QString file = printGraphAlone(bytes);
    ASSERT_EQ(dialogs.opened.back(), QStringLiteral("print"));
    EXPECT_TRUE(testkit::pdfInfo(file, QStringLiteral("Page size")).contains(QStringLiteral("842")));
    // A landscape page of 297 mm with margins of 15: the graph spans the 267 mm between.
    const int dpi = 100;
    const QImage page = testkit::pdfPage(file, dpi);
    ASSERT_FALSE(page.isNull());
    const double mm = dpi / 25.4, scale = 267 * mm / program->graph().picW;
    const Canvas canvas;
    const QPointF onLine((yearX(canvas, 1990) + yearX(canvas, 1991)) / 2.0,
                         (valueY(canvas, 1000) + valueY(canvas, 2000)) / 2.0);
    const QPoint at = (QPointF(15 * mm, 15 * mm) + onLine * scale).toPoint();
    const QRgb red = page.pixel(at);
    EXPECT_TRUE(qRed(red) > 200 && qGreen(red) < 80 && qBlue(red) < 80) << std::hex << red;
    // Above the line lies the graph's grey.
    EXPECT_EQ(page.pixel(at - QPoint(0, int(10 * scale))), qRgb(192, 192, 192));
}

TEST_F(PrintingTheTable, ThePrintedGraphOfLaterYearsLabelsThemAsTheWindowDoes) {
    const QString text = testkit::pdfText(printGraphAlone(gdp::testing::records(2005, 20)));
    ASSERT_TRUE(text.contains(QStringLiteral("2005"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("2020"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("1990"))) << text.toStdString();
}

namespace {

std::vector<testkit::PdfWord> wordsOf(const QList<testkit::PdfWord> &words, qreal from, qreal to) {
    std::vector<testkit::PdfWord> out;
    for (const testkit::PdfWord &w : words)
        if (w.box.top() >= from && w.box.bottom() <= to) out.push_back(w);
    return out;
}

// The box round the pixels of a colour on the page; empty when there are none.
QRect pixelsOf(const QImage &page, const std::function<bool(QRgb)> &is) {
    QRect box;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            if (is(page.pixel(x, y))) box |= QRect(x, y, 1, 1);
    return box;
}

// The graph's grey ground: the rows and columns that are mostly grey (a
// grey pixel may lie anywhere along a line's smoothed edge).
QRect groundOf(const QImage &page) {
    const QRgb grey = qRgb(192, 192, 192);
    int top = -1, bottom = -1;
    for (int y = 0; y < page.height(); ++y) {
        int n = 0;
        for (int x = 0; x < page.width(); ++x)
            n += page.pixel(x, y) == grey;
        if (n > page.width() / 3) {
            if (top < 0) top = y;
            bottom = y;
        }
    }
    QRect box;
    for (int x = 0; x < page.width() && top >= 0; ++x) {
        int n = 0;
        for (int y = top; y <= bottom; ++y)
            n += page.pixel(x, y) == grey;
        if (n > (bottom - top) / 3) box |= QRect(x, top, 1, bottom - top + 1);
    }
    return box;
}

// Nineteen U.S. years, then a row from a foreign file whose figures are the
// widest a record holds, -2 147 483 648 and a population of 1: more than the
// page's width takes, so that the columns give up room.
QByteArray widestRows() {
    constexpr int32_t widest = std::numeric_limits<int32_t>::min();
    YearRec foreign;
    foreign.year = 2024;
    foreign.pr = foreign.invest = foreign.gos = foreign.pe = foreign.vvp = widest;
    foreign.popul = 1;
    foreign.nvvp = float(widest);
    return gdp::testing::usDatabase().left(19 * RecordLength) + encode(foreign);
}

// Which rows of pixels are mostly of a colour.
std::vector<bool> rowsOf(const QImage &page, const std::function<bool(QRgb)> &is) {
    std::vector<bool> rows;
    for (int y = 0; y < page.height(); ++y) {
        int n = 0;
        for (int x = 0; x < page.width(); ++x)
            n += is(page.pixel(x, y));
        rows.push_back(n > page.width() / 3);
    }
    return rows;
}

// The first run of such rows at least `least` rows high, from row `from`;
// its first row and the row after it, or -1, -1.
std::pair<int, int> firstBand(const std::vector<bool> &rows, int least, int from = 0) {
    for (int y = from; y < int(rows.size()); ++y) {
        int end = y;
        while (end < int(rows.size()) && rows[size_t(end)])
            ++end;
        if (end - y >= least) return {y, end};
        y = end;
    }
    return {-1, -1};
}

} // namespace

// Down the page, apart: the table, the graph on its grey, the key of its
// lines on its dark band, the main window's legend; all of it inside the text
// area, however wide the figures, and no word of the table over a border of
// its cell.
TEST_F(PrintingTheTable, TheReportsPartsFollowOneAnotherInsideTheTextArea) {
    startOn(widestRows());
    const QString file = saveReport();
    const QList<testkit::PdfWord> words = testkit::pdfWords(file);
    const int dpi = 200;
    const QImage page = testkit::pdfPage(file, dpi);
    ASSERT_FALSE(page.isNull());
    const QRectF area = testkit::textArea(testkit::pdfPageSize(file));
    const QRectF ink = testkit::inkBox(page, dpi);
    // The borders are as wide as 0.2 mm, drawn half outside the table.
    EXPECT_TRUE(area.adjusted(-0.5, -0.5, 0.5, 0.5).contains(ink))
        << ink.left() << "," << ink.top() << " " << ink.right() << "," << ink.bottom();

    const auto find = [&](const QString &text, qreal below = 0) {
        return std::find_if(words.begin(), words.end(),
                            [&](const auto &w) { return w.text == text && w.box.top() > below; });
    };
    const auto heading = find(QStringLiteral("ГОД"));
    ASSERT_NE(heading, words.end());
    const auto caption = find(QStringLiteral("Y(Значение)"));
    ASSERT_NE(caption, words.end());
    const auto legend = find(QStringLiteral("ГОД"), caption->box.top());
    ASSERT_NE(legend, words.end());
    qreal tableEnd = 0, graphEnd = 0;
    const QList<QLineF> rules = testkit::rulesOf(page, dpi, 12);
    for (const testkit::PdfWord &w : words) {
        if (w.box.top() >= heading->box.top() - 1 && w.box.bottom() < caption->box.top()) {
            tableEnd = std::max(tableEnd, w.box.bottom());
            for (const QLineF &rule : rules)
                EXPECT_FALSE(testkit::crosses(rule, w.box, 0.25))
                    << w.text.toStdString() << " at " << w.box.left() << "," << w.box.top() << " by "
                    << rule.x1() << "," << rule.y1() << "-" << rule.x2() << "," << rule.y2();
        }
        // The year labels under the graph are its lowest words.
        if (w.box.top() >= caption->box.top() && w.text.size() == 4 && w.text.toInt() >= 1000)
            graphEnd = std::max(graphEnd, w.box.bottom());
    }
    // The graph's grey ground; under it the key's dark band, thicker than any line.
    const qreal pt = 72.0 / dpi;
    const QRect ground = groundOf(page);
    ASSERT_FALSE(ground.isEmpty());
    const qreal greyTop = ground.top() * pt, greyBottom = (ground.bottom() + 1) * pt;
    const auto [keyFrom, keyTo] = firstBand(rowsOf(page, [](QRgb c) { return qGray(c) < 32; }),
                                            int(3 * 72 / 25.4 / pt), ground.bottom());
    const qreal keyTop = keyFrom * pt, keyBottom = keyTo * pt;
    ASSERT_GT(keyBottom, keyTop);
    EXPECT_LT(tableEnd, greyTop);
    EXPECT_LT(greyBottom, keyTop);
    EXPECT_LT(graphEnd, keyTop);
    EXPECT_LT(keyBottom, legend->box.top());
}

// Twenty U.S. years in the thousands, net exports below zero: the report's
// graph takes exactly those years and every value, whatever the graph
// window would draw with its settings, and names its lines under it.
TEST_F(PrintingTheTable, TheReportsGraphShowsEveryYearAndValueOfTheTableAndAKeyUnderIt) {
    startOn(gdp::testing::usDatabase());
    const QString file = saveReport();
    ASSERT_EQ(testkit::pdfInfo(file, QStringLiteral("Pages")), QStringLiteral("1"));
    const QList<testkit::PdfWord> words = testkit::pdfWords(file);
    const QSizeF size = testkit::pdfPageSize(file);
    const qreal margin = 15 * 72 / 25.4;
    for (const testkit::PdfWord &w : words)
        EXPECT_TRUE(
            QRectF(margin, margin, size.width() - 2 * margin, size.height() - 2 * margin).contains(w.box))
            << w.text.toStdString();
    const auto find = [&](const QString &text, qreal below = 0) {
        return std::find_if(words.begin(), words.end(),
                            [&](const auto &w) { return w.text == text && w.box.top() > below; });
    };
    const auto caption = find(QStringLiteral("Y(Значение)"));
    ASSERT_NE(caption, words.end());
    const auto key = find(QStringLiteral("ВВП"), caption->box.top());
    ASSERT_NE(key, words.end());
    const std::vector<testkit::PdfWord> graph = wordsOf(words, caption->box.top(), key->box.top());

    // The year labels: years of the table alone, from its first, none touching.
    std::vector<testkit::PdfWord> years;
    for (const testkit::PdfWord &w : graph)
        if (w.text.size() == 4 && w.text.toInt() >= 1000) years.push_back(w);
    ASSERT_GE(years.size(), 5u);
    EXPECT_EQ(years.front().text, QStringLiteral("2005"));
    for (size_t i = 1; i < years.size(); ++i) {
        EXPECT_GT(years[i].text.toInt(), years[i - 1].text.toInt());
        EXPECT_LE(years[i].text.toInt(), 2024);
        EXPECT_GT(years[i].box.left(), years[i - 1].box.right() + 1) << years[i].text.toStdString();
    }
    // The key, under the graph: each line's name on its own.
    for (const testkit::PdfWord &w : graph)
        EXPECT_LT(w.box.bottom(), key->box.top()) << w.text.toStdString();
    QStringList keyLines;
    for (const testkit::PdfWord &w : wordsOf(words, key->box.top() - 1, key->box.top() + 40)) {
        if (w.text == QStringLiteral("ВВП") || w.text == QStringLiteral("Г") ||
            w.text == QStringLiteral("ВИР") || w.text == QStringLiteral("ПР") ||
            w.text == QStringLiteral("ЧЭ"))
            keyLines.append(w.text);
    }
    EXPECT_EQ(keyLines.size(), 5) << keyLines.join(' ').toStdString();

    // On the page's pixels: the GDP line and the net exports run from the
    // first year to the last inside the graph's grey, clear of its edges.
    const int dpi = 100;
    const QImage page = testkit::pdfPage(file, dpi);
    ASSERT_FALSE(page.isNull());
    const qreal px = dpi / 72.0;
    const QRect grey = groundOf(page);
    ASSERT_GT(grey.width(), page.width() / 2);
    // Red and cyan are the key's too: only what lies on the grey is the graph.
    const QRect redLine =
        pixelsOf(page.copy(grey), [](QRgb c) { return qRed(c) > 200 && qGreen(c) < 80 && qBlue(c) < 80; });
    const QRect cyanLine =
        pixelsOf(page.copy(grey), [](QRgb c) { return qRed(c) < 80 && qGreen(c) > 200 && qBlue(c) > 200; });
    ASSERT_FALSE(redLine.isEmpty());
    ASSERT_FALSE(cyanLine.isEmpty());
    const QRect inside = QRect(QPoint(0, 0), grey.size()).adjusted(3, 3, -3, -3);
    EXPECT_TRUE(inside.contains(redLine))
        << redLine.x() << "," << redLine.y() << " " << redLine.width() << "x" << redLine.height() << " in "
        << grey.width() << "x" << grey.height();
    EXPECT_TRUE(inside.contains(cyanLine));
    // Each year's label stands centred under its point: the lines end within
    // a circle's reach of the first and the last year.
    const qreal first = years.front().box.center().x() * px - grey.left();
    const qreal pitch = (years.back().box.center().x() - years.front().box.center().x()) /
                        (years.back().text.toInt() - years.front().text.toInt()) * px;
    const qreal last = first + pitch * 19;
    for (const QRect &line : {redLine, cyanLine}) {
        EXPECT_NEAR(line.left(), first, 3);
        EXPECT_NEAR(line.right(), last, 3);
    }
}

// After New the year range runs on past the table's last row, where the
// window's graph draws every line down to 0; the report ends with the table.
TEST_F(PrintingTheTable, TheReportsGraphEndsWithTheTablesLastYearWhateverTheRange) {
    startOn(gdp::testing::records(1995, 5));
    program->mm().ylast = 2026;
    const QList<testkit::PdfWord> words = testkit::pdfWords(saveReport());
    const auto caption = std::find_if(words.begin(), words.end(),
                                      [](const auto &w) { return w.text == QStringLiteral("Y(Значение)"); });
    ASSERT_NE(caption, words.end());
    QStringList years;
    for (const testkit::PdfWord &w : words)
        if (w.box.top() > caption->box.top() && w.text.size() == 4 && w.text.toInt() >= 1000) years << w.text;
    EXPECT_EQ(years, (QStringList{"1995", "1996", "1997", "1998", "1999"}));
}

// The table in the paper form, every column's figures ending where its
// heading does; a row from a foreign file with the widest figures a record
// holds and a GDP per head of -1.234567E-30 keeps each inside its cell.
TEST_F(PrintingTheTable, TheReportsFiguresAreWrittenInFullAndKeepInsideTheirCells) {
    YearRec foreign;
    foreign.year = 2024;
    foreign.pr = std::numeric_limits<int32_t>::max();
    foreign.invest = std::numeric_limits<int32_t>::min();
    foreign.gos = 1000000;
    foreign.pe = -999999;
    foreign.popul = 1;
    foreign.vvp = std::numeric_limits<int32_t>::max();
    foreign.nvvp = -1.234567e-30f;
    startOn(gdp::testing::usDatabase().left(19 * RecordLength) + encode(foreign));
    const QString file = saveReport();
    const QList<testkit::PdfWord> words = testkit::pdfWords(file);
    ASSERT_FALSE(words.isEmpty());
    // The headings end where their columns' figures end.
    const auto year = std::find_if(words.begin(), words.end(), [](const auto &w) { return w.text == "ГОД"; });
    ASSERT_NE(year, words.end());
    std::vector<testkit::PdfWord> heading;
    for (const char *name : {"ГОД", "ПР", "ВИР", "Г", "ЧЭ", "НАС", "ВВП", "ВВП(1)"})
        for (const testkit::PdfWord &w : words)
            if (w.text == QString::fromUtf8(name) && w.box.top() == year->box.top()) {
                heading.push_back(w);
                break;
            }
    ASSERT_EQ(heading.size(), 8u);
    const auto row = [&](const QString &year) {
        std::vector<QStringList> cells(8);
        std::vector<QRectF> boxes(8);
        const auto first = std::find_if(words.begin(), words.end(), [&](const auto &w) {
            return w.text == year && w.box.top() > heading[0].box.bottom();
        });
        if (first == words.end()) return std::pair{cells, boxes};
        for (const testkit::PdfWord &w : words) {
            if (std::abs(w.box.top() - first->box.top()) > 0.5) continue;
            for (size_t c = 0; c < 8; ++c)
                if (w.box.right() <= heading[c].box.right() + 0.5 &&
                    (c == 0 || w.box.left() > heading[c - 1].box.right())) {
                    cells[c] << w.text;
                    boxes[c] |= w.box;
                    break;
                }
        }
        return std::pair{cells, boxes};
    };
    const QImage page = testkit::pdfPage(file, 200);
    const struct {
        const char *year;
        QStringList cells;
    } rows[] = {
        {"2005", {"2005", "8 794", "2 352", "2 370", "-723", "296", "12 793", "43,22"}},
        {"2023", {"2023", "18 823", "4 849", "4 904", "-798", "335", "27 778", "82,92"}},
        {"2024",
         {"2024", "2 147 483 647", "-2 147 483 648", "1 000 000", "-999 999", "1", "2 147 483 647", "0,00"}},
    };
    for (const auto &r : rows) {
        const auto [cells, boxes] = row(QString::fromLatin1(r.year));
        for (size_t c = 0; c < 8; ++c) {
            EXPECT_EQ(cells[c].join(' '), r.cells[qsizetype(c)]) << r.year << " column " << c;
            // Within a quarter of a point, what the PDF's glyph widths give a
            // figure drawn narrower.
            EXPECT_NEAR(boxes[c].right(), heading[c].box.right(), 0.25) << r.year << " column " << c;
            const auto [left, right] = testkit::roomBeside(page, 200, boxes[c]);
            EXPECT_GT(left, 1.0) << r.year << " column " << c;
            EXPECT_GT(right, 1.0) << r.year << " column " << c;
        }
    }
}

} // namespace
} // namespace gdp
