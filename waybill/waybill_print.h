// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The waybill shown goes on paper or into a PDF: "Печать…" (also Ctrl+P),
// "Предварительный просмотр…" and "Сохранить в PDF…" on the columns, all
// disabled while no waybill is shown.

#include <QString>

#include <array>
#include <functional>

class QListWidget;
class QWidget;

namespace ui {
class Dialogs;
}

namespace waybill {

// `fileName` gives the file of the waybill shown, "" while none is.
void addWaybillPrint(QWidget &owner, const std::array<QListWidget *, 5> &columns,
                     std::function<QString()> fileName, ui::Dialogs &dialogs);

} // namespace waybill
