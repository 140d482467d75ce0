// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Rows into the GDP table besides the input window: "Вставить строки" (also
// Ctrl+V) takes a spreadsheet's copy from the clipboard, "Исправить запись…"
// (also Enter or a double click on a row) corrects a row, "Удалить последний
// год" removes the last one. Each asks first or shows why it cannot.
// "Отменить: …" (Ctrl+Z) takes the last change of the table back and
// "Повторить: …" (Ctrl+Shift+Z, Ctrl+Y) does it again.

#include "shared/ui/context_menu.h"

#include <QList>

namespace ui {
class Columns;
}

namespace gdp {

class Program;

// The commands for the columns' context menu.
QList<ui::ContextCommand> tableEditCommands(Program &program, ui::Columns &columns);
// Enter and a double click on a row of `columns` open its correction from now on.
void openRowsOnEnter(Program &program, ui::Columns &columns);

// The clipboard's table into the table: text/csv when it is offered, otherwise its text.
void pasteRows(Program &program);

} // namespace gdp
