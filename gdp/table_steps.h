// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The changes of the GDP table as steps of its undo history. Each step
// carries out one of the table's own operations on redo and gives back on
// undo exactly the rows it changed, every field as it was, so that a save
// after the undo writes the bytes of before. No step touches the database
// file; the main window shows the table after each.

#include "gdp/core/MM.h"
#include "gdp/core/add_plan.h"

#include <QString>
#include <QUndoCommand>

#include <cstdint>

namespace gdp {

// What the steps change: the main window's rows, its next free row and the
// year range that the input window offers.
struct TableRef {
    Base &base;
    int16_t &ic;
    MM &mm;
};

// "добавление 1997 года": an Add, the years it filled included.
QString addingName(int year);
// "вставка 3 строк", "вставка 1 строки".
QString pastingName(int rows);

// A year appended at the next free row, as Massign appends it.
class AppendYear : public QUndoCommand {
public:
    AppendYear(TableRef table, const PlannedRow &row);
    void redo() override;
    void undo() override;

private:
    TableRef table_;
    PlannedRow row_;
    int16_t at_ = 0;
    YearRec before_; // what the row held before, though past the table's end
};

// One row takes new figures, its year staying.
class CorrectRow : public QUndoCommand {
public:
    CorrectRow(TableRef table, int row, const Figures &figures);
    void redo() override;
    void undo() override;

private:
    TableRef table_;
    int row_;
    Figures figures_;
    YearRec before_;
};

// The last row leaves the table.
class RemoveLastYear : public QUndoCommand {
public:
    explicit RemoveLastYear(TableRef table);
    void redo() override;
    void undo() override;

private:
    TableRef table_;
    int16_t at_;
    YearRec before_;
};

// The year range that a change of the table moved; a part of that change's step.
class MoveYearRange : public QUndoCommand {
public:
    MoveYearRange(MM &mm, int16_t yfirstBefore, int16_t ylastBefore);
    void redo() override;
    void undo() override;

private:
    MM &mm_;
    int16_t yfirstBefore_, ylastBefore_;
    int16_t yfirstAfter_, ylastAfter_;
};

} // namespace gdp
