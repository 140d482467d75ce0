// SPDX-License-Identifier: GPL-3.0-or-later
// The columns widget: its items, the current and selected item of each column,
// the keyboard and the mouse, one scroll for all, what a screen reader meets,
// and that it looks as the same columns made of list boxes look.
#include "shared/tests/testkit.h"
#include "shared/ui/controls/columns.h"
#include "shared/ui/controls/listbox.h"

#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <memory>

using ui::Columns;

namespace {

// Drives a Columns widget through its own calls, through simulated mouse, key and wheel events and
// through Qt's accessibility interfaces. The fixture puts three columns between two text boxes; a
// test fills them with rows, shows the window where it needs the focus, acts, and reads back rows,
// focus and item rectangles. The current and the selected row are checked apart, because keyboard
// focus can give a column the first without the second. The last test builds two windows of its
// own and compares their pixels.
constexpr int Width = 49, Height = 120;
// The first two columns touch, at pixels 0 to 48 and 49 to 97; pixel 98 lies between the second
// and the third, which ends at 147, inside the widget's 150.
const int Lefts[] = {0, 49, 99};

// A window with a text box before the columns and one after, so that Tab has
// somewhere to come from and go to.
class ColumnsTest : public ::testing::Test {
protected:
    // Parent of the three widgets below, which it deletes, so the raw pointers need no delete. It
    // must stay declared before them: members are built in order, and a parent has to exist before
    // its children.
    QWidget window;
    // Qt's default Tab order is the order of creation, so these three declarations also decide the
    // walk that the Tab test expects.
    QLineEdit *before = new QLineEdit(&window);
    Columns *columns = new Columns(&window);
    QLineEdit *after = new QLineEdit(&window);

    void SetUp() override {
        before->setGeometry(0, 0, 100, 20);
        columns->setGeometry(0, 30, 150, Height);
        after->setGeometry(0, 160, 100, 20);
        for (int i = 0; i < 3; ++i)
            columns->addColumn(Lefts[i], Width, QStringLiteral("столбец %1").arg(i));
    }

    // Adds to what is there: fill(4) and then fill(30) give 34 rows, and row 4 holds the text
    // "0-0" again.
    void fill(int rows) {
        for (int i = 0; i < 3; ++i)
            for (int r = 0; r < rows; ++r)
                columns->addItem(i, QStringLiteral("%1-%2").arg(i).arg(r));
    }

    // Tests that send keys or look at the focus assert the result, as a widget has no focus while
    // its window is not active.
    bool show() {
        window.show();
        return testkit::activate(window);
    }

    // In the widget's own coordinates, as QTest's clicks take them. Meaningful only for a row in
    // view, since the rectangle of a row scrolled away is empty.
    QPoint centre(int column, int row) const { return columns->itemRect(column, row).center(); }

