// SPDX-License-Identifier: GPL-3.0-or-later
#include "gdp/core/plot.h"
#include "gdp/tests/gdp_fixture.h"
#include "shared/tests/pdf_tools.h"
#include "shared/ui/toolkit.h"

#include <QAction>
#include <QMenu>
#include <QRegularExpression>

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
    ASSERT_TRUE(dialogs.shown.empty()) << dialogs.shown[0].text.toStdString();
    EXPECT_TRUE(dialogs.proposed.back().endsWith(QStringLiteral("/base.pdf")));
    EXPECT_EQ(testkit::pdfInfo(file, QStringLiteral("Pages")), QStringLiteral("1"));
    EXPECT_TRUE(testkit::pdfInfo(file, QStringLiteral("Page size")).contains(QStringLiteral("(A4)")));
    const QString text = testkit::pdfText(file);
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
    qsizetype from = 0;
    for (const QString &line : expected) {
        const auto match = QRegularExpression(line).match(text, from);
        ASSERT_TRUE(match.hasMatch()) << line.toStdString() << "\n" << text.toStdString();
        from = match.capturedEnd();
    }
    // The graph's texts are texts too.
    EXPECT_TRUE(text.contains(QStringLiteral("Y(Значение)")));
    EXPECT_TRUE(text.contains(QStringLiteral("2008")));
    for (const QString &font : testkit::pdfFonts(file).split('\n').mid(2).filter(QRegularExpression("\\S")))
        EXPECT_TRUE(font.contains(QRegularExpression(QStringLiteral(" yes +(yes|no) +yes +\\d"))))
            << font.toStdString();
}

TEST_F(PrintingTheTable, TheGraphAlonePrintsItsRedLineWhereTheNumbersPutIt) {
    // GDP 1000 in 1990, 2000 in 1991: two steps up, then four, apart from the others.
    QByteArray bytes;
    for (int r = 1; r <= 5; ++r)
        bytes += gdp::testing::record(int16_t(1989 + r), 400 * r, 300 * r, 200 * r, 100 * r, 10);
    testkit::writeFile(path(QStringLiteral("base.txt")), bytes);
    GdpProgram::start();
    mw().controls().m_graf->trigger();
    testkit::settle();
    auto *img = program->graph().window().findChild<ui::PictureBox *>(QStringLiteral("img_main"));
    ASSERT_NE(img, nullptr);
    const QString file = path(QStringLiteral("graph.pdf"));
    dialogs.printers.push_back(file);
    choose(img, QStringLiteral("Печать…"));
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

} // namespace
} // namespace gdp
