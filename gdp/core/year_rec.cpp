// SPDX-License-Identifier: GPL-3.0-or-later
#include "gdp/core/year_rec.h"

#include <QtEndian>

#include <bit>

namespace gdp {

namespace {

// Turns a year's row into its fixed-length record and back, with helpers that fix the byte order
// whatever the host's. encode and decode must agree on every offset: seven 4-byte fields start at
// 0 to 24, and the 2-byte year at 28 ends the record at 30.
void put32(char *at, uint32_t v) {
    qToLittleEndian(v, at);
}
void put16(char *at, uint16_t v) {
    qToLittleEndian(v, at);
}
uint32_t get32(const char *at) {
    return qFromLittleEndian<uint32_t>(at);
}
uint16_t get16(const char *at) {
    return qFromLittleEndian<uint16_t>(at);
}

} // namespace

QByteArray encode(const YearRec &rec) {
    QByteArray b(RecordLength, '\0');
    char *p = b.data();
    put32(p + 0, uint32_t(rec.vvp));
    // A numeric cast would drop the fraction, storing 2.5 as 2.
    put32(p + 4, std::bit_cast<uint32_t>(rec.nvvp));
    put32(p + 8, uint32_t(rec.pr));
    put32(p + 12, uint32_t(rec.invest));
    put32(p + 16, uint32_t(rec.gos));
    put32(p + 20, uint32_t(rec.pe));
    put32(p + 24, uint32_t(rec.popul));
    put16(p + 28, uint16_t(rec.year));
    return b;
}

YearRec decode(const QByteArray &bytes) {
    // The fixed offsets below need all 30 bytes; with 10 given, the year reads as 0.
    const QByteArray b = bytes.left(RecordLength).leftJustified(RecordLength, '\0');
    const char *p = b.constData();
    YearRec rec;
    rec.vvp = int32_t(get32(p + 0));
    rec.nvvp = std::bit_cast<float>(get32(p + 4));
    rec.pr = int32_t(get32(p + 8));
    rec.invest = int32_t(get32(p + 12));
    rec.gos = int32_t(get32(p + 16));
    rec.pe = int32_t(get32(p + 20));
    rec.popul = int32_t(get32(p + 24));
    rec.year = int16_t(get16(p + 28));
    return rec;
}

} // namespace gdp
