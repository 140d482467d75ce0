#pragma once
// The GDP table leaves the main window: "Копировать таблицу" on the columns
// and Ctrl+C in the window put it on the clipboard for a spreadsheet.

class QWidget;

namespace ui {
class Columns;
}

namespace gdp {

class MW;

void addTableCopy(QWidget &owner, MW &mw, ui::Columns &columns);

} // namespace gdp
