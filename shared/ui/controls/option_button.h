// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An option button that keeps a Tab stop of its own. Qt walks the exclusive
// buttons of one container as a single stop: when one takes the focus, the
// others lose theirs. Here each keeps its place in the tab order, marked or
// not; the buttons stay exclusive and the arrow keys still move between them.

#include <QRadioButton>

namespace ui {

class OptionButton : public QRadioButton {
public:
    OptionButton(const QString &text, QWidget *parent);

protected:
    void focusInEvent(QFocusEvent *e) override;
};

} // namespace ui
