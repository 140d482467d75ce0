// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/ui/controls/columns.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QDateTime>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>
#include <QStyleOptionFrame>

#include <map>

namespace ui {

namespace {

// A screen reader's view: the widget holds one list per column, each list
// its items. The interfaces of columns and items are made when first asked
// for and live as long as the widget's own.
class ItemAccessible : public QAccessibleInterface {
public:
    ItemAccessible(Columns *columns, int column, int row) : columns_(columns), column_(column), row_(row) {}
    // An interface stays cached after its row is truncated away, so the row is checked against the
    // present count each time. It becomes valid again if the column grows back to that row.
    bool isValid() const override { return columns_ && row_ < columns_->count(column_); }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return columns_ ? columns_->window()->windowHandle() : nullptr; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *parent() const override {
        QAccessibleInterface *widget = QAccessible::queryAccessibleInterface(columns_.data());
        // Asking the widget's interface for the column returns the cached object, so parent and
        // child agree on one pointer.
        return widget ? widget->child(column_) : nullptr;
    }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QString text(QAccessible::Text t) const override {
        if (!isValid()) return {};
        if (t == QAccessible::Name) return columns_->text(column_, row_);
        if (t == QAccessible::Description && columns_->describeItem)
            return columns_->describeItem(column_, row_);
        return {};
    }
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override {
        if (!isValid()) return {};
        const QRect r = columns_->itemRect(column_, row_);
        return r.isEmpty() ? r : QRect(columns_->mapToGlobal(r.topLeft()), r.size());
    }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override {
        QAccessible::State s;
        if (!isValid()) return s;
        s.selectable = true;
        s.focusable = true;
        s.selected = columns_->selectedRow(column_) == row_;
        // Three things must hold together: the widget has the focus, this is its focused column,
        // and this is that column's current row. Each column keeps a current row of its own, so
        // the last test alone would mark several items.
        s.focused = columns_->hasFocus() && columns_->focusColumn() == column_ &&
                    columns_->currentRow(column_) == row_;
        // An item scrolled out of view has an empty rectangle; it still exists and is reported as
        // offscreen.
        s.invisible = columns_->itemRect(column_, row_).isEmpty();
        s.offscreen = s.invisible;
        return s;
    }

private:
    QPointer<Columns> columns_;
    int column_, row_;
};

class ColumnAccessible : public QAccessibleInterface {
public:
    ColumnAccessible(Columns *columns, int column) : columns_(columns), column_(column) {}
    bool isValid() const override { return columns_ && column_ < columns_->columnCount(); }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return columns_ ? columns_->window()->windowHandle() : nullptr; }
    QAccessibleInterface *childAt(int x, int y) const override {
        if (!isValid()) return nullptr;
        const auto [column, row] = columns_->itemAt(columns_->mapFromGlobal(QPoint(x, y)));
        // A point on the border or below the last item gives row -1, and so no child.
        return column == column_ && row >= 0 ? child(row) : nullptr;
    }
    QAccessibleInterface *parent() const override {
        return QAccessible::queryAccessibleInterface(columns_.data());
    }
    // Defined after ColumnsAccessible, because it calls that class's item().
    QAccessibleInterface *child(int index) const override;
    int childCount() const override { return isValid() ? columns_->count(column_) : 0; }
    int indexOfChild(const QAccessibleInterface *child) const override {
        // Comparing pointers works because child() returns the same cached interface for a row
        // each time. The search makes the interfaces of the rows it passes if they were not there
        // yet.
        for (int r = 0; r < childCount(); ++r)
            if (this->child(r) == child) return r;
        return -1;
    }
    QString text(QAccessible::Text t) const override {
        return isValid() && t == QAccessible::Name ? columns_->columnName(column_) : QString();
    }
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override {
        if (!isValid()) return {};
        const QRect r = columns_->columnRect(column_);
        return QRect(columns_->mapToGlobal(r.topLeft()), r.size());
    }
    QAccessible::Role role() const override { return QAccessible::List; }
    QAccessible::State state() const override {
        QAccessible::State s;
        if (!isValid()) return s;
        s.focusable = true;
        s.focused = columns_->hasFocus() && columns_->focusColumn() == column_;
        s.invisible = !columns_->isVisible();
        return s;
    }
    QAccessibleInterface *focusChild() const override {
        if (!isValid() || !columns_->hasFocus() || columns_->focusColumn() != column_) return nullptr;
        const int row = columns_->currentRow(column_);
        return row >= 0 ? child(row) : nullptr;
    }

private:
    QPointer<Columns> columns_;
    int column_;
};

class ColumnsAccessible : public QAccessibleWidget {
public:
    explicit ColumnsAccessible(Columns *columns) : QAccessibleWidget(columns, QAccessible::Pane) {}
    // The registered interfaces belong to this object, which deletes them through their ids when
    // the widget's own interface goes.
    ~ColumnsAccessible() override {
        for (const auto &[key, id] : ids_)
            QAccessible::deleteAccessibleInterface(id);
    }
    Columns *columns() const { return static_cast<Columns *>(widget()); }
    int childCount() const override { return columns()->columnCount(); }
    QAccessibleInterface *child(int index) const override {
        if (index < 0 || index >= childCount()) return nullptr;
        // Row -1 is the key of the column itself; its items use rows from 0, so the two cannot
        // collide in the map.
        return cached({index, -1}, [&] { return new ColumnAccessible(columns(), index); });
    }
    int indexOfChild(const QAccessibleInterface *child) const override {
        for (int i = 0; i < childCount(); ++i)
            if (this->child(i) == child) return i;
        return -1;
    }
    QAccessibleInterface *childAt(int x, int y) const override {
        const auto [column, row] = columns()->itemAt(columns()->mapFromGlobal(QPoint(x, y)));
        return column >= 0 ? child(column) : nullptr;
    }
    QAccessibleInterface *focusChild() const override {
        if (!columns()->hasFocus()) return nullptr;
        QAccessibleInterface *column = child(columns()->focusColumn());
        QAccessibleInterface *item = column ? column->focusChild() : nullptr;
        // The current item has the focus if there is one; a column without a current item takes it
        // itself.
        return item ? item : column;
    }
    QAccessibleInterface *item(int column, int row) const {
        return cached({column, row}, [&] { return new ItemAccessible(columns(), column, row); });
    }

private:
    mutable std::map<std::pair<int, int>, QAccessible::Id> ids_;
    // Looks the key up first and calls `make` only on a miss. The new interface is registered with
    // Qt, and the map keeps its id rather than a pointer.
    template <typename Make> QAccessibleInterface *cached(std::pair<int, int> key, Make make) const {
        const auto found = ids_.find(key);
        if (found != ids_.end()) return QAccessible::accessibleInterface(found->second);
        QAccessibleInterface *iface = make();
        ids_[key] = QAccessible::registerAccessibleInterface(iface);
        return iface;
    }
};

QAccessibleInterface *ColumnAccessible::child(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    // The cast relies on makeAccessible(), which gives a Columns widget this type of interface.
    auto *widget = static_cast<ColumnsAccessible *>(QAccessible::queryAccessibleInterface(columns_.data()));
    return widget ? widget->item(column_, index) : nullptr;
}

QAccessibleInterface *makeAccessible(const QString &key, QObject *object) {
    if (key == QLatin1String("ui::Columns") && object && object->isWidgetType())
        return new ColumnsAccessible(static_cast<Columns *>(object));
    return nullptr;
}

} // namespace

