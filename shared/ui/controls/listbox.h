// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A list box: a column of text items added at the end. Items are all of one
// height and drawn as plain text, which keeps a window of several list boxes
// quick to lay out and paint.

#include <QListWidget>

namespace ui {

class ListBox : public QListWidget {
    Q_OBJECT
public:
    explicit ListBox(QWidget *parent = nullptr);
};

} // namespace ui
