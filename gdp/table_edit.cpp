// SPDX-License-Identifier: GPL-3.0-or-later
#include "gdp/table_edit.h"

#include "gdp/core/row_changes.h"
#include "gdp/core/table_paste.h"
#include "gdp/program.h"
#include "gdp/table_steps.h"
#include "shared/ui/controls/columns.h"
#include "shared/ui/controls/row_opener.h"
#include "shared/ui/dialogs.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QUndoStack>

namespace gdp {

namespace {

// Turns menu commands, keys and double clicks on the columns into changes of the main window's
// table. A paste goes from the clipboard through a parsed table to a plan and a question, and no
// row enters before a Yes; a correction is handed to the row window, and a removal asks first.
// Panel items are mapped to table rows in one function, where 0 stands for no row.
const QString Csv = QStringLiteral("text/csv");

// By the formats alone: another program's text crosses to this one only
// when it is asked for, and it may be large.
bool clipboardHasText() {
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    return data && (data->hasFormat(Csv) || data->hasText());
}

// text/csv when it is offered, otherwise the text; CSV bytes too many for
// any paste are not decoded (UTF-8 takes at most three bytes a character).
core::Result<QString> clipboardTable() {
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    if (!data) return QString();
    if (!data->hasFormat(Csv)) return data->text();
    const QByteArray bytes = data->data(Csv);
    if (bytes.size() > 3 * LongestPaste) return tooLongToPaste();
    return QString::fromUtf8(bytes);
}

// The table row of a panel item: item 0 is the heading and 1 the separator.
int tableRow(const MW &mw, int item) {
    // With two rows held ic is 3: items 2 and 3 give rows 1 and 2, while item 4 gives 3, which is
    // not below ic, and so 0.
    const int row = item - 1;
    return row >= 1 && row < mw.ic ? row : 0;
}

int focusedRow(MW &mw, const ui::Columns &columns) {
    return tableRow(mw, columns.currentRow(columns.focusColumn()));
}

} // namespace

void pasteRows(Program &program) {
    MW &mw = program.mw();
    MM &mm = program.mm();
    const auto text = clipboardTable();
    const auto plan = text.ok() ? planPastedText(mw.base, mw.ic, mm.yfirst, mm.ylast, *text)
                                : core::Result<PastePlan>(text.error());
    if (!plan.ok()) {
        program.dialogs().messageBox(plan.error().message);
        return;
    }
    // Rows that take the place of rows held are an overwrite: Enter keeps them.
    const core::Answer byDefault = plan->replaced.empty() ? core::Answer::Yes : core::Answer::No;
    if (program.dialogs().messageBox(plan->question, core::Buttons::YesNo, byDefault) != core::Answer::Yes)
        return;
    // The plan was tried on a copy of the table, so the table takes every row;
    // should one still be refused, the user hears why and the rest stays out.
    const auto taken = [&program](const core::Result<void> &step) {
        if (!step.ok()) program.dialogs().messageBox(step.error().message);
        return step.ok();
    };
    {
        // The whole paste is one step to undo, counted by the rows it gave.
        const MW::Step step(
            mw, pastingName(int(plan->added.size() - plan->filled.size() + plan->replaced.size())));
        bool whole = true;
        for (const ReplacedRow &r : plan->replaced)
            if (whole) whole = taken(mw.replaceRow(r.row, r.figures));
        for (const PlannedRow &r : plan->added)
            if (whole) whole = taken(mw.Massign(r.figures, r.year));
        if (whole) {
            mm.yfirst = plan->yfirst;
            mm.ylast = plan->ylast;
        }
    }
    mw.tableChanged();
}

void openRowsOnEnter(Program &program, ui::Columns &columns) {
    MW &mw = program.mw();
    ui::Columns *panel = &columns;
    ui::openRowsFrom(columns, columns,
                     {[&mw, panel] { return focusedRow(mw, *panel); },
                      [&mw, panel](QPoint at) { return tableRow(mw, panel->itemAt(at).second); },
                      [&program](int row) { program.rowEdit().open(row); }});
}

QList<ui::ContextCommand> tableEditCommands(Program &program, ui::Columns &columns) {
    MW &mw = program.mw();
    ui::Columns *panel = &columns;
    return {
        {QStringLiteral("Вставить строки"), QKeySequence::Paste, clipboardHasText,
         [&program] { pasteRows(program); }},
        {QStringLiteral("Исправить запись…"),
         {},
         [&mw, panel] { return focusedRow(mw, *panel) > 0; },
         [&program, &mw, panel] { program.rowEdit().open(focusedRow(mw, *panel)); }},
        {QStringLiteral("Удалить последний год"),
         {},
         [&mw] { return mw.ic > 1; },
         [&program, &mw] {
             if (program.dialogs().messageBox(removalQuestion(mw.base, mw.ic), core::Buttons::YesNo,
                                              core::Answer::No) != core::Answer::Yes)
                 return;
             mw.removeLastRow();
             mw.tableChanged();
         }},
        // Named after the step they take back or do again.
        {QStringLiteral("Отменить"),
         QKeySequence(Qt::CTRL | Qt::Key_Z),
         [&mw] { return mw.history().canUndo(); },
         [&mw] { mw.undo(); },
         {},
         [&mw] {
             return mw.history().canUndo() ? QStringLiteral("Отменить: ") + mw.history().undoText()
                                           : QStringLiteral("Отменить");
         }},
        {QStringLiteral("Повторить"),
         QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z),
         [&mw] { return mw.history().canRedo(); },
         [&mw] { mw.redo(); },
         {QKeySequence(Qt::CTRL | Qt::Key_Y)},
         [&mw] {
             return mw.history().canRedo() ? QStringLiteral("Повторить: ") + mw.history().redoText()
                                           : QStringLiteral("Повторить");
         }},
    };
}

} // namespace gdp
