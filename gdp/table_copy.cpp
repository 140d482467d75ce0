// SPDX-License-Identifier: GPL-3.0-or-later
#include "gdp/table_copy.h"

#include "gdp/core/table_text.h"
#include "gdp/program.h"
#include "gdp/table_edit.h"
#include "shared/ui/context_menu.h"

#include "shared/ui/controls/columns.h"

namespace gdp {

// Joins the copy command and the editing commands into one context menu on the columns.
void addTableCopy(QWidget &owner, Program &program, ui::Columns &columns) {
    MW &mw = program.mw();
    // The command holds mw by reference and reads base and ic when run, so it copies the table as
    // it then stands.
    QList<ui::ContextCommand> commands = {ui::tableCopyCommand(QStringLiteral("Копировать таблицу"),
                                                               [&mw] { return yearTable(mw.base, mw.ic); })};
    // Rows in, a row corrected, the last year removed.
    commands += tableEditCommands(program, columns);
    openRowsOnEnter(program, columns);
    ui::addContextMenu(owner, {&columns}, commands);
}

} // namespace gdp
