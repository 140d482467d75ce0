// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The waybill shown leaves the main window: "Копировать накладную" on the
// columns and Ctrl+C in the window put it on the clipboard for a spreadsheet.

#include <array>

class QListWidget;
class QWidget;

namespace ui {
class Label;
}

namespace waybill {

void addWaybillCopy(QWidget &owner, const std::array<QListWidget *, 5> &columns, const ui::Label &total);

} // namespace waybill
