// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/ui/controls/accessible_name.h"

#include "shared/ui/controls/label.h"

#include <QString>
#include <QWidget>

namespace ui {

// Gives a control its accessible name, from a plain caption or from a label that becomes its
// buddy, or one text as both name and tooltip.
void nameAfter(QWidget *control, const QString &caption) {
    QString name = caption.trimmed();
    // Strips repeated endings: "Rate.:" becomes "Rate".
    while (name.endsWith(QLatin1Char(':')) || name.endsWith(QLatin1Char('.')))
        name.chop(1);
    control->setAccessibleName(name);
}

void nameAfter(QWidget *control, Label *label) {
    label->setBuddy(control);
    nameAfter(control, label->caption());
}

void describe(QWidget *control, const QString &text) {
    control->setAccessibleName(text);
    control->setToolTip(text);
}

} // namespace ui
