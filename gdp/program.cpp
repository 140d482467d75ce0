// SPDX-License-Identifier: GPL-3.0-or-later
#include "gdp/program.h"

#include <QDate>
#include <QtGlobal>

// The pictures live in a static library, whose resource initialiser the linker
// would otherwise drop.
static void initResources() {
    Q_INIT_RESOURCE(gdp);
}

namespace gdp {

Program::Program(core::FilePath folder, ui::Dialogs &dialogs)
    : ui::Program(std::move(folder), dialogs), mw_(*this), wdiag_(*this), inp_(*this), rowEdit_(*this),
      graph_(*this), structure_(*this) {
    initResources();
}

int Program::thisYear() const {
    return thisYear_ ? *thisYear_ : QDate::currentDate().year();
}

} // namespace gdp
