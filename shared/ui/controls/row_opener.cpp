// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/ui/controls/row_opener.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

namespace ui {

namespace {

// An event filter that turns Enter on one widget, or a left double click, into a call of open()
// with a row number. Rows count from 1, so 0 stands for no row, and an event that yields none goes
// on to the widget.
class RowOpener : public QObject {
public:
    RowOpener(QWidget &keys, QWidget &clicks, RowOpening opening)
        : QObject(&keys), keys_(&keys), opening_(std::move(opening)) {
        keys.installEventFilter(this);
        clicks.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        int row = 0;
        if (event->type() == QEvent::KeyPress && watched == keys_) {
            const auto *e = static_cast<QKeyEvent *>(event);
            const bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
            // Enter on the number pad carries KeypadModifier, so that one is masked out; Enter
            // with Ctrl, Shift or Alt is left to the view.
            if (!enter || (e->modifiers() & ~Qt::KeypadModifier)) return false;
            row = opening_.focused();
        } else if (event->type() == QEvent::MouseButtonDblClick) {
            const auto *e = static_cast<QMouseEvent *>(event);
            if (e->button() != Qt::LeftButton) return false;
            row = opening_.at(e->position().toPoint());
        }
        if (row < 1) return false;
        opening_.open(row);
        return true;
    }

private:
    QObject *keys_;
    RowOpening opening_;
};

} // namespace

void openRowsFrom(QWidget &keys, QWidget &clicks, RowOpening opening) {
    // Owned by keys, its QObject parent, which deletes it.
    new RowOpener(keys, clicks, std::move(opening));
}

} // namespace ui
