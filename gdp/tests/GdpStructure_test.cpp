// SPDX-License-Identifier: GPL-3.0-or-later
// The structure window through the real windows: opened from the columns'
// menu, following every change of the table, its copy, picture and page.
#include "gdp/table_edit.h"
#include "gdp/tests/gdp_fixture.h"
#include "gdp/tests/us_table.h"
#include "shared/output/print_job.h"
#include "shared/tests/pdf_tools.h"
#include "shared/ui/colour.h"
#include "shared/ui/controls/click_edit.h"
#include "shared/ui/controls/combo_box.h"
#include "shared/ui/controls/picture_box.h"

#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QHeaderView>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTableWidget>

#include <functional>

namespace gdp::testing {
namespace {

// Rows as the window shows them, the cells parted by tabs.
using Rows = QStringList;

// Drives the structure window through the program's own menus, keys and dialogs and compares what
// it shows with literal rows. The fixture writes a database, starts the program and has helpers
// that read the table and the picture back as text. A test queues answers and file names for the
// dialogs before the action that asks for them, and lets pending events run before it looks. The
// rows come from two databases: three small years from 1995 on, and twenty U.S. years for the
// picture, the PDF page and the layout.
const Rows ThreeYears = {
    "1995\t40,0\t20,0\t30,0\t10,0\t—\t—",
    "1996\t40,6\t20,8\t29,7\t8,9\t1,0\t1,0",
    "1997\t41,2\t21,6\t29,4\t7,8\t1,0\t1,0",
};

// Exactly four digits, which parts the years from the picture's other texts such as "100 %".
const QRegularExpression YearText(QStringLiteral("^\\d{4}$"));

class StructureWindow : public GdpProgram {
protected:
    // The file is written first because the program reads it while it starts: the tests find the
    // rows without opening anything. This start() hides the one of the base class, hence the full
    // name in the call below.
    void start(const QByteArray &database) {
        testkit::writeFile(path(QStringLiteral("base.txt")), database);
        GdpProgram::start();
        // Qt gives a window's shortcut only to the active window, so Ctrl+T and the like need this
        // one in front.
        ASSERT_TRUE(testkit::activate(mw().window()));
    }

    GdpStructure &structure() { return program->structure(); }
    // Asked from the window on each call and not kept, since tests close the window and open it
    // again.
    QTableWidget *table() { return structure().controls().tbl_shares; }
    ui::PictureBox *picture() { return structure().controls().img_main; }

    // Opens it from the columns' menu, as a user does.
    void openFromMenu() {
        QMenu *menu = testkit::contextMenu(mw().controls().list_m);
        ASSERT_NE(menu, nullptr);
        ASSERT_TRUE(testkit::chooseItem(menu, QStringLiteral("Структура ВВП…")));
        ASSERT_TRUE(structure().isVisible());
        ASSERT_TRUE(testkit::activate(structure().window()));
    }

    Rows shown() {
        Rows rows;
        for (int r = 0; r < table()->rowCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < table()->columnCount(); ++c)
                cells << (table()->item(r, c) ? table()->item(r, c)->text() : QStringLiteral("<none>"));
            rows << cells.join(QLatin1Char('\t'));
        }
        return rows;
    }

    // The years the picture writes under its bars.
    QStringList pictureYears() {
        QStringList years;
        for (const core::Primitive &p : picture()->list().items)
            if (const auto *t = std::get_if<core::Text>(&p); t && YearText.match(t->text).hasMatch())
                years << t->text;
        return years;
    }

    static QStringList yearsOf(const Rows &rows) {
        QStringList years;
        for (const QString &row : rows)
            years << row.left(4);
        return years;
    }

