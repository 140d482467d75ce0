// SPDX-License-Identifier: GPL-3.0-or-later
#include "waybill/core/waybill_file.h"

#include "waybill/core/codepage.h"

#include <QList>
#include <QtEndian>

#include <bit>
#include <ostream>

namespace waybill {

// Converts waybill records to and from their 76-byte stored form and moves them between a file and
// the Records arrays. Reading decodes one record after another until endsData finds the marker;
// writing encodes all the records first and then hands them to RecordFile in a single write. Both
// directions fill copies of the caller's buffers and assign them back only on success.
std::ostream &operator<<(std::ostream &out, WaybillFileError code) {
    return core::printCode(out, code, {{WaybillFileError::UnstorableCharacter, "UnstorableCharacter"}});
}

namespace {

// A text field as stored: one byte a character; code 0 stays byte 0.
core::Result<QByteArray> field(const QString &text, const QString &caption, int record) {
    const Cp1251 encoded = toCp1251(text);
    if (encoded.ok()) return encoded.bytes;
    const qsizetype at = encoded.unstorable;
    // A character beyond 16 bits takes two QChars; the message must quote both, as half a pair
    // shows nothing readable.
    const bool pair =
        text.at(at).isHighSurrogate() && at + 1 < text.size() && text.at(at + 1).isLowSurrogate();
    // Caption and character go in through one arg call, so a "%" sign quoted from the text is not
    // taken for a place marker.
    const QString message =
        QStringLiteral("Запись %1, поле «%2»: знак «%3» нельзя сохранить в кодировке Windows-1251.\r\n"
                       "Накладная не записана.")
            .arg(record)
            .arg(caption, text.mid(at, pair ? 2 : 1));
    return core::Error{{message, core::Icon::Warning, QStringLiteral("Сохранение накладной")},
                       WaybillFileError::UnstorableCharacter};
}

} // namespace

core::Result<QByteArray> encodeRecord(const WaybillRec &rec, int record) {
    const auto post = field(rec.post.text(), QStringLiteral("Поставщик"), record);
    if (!post.ok()) return post;
    const auto dest = field(rec.dest.text(), QStringLiteral("Пункт назначения"), record);
    if (!dest.ok()) return dest;
    const auto name = field(rec.name.text(), QStringLiteral("Название товара"), record);
    if (!name.ok()) return name;
    // The texts are 20 + 20 + 30 characters at one byte each, which puts the quantity at byte 70
    // and the price at 72, where decodeRecord looks for them.
    QByteArray bytes = *post + *dest + *name;
    char number[4];
    qToLittleEndian<qint16>(rec.quant, number);
    bytes.append(number, 2);
    // The price is stored bit for bit, so even a NaN read from a file is written back unchanged.
    qToLittleEndian<quint32>(std::bit_cast<quint32>(rec.price), number);
    bytes.append(number, 4);
    return bytes;
}

WaybillRec decodeRecord(const QByteArray &stored) {
    // The padding keeps the fixed offsets below inside the array. An empty input becomes 76 zeros,
    // which endsData takes for the end of the data.
    const QByteArray bytes = stored.left(RecordLength).leftJustified(RecordLength, '\0');
    WaybillRec rec;
    rec.post = FixedText<20>::stored(fromCp1251(bytes.mid(0, 20)));
    rec.dest = FixedText<20>::stored(fromCp1251(bytes.mid(20, 20)));
    rec.name = FixedText<30>::stored(fromCp1251(bytes.mid(40, 30)));
    rec.quant = qFromLittleEndian<qint16>(bytes.constData() + 70);
    rec.price = std::bit_cast<float>(qFromLittleEndian<quint32>(bytes.constData() + 72));
    return rec;
}

bool endsData(const WaybillRec &rec) {
    // The texts play no part: a named product with quantity 0 and price 0 ends the data too. A
    // price of -0 equals 0, a NaN does not.
    return rec.price == 0 && rec.quant == 0;
}

core::Result<int> readWaybill(const core::FilePath &path, Records &readBuf, Records &recs) {
    // Opening a waybill that is not there creates it empty, as the program
    // always did: the user may open a new name to start a waybill under it.
    return readWaybill(core::recordsOf(core::RecordFile(path, RecordLength), core::Missing::Create), readBuf,
                       recs);
}

core::Result<int> readWaybill(const core::ReadRecord &read, Records &readBuf, Records &recs) {
    Records newReadBuf = readBuf;
    Records newRecs = recs;
    int count = 0;
    for (int r = 1; r <= MaxRecords; ++r) {
        const auto bytes = read(r);
        if (!bytes.ok()) return bytes.error();
        newReadBuf(r) = decodeRecord(bytes.value());
        // The marker stays in readBuf but never reaches recs. With data in records 1 and 2 and
        // zeros in 3, readBuf changes in 1 to 3, recs in 1 and 2, and the count is 2.
        if (endsData(newReadBuf(r))) break;
        newRecs(r) = newReadBuf(r);
        count = r;
    }
    readBuf = newReadBuf;
    recs = newRecs;
    return count;
}

core::Result<void> writeRecords(const core::FilePath &path, int first, const QList<WaybillRec> &records) {
    QList<QByteArray> bytes;
    for (qsizetype i = 0; i < records.size(); ++i) {
        // The number is for the refusal message: with first = 5, index 2 is reported as record 7.
        const auto encoded = encodeRecord(records.at(i), first + int(i));
        if (!encoded.ok()) return encoded.error();
        bytes.append(encoded.value());
    }
    // One staged write of all the records gives the bytes that a write of
    // each would, without a half-written waybill when it fails.
    return core::RecordFile(path, RecordLength).write(first, bytes);
}

core::Result<void> writeWaybill(const core::FilePath &path, int n, const Records &recs, Records &saveBuf) {
    Records newSaveBuf = saveBuf;
    QList<WaybillRec> records;
    // n may not exceed MaxRecords, as Records throws on a number outside 1 to 20.
    for (int r = 1; r <= n; ++r) {
        newSaveBuf(r) = recs(r);
        records.append(newSaveBuf(r));
    }
    if (const auto written = writeRecords(path, 1, records); !written.ok()) return written;
    saveBuf = newSaveBuf;
    return {};
}

} // namespace waybill