Columns::Columns(QWidget *parent) : QWidget(parent) {
    // The static makes the factory install once, with the first Columns built, however many
    // follow.
    static const bool factory = (QAccessible::installFactory(makeAccessible), true);
    (void)factory;
    setFocusPolicy(Qt::StrongFocus);
    // Qt then does not clear the background first, so paintEvent() has to fill the whole exposed
    // area, the gaps between columns included.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_InputMethodEnabled, false);
}

int Columns::addColumn(int x, int width, const QString &name) {
    // Both -1 values mean no current and no selected row. The column added last is the one that
    // holds the scroll bar.
    columns_.push_back(Column{x, width, name, {}, -1, -1});
    updateScrolling(); // the scroll bar stands in the last column
    update();
    return columnCount() - 1;
}

QString Columns::columnName(int column) const {
    return columns_[size_t(column)].name;
}

QRect Columns::columnRect(int column) const {
    const Column &c = columns_[size_t(column)];
    return {c.x, 0, c.width, height()};
}

void Columns::addItem(int column, const QString &text) {
    columns_[size_t(column)].items.append(text);
    // The new item may make this the longest column, which sets the scrolling range for all of
    // them.
    updateScrolling();
    update(columnRect(column));
}

int Columns::count(int column) const {
    return int(columns_[size_t(column)].items.size());
}

