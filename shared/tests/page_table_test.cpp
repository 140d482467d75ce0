// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/output/page_table.h"
#include "shared/output/printing.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

TEST(PageTable, ColumnsTakeWhatTheyWantAndGiveUpOnlyTheirSlack) {
    const struct {
        const char *name;
        // Each pair is the width a column wants, then its least. {10, 15} comes out as 15 because
        // the least wins over a smaller wish. Leasts of 60 and 20 in a total of 40 are both
        // halved, to 30 and 10.
        QList<ui::ColumnSpace> columns;
        qreal total;
        QList<qreal> widths;
    } cases[] = {
        {"room for all", {{10, 5}, {20, 5}}, 100, {10, 20}},
        {"a figure wider than its share", {{10, 15}, {20, 5}}, 100, {15, 20}},
        // 20 too many: each gives up 40% of what it has beyond its least.
        {"slack shared in proportion", {{50, 10}, {50, 40}}, 80, {34, 46}},
        {"the least alone is too much", {{10, 60}, {10, 20}}, 40, {30, 10}},
        {"exactly the least", {{50, 30}, {50, 10}}, 40, {30, 10}},
        {"no columns", {}, 100, {}},
    };
    for (const auto &c : cases) {
        const QList<qreal> widths = ui::columnWidths(c.columns, c.total);
        // The loop below indexes the expected widths by the size of the result, so a different
        // count has to stop the test here.
        ASSERT_EQ(widths.size(), c.widths.size()) << c.name;
        for (qsizetype i = 0; i < widths.size(); ++i)
            EXPECT_NEAR(widths[i], c.widths[i], 1e-9) << c.name << " column " << i;
    }
}

// The columns of ink a drawing leaves on white.
std::pair<int, int> inkSpan(const QImage &image) {
    // An image without ink gives {width, -1}, a first column beyond the last.
    int first = image.width(), last = -1;
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y)
            if (qGray(image.pixel(x, y)) < 200) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
    return {first, last};
}

TEST(PageTable, AFigureWithoutRoomNarrowsWithItsColumnAndKeepsInsideItsCell) {
    const QFont font = ui::pageFont(10);
    const QStringList figures = {QStringLiteral("404\u00A0530\u00A0600,00"), QStringLiteral("1,00"),
                                 QStringLiteral("0,125")};
    QImage probe(10, 10, QImage::Format_RGB32);
    ui::FigureColumn column(font, &probe);
    // Every figure is measured before width() is read for the rooms below, as the widest one
    // decides it.
    for (const QString &f : figures)
        column.measure(f);
    const struct {
        qreal left, right;
    } rooms[] = {{20, 20 + column.width() + 10}, {20, 20 + column.width() / 2}};
    // The first room has 10 to spare, the second only half the column's width, which forces the
    // narrowing.
    for (const auto &room : rooms) {
        std::vector<std::pair<int, int>> spans;
        for (const QString &figure : figures) {
            QImage image(400, 30, QImage::Format_RGB32);
            image.fill(Qt::white);
            QPainter p(&image);
            p.setFont(font);
            p.setPen(Qt::black);
            column.draw(p, figure, room.left, room.right, 20);
            p.end();
            spans.push_back(inkSpan(image));
            EXPECT_GE(spans.back().first, int(room.left)) << figure.toStdString();
            // A right edge that falls inside a pixel may still tint that pixel, hence the rounding
            // up.
            EXPECT_LE(spans.back().second, int(std::ceil(room.right))) << figure.toStdString();
        }
        // The widest figure fills the room it is narrowed to; the two of two
        // decimals end together, the one of three a digit's width further.
        if (room.right - room.left < column.width()) {
            EXPECT_LE(spans[0].first, int(room.left) + 2);
        }
        EXPECT_NEAR(spans[0].second, spans[1].second, 1);
        // Figures lined up by their last digit would all end at the same place and fail here;
        // lined up by the comma, "0,125" reaches further right than "1,00".
        EXPECT_GT(spans[2].second, spans[1].second + 2);
    }
}

} // namespace
