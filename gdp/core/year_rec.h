// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One year of the GDP table and its 30-byte record in the database file.

#include <QByteArray>

#include <cstdint>

namespace gdp {

struct YearRec {
    int32_t vvp = 0; // GDP: pr + invest + gos + pe, billions of roubles
    float nvvp = 0;  // GDP per head, thousands of roubles per person
    int32_t pr = 0;  // consumer spending
    int32_t invest = 0;
    int32_t gos = 0;
    int32_t pe = 0;    // net exports, may be negative
    int32_t popul = 0; // population, millions
    int16_t year = 0;  // 0 marks an empty record

    bool operator==(const YearRec &) const = default;
};

inline constexpr int RecordLength = 30;

// What a cleared row holds: all zeros but a population of 1.
inline constexpr YearRec emptyRecord() {
    YearRec r;
    r.popul = 1;
    return r;
}

// Little-endian, fields packed in declaration order.
QByteArray encode(const YearRec &rec);
// Bytes missing at the end read as zeros.
YearRec decode(const QByteArray &bytes);

} // namespace gdp
