// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The lines of the waybill shown changed one at a time, on the columns'
// context menu after the print items: "Исправить строку…" (also Enter on a
// row and a double click on one), "Добавить строку…" while the waybill has
// fewer than 20 lines, and "Удалить строку" (also Delete), which asks first.
// All of them are disabled while no waybill is shown. Each writes the
// waybill's file at once.

#include <array>

class QListWidget;
class QWidget;

namespace waybill {

class Program;

void addLineCommands(QWidget &owner, const std::array<QListWidget *, 5> &columns, Program &program);

} // namespace waybill
