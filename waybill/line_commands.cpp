// SPDX-License-Identifier: GPL-3.0-or-later
#include "waybill/line_commands.h"

#include "waybill/LineEdit.h"
#include "waybill/MW.h"
#include "waybill/core/line_changes.h"
#include "waybill/program.h"

#include "shared/ui/context_menu.h"
#include "shared/ui/controls/row_opener.h"
#include "shared/ui/dialogs.h"

#include <QEvent>
#include <QListWidget>

namespace waybill {

namespace {

// The line of a column's current row, 0 when it has none.
int currentLine(const QListWidget &list) {
    const int row = list.currentRow();
    return row >= 0 && row < list.count() ? row + 1 : 0;
}

// The focused row: the current row of the column that had the focus last, or
// whose context menu was opened last, as the menu takes the focus away while
// it is open.
class FocusedRow : public QObject {
public:
    // The owner becomes the QObject parent and deletes this object with itself, so nobody else has
    // to.
    FocusedRow(QWidget &owner, const std::array<QListWidget *, 5> &columns)
        : QObject(&owner), columns_(columns) {
        for (QListWidget *list : columns)
            list->installEventFilter(this);
    }
    // Read from the list at each call, so it follows a current row that moved without a change of
    // focus.
    int line() const { return currentLine(*columns_[column_]); }
    int column() const { return int(column_); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::FocusIn || event->type() == QEvent::ContextMenu)
            for (size_t i = 0; i < columns_.size(); ++i)
                if (watched == columns_[i]) column_ = i;
        // The event is only noted; returning true would keep it from the list, which still has to
        // handle its focus and its menu.
        return false;
    }

private:
    std::array<QListWidget *, 5> columns_;
    // The first column counts as focused until one of the lists gets an event.
    size_t column_ = 0;
};

void removeFocusedLine(Program &program, int line) {
    MW &mw = program.mw();
    // One copy of the lines serves both the question and the removal, so the line named to the
    // user is the one taken out.
    const Lines lines = mw.lines();
    if (program.dialogs().messageBox(removalQuestion(lines, line), core::Buttons::YesNo, core::Answer::No) !=
        core::Answer::Yes)
        return;
    const auto change = removeLine(lines, line);
    // removeLine checks the number itself; its refusal is shown and nothing is written.
    if (!change.ok()) {
        program.dialogs().messageBox(change.error().message);
        return;
    }
    mw.writeChange(change.value());
}

} // namespace

void addLineCommands(QWidget &owner, const std::array<QListWidget *, 5> &columns, Program &program) {
    auto *focused = new FocusedRow(owner, columns);
    for (size_t i = 0; i < columns.size(); ++i) {
        QListWidget *list = columns[i];
        // Off the items indexAt gives row -1, so + 1 makes it 0, the same "no line" as
        // currentLine. The lambdas copy list and i, which are gone once the loop moves on.
        ui::openRowsFrom(*list, *list->viewport(),
                         {[list] { return currentLine(*list); },
                          [list](QPoint at) { return list->indexAt(at).row() + 1; },
                          [&program, i](int line) { program.lineEdit().correct(line, int(i)); }});
    }
    MW &mw = program.mw();
    // Correcting and removing need a current line as well as a shown waybill. Adding does without
    // one, so it also works on a shown waybill that has no lines yet.
    const auto onALine = [&mw, focused] { return mw.waybillShown() && focused->line() > 0; };
    ui::addContextMenu(
        owner, QList<QWidget *>(columns.begin(), columns.end()),
        {{QStringLiteral("Исправить строку…"),
          {},
          onALine,
          [&program, focused] { program.lineEdit().correct(focused->line(), focused->column()); }},
         {QStringLiteral("Добавить строку…"),
          {},
          [&mw] { return mw.waybillShown() && mayAddLine(mw.lines()); },
          [&program] { program.lineEdit().add(); }},
         {QStringLiteral("Удалить строку"), QKeySequence::Delete, onALine,
          [&program, focused] { removeFocusedLine(program, focused->line()); }}});
}

} // namespace waybill
