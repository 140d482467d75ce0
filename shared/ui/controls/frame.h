// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A frame (a group box) whose border runs through the middle of its caption, so that the
// controls placed near its top edge stand inside the border, not on it. A
// screen reader meets a captioned frame as a group, an uncaptioned one as none.
// Its caption and the ground behind it take the Window and WindowText colours
// of its palette.

#include <QGroupBox>

namespace ui {

class Frame : public QGroupBox {
    Q_OBJECT
public:
    Frame(const QString &caption, QWidget *parent);

protected:
    void paintEvent(QPaintEvent *) override;
};

} // namespace ui