    // The accessible child i of the widget is its column i; null when the widget has no accessible
    // interface at all.
    QAccessibleInterface *column(int i) const {
        QAccessibleInterface *widget = QAccessible::queryAccessibleInterface(columns);
        return widget ? widget->child(i) : nullptr;
    }
};

TEST_F(ColumnsTest, ItemsAreAddedAtTheEndAndCutFromTheEnd) {
    fill(4);
    columns->addItem(1, QStringLiteral("ещё"));
    EXPECT_EQ(columns->count(0), 4);
    EXPECT_EQ(columns->count(1), 5);
    EXPECT_EQ(columns->text(1, 4), "ещё");
    EXPECT_EQ(columns->text(1, 5), "");
    // Row 3 is among the rows that the cut to two takes away; with row 0 or 1 current, the cut
    // would not show what happens to a lost current item.
    columns->setCurrentRow(1, 3);
    columns->truncate(1, 2);
    EXPECT_EQ(columns->count(1), 2);
    EXPECT_EQ(columns->text(1, 1), "1-1");
    EXPECT_EQ(columns->currentRow(1), -1) << "the current item went with the rows";
    EXPECT_EQ(columns->selectedRow(1), -1);
    columns->clear(0);
    EXPECT_EQ(columns->count(0), 0);
    EXPECT_EQ(columns->count(2), 4);
}

TEST_F(ColumnsTest, AClickSelectsInItsOwnColumnOnly) {
    fill(4);
    ASSERT_TRUE(show());
    QTest::mouseClick(columns, Qt::LeftButton, {}, centre(1, 2));
    EXPECT_TRUE(columns->hasFocus());
    EXPECT_EQ(columns->focusColumn(), 1);
    EXPECT_EQ(columns->currentRow(1), 2);
    EXPECT_EQ(columns->selectedRow(1), 2);
    QTest::mouseClick(columns, Qt::LeftButton, {}, centre(2, 0));
    EXPECT_EQ(columns->focusColumn(), 2);
    EXPECT_EQ(columns->selectedRow(2), 0);
    EXPECT_EQ(columns->selectedRow(1), 2) << "each column keeps its own selection";
    EXPECT_EQ(columns->selectedRow(0), -1);
    QTest::mouseClick(columns, Qt::RightButton, {}, centre(0, 3));
    EXPECT_EQ(columns->selectedRow(0), 3) << "a right click selects too";
    // Below the items: the column takes the focus, its selection stays.
    QTest::mouseClick(columns, Qt::LeftButton, {}, QPoint(Lefts[1] + 10, Height - 5));
    // The point (59, 115) is inside the second column and under its four rows. Row 2 is still
    // selected there from the first click.
    EXPECT_EQ(columns->focusColumn(), 1);
    EXPECT_EQ(columns->selectedRow(1), 2);
}

TEST_F(ColumnsTest, KeysMoveTheCurrentItemOfTheFocusedColumn) {
    fill(30);
    ASSERT_TRUE(show());
    // A page is the rows wholly in view; a list box moves by as much.
    int page = 0;
    // A row cut off by the lower edge has a rectangle lower than a line of text, which ends the
    // loop. If rows 0 to 6 are whole, page becomes 7, and Page Down from row 0 must reach row 7.
    // This needs more rows than fit and a view still at the top.
    while (columns->itemRect(2, page).height() == columns->fontMetrics().height())
        ++page;
    // Up in row 0 and Down in row 29 stay where they are: the keys stop at the ends and do not
    // wrap round.
    struct Case {
        int from;
        Qt::Key key;
        int to;
    } cases[] = {
        {5, Qt::Key_Down, 6},        {5, Qt::Key_Up, 4},
        {0, Qt::Key_Up, 0},          {29, Qt::Key_Down, 29},
        {12, Qt::Key_Home, 0},       {3, Qt::Key_End, 29},
        {0, Qt::Key_PageDown, page}, {29, Qt::Key_PageUp, 29 - page},
    };
    for (const Case &c : cases) {
        // Sets the start row through the widget, so that no case depends on where the key before
        // it led.
        columns->setCurrentRow(2, c.from);
        columns->focusOn(2);
        QTest::keyClick(columns, c.key);
        EXPECT_EQ(columns->currentRow(2), c.to) << c.from << " key " << c.key;
        EXPECT_EQ(columns->selectedRow(2), c.to);
        EXPECT_FALSE(columns->itemRect(2, c.to).isEmpty()) << "the current item is scrolled into view";
        EXPECT_EQ(columns->currentRow(0), -1) << "other columns stay as they were";
    }
}

TEST_F(ColumnsTest, TypedLettersFindTheNextItemThatStartsWithThem) {
    for (const char *text : {"Тверь", "Москва", "Клин", "Тула"})
        columns->addItem(0, QString::fromUtf8(text));
    ASSERT_TRUE(show());
    // Gives column 0 its first row, "Тверь", as current item. The search starts after it, so "т"
    // finds "Тула" in row 3, whatever the case of the letter.
    columns->focusOn(0);
    testkit::type(columns, QStringLiteral("т"));
    EXPECT_EQ(columns->currentRow(0), 3) << "past the current item, which keyboard focus made the first";
    // Had this letter begun a search of its own, it would have found "Клин" in row 2. Staying in
    // row 3 shows that it was added to the "т" before it.
    testkit::type(columns, QStringLiteral("к"));
    EXPECT_EQ(columns->currentRow(0), 3) << "\"тк\" starts no item";
}

TEST_F(ColumnsTest, AllColumnsScrollAsOne) {
    fill(4);
    EXPECT_FALSE(columns->verticalScrollBar()->isVisibleTo(columns)) << "four rows fit";
    // With the four rows from before, each column now has 34, so row 33 is the last one.
    fill(30);
    QScrollBar *bar = columns->verticalScrollBar();
    ASSERT_TRUE(bar->isVisibleTo(columns));
    bar->setValue(bar->maximum());
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(columns->itemRect(i, 0).isEmpty()) << "column " << i;
        EXPECT_FALSE(columns->itemRect(i, 33).isEmpty()) << "column " << i;
        // The bar counts in rows, so its value is the index of the top row; that row must stand at
        // the same height in each column.
        EXPECT_EQ(columns->itemRect(i, bar->value()).top(), columns->itemRect(0, bar->value()).top());
    }
    // Scrolled to an item in one column, all show the same rows.
    columns->setCurrentRow(1, 2);
    // Coming from the bottom, the view moves only as far as it must, which leaves row 2 as the top
    // row.
    EXPECT_EQ(bar->value(), 2);
    EXPECT_FALSE(columns->itemRect(2, 2).isEmpty());
    // A fine wheel or a touchpad sends small steps, which add up to a notch.
    bar->setValue(0);
    // Eight steps of -15 make -120, which Qt counts as one notch; the minus sign scrolls down.
    // With three lines to a notch a single step is worth 0.375 of a line, so rounding each step by
    // itself would never move the rows.
    for (int i = 0; i < 8; ++i) {
        const QPointF at(10, 10);
        QWheelEvent wheel(at, columns->mapToGlobal(at), QPoint(), QPoint(0, -15), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(columns, &wheel);
    }
    EXPECT_EQ(bar->value(), QApplication::wheelScrollLines());
}

// A column added once rows are out of view gets the scroll bar, which a list
// box keeps at its right.
TEST_F(ColumnsTest, TheScrollBarStandsInTheLastColumnAddedToo) {
    fill(30);
    QScrollBar *bar = columns->verticalScrollBar();
    ASSERT_TRUE(bar->isVisibleTo(columns));
    // QRect's right() is the last pixel inside the rectangle, so one more is the first free pixel
    // and the new column touches the one before it.
    const int last = columns->addColumn(columns->columnRect(columns->columnCount() - 1).right() + 1, 40,
                                        QStringLiteral("ещё"));
    // The widget was made 150 wide for three columns. Without more width the new column, and the
    // bar in it, would reach past the edge.
    columns->resize(columns->columnRect(last).right() + 1, columns->height());
    EXPECT_TRUE(columns->columnRect(last).contains(bar->geometry())) << "in the new last column";
    // Includes the column that was last until now and has to give up the bar.
    for (int i = 0; i < last; ++i)
        EXPECT_FALSE(columns->columnRect(i).intersects(bar->geometry())) << "column " << i;
}

TEST_F(ColumnsTest, TabWalksTheColumnsBeforeItLeaves) {
    fill(3);
    ASSERT_TRUE(show());
    before->setFocus();
    QStringList walk;
    // Five Tabs take the focus through three columns and the second text box and then round to the
    // first one, which is recorded as "other".
    for (int i = 0; i < 5; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget *w = QApplication::focusWidget();
        walk << (w == columns ? QString::number(columns->focusColumn()) : w == after ? "after" : "other");
    }
    EXPECT_EQ(walk.join(' '), "0 1 2 after other");
    after->setFocus();
    // Going backwards enters the widget at its last column, not at the one that had the focus
    // before.
    QTest::keyClick(after, Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), columns);
    EXPECT_EQ(columns->focusColumn(), 2);
    // The keyboard gives the column a current item to show the focus on, unselected.
    EXPECT_EQ(columns->currentRow(2), 0);
    EXPECT_EQ(columns->selectedRow(2), -1);
}

