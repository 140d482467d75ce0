// SPDX-License-Identifier: GPL-3.0-or-later
#include "gdp/widgets.h"

namespace gdp {

void setBoxText(QLineEdit *box, const QString &text) {
    box->setText(text); // runs the box's change handler, which may set it again
    const int length = int(box->text().size());
    if (box->hasFocus())
        box->setSelection(length, -length); // the caret at the start
    else
        box->setCursorPosition(0);
}

} // namespace gdp