QString Columns::text(int column, int row) const {
    // A row out of range gives an empty string; the column index is not checked and must exist.
    return columns_[size_t(column)].items.value(row);
}

void Columns::setText(int column, int row, const QString &text) {
    Column &c = columns_[size_t(column)];
    // An unchanged text returns early and costs no repaint, so a caller may set every row again
    // after a recalculation.
    if (row < 0 || row >= c.items.size() || c.items[row] == text) return;
    c.items[row] = text;
    update(columnRect(column));
}

void Columns::truncate(int column, int rows) {
    Column &c = columns_[size_t(column)];
    if (rows >= c.items.size()) return;
    // A negative count empties the column. Current and selected rows that were cut off go back to
    // -1 instead of moving to the last row left.
    c.items.resize(std::max(rows, 0));
    if (c.current >= rows) c.current = -1;
    if (c.selected >= rows) c.selected = -1;
    updateScrolling();
    update();
}

int Columns::currentRow(int column) const {
    return columns_[size_t(column)].current;
}

int Columns::selectedRow(int column) const {
    return columns_[size_t(column)].selected;
}

void Columns::setCurrentRow(int column, int row) {
    // Selects the row as well. A row out of range, -1 included, changes nothing, so this cannot
    // clear a selection.
    moveCurrent(column, row, true);
}

void Columns::focusOn(int column) {
    // Set before the focus is taken, because focusInEvent() works on focus_. When the widget has
    // the focus already no such event comes, hence the repaint and the notice below.
    focus_ = column;
    setFocus(Qt::OtherFocusReason);
    update();
    notifyFocus();
}

QScrollBar *Columns::verticalScrollBar() {
    if (!bar_) {
        // Made when first needed: most tables fit and never show one.
        bar_ = new QScrollBar(Qt::Vertical, this);
        bar_->setFocusPolicy(Qt::NoFocus);
        bar_->hide();
        connect(bar_, &QScrollBar::valueChanged, this, [this](int value) { setTop(value); });
        // This calls back into verticalScrollBar(), which returns at once since bar_ is already
        // set. The new bar gets its range and place here.
        updateScrolling();
    }
    return bar_;
}

int Columns::rowHeight() const {
    // At least 1, since other methods divide by it.
    return std::max(fontMetrics().height(), 1);
}

// A list box's border, at most 2 pixels wide: as wide as the styles that
// tell lists from other frames make a list's (Adwaita: 2, its other frames 4),
// so that the items keep the room of their text.
int Columns::frameWidth() const {
    QStyleOptionFrame option;
    option.initFrom(this);
    option.frameShape = QFrame::StyledPanel;
    return std::min(style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, this), 2);
}

QRect Columns::viewport(int column) const {
    const int fw = frameWidth();
    QRect r = columnRect(column).adjusted(fw, fw, -fw, -fw);
    // The last column ends just left of a visible scroll bar. isVisibleTo() asks whether the bar
    // is shown within this widget, so the answer is right even before the window itself is shown.
    if (bar_ && bar_->isVisibleTo(this) && column == columnCount() - 1) r.setRight(bar_->x() - 1);
    return r;
}