TEST_F(ColumnsTest, AScreenReaderMeetsEachColumnAsAListOfItsItems) {
    fill(3);
    ASSERT_TRUE(show());
    QAccessibleInterface *widget = QAccessible::queryAccessibleInterface(columns);
    ASSERT_TRUE(widget);
    ASSERT_EQ(widget->childCount(), 3);
    for (int i = 0; i < 3; ++i) {
        QAccessibleInterface *list = column(i);
        ASSERT_TRUE(list && list->isValid());
        EXPECT_EQ(list->role(), QAccessible::List);
        EXPECT_EQ(list->text(QAccessible::Name), QStringLiteral("столбец %1").arg(i));
        EXPECT_EQ(list->parent(), widget);
        EXPECT_EQ(widget->indexOfChild(list), i);
        ASSERT_EQ(list->childCount(), 3);
        QAccessibleInterface *item = list->child(2);
        EXPECT_EQ(item->role(), QAccessible::ListItem);
        EXPECT_EQ(item->text(QAccessible::Name), QStringLiteral("%1-2").arg(i));
        EXPECT_EQ(item->parent(), list);
        EXPECT_EQ(list->indexOfChild(item), 2);
        // Compares pointers: asking twice must give the same object, not an equal one made anew.
        EXPECT_EQ(item, list->child(2)) << "one interface for one item";
    }
    QTest::mouseClick(columns, Qt::LeftButton, {}, centre(1, 1));
    QAccessibleInterface *item = column(1)->child(1);
    EXPECT_TRUE(item->state().selected);
    EXPECT_TRUE(item->state().focused);
    EXPECT_FALSE(column(0)->child(1)->state().selected);
    EXPECT_TRUE(column(1)->state().focused);
    EXPECT_FALSE(column(0)->state().focused);
    // The widget names the focused item itself, not the column that holds it.
    EXPECT_EQ(widget->focusChild(), item);
    // childAt() takes screen coordinates, and the search goes down in two steps: the widget finds
    // the column, the column finds the item.
    const QPoint screen = columns->mapToGlobal(centre(2, 0));
    EXPECT_EQ(widget->childAt(screen.x(), screen.y()), column(2));
    EXPECT_EQ(column(2)->childAt(screen.x(), screen.y()), column(2)->child(0));
    EXPECT_EQ(item->rect(),
              QRect(columns->mapToGlobal(columns->itemRect(1, 1).topLeft()), columns->itemRect(1, 1).size()));
    // Items cut from a column are gone for the reader too.
    columns->truncate(1, 1);
    EXPECT_EQ(column(1)->childCount(), 1);
    // The pointer was taken before the cut and is used after it, so the interface object has to
    // outlive its row and then report itself invalid.
    EXPECT_FALSE(item->isValid());
}

