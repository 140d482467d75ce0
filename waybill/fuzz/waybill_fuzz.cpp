// Any bytes as a waybill file, read as the main window's Open reads it:
// - reading never changes the file, and the count of data records is the
//   place of the first end marker within records 1 to 20;
// - readBuf holds each record read as decoded from its 76 bytes (missing bytes
//   as 0), recs the data records only, and nothing past them is touched;
// - every text field has its full width, and every record encodes back to the
//   very bytes it was read from;
// - the columns' texts of what was read, and their total, can always be made;
// - the data written out as a new waybill is the input's first records byte
//   for byte, and reading it again gives the same records.
#include "conv.h"
#include "core/totals.h"
#include "core/waybill_file.h"
#include "fuzzkit.h"

#include <QByteArray>
#include <QFile>
#include <QStringList>

#include <cmath>
#include <cstdint>
#include <variant>

using namespace waybill;
using fuzzkit::check;
using fuzzkit::folder;
using fuzzkit::readBytes;
using fuzzkit::writeBytes;

namespace {

QByteArray encoded(const WaybillRec &rec) {
    const auto bytes = encodeRecord(rec);
    check(std::holds_alternative<QByteArray>(bytes));
    return std::get<QByteArray>(bytes);
}

// A record no file can produce: the records past the data must keep it.
WaybillRec untouched() {
    WaybillRec rec;
    rec.post = QStringLiteral("untouched");
    rec.quant = -12345;
    rec.price = 6.25f;
    return rec;
}

void checkRecordRead(const QByteArray &bytes, const WaybillRec &rec) {
    check(rec.post.text().size() == 20 && rec.dest.text().size() == 20 && rec.name.text().size() == 30);
    check(encoded(rec) == bytes);
}

// What the main window lists of each record, and the Sum over it.
void checkColumns(const Records &recs, int count) {
    QStringList quant, price;
    for (int r = 1; r <= count; ++r) {
        quant << core::numText(recs(r).quant);
        price << core::numText(recs(r).price);
        check(core::leadingNumber(quant.last()) == recs(r).quant);
    }
    if (const auto total = sumOfRows(quant, price)) check(std::isfinite(*total));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const QByteArray input(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString file = folder() + QStringLiteral("/in.dat");
    const QString copy = folder() + QStringLiteral("/out.dat");
    writeBytes(file, input);

    Records readBuf, recs;
    for (int r = 1; r <= MaxRecords; ++r)
        readBuf(r) = recs(r) = untouched();
    const auto read = readWaybill(file, readBuf, recs);
    check(read.ok());
    const int count = *read.value;
    check(count >= 0 && count <= MaxRecords);
    check(readBytes(file) == input);

    const QByteArray padded = input.leftJustified(qsizetype(MaxRecords) * RecordLength, '\0');
    for (int r = 1; r <= MaxRecords; ++r) {
        const QByteArray bytes = padded.mid(qsizetype(r - 1) * RecordLength, RecordLength);
        const bool data = r <= count;
        const bool marker = r == count + 1;
        if (data || marker) checkRecordRead(bytes, readBuf(r));
        if (data) check(!endsData(readBuf(r)) && encoded(recs(r)) == bytes);
        if (marker) check(endsData(readBuf(r)));
        if (!data) check(recs(r) == untouched());
        if (!data && !marker) check(readBuf(r) == untouched());
    }
    checkColumns(recs, count);
    if (count == 0) return 0;

    QFile::remove(copy);
    Records saveBuf;
    check(!writeWaybill(copy, count, recs, saveBuf));
    check(readBytes(copy) == padded.left(qsizetype(count) * RecordLength));
    for (int r = 1; r <= count; ++r)
        check(encoded(saveBuf(r)) == encoded(recs(r)));

    Records readBuf2, recs2;
    const auto again = readWaybill(copy, readBuf2, recs2);
    check(again.ok() && *again.value == count);
    for (int r = 1; r <= count; ++r)
        check(encoded(recs2(r)) == encoded(recs(r)));
    return 0;
}