int Columns::rowsInView() const {
    // Counts whole rows only: a height of 104 with a frame of 2 and rows of 20 gives 5. The
    // minimum of 1 keeps the page keys moving in a very low widget.
    return std::max((height() - 2 * frameWidth()) / rowHeight(), 1);
}

// The columns scroll together, so the longest decides: columns of 3, 12 and 7 items make 12 rows,
// and the shorter ones show empty ground below their end.
int Columns::rowCount() const {
    int rows = 0;
    for (const Column &c : columns_)
        rows = std::max(rows, int(c.items.size()));
    return rows;
}

QRect Columns::itemRect(int column, int row) const {
    const QRect view = viewport(column);
    const QRect item(view.x(), view.y() + (row - top_) * rowHeight(), view.width(), rowHeight());
    // Empty for a row above the view, below it or past the column's end. A last row that fits only
    // in part is cut to the visible piece.
    return row < top_ || row >= count(column) ? QRect() : item.intersected(view);
}

std::pair<int, int> Columns::itemAt(QPoint point) const {
    for (int i = 0; i < columnCount(); ++i) {
        const QRect view = viewport(i);
        if (!columnRect(i).contains(point)) continue;
        // The border belongs to the column but to no item. A click there can still focus the
        // column.
        if (!view.contains(point)) return {i, -1};
        const int row = top_ + (point.y() - view.y()) / rowHeight();
        return {i, row < count(i) ? row : -1};
    }
    return {-1, -1};
}

// The scroll bar stands in the last column, where a list box keeps its own,
// and only while some rows are out of view.
void Columns::updateScrolling() {
    // The highest first row: 12 rows with 5 in view give 7, which shows rows 7 to 11.
    const int max = std::max(rowCount() - rowsInView(), 0);
    if (max == 0 && !bar_) {
        // With no bar and nothing out of view, the first row has to be at the top.
        setTop(0);
        return;
    }
    QScrollBar *bar = verticalScrollBar();
    bar->setRange(0, max);
    bar->setPageStep(rowsInView());
    if (columnCount() > 0) {
        const QRect last = columnRect(columnCount() - 1);
        const int fw = frameWidth();
        const int extent = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, bar);
        // Inside the frame's right edge: a column at x 100, 80 wide, with a frame of 2 and a bar
        // of 14 puts the bar at 164 to 177, leaving 178 and 179 to the border.
        bar->setGeometry(last.right() - fw - extent + 1, fw, extent, height() - 2 * fw);
    }
    bar->setVisible(max > 0);
    // setRange() may have pulled the bar's value down after rows went; the view follows it.
    setTop(bar->value());
}

void Columns::setTop(int row) {
    row = std::clamp(row, 0, std::max(rowCount() - rowsInView(), 0));
    // The bar's valueChanged comes back into setTop() with the same row. The two values then
    // agree, so the call does not go round again.
    if (bar_ && bar_->value() != row) bar_->setValue(row);
    if (top_ == row) return;
    top_ = row;
    update();
}

void Columns::scrollTo(int row) {
    if (row < top_)
        setTop(row);
    else if (row >= top_ + rowsInView())
        setTop(row - rowsInView() + 1);
}

void Columns::moveCurrent(int column, int row, bool select) {
    Column &c = columns_[size_t(column)];
    // Out of range is ignored, so callers may pass the -1 or 0 that the keys give in an empty
    // column.
    if (row < 0 || row >= c.items.size()) return;
    c.current = row;
    if (select) c.selected = row;
    scrollTo(row);
    update(columnRect(column));
    // A move in another column, or while the focus is elsewhere, is not told as a focus change.
    if (column == focus_ && hasFocus()) notifyFocus();
}