// The same columns as list boxes side by side, and as one widget, paint the
// same pixels: selected, current and plain items, with and without focus.
TEST_F(ColumnsTest, LooksAsListBoxesInTheSamePlaces) {
    QWidget boxes;
    boxes.setGeometry(0, 0, 150, Height);
    std::vector<ui::ListBox *> lists;
    for (int i = 0; i < 3; ++i) {
        auto *list = new ui::ListBox(&boxes);
        list->setGeometry(Lefts[i], 0, Width, Height);
        // A text wider than the 49 pixels could otherwise bring up a horizontal bar, which would
        // take height from the list and change the picture.
        list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        lists.push_back(list);
    }
    QWidget one;
    one.setGeometry(0, 0, 150, Height);
    auto *panel = new Columns(&one);
    panel->setGeometry(0, 0, 150, Height);
    for (int i = 0; i < 3; ++i) {
        panel->addColumn(Lefts[i], Width, QString());
        for (const QString &text : {QStringLiteral("   ГОД"), QStringLiteral("\\_____/"),
                                    QStringLiteral(" 1995"), QStringLiteral(" 27.02703")}) {
            lists[size_t(i)]->addItem(text);
            panel->addItem(i, text);
        }
    }
    lists[1]->setCurrentRow(2);
    panel->setCurrentRow(1, 2);
    // One common format without transparency, so that pixel() gives comparable values for both
    // windows.
    const auto image = [](QWidget &w) { return w.grab().toImage().convertToFormat(QImage::Format_RGB32); };
    // Counts the pixels that differ. Pictures of different size give -1, which cannot pass for the
    // 0 of equal ones and keeps the loop from reading outside the smaller picture.
    const auto differ = [](const QImage &a, const QImage &b) {
        if (a.size() != b.size()) return -1;
        int pixels = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x)
                pixels += a.pixel(x, y) != b.pixel(x, y);
        return pixels;
    };
    boxes.show();
    one.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&boxes) && QTest::qWaitForWindowExposed(&one));
    testkit::settle();
    // Whichever window the platform made active gave its first column the focus.
    for (QWidget *w : std::initializer_list<QWidget *>{lists[0], lists[1], lists[2], panel})
        w->clearFocus();
    const QImage painted = image(one);
    // A picture is measured in device pixels, hence the factor: at a ratio of 2, the point (50,
    // 30) is found at (100, 60).
    const QPoint selected = (panel->itemRect(1, 2).topLeft() + QPoint(1, 1)) * painted.devicePixelRatio();
    // Two blank pictures would be equal as well, so the selected row must first be seen in its
    // colour, here the one for a widget without focus.
    ASSERT_EQ(painted.pixelColor(selected), one.palette().color(QPalette::Inactive, QPalette::Highlight))
        << "a picture of something";
    EXPECT_EQ(differ(image(boxes), painted), 0) << "unfocused";
    ASSERT_TRUE(testkit::activate(boxes));
    lists[1]->setFocus();
    // Taken before the other window is activated, because only one window can be active and the
    // list boxes would lose their focused look.
    const QImage focusedBoxes = image(boxes);
    ASSERT_TRUE(testkit::activate(one));
    panel->focusOn(1);
    EXPECT_EQ(differ(focusedBoxes, image(one)), 0) << "the second column focused";
}

} // namespace
