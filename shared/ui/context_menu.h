// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Commands that a window offers beside its menus: a context menu on some of
// its controls (right click, the Menu key, Shift+F10) whose items may also
// have a shortcut in the whole window.

#include "shared/core/tabular.h"

#include <QKeySequence>
#include <QList>
#include <QString>

#include <functional>

class QAction;
class QWidget;

namespace ui {

struct ContextCommand {
    QString name; // the item's text and what a screen reader says of it
    QKeySequence shortcut;
    std::function<bool()> available; // false: the item is disabled and the shortcut does nothing
    std::function<void()> run;
    QList<QKeySequence> moreShortcuts = {}; // further keys that run it, not shown in the menu
    std::function<QString()> caption = {};  // when set, the item's text as the menu opens
};

// Gives each target the context menu of the commands, and the commands'
// shortcuts to the whole window of `owner`, which owns what is made. The
// shortcuts are the window's even where a control would take the key for
// itself (a list would copy its current item on Ctrl+C, a text box its
// selection). A target that took no focus takes it now, last in the Tab
// order, so that the keyboard reaches its menu; it shows a focus frame.
// When the first target has a menu from the same owner already, the commands
// join it after a separator, and the other targets get that menu too.
void addContextMenu(QWidget &owner, const QList<QWidget *> &targets, const QList<ContextCommand> &commands);

// A table on the clipboard: tab-separated as plain text, its numbers in the
// form of the desktop's language (QLocale::system()), and as text/csv.
void copyTable(const core::Table &table);

// The command `name`, also Ctrl+C, that copies what `table` gives; disabled
// while it has no rows.
ContextCommand tableCopyCommand(const QString &name, std::function<core::Table()> table);

// That command (also Ctrl+C in the whole window) on the columns of a table.
void addTableCopy(QWidget &owner, const QList<QWidget *> &columns, const QString &name,
                  std::function<core::Table()> table);

} // namespace ui
