// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QAbstractButton;

namespace ui {

// A check box value: 0 clear, 1 checked.
int value(const QAbstractButton *checkBox);
void setValue(QAbstractButton *checkBox, int v);

} // namespace ui