    // Finds the item by its exact text and triggers it without opening a menu. It stops at the
    // first match and lets events run, so the caller can check the result at once. A missing item
    // fails the test but does not end it.
    void trigger(ui::Form &form, const QString &item) {
        for (QAction *a : form.window().findChildren<QAction *>())
            if (a->text() == item) {
                a->trigger();
                testkit::settle();
                return;
            }
        ADD_FAILURE() << "no item " << item.toStdString();
    }
};

TEST_F(StructureWindow, NothingOfItIsMadeUntilItIsOpened) {
    start(records(1995, 3));
    EXPECT_FALSE(structure().isLoaded());
    // Adding a year and closing the database are changes that the window follows once it is open;
    // neither may create it.
    EXPECT_TRUE(mw().Massign(3, 30, 20, 40, 10, 1998).ok());
    mw().menuItem("close")->trigger();
    EXPECT_FALSE(structure().isLoaded());
    // topLevelWidgets() lists hidden windows too, so a window made early and not shown would be
    // caught.
    for (QWidget *w : QApplication::topLevelWidgets())
        EXPECT_NE(w->windowTitle(), QStringLiteral("Структура ВВП"));
}

TEST_F(StructureWindow, OpensFromTheColumnsMenuAndItsKeyOnce) {
    start(records(1995, 3));
    QMenu *menu = testkit::contextMenu(mw().controls().list_m);
    ASSERT_NE(menu, nullptr);
    QStringList items;
    for (QAction *a : menu->actions())
        items << (a->isSeparator() ? QStringLiteral("-")
                                   : a->text() + QLatin1Char('|') + a->shortcut().toString());
    // A group of its own at the end, after the printing items.
    EXPECT_EQ(items.mid(items.size() - 2), (QStringList{"-", "Структура ВВП…|Ctrl+T"}));
    menu->close();
    testkit::settle();

    QTest::keyClick(mw().controls().list_m, Qt::Key_T, Qt::ControlModifier);
    testkit::settle();
    ASSERT_TRUE(structure().isVisible());
    EXPECT_EQ(structure().window().windowTitle(), QStringLiteral("Структура ВВП"));
    EXPECT_EQ(shown(), ThreeYears);
    QWidget *first = &structure().window();
    // The key again, from the main window: the same window comes forward.
    ASSERT_TRUE(testkit::activate(mw().window()));
    QTest::keyClick(mw().controls().list_m, Qt::Key_T, Qt::ControlModifier);
    testkit::settle();
    EXPECT_EQ(&structure().window(), first);
    EXPECT_EQ(QApplication::activeWindow(), first);
    // The address alone would not reveal a second window, so the visible ones with this title are
    // counted.
    int windows = 0;
    for (QWidget *w : QApplication::topLevelWidgets())
        windows += w->isVisible() && w->windowTitle() == QStringLiteral("Структура ВВП");
    EXPECT_EQ(windows, 1);
    // OK and Escape close it; Exit closes it with the main window.
    QTest::mouseClick(structure().controls().btn_OK, Qt::LeftButton);
    EXPECT_FALSE(structure().isLoaded());
    openFromMenu();
    QTest::keyClick(table(), Qt::Key_Escape);
    testkit::settle();
    EXPECT_FALSE(structure().isLoaded());
    openFromMenu();
    mw().menuItem("exit")->trigger();
    testkit::settle();
    EXPECT_FALSE(structure().isLoaded());
    EXPECT_TRUE(ended);
}

TEST_F(StructureWindow, FollowsEveryChangeOfTheTableAtOnce) {
    start(records(1995, 3));
    openFromMenu();
    // The steps build on each other: each starts from the rows that the one before left, so their
    // order matters. The correction of 1996 is still there after the removal and the paste, and
    // Open brings the first three years back because none of the changes was written to base.txt.
    const struct {
        const char *change;
        std::function<void()> make;
        Rows rows;
    } steps[] = {
        {"an Add in the input window",
         [&] {
             // 1998 adds up to 100 after 102 in 1997, which is -2,0 %. The last column divides by
             // НАС first: 100 / 4 is 25 after 102 / 3, which is 34, and so -26,5 %.
             mw().controls().m_inp->trigger();
             Inp &inp = program->inp();
             inp.controls().txt_potr->setText("50");
             inp.controls().txt_invest->setText("20");
             inp.controls().txt_gos->setText("20");
             inp.controls().txt_pure->setText("10");
             inp.controls().txt_nas->setText("4");
             inp.controls().combo_year->setListIndex(inp.controls().combo_year->findText(" 1998"));
             QTest::mouseClick(inp.controls().btn_add, Qt::LeftButton);
         },
         ThreeYears + Rows{"1998\t50,0\t20,0\t20,0\t10,0\t-2,0\t-26,5"}},
        // ЧЭ of 1996 below zero: its shares, its growth and the next year's.
        {"a correction",
         [&] {
             // Row 2 is 1996, as rows count from 1. With ЧЭ at -11 the year adds up to 41 + 21 +
             // 30 - 11 = 81 after 100, hence -19,0 %, and 1997 grows from 81 to 102, hence 25,9 %.
             // The shares shown add up to 100,0: Г is 30 / 81 = 37,04 % but reads 37,1, which
             // closes the sum 50,6 + 25,9 + 37,1 - 13,6.
             program->rowEdit().open(2);
             program->rowEdit().controls().txt_pure->setText("-11");
             QTest::mouseClick(program->rowEdit().controls().btn_ok, Qt::LeftButton);
         },
         {"1995\t40,0\t20,0\t30,0\t10,0\t—\t—", "1996\t50,6\t25,9\t37,1\t-13,6\t-19,0\t-19,0",
          "1997\t41,2\t21,6\t29,4\t7,8\t25,9\t25,9", "1998\t50,0\t20,0\t20,0\t10,0\t-2,0\t-26,5"}},
        {"a removal",
         [&] {
             dialogs.answers = {core::Answer::Yes};
             trigger(mw(), QStringLiteral("Удалить последний год"));
         },
         {"1995\t40,0\t20,0\t30,0\t10,0\t—\t—", "1996\t50,6\t25,9\t37,1\t-13,6\t-19,0\t-19,0",
          "1997\t41,2\t21,6\t29,4\t7,8\t25,9\t25,9"}},
        {"a paste",
         [&] {
             // Plain text with the year, ПР, ВИР, Г, ЧЭ and НАС. НАС is 3 as in 1997, so both
             // growth columns agree: 100 after 102 is -2,0 %, then 100 after 100 is 0,0 %.
             QGuiApplication::clipboard()->setText("1998\t60\t20\t20\t0\t3\n1999\t30\t30\t30\t10\t3\n");
             dialogs.answers = {core::Answer::Yes};
             pasteRows(*program);
         },
         {"1995\t40,0\t20,0\t30,0\t10,0\t—\t—", "1996\t50,6\t25,9\t37,1\t-13,6\t-19,0\t-19,0",
          "1997\t41,2\t21,6\t29,4\t7,8\t25,9\t25,9", "1998\t60,0\t20,0\t20,0\t0,0\t-2,0\t-2,0",
          "1999\t30,0\t30,0\t30,0\t10,0\t0,0\t0,0"}},
        {"Close", [&] { mw().menuItem("close")->trigger(); }, {}},
        {"Open",
         [&] {
             dialogs.files = {core::FilePath(path(QStringLiteral("base.txt")))};
             mw().menuItem("open")->trigger();
         },
         ThreeYears},
        // New keeps the table for the database it makes.
        {"New",
         [&] {
             mw().menuItem("new")->trigger();
             testkit::settle();
             program->wdiag().controls().txt_fname->setText(QStringLiteral("new"));
             QTest::mouseClick(program->wdiag().controls().btn_yes, Qt::LeftButton);
         },
         ThreeYears},
    };
    for (const auto &step : steps) {
        step.make();
        testkit::settle();
        // A message with other buttons than Yes and No is taken for a refusal, and the comparison
        // of rows would then mislead. The text after the check is read only on failure, when shown
        // has an entry.
        ASSERT_TRUE(dialogs.shown.empty() || dialogs.shown.back().buttons == core::Buttons::YesNo)
            << step.change << ": " << dialogs.shown.back().text.toStdString();
        ASSERT_TRUE(structure().isLoaded()) << step.change;
        EXPECT_EQ(shown(), step.rows) << step.change;
        EXPECT_EQ(pictureYears(), yearsOf(step.rows)) << step.change;
    }
}

// Run again under a Russian desktop (LC_ALL=ru_RU.UTF-8): the plain text has
// decimal commas there, points in an English one; CSV has points everywhere.
TEST_F(StructureWindow, CopiesTheTableWithTheDesktopsDecimalSeparator) {
    start(records(1995, 3));
    openFromMenu();
    table()->setFocus();
    // One cell is current, and the copy is still of the whole table with its headings.
    table()->setCurrentCell(1, 2);
    QTest::keyClick(table(), Qt::Key_C, Qt::ControlModifier);
    const QString point = QLocale::system().decimalPoint();
    QString plain = QStringLiteral("ГОД\tПР, %\tВИР, %\tГ, %\tЧЭ, %\tРост ВВП, %\tРост ВВП(1), %\n");
    for (const QString &row : ThreeYears)
        plain += QString(row).replace(QLatin1Char(','), point) + QLatin1Char('\n');
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    EXPECT_EQ(data->text(), plain);
    // The headings after the first hold commas and so stand in quotes; the figures have points and
    // need none.
    QString csv =
        QStringLiteral("ГОД,\"ПР, %\",\"ВИР, %\",\"Г, %\",\"ЧЭ, %\",\"Рост ВВП, %\",\"Рост ВВП(1), %\"\r\n");
    // Commas turn to points before tabs turn to commas; the other way round the separators would
    // become points too.
    for (const QString &row : ThreeYears)
        csv += QString(row)
                   .replace(QLatin1Char(','), QLatin1Char('.'))
                   .replace(QLatin1Char('\t'), QLatin1Char(',')) +
               QStringLiteral("\r\n");
    EXPECT_EQ(QString::fromUtf8(data->data(QStringLiteral("text/csv"))), csv);

    // The main window's Ctrl+C is still the main window's.
    press(mw(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_TRUE(QGuiApplication::clipboard()->text().startsWith(QStringLiteral("ГОД\tПР\tВИР\tГ\tЧЭ\tНАС")));
}

TEST_F(StructureWindow, TheMenuOffersWhatThereIsToUse) {
    start(records(1995, 3));
    openFromMenu();
    // The first round has three years, and Close at its end empties the table for the second.
    // Copying the table is off then, while the two items for the picture stay on.
    for (const bool rows : {true, false}) {
        SCOPED_TRACE(rows);
        for (QWidget *target : {static_cast<QWidget *>(table()), static_cast<QWidget *>(picture())}) {
            QMenu *menu = testkit::contextMenu(target);
            ASSERT_NE(menu, nullptr);
            const QString off = rows ? "" : " (off)";
            EXPECT_EQ(testkit::menuItems(menu),
                      QStringList(
                          {"Копировать таблицу" + off, "Копировать изображение", "Сохранить изображение…"}) +
                          testkit::printItems(rows));
            menu->close();
            testkit::settle();
        }
        mw().menuItem("close")->trigger();
        testkit::settle();
    }
    // An empty table still draws the axis and the key: the picture can go.
    EXPECT_FALSE(picture()->list().items.empty());
    EXPECT_EQ(table()->rowCount(), 0);
}

TEST_F(StructureWindow, ThePictureLeavesAsItIsShown) {
    start(usDatabase());
    openFromMenu();
    // QImage's == also compares the pixel format, so the pictures from the screen and the
    // clipboard are brought to the same one.
    const QImage screen = picture()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QMenu *menu = testkit::contextMenu(picture());
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(testkit::chooseItem(menu, QStringLiteral("Копировать изображение")));
    EXPECT_TRUE(qvariant_cast<QImage>(QGuiApplication::clipboard()->mimeData()->imageData())
                    .convertToFormat(QImage::Format_RGB32) == screen);

    const QString file = path(QStringLiteral("s.svg"));
    dialogs.files.push_back(core::FilePath(file));
    menu = testkit::contextMenu(picture());
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(testkit::chooseItem(menu, QStringLiteral("Сохранить изображение…")));
    EXPECT_TRUE(dialogs.shown.empty());
    const QByteArray svg = testkit::readFile(core::FilePath(file));
    for (const char *text : {"2005", "2024", "100 %", "ЧЭ"})
        EXPECT_TRUE(svg.contains(text)) << text;
    // Drawn again at the picture's size: the same picture but for the smoothing of its edges.
    QSvgRenderer renderer(svg);
    ASSERT_TRUE(renderer.isValid());
    QImage drawn(picture()->size(), QImage::Format_RGB32);
    QPainter painter(&drawn);
    renderer.render(&painter);
    painter.end();
    int segments = 0;
    for (const core::Primitive &p : picture()->list().items) {
        const auto *box = std::get_if<core::Box>(&p);
        // A segment lower than 6 pixels is left out: its middle lies so near the edges that
        // smoothing could mix in a neighbour's colour. The abs() makes the order of y1 and y2
        // irrelevant.
        if (!box || !box->filled || std::abs(box->y2 - box->y1) < 6) continue;
        ++segments;
        const QPoint middle((box->x1 + box->x2) / 2, (box->y1 + box->y2) / 2);
        const QColor want = ui::colour(box->colour), got = drawn.pixelColor(middle),
                     there = screen.pixelColor(middle);
        EXPECT_EQ(there, want) << middle.x() << "," << middle.y();
        // The screen has to match exactly, but the SVG may differ by a sum of 23 over the three
        // channels: 7 on each makes 21 and passes, 8 on each makes 24 and fails.
        EXPECT_LT(std::abs(got.red() - want.red()) + std::abs(got.green() - want.green()) +
                      std::abs(got.blue() - want.blue()),
                  24)
            << middle.x() << "," << middle.y();
    }
    // Twenty years of four shares make 80 segments. Sixty leaves room for the low ones and keeps
    // the loop from passing without having checked anything.
    EXPECT_GE(segments, 60);
}

// The page of the twenty U.S. years, read back with poppler: every row of the
// window on a line of its own in the table's order, each column's commas
// lined up, and the picture's texts below the table.
TEST_F(StructureWindow, APdfPageHoldsTheTableAndThePicture) {
    start(usDatabase());
    openFromMenu();
    const QString file = path(QStringLiteral("structure.pdf"));
    dialogs.files.push_back(core::FilePath(file));
    QMenu *menu = testkit::contextMenu(table());
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(testkit::chooseItem(menu, QStringLiteral("Сохранить в PDF…")));
    ASSERT_TRUE(dialogs.shown.empty()) << dialogs.shown[0].text.toStdString();
    EXPECT_TRUE(dialogs.proposed.back().endsWith(QStringLiteral("/base - структура.pdf")));
    EXPECT_EQ(testkit::pdfInfo(file, QStringLiteral("Pages")), QStringLiteral("1"));
    const QSizeF page = testkit::pdfPageSize(file);
    const QList<testkit::PdfWord> words = testkit::pdfWords(file);
    ASSERT_FALSE(words.isEmpty());
    EXPECT_EQ(words[0].text, QStringLiteral("Структура"));
    EXPECT_EQ(words[1].text, QStringLiteral("ВВП"));

    // The words of the line a word starts, left to right.
    const auto lineOf = [&](const testkit::PdfWord &first) {
        // Words belong to one line when their centres are less than 1 apart in height. The sort
        // makes the result independent of the order in which the words were read.
        QList<testkit::PdfWord> line;
        for (const testkit::PdfWord &w : words)
            if (std::abs(w.box.center().y() - first.box.center().y()) < 1) line << w;
        std::sort(line.begin(), line.end(),
                  [](const auto &a, const auto &b) { return a.box.left() < b.box.left(); });
        return line;
    };
    // A year stands on the page twice, in the table and under its bar. The first match has to be
    // the table's, and the rows are checked against that below. The pointer stays good because
    // words does not change.
    const auto firstWord = [&](const QString &text) -> const testkit::PdfWord * {
        for (const testkit::PdfWord &w : words)
            if (w.text == text) return &w;
        return nullptr;
    };
    const testkit::PdfWord *heading = firstWord(QStringLiteral("ГОД"));
    ASSERT_NE(heading, nullptr);
    QStringList headings;
    for (const testkit::PdfWord &w : lineOf(*heading))
        headings << w.text;
    EXPECT_EQ(headings.join(' '), QStringLiteral("ГОД ПР, % ВИР, % Г, % ЧЭ, % Рост ВВП, % Рост ВВП(1), %"));

    ASSERT_EQ(table()->rowCount(), 20);
    // The bottom of the last line seen: each year has to start below it, as heights grow down the
    // page. After the loop it marks the end of the table, and what lies below belongs to the
    // picture.
    qreal above = heading->box.bottom();
    std::vector<std::vector<qreal>> rightEdges(7);
    for (int r = 0; r < 20; ++r) {
        const testkit::PdfWord *year = firstWord(table()->item(r, 0)->text());
        ASSERT_NE(year, nullptr) << r;
        EXPECT_GT(year->box.top(), above) << r;
        above = year->box.bottom();
        const QList<testkit::PdfWord> line = lineOf(*year);
        QStringList cells, texts;
        for (int c = 0; c < 7; ++c)
            cells << table()->item(r, c)->text();
        for (const testkit::PdfWord &w : line)
            texts << w.text;
        // A difference ends the test here, so line[c] below exists and is the word of column c.
        // The cells hold no spaces, so each is read as one word.
        ASSERT_EQ(texts, cells) << r;
        // One decimal each: the commas line up where the right edges do.
        for (int c = 1; c < 7; ++c)
            if (cells[c].contains(QLatin1Char(','))) rightEdges[size_t(c)].push_back(line[c].box.right());
    }
    // Starts at 1: the years have no comma, so the first list stays empty and has no smallest or
    // largest element to read. Dashes were left out of the other lists in the same way.
    for (int c = 1; c < 7; ++c) {
        const auto [low, high] =
            std::minmax_element(rightEdges[size_t(c)].begin(), rightEdges[size_t(c)].end());
        EXPECT_LT(*high - *low, 0.5) << "column " << c;
    }

    // The picture's key, its axis and its years, below the table and inside the page.
    QStringList pictureYears;
    for (const testkit::PdfWord &w : words) {
        if (w.box.top() <= above) continue;
        EXPECT_LE(w.box.right(), page.width()) << w.text.toStdString();
        EXPECT_LE(w.box.bottom(), page.height()) << w.text.toStdString();
        if (YearText.match(w.text).hasMatch()) pictureYears << w.text;
    }
    QStringList tableYears;
    for (int r = 0; r < 20; ++r)
        tableYears << table()->item(r, 0)->text();
    EXPECT_EQ(pictureYears, tableYears);
    QStringList below;
    for (const testkit::PdfWord &w : words)
        if (w.box.top() > above) below << w.text;
    for (const char *text : {"ПР", "ВИР", "Г", "ЧЭ", "100"})
        EXPECT_TRUE(below.contains(QString::fromUtf8(text))) << text;

    // Printing draws the same page for the printer.
    const QString printed = path(QStringLiteral("printed.pdf"));
    // The printer of this test writes to a file, whose text can then be compared with the saved
    // PDF.
    dialogs.printers = {printed};
    QTest::keyClick(table(), Qt::Key_P, Qt::ControlModifier);
    testkit::settle();
    ASSERT_EQ(dialogs.printed.size(), 1u);
    EXPECT_EQ(dialogs.printed[0].title, QStringLiteral("Структура ВВП - base.txt"));
    EXPECT_EQ(testkit::pdfText(printed), testkit::pdfText(file));
}

TEST_F(StructureWindow, TheKeyboardWalksTheTableAndAScreenReaderHearsEachRow) {
    start(records(1995, 3));
    openFromMenu();
    EXPECT_EQ(QApplication::focusWidget(), table());
    EXPECT_EQ(testkit::accessibleName(table()), QStringLiteral("Доли в ВВП и рост по годам"));
    EXPECT_EQ(testkit::accessibleName(structure().controls().btn_OK),
              QStringLiteral("Закрыть окно структуры"));
    EXPECT_FALSE(structure().controls().btn_OK->toolTip().isEmpty());
    // Tab from the table: the OK button, then the picture, whose menu the keyboard opens.
    QStringList walk = {QApplication::focusWidget()->objectName()};
    // Three steps lead through the two other controls and back to the table, so the last entry
    // shows that the circle closes.
    for (int i = 0; i < 3; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        walk << QApplication::focusWidget()->objectName();
    }
    EXPECT_EQ(walk.join(' '), QStringLiteral("tbl_shares btn_OK img_main tbl_shares"));

    // What the table tells a screen reader of the cell that has the focus, key by key.
    QAccessibleInterface *view = QAccessible::queryAccessibleInterface(table());
    ASSERT_TRUE(view && view->tableInterface());
    QStringList heard;
    // Column 0 speaks for its whole row, so the two steps down give 1996 and 1997 in full. The six
    // steps right then go through columns 1 to 6 of 1997, one figure each.
    table()->setCurrentCell(0, 0);
    for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right,
                              Qt::Key_Right, Qt::Key_Right, Qt::Key_Right}) {
        QTest::keyClick(table(), key);
        QAccessibleInterface *focused = view->focusChild();
        heard << (focused ? focused->text(QAccessible::Name) : QStringLiteral("<none>"));
    }
    EXPECT_EQ(heard, (QStringList{
                         "1996: ПР 40,6 %, ВИР 20,8 %, Г 29,7 %, ЧЭ 8,9 %, рост ВВП 1,0 %, рост ВВП(1) 1,0 %",
                         "1997: ПР 41,2 %, ВИР 21,6 %, Г 29,4 %, ЧЭ 7,8 %, рост ВВП 1,0 %, рост ВВП(1) 1,0 %",
                         "1997, ПР: 41,2 %", "1997, ВИР: 21,6 %", "1997, Г: 29,4 %", "1997, ЧЭ: 7,8 %",
                         "1997, рост ВВП: 1,0 %", "1997, рост ВВП(1): 1,0 %"}));
    // Column 5 of the first year is its growth, shown as a dash because no year comes before it; a
    // screen reader gets words instead.
    QAccessibleInterface *none = view->tableInterface()->cellAt(0, 5);
    ASSERT_TRUE(none);
    EXPECT_EQ(none->text(QAccessible::Name), QStringLiteral("1995, рост ВВП: нет данных"));
}

TEST_F(StructureWindow, IsADialogAboveTheMainWindow) {
    start(records(1995, 3));
    testkit::expectWindowKinds(mw(), {{"GdpStructure", structure(), true}});
}

class StructureOnADarkDesktop : public StructureWindow {
protected:
    // A member, so it is in place before start() makes the first window, and it goes away with the
    // fixture after the test.
    testkit::DarkDesktop dark;
};

TEST_F(StructureOnADarkDesktop, EveryTextReadsOnWhatLiesUnderIt) {
    start(usDatabase());
    openFromMenu();
    EXPECT_EQ(testkit::unreadableTexts(structure().window(), ui::ReadableContrast), "");
}

// CTest runs this at the scales 1 and 2: the window fits a screen of 800 x 600
// (1600 x 1200 at twice the scale), every heading and figure fits its cell.
TEST_F(StructureWindow, IsWholeAtEveryScale) {
    start(usDatabase());
    openFromMenu();
    // Qt measures windows in device-independent pixels, so the same 800 and 600 hold at both
    // scales.
    EXPECT_LE(structure().window().frameGeometry().width(), 800);
    EXPECT_LE(structure().window().frameGeometry().height(), 600);
    const QHeaderView *top = table()->horizontalHeader();
    for (int c = 0; c < table()->columnCount(); ++c) {
        const QString heading = table()->horizontalHeaderItem(c)->text();
        // With flags 0 a line break in a heading counts: the result is as wide as the widest line
        // and as high as all lines together. The large rectangle only keeps from limiting it.
        const QRect needed = top->fontMetrics().boundingRect(QRect(0, 0, 1000, 1000), 0, heading);
        EXPECT_LE(needed.width() + 8, top->sectionSize(c)) << heading.toStdString();
        EXPECT_LE(needed.height(), top->height()) << heading.toStdString();
        for (int r = 0; r < table()->rowCount(); ++r) {
            const QString figure = table()->item(r, c)->text();
            EXPECT_LE(table()->fontMetrics().horizontalAdvance(figure) + 6, table()->columnWidth(c))
                << figure.toStdString();
            EXPECT_GE(table()->rowHeight(r), table()->fontMetrics().height());
        }
    }
    // The picture's texts lie inside it.
    const QFontMetrics metrics(picture()->font());
    for (const core::Primitive &p : picture()->list().items)
        if (const auto *t = std::get_if<core::Text>(&p)) {
            // x and y are taken as a text's upper left corner, so its width and the line height
            // are added to find the right and lower edges.
            EXPECT_GE(t->x, 0) << t->text.toStdString();
            EXPECT_LE(t->x + metrics.horizontalAdvance(t->text), picture()->width()) << t->text.toStdString();
            EXPECT_LE(t->y + metrics.height(), picture()->height()) << t->text.toStdString();
        }
}

} // namespace
} // namespace gdp::testing
