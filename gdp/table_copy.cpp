#include "gdp/table_copy.h"

#include "gdp/MW.h"
#include "gdp/core/table_text.h"
#include "shared/ui/context_menu.h"

#include <QListWidget>

namespace gdp {

void addTableCopy(QWidget &owner, MW &mw, const std::array<QListWidget *, 8> &columns) {
    ui::addTableCopy(owner, QList<QWidget *>(columns.begin(), columns.end()),
                     QStringLiteral("Копировать таблицу"), [&mw] { return yearTable(mw.base, mw.ic); });
}

} // namespace gdp
