// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The GDP table leaves the main window: "Копировать таблицу" on the columns
// and Ctrl+C in the window put it on the clipboard for a spreadsheet. The
// same menu takes rows in, corrects a row and removes the last year.

class QWidget;

namespace ui {
class Columns;
}

namespace gdp {

class Program;

void addTableCopy(QWidget &owner, Program &program, ui::Columns &columns);

} // namespace gdp
