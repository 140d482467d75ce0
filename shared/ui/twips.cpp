// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/ui/twips.h"

#include <QWidget>

namespace ui {

void place(QWidget *control, int left, int top, int width, int height) {
    // Each value is rounded to a whole pixel by itself: 100 twips give 7.
    control->setGeometry(twips(left), twips(top), twips(width), twips(height));
}

} // namespace ui
