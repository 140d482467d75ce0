// SPDX-License-Identifier: GPL-3.0-or-later
// The output module as the programs loaded it before it was a Qt plugin: a
// table of functions behind one exported C function, with no interface ID to
// tell which build it belongs to.
#include <QtGlobal>

namespace {

struct Table {
    void (*svg)(), (*preview)(), (*findQueues)(), (*sendJob)();
};

const Table Functions{};

} // namespace

extern "C" Q_DECL_EXPORT const Table *trimelOutputModule() {
    return &Functions;
}
