// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The waybill file: 76-byte records with no header. Record r lies at byte
// (r - 1) * 76: supplier (20 bytes), destination (20), product (30), quantity
// (16-bit) and price (32-bit float), little-endian, texts in Windows-1251.
// The data ends at the first record whose price and quantity are both 0, or
// after record 20.

#include "waybill/core/waybill_rec.h"

#include "shared/core/recordfile.h"

#include <QByteArray>
#include <QList>

#include <iosfwd>

namespace waybill {

inline constexpr int RecordLength = 76;

// Why a waybill is not written although its file could be. The warning of
// UnstorableCharacter, a text holding a character Windows-1251 cannot store,
// names the record, the field by its caption ("Поставщик", ...) and the
// character.
enum class WaybillFileError { UnstorableCharacter };
constexpr core::ErrorDomain errorDomain(WaybillFileError) {
    return "WaybillFileError";
}
std::ostream &operator<<(std::ostream &out, WaybillFileError code); // WaybillFileError::UnstorableCharacter

// The record as stored, or the refusal of its first unstorable character;
// `record` is its number in the message.
core::Result<QByteArray> encodeRecord(const WaybillRec &rec, int record = 0);

// Bytes missing at the end count as 0.
WaybillRec decodeRecord(const QByteArray &bytes);

// The record that ends the data.
bool endsData(const WaybillRec &rec);

// Reads records 1 to 20 into readBuf, up to the end marker, and copies the
// data records into recs. Returns how many records hold data. On a failure
// neither array changes. A missing file is created empty and holds no data.
core::Result<int> readWaybill(const core::FilePath &path, Records &readBuf, Records &recs);
// The same from records wherever they come from.
core::Result<int> readWaybill(const core::ReadRecord &read, Records &readBuf, Records &recs);

// Writes `records` as records first, first + 1, ... of the file; everything
// else stays. Either every record is written or the file stays as it was.
// Refused as writeWaybill refuses.
[[nodiscard]] core::Result<void> writeRecords(const core::FilePath &path, int first,
                                              const QList<WaybillRec> &records);

// Writes records 1 to n of recs, through saveBuf, as records 1 to n of the
// file; everything after them stays. Either every record is written or the
// file and saveBuf stay as they were. An empty name and a file that may not be
// written (read-only) are refused.
[[nodiscard]] core::Result<void> writeWaybill(const core::FilePath &path, int n, const Records &recs,
                                              Records &saveBuf);

} // namespace waybill
