// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as a GDP database, loaded as the main window's Open loads it
// (from memory, so that each input costs no file):
// - a first record whose year is 0 is an empty database and changes nothing:
//   not the table, not ic, not the year range;
// - otherwise ic is 2 to 21, rows 1 to ic - 1 hold years and row ic (if any)
//   does not, every row 1 to 20 is the decoded record of the same place in
//   the file (missing bytes as 0), so nothing past the 20th record counts,
//   and the year range runs from row 1 to row ic - 1;
// - every row shown in the panel reads back, through leadingNumber, as the
//   value it shows (the input window relies on it);
// - saving what was loaded writes the file's first ic - 1 records back byte
//   for byte, and a load of those gives the same rows;
// How the records reach the file is the record writer's target, and the
// graph of what was loaded the plot target's.
#include "gdp/core/year_table.h"
#include "shared/core/conv.h"
#include "shared/fuzz/fuzzkit.h"

#include <QByteArray>

#include <cstdint>

using namespace gdp;
using fuzzkit::check;

namespace {

// What the table holds before the load: rows no file gives, a count and a
// range of their own, so that any change by an empty load shows.
struct Before {
    Base base{};
    int16_t ic = 4;
    MM mm;
    Before() {
        for (int r = 1; r <= MaxRows; ++r) {
            base[size_t(r)] = emptyRecord();
            base[size_t(r)].year = int16_t(r <= 3 ? 1700 + r : 0);
            base[size_t(r)].nvvp = -0.125f;
        }
        mm.yfirst = 1701;
        mm.ylast = 1703;
    }
};

bool sameRows(const Base &a, const Base &b) {
    for (int r = 1; r <= MaxRows; ++r)
        if (encode(a[size_t(r)]) != encode(b[size_t(r)])) return false;
    return true;
}

void checkPanel(const YearRec &rec) {
    const QStringList items = panelItems(rec);
    check(items.size() == 8);
    const double values[] = {double(rec.year), double(rec.pr),    double(rec.invest), double(rec.gos),
                             double(rec.pe),   double(rec.popul), double(rec.vvp)};
    for (int i = 0; i < 7; ++i)
        check(core::leadingNumber(items[i]) == values[i]);
    check(!items[7].isEmpty());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const QByteArray input(reinterpret_cast<const char *>(data), qsizetype(size));

    const Before before;
    Base base = before.base;
    int16_t ic = before.ic;
    MM mm = before.mm;
    const auto loaded = loadBase(core::recordsIn(input, RecordLength), base, ic, mm);
    check(loaded.ok());
    const int rows = loaded.value();

    const QByteArray padded = input.left(MaxRows * RecordLength).leftJustified(MaxRows * RecordLength, '\0');
    const auto recordAt = [&](int r) { return padded.mid(qsizetype(r - 1) * RecordLength, RecordLength); };
    if (decode(recordAt(1)).year == 0) {
        check(rows == 0 && ic == before.ic && sameRows(base, before.base));
        check(mm.yfirst == before.mm.yfirst && mm.ylast == before.mm.ylast);
        return 0;
    }

    check(rows >= 1 && rows <= MaxRows && ic == rows + 1);
    for (int r = 1; r <= MaxRows; ++r) {
        check(encode(base[size_t(r)]) == recordAt(r));
        check(r < ic ? base[size_t(r)].year != 0 : r > ic || base[size_t(r)].year == 0);
    }
    check(mm.yfirst == base[1].year && mm.ylast == base[size_t(ic - 1)].year);
    for (int r = 1; r < ic; ++r)
        checkPanel(base[size_t(r)]);

    const QList<QByteArray> saved = baseRecords(base, ic);
    check(saved.join() == padded.left(qsizetype(ic - 1) * RecordLength));

    Base again{};
    int16_t ic2 = 1;
    MM mm2;
    const auto reloaded = loadBase(core::recordsIn(saved.join(), RecordLength), again, ic2, mm2);
    check(reloaded.ok() && reloaded.value() == rows && ic2 == ic);
    for (int r = 1; r < ic; ++r)
        check(encode(again[size_t(r)]) == encode(base[size_t(r)]));
    return 0;
}
