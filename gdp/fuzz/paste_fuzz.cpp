// SPDX-License-Identifier: GPL-3.0-or-later
// Any text as a pasted table, read and planned over an empty table and over
// one of three years: every row taken holds figures within the input window's
// limits, and a plan that goes ahead leaves consecutive years within the
// table's 20 rows, each row taken by the table as a paste takes it. Every
// year the plan puts into the table is a pasted year as the text gives it,
// before the record narrows it to 16 bits: 2^32 + 1998 never becomes 1998.
#include "gdp/core/row_changes.h"
#include "gdp/core/table_paste.h"
#include "gdp/core/year_table.h"
#include "shared/core/tabular.h"
#include "shared/fuzz/fuzzkit.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cstdint>
#include <map>

using namespace gdp;
using fuzzkit::check;

namespace {

void checkPlan(Base base, int16_t ic, int16_t yfirst, int16_t ylast, const PastedTable &table) {
    const auto plan = planPaste(base, ic, yfirst, ylast, table);
    if (!plan.ok()) return;
    std::map<int64_t, Figures> pasted;
    for (const PastedRow &row : table.rows)
        pasted.emplace(row.year, row.figures);
    const auto pastedAs = [&pasted](int64_t year, const Figures &f) {
        const auto it = pasted.find(year);
        return it != pasted.end() && it->second == f;
    };
    for (const ReplacedRow &r : plan->replaced) {
        check(r.row >= 1 && r.row < ic && figuresFault(r.figures).isEmpty());
        check(pastedAs(base[size_t(r.row)].year, r.figures));
        check(replaceRow(base, ic, r.row, r.figures).ok());
    }
    for (const PlannedRow &r : plan->added) {
        const Figures &f = r.figures;
        const bool filled = std::find(plan->filled.begin(), plan->filled.end(), r.year) != plan->filled.end();
        check(filled || pastedAs(r.year, f));
        check(massign(base, ic, f, r.year).ok());
    }
    check(ic >= 1 && ic <= MaxRows + 1);
    for (int row = 2; row < ic; ++row)
        check(base[size_t(row)].year == base[size_t(row - 1)].year + 1);
    if (ic > 1) check(plan->yfirst == base[1].year);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const QChar separator = separatorOf(text);
    const PastedTable table = readPastedTable(text, separator);
    std::map<int, QStringList> lines;
    for (const core::Record &r : core::readRecords(text, separator))
        lines.emplace(r.line, r.fields);
    for (const PastedRow &row : table.rows) {
        check(lines.count(row.line) && figuresFault(row.figures).isEmpty());
        // The year is one of its line's fields, whole.
        const QStringList &fields = lines[row.line];
        check(std::any_of(fields.begin(), fields.end(), [&row](const QString &field) {
            const FieldNumber n = wholeNumber(field);
            return n.value == row.year;
        }));
    }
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
