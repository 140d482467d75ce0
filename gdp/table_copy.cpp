#include "gdp/table_copy.h"

#include "gdp/MW.h"
#include "gdp/core/table_text.h"
#include "shared/ui/context_menu.h"

#include "shared/ui/columns.h"

namespace gdp {

void addTableCopy(QWidget &owner, MW &mw, ui::Columns &columns) {
    ui::addTableCopy(owner, {&columns}, QStringLiteral("Копировать таблицу"),
                     [&mw] { return yearTable(mw.base, mw.ic); });
}

} // namespace gdp
