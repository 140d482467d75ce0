// SPDX-License-Identifier: GPL-3.0-or-later
#include "gdp/table_steps.h"

#include "gdp/core/row_changes.h"

#include <algorithm>

namespace gdp {

// The main window pushes a step only after the operation was tried on a copy
// of the table, and a step is redone only on the table it was undone to: the
// operations below cannot be refused.

QString addingName(int year) {
    // The row steps keep the old record whole, so undo writes it back instead of computing it, and
    // redo runs the table's own operation again. QUndoStack calls redo when a step is pushed. The
    // steps hold references to the table and the year range, which have to outlive the history.
    return QStringLiteral("добавление %1 года").arg(year);
}

QString pastingName(int rows) {
    // 21 takes the singular form, 11 does not: 21 % 100 is 21, but 11 % 100 is 11.
    const bool one = rows % 10 == 1 && rows % 100 != 11;
    return QStringLiteral("вставка %1 %2")
        .arg(rows)
        .arg(one ? QStringLiteral("строки") : QStringLiteral("строк"));
}

AppendYear::AppendYear(TableRef table, const PlannedRow &row)
    : QUndoCommand(addingName(row.year)), table_(table), row_(row) {}

void AppendYear::redo() {
    at_ = table_.ic;
    before_ = table_.base[size_t(std::min<int>(at_, MaxRows))];
    static_cast<void>(massign(table_.base, table_.ic, row_.figures, row_.year));
}

void AppendYear::undo() {
    table_.base[size_t(at_)] = before_;
    table_.ic = at_;
}

CorrectRow::CorrectRow(TableRef table, int row, const Figures &figures)
    : QUndoCommand(QStringLiteral("исправление %1 года").arg(table.base[size_t(row)].year)), table_(table),
      row_(row), figures_(figures), before_(table.base[size_t(row)]) {}

void CorrectRow::redo() {
    static_cast<void>(replaceRow(table_.base, table_.ic, row_, figures_));
}

void CorrectRow::undo() {
    table_.base[size_t(row_)] = before_;
}

// at_ is declared ahead of before_ and so is set when before_ reads the row. With ic 4 the step
// keeps row 3, and undo sets ic to 4 again.
RemoveLastYear::RemoveLastYear(TableRef table)
    : QUndoCommand(), table_(table), at_(int16_t(std::min<int>(table.ic - 1, MaxRows))),
      before_(table.base[size_t(at_)]) {
    setText(QStringLiteral("удаление %1 года").arg(before_.year));
}

void RemoveLastYear::redo() {
    removeLastRow(table_.base, table_.ic);
}

void RemoveLastYear::undo() {
    table_.base[size_t(at_)] = before_;
    table_.ic = int16_t(at_ + 1);
}

// Made after the range has moved: the new years are read from mm, the old ones come from the
// caller.
MoveYearRange::MoveYearRange(MM &mm, int16_t yfirstBefore, int16_t ylastBefore)
    : mm_(mm), yfirstBefore_(yfirstBefore), ylastBefore_(ylastBefore), yfirstAfter_(mm.yfirst),
      ylastAfter_(mm.ylast) {}

void MoveYearRange::redo() {
    mm_.yfirst = yfirstAfter_;
    mm_.ylast = ylastAfter_;
}

void MoveYearRange::undo() {
    mm_.yfirst = yfirstBefore_;
    mm_.ylast = ylastBefore_;
}

} // namespace gdp
