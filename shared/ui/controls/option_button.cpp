// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/ui/controls/option_button.h"

namespace ui {

OptionButton::OptionButton(const QString &text, QWidget *parent) : QRadioButton(text, parent) {}

void OptionButton::focusInEvent(QFocusEvent *e) {
    QRadioButton::focusInEvent(e); // takes the Tab stop from the other buttons
    if (!parentWidget()) return;
    for (QRadioButton *button : parentWidget()->findChildren<QRadioButton *>(Qt::FindDirectChildrenOnly))
        if (dynamic_cast<OptionButton *>(button))
            button->setFocusPolicy(Qt::FocusPolicy(button->focusPolicy() | Qt::TabFocus));
}

} // namespace ui