void Columns::notifyFocus() {
    // Without an assistive tool listening, no interfaces are made for items as the user moves
    // about.
    if (!QAccessible::isActive() || !hasFocus()) return;
    auto *widget = static_cast<ColumnsAccessible *>(QAccessible::queryAccessibleInterface(this));
    if (!widget) return;
    const int row = currentRow(focus_);
    // A column with no current row is announced itself.
    QAccessibleInterface *target = row >= 0 ? widget->item(focus_, row) : widget->child(focus_);
    QAccessibleEvent event(target, QAccessible::Focus);
    QAccessible::updateAccessibility(&event);
}

void Columns::paintEvent(QPaintEvent *event) {
    QPainter p(this);
    // Covers the ground between and beside the columns, which no later step paints.
    p.fillRect(event->rect(), palette().window());
    const QPalette::ColorGroup group =
        !isEnabled() ? QPalette::Disabled : (isActiveWindow() ? QPalette::Active : QPalette::Inactive);
    const int h = rowHeight();
    QStyleOptionFrame frame;
    frame.initFrom(this);
    frame.frameShape = QFrame::StyledPanel;
    frame.state |= QStyle::State_Sunken;
    // The focus is shown on the current item, so the style must not draw every column's frame as
    // focused.
    frame.state &= ~QStyle::State_HasFocus;
    frame.lineWidth = 1;
    frame.midLineWidth = 0;
    for (int i = 0; i < columnCount(); ++i) {
        const QRect column = columnRect(i);
        if (!event->rect().intersects(column)) continue;
        const Column &c = columns_[size_t(i)];
        // A list box paints no further than itself: at a scale above 1 the
        // style's frame line would reach into the next column.
        p.setClipRect(column);
        frame.rect = column;
        style()->drawPrimitive(QStyle::PE_Frame, &frame, &p, this);
        const QRect view = viewport(i);
        p.fillRect(view, palette().brush(group, QPalette::Base));
        p.setClipRect(view);
        // Goes on while a row's top lies inside the view, so a partly visible last row is drawn
        // too and clipped.
        for (int row = top_; row < c.items.size() && (row - top_) * h < view.height(); ++row) {
            const QRect item(view.x(), view.y() + (row - top_) * h, view.width(), h);
            const bool selected = row == c.selected;
            if (selected) p.fillRect(item, palette().brush(group, QPalette::Highlight));
            p.setPen(palette().color(group, selected ? QPalette::HighlightedText : QPalette::Text));
            p.drawText(item.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                       c.items[row]);
            // The current item of the focused column shows the keyboard focus.
            if (hasFocus() && i == focus_ && row == c.current) {
                p.setPen(QPen(palette().color(group, selected ? QPalette::HighlightedText : QPalette::Text),
                              1, Qt::DotLine));
                // One less each way, because a 1 pixel outline is drawn on the right and bottom
                // edge of the given size.
                p.drawRect(item.adjusted(0, 0, -1, -1));
            }
        }
    }
}

void Columns::mousePressEvent(QMouseEvent *event) {
    const auto [column, row] = itemAt(event->position().toPoint());
    if (column < 0) return;
    // Set before setFocus(), so that focusInEvent() announces and paints the clicked column and
    // not the former one.
    focus_ = column;
    setFocus(Qt::MouseFocusReason);
    // Any button selects, as in a list box: a context menu then acts on the item.
    if (row >= 0) moveCurrent(column, row, true);
    update();
}

void Columns::keyPressEvent(QKeyEvent *event) {
    if (columns_.empty()) return QWidget::keyPressEvent(event);
    const Column &c = columns_[size_t(focus_)];
    const int last = int(c.items.size()) - 1;
    const int page = rowsInView();
    int row = -2;
    switch (event->key()) {
    case Qt::Key_Up:
        row = std::max(c.current - 1, 0);
        break;
    case Qt::Key_Down:
        // From no current row (-1) this goes to 0; in an empty column `last` is -1 and the row
        // stays negative, so nothing moves.
        row = std::min(c.current + 1, last);
        break;
    case Qt::Key_Home:
        row = 0;
        break;
    case Qt::Key_End:
        row = last;
        break;
    case Qt::Key_PageUp:
        row = std::max(c.current - page, 0);
        break;
    case Qt::Key_PageDown:
        // Without a current row the page counts from row 0: with 10 rows in view it goes to 10, or
        // to the last row if that comes first.
        row = std::min(std::max(c.current, 0) + page, last);
        break;
    default:
        // Printable text searches the column. With Ctrl or Alt held the key goes to the base
        // class, so it is not taken as a search letter.
        if (!event->text().isEmpty() && event->text().at(0).isPrint() &&
            !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            search(event->text());
            return;
        }
        return QWidget::keyPressEvent(event);
    }
    if (row >= 0) moveCurrent(focus_, row, true);
}

