// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The about-authors command that every main window carries on F1.

#include <QString>

class QMenu;
class QAction;

namespace ui {

class Dialogs;

QString aboutAuthorsText();

// Shows the about-authors message box.
void aboutAuthors(Dialogs &dialogs);

// Adds the item `ab001` with its caption and F1 to a menu; its click shows the message.
QAction *addAboutAuthors(QMenu *menu, const QString &caption, Dialogs &dialogs);

} // namespace ui
