// SPDX-License-Identifier: GPL-3.0-or-later
// Any text as a pasted table, read and planned over an empty table and over
// one of three years: every row taken holds figures within the input window's
// limits, and a plan that goes ahead leaves consecutive years within the
// table's 20 rows, each row taken by the table as a paste takes it.
#include "gdp/core/table_paste.h"
#include "gdp/core/year_table.h"
#include "shared/fuzz/fuzzkit.h"

#include <QByteArray>
#include <QString>

#include <cstdint>

using namespace gdp;
using fuzzkit::check;

namespace {

void checkPlan(Base base, int16_t ic, int16_t yfirst, int16_t ylast, const PastedTable &table) {
    const auto plan = planPaste(base, ic, yfirst, ylast, table);
    if (!plan.ok()) return;
    for (const ReplacedRow &r : plan->replaced) {
        check(r.row >= 1 && r.row < ic && figuresFault(r.figures).isEmpty());
        check(replaceRow(base, ic, r.row, r.figures).ok());
    }
    for (const PlannedRow &r : plan->added) {
        const Figures &f = r.figures;
        check(massign(base, ic, f.popul, f.gos, f.invest, f.pr, f.pe, r.year).ok());
    }
    check(ic >= 1 && ic <= MaxRows + 1);
    for (int row = 2; row < ic; ++row)
        check(base[size_t(row)].year == base[size_t(row - 1)].year + 1);
    if (ic > 1) check(plan->yfirst == base[1].year);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const PastedTable table = readPastedTable(text, separatorOf(text));
    for (const PastedRow &row : table.rows)
        check(row.line >= 1 && figuresFault(row.figures).isEmpty());
    for (const LineFault &fault : table.faults)
        check(fault.line >= 1 && !fault.why.isEmpty());

    checkPlan(Base{}, 1, 1990, 2010, table);
    Base three{};
    int16_t ic = 1;
    for (int16_t year = 1995; year <= 1997; ++year)
        check(massign(three, ic, 147, 1100, 900, 2950, -250, year).ok());
    checkPlan(three, ic, 1995, 1997, table);
    return 0;
}