// As a list box does: the typed letters, while they come quickly, find the
// next item of the column that starts with them.
void Columns::search(const QString &typed) {
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    // A pause longer than the desktop's keyboard interval starts a new search: "b" then quickly
    // "e" looks for "be", but after the pause for "e" alone.
    if (now - searchTime_ > QApplication::keyboardInputInterval()) search_.clear();
    searchTime_ = now;
    search_ += typed;
    const Column &c = columns_[size_t(focus_)];
    const int n = int(c.items.size());
    // A new search starts past the current item; a longer one may stay on it.
    const int from = search_.size() == 1 ? c.current + 1 : std::max(c.current, 0);
    for (int k = 0; k < n; ++k) {
        // Wraps past the end: in 5 items with row 4 current, a new search tries rows 0, 1, 2, 3
        // and last 4 itself. An empty column never enters the loop, so there is no division by 0.
        const int row = (from + k) % n;
        if (c.items[row].startsWith(search_, Qt::CaseInsensitive)) return moveCurrent(focus_, row, true);
    }
}

void Columns::wheelEvent(QWheelEvent *event) {
    // The scroll bar adds up the small steps of a touchpad or a fine wheel,
    // as a list box's does.
    if (!bar_ || !bar_->isVisibleTo(this)) return event->ignore();
    QCoreApplication::sendEvent(bar_, event);
}

void Columns::focusInEvent(QFocusEvent *event) {
    if (event->reason() == Qt::TabFocusReason)
        focus_ = 0;
    else if (event->reason() == Qt::BacktabFocusReason)
        focus_ = std::max(columnCount() - 1, 0);
    // A column reached by the keyboard gets a current item to show the focus on.
    if (event->reason() != Qt::MouseFocusReason && focus_ < columnCount()) {
        Column &c = columns_[size_t(focus_)];
        // Made current but not selected: reaching the column by keyboard leaves the selection as
        // it was.
        if (c.current < 0 && !c.items.isEmpty()) c.current = 0;
    }
    update();
    notifyFocus();
}

void Columns::focusOutEvent(QFocusEvent *) {
    // Repaints without the dotted focus frame.
    update();
}

void Columns::resizeEvent(QResizeEvent *) {
    // The height decides how many rows fit, and with it the range, place and visibility of the
    // bar.
    updateScrolling();
}

void Columns::changeEvent(QEvent *event) {
    // The row height comes from the font and the frame and bar widths from the style, so the
    // scrolling is worked out again.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) updateScrolling();
    QWidget::changeEvent(event);
}

// Tab walks the columns one by one before it leaves the widget.
bool Columns::focusNextPrevChild(bool next) {
    const int to = focus_ + (next ? 1 : -1);
    // Past either end the base class moves the focus on: with 3 columns, Tab in column 2 leaves
    // the widget, and so does Backtab in column 0.
    if (!hasFocus() || to < 0 || to >= columnCount()) return QWidget::focusNextPrevChild(next);
    focus_ = to;
    Column &c = columns_[size_t(focus_)];
    if (c.current < 0 && !c.items.isEmpty()) c.current = 0;
    update();
    // The widget keeps the focus during this step, so no focus event comes and the new column has
    // to be announced here.
    notifyFocus();
    return true;
}

} // namespace ui
