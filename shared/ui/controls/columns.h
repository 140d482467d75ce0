// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Columns of text items side by side, all of one height, that scroll as one:
// a row always reads across. One widget lays out and paints them all, which
// costs a window one control where a list box per column would cost one each.
// Each column still behaves as a list box of its own: it takes the keyboard
// focus in turn (Tab walks the columns), has its own current and selected
// item, and a screen reader meets it as a list of its items.

#include <QStringList>
#include <QWidget>

#include <functional>
#include <vector>

class QScrollBar;

namespace ui {

class Columns : public QWidget {
    Q_OBJECT
public:
    explicit Columns(QWidget *parent = nullptr);

    // What a screen reader says of an item after its text, such as the row
    // it stands in; empty for nothing.
    std::function<QString(int column, int row)> describeItem;

    // A column at x pixels from the widget's left, `width` pixels wide and as
    // tall as the widget; `name` is what a screen reader calls it.
    int addColumn(int x, int width, const QString &name);
    int columnCount() const { return int(columns_.size()); }
    QString columnName(int column) const;
    // Where the column lies in the widget.
    QRect columnRect(int column) const;

    void addItem(int column, const QString &text);
    int count(int column) const;
    QString text(int column, int row) const; // "" past the end
    // The item's text becomes `text`; nothing happens past the end.
    void setText(int column, int row, const QString &text);
    // Keeps the first `rows` items of the column; clear() keeps none.
    void truncate(int column, int rows);
    void clear(int column) { truncate(column, 0); }

    // -1 when the column has none.
    int currentRow(int column) const;
    int selectedRow(int column) const;
    // The row becomes current and selected, as a click on it makes it.
    void setCurrentRow(int column, int row);

    // The column that has, or will have, the keyboard focus.
    int focusColumn() const { return focus_; }
    // Gives the keyboard focus to the column.
    void focusOn(int column);

    // Its value is the top row shown, in every column.
    QScrollBar *verticalScrollBar();
    // Where an item is drawn in the widget; empty when it is not in view.
    QRect itemRect(int column, int row) const;
    // The column and row at a point of the widget; row -1 below the items,
    // column -1 between or outside the columns.
    std::pair<int, int> itemAt(QPoint point) const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool focusNextPrevChild(bool next) override;

private:
    struct Column {
        int x = 0, width = 0;
        QString name;
        QStringList items;
        int current = -1, selected = -1;
    };
    std::vector<Column> columns_;
    int focus_ = 0;
    int top_ = 0; // the first row in view
    QScrollBar *bar_ = nullptr;
    QString search_; // what the user typed to find an item
    qint64 searchTime_ = 0;

    int rowHeight() const;
    int frameWidth() const;
    QRect viewport(int column) const;
    int rowsInView() const; // rows wholly in view
    int rowCount() const;   // the longest column's items
    void updateScrolling();
    void scrollTo(int row);
    void setTop(int row);
    void moveCurrent(int column, int row, bool select);
    void search(const QString &typed);
    void notifyFocus();
};

} // namespace ui
