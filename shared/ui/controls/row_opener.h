// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Enter on the focused row of a view and a double click on a row open that
// row (in a dialog that corrects it, say), before the window takes Enter for
// a button of its own.

#include <QPoint>

#include <functional>

class QWidget;

namespace ui {

struct RowOpening {
    std::function<int()> focused;  // the row Enter opens
    std::function<int(QPoint)> at; // the row under a point of the clicked widget
    std::function<void(int)> open;
};

// `keys` takes Enter and `clicks` the double clicks (a list's viewport, where
// its mouse events go). A row below 1 opens nothing and leaves the key or the
// click to the view.
void openRowsFrom(QWidget &keys, QWidget &clicks, RowOpening opening);

} // namespace ui
