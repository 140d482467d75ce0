// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Rows into the GDP table besides the input window: "Вставить строки" (also
// Ctrl+V) takes a spreadsheet's copy from the clipboard, "Исправить запись…"
// (also Enter or a double click on a row) corrects a row, "Удалить последний
// год" removes the last one. Each asks first or shows why it cannot.

#include "shared/ui/context_menu.h"

#include <QList>

namespace ui {
class Columns;
}

namespace gdp {

class Program;

// The three commands for the columns' context menu; Enter and a double click
// on a row of `columns` open the correction from now on.
QList<ui::ContextCommand> tableEditCommands(Program &program, ui::Columns &columns);

// The clipboard's table into the table: text/csv when it is offered, otherwise its text.
void pasteRows(Program &program);

} // namespace gdp
