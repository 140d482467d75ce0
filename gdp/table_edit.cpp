// SPDX-License-Identifier: GPL-3.0-or-later
#include "gdp/table_edit.h"

#include "gdp/core/table_paste.h"
#include "gdp/program.h"
#include "shared/ui/columns.h"
#include "shared/ui/dialogs.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>

namespace gdp {

namespace {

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
    const int row = item - 1;
    return row >= 1 && row < mw.ic ? row : 0;
}

int focusedRow(MW &mw, const ui::Columns &columns) {
    return tableRow(mw, columns.currentRow(columns.focusColumn()));
}

// Enter on a row and a double click on one open its correction, before the
// window takes Enter for a button of its own.
class RowOpener : public QObject {
public:
    RowOpener(Program &program, ui::Columns &columns)
        : QObject(&columns), program_(program), columns_(columns) {
        columns.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override {
        int row = 0;
        if (event->type() == QEvent::KeyPress) {
            const auto *e = static_cast<QKeyEvent *>(event);
            const bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
            if (!enter || (e->modifiers() & ~Qt::KeypadModifier)) return false;
            row = focusedRow(program_.mw(), columns_);
        } else if (event->type() == QEvent::MouseButtonDblClick) {
            const auto *e = static_cast<QMouseEvent *>(event);
            if (e->button() != Qt::LeftButton) return false;
            row = tableRow(program_.mw(), columns_.itemAt(e->position().toPoint()).second);
        }
        if (row == 0) return false;
        program_.rowEdit().open(row);
        return true;
    }

private:
    Program &program_;
    ui::Columns &columns_;
};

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
    if (program.dialogs().messageBox(plan->question, core::Buttons::YesNo) != core::Answer::Yes) return;
    // The plan was tried on a copy of the table, so the table takes every row;
    // should one still be refused, the user hears why and the rest stays out.
    const auto taken = [&program](const core::Result<void> &step) {
        if (!step.ok()) program.dialogs().messageBox(step.error().message);
        return step.ok();
    };
    bool whole = true;
    for (const ReplacedRow &r : plan->replaced)
        if (whole) whole = taken(mw.replaceRow(r.row, r.figures));
    for (const PlannedRow &r : plan->added) {
        const Figures &f = r.figures;
        if (whole) whole = taken(mw.Massign(f.popul, f.gos, f.invest, f.pr, f.pe, r.year));
    }
    if (whole) {
        mm.yfirst = plan->yfirst;
        mm.ylast = plan->ylast;
    }
    mw.tableChanged();
}

QList<ui::ContextCommand> tableEditCommands(Program &program, ui::Columns &columns) {
    new RowOpener(program, columns);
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
             if (program.dialogs().messageBox(removalQuestion(mw.base, mw.ic), core::Buttons::YesNo) !=
                 core::Answer::Yes)
                 return;
             mw.removeLastRow();
             mw.tableChanged();
         }},
    };
}

} // namespace gdp
