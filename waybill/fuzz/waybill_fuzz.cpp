// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as a waybill file, read as the main window's Open reads it (from
// memory, so that each input costs no file):
// - the count of data records is the place of the first end marker within
//   records 1 to 20;
// - readBuf holds each record read as decoded from its 76 bytes (missing bytes
//   as 0), recs the data records only, and nothing past them is touched;
// - every text field has its full width, and every record encodes back to the
//   very bytes it was read from;
// - the columns' texts of what was read, and their total, can always be made;
// - the data as a save encodes it is the input's first records byte for
//   byte, and reading it again gives the same records.
// How the records reach the file is the record writer's target.
#include "shared/core/conv.h"
#include "shared/fuzz/fuzzkit.h"
#include "waybill/core/totals.h"
#include "waybill/core/waybill_file.h"

#include <QByteArray>
#include <QStringList>

#include <bit>
#include <cmath>
#include <cstdint>
#include <variant>

using namespace waybill;
using fuzzkit::check;

namespace {

QByteArray encoded(const WaybillRec &rec) {
    const auto bytes = encodeRecord(rec);
    check(bytes.ok());
    return bytes.value();
}

// A record no file can produce: the records past the data must keep it.
WaybillRec untouched() {
    WaybillRec rec;
    rec.post = QStringLiteral("untouched");
    rec.quant = -12345;
    rec.price = 6.25f;
    return rec;
}

// The same record, a price that is not a number included.
bool same(const WaybillRec &a, const WaybillRec &b) {
    return a.post == b.post && a.dest == b.dest && a.name == b.name && a.quant == b.quant &&
           std::bit_cast<quint32>(a.price) == std::bit_cast<quint32>(b.price);
}

// A record read keeps the full width of its texts and encodes back to its bytes.
bool readBack(const QByteArray &bytes, const WaybillRec &rec) {
    return rec.post.text().size() == 20 && rec.dest.text().size() == 20 && rec.name.text().size() == 30 &&
           encoded(rec) == bytes;
}

// What the main window lists of each record, and the Sum over it.
void checkColumns(const Records &recs, int count) {
    QStringList quant, price;
    for (int r = 1; r <= count; ++r) {
        quant << core::numText(recs(r).quant);
        price << core::numText(recs(r).price);
        check(core::leadingNumber(quant.last()) == recs(r).quant);
    }
    if (const auto total = sumOfRows(quant, price); total.ok()) check(std::isfinite(total.value()));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const QByteArray input(reinterpret_cast<const char *>(data), qsizetype(size));

    Records readBuf, recs;
    for (int r = 1; r <= MaxRecords; ++r)
        readBuf(r) = recs(r) = untouched();
    const auto read = readWaybill(core::recordsIn(input, RecordLength), readBuf, recs);
    check(read.ok());
    const int count = read.value();
    check(count >= 0 && count <= MaxRecords);

    const QByteArray padded = input.leftJustified(qsizetype(MaxRecords) * RecordLength, '\0');
    for (int r = 1; r <= MaxRecords; ++r) {
        const QByteArray bytes = padded.mid(qsizetype(r - 1) * RecordLength, RecordLength);
        const bool data = r <= count;
        const bool marker = r == count + 1;
        if (data || marker) check(readBack(bytes, readBuf(r)));
        if (data) check(!endsData(readBuf(r)) && same(recs(r), readBuf(r)));
        if (marker) check(endsData(readBuf(r)));
        if (!data) check(recs(r) == untouched());
        if (!data && !marker) check(readBuf(r) == untouched());
    }
    checkColumns(recs, count);
    if (count == 0) return 0;

    // The data records encode back to the input's first bytes (checked
    // above), so reading those again gives the same records.
    Records readBuf2, recs2;
    const auto again = readWaybill(
        core::recordsIn(padded.left(qsizetype(count) * RecordLength), RecordLength), readBuf2, recs2);
    check(again.ok() && again.value() == count);
    for (int r = 1; r <= count; ++r)
        check(same(recs2(r), recs(r)));
    return 0;
}
