// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/ui/controls/check_box.h"

#include <QAbstractButton>

namespace ui {

// Reads a button's checked state as 1 or 0 and sets it back.
int value(const QAbstractButton *checkBox) {
    return checkBox->isChecked() ? 1 : 0;
}
void setValue(QAbstractButton *checkBox, int v) {
    // Values other than 1 clear it.
    checkBox->setChecked(v == 1);
}

} // namespace ui
