// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/ui/controls/click_edit.h"

namespace ui {

// Runs onClick, if one is set, after Qt's own release handling.
void ClickEdit::mouseReleaseEvent(QMouseEvent *e) {
    QLineEdit::mouseReleaseEvent(e);
    if (onClick) onClick();
}

} // namespace ui
