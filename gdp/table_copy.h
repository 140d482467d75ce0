#pragma once
// The GDP table leaves the main window: "Копировать таблицу" on the columns
// and Ctrl+C in the window put it on the clipboard for a spreadsheet.

#include <array>

class QListWidget;
class QWidget;

namespace gdp {

class MW;

void addTableCopy(QWidget &owner, MW &mw, const std::array<QListWidget *, 8> &columns);

} // namespace gdp
