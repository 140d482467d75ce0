// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A database of twenty real years in the thousands: the expenditure
// structure of the United States' GDP, 2005 to 2024, in billions (consumer
// spending, investment, government purchases and net exports, which stay
// below zero), and the population in millions.

#include "gdp/core/year_table.h"

#include <QByteArray>

#include <cstdlib>

namespace gdp::testing {

struct UsYear {
    int16_t year;
    int32_t pr, invest, gos, pe, popul;
};

inline constexpr UsYear UsYears[] = {
    {2005, 8794, 2352, 2370, -723, 296},  {2006, 9304, 2489, 2518, -770, 298},
    {2007, 9751, 2441, 2676, -718, 301},  {2008, 10014, 2243, 2860, -723, 304},
    {2009, 9847, 1758, 2977, -396, 307},  {2010, 10202, 2021, 3074, -513, 309},
    {2011, 10689, 2103, 3081, -580, 311}, {2012, 11051, 2326, 3129, -568, 313},
    {2013, 11361, 2499, 3116, -492, 315}, {2014, 11863, 2697, 3158, -508, 318},
    {2015, 12297, 2853, 3209, -524, 320}, {2016, 12726, 2847, 3292, -503, 322},
    {2017, 13290, 3010, 3414, -541, 324}, {2018, 13934, 3227, 3588, -599, 326},
    {2019, 14417, 3407, 3757, -566, 328}, {2020, 14207, 3350, 4008, -626, 331},
    {2021, 15902, 3896, 4266, -862, 332}, {2022, 17512, 4520, 4467, -945, 334},
    {2023, 18823, 4849, 4904, -798, 335}, {2024, 19800, 5100, 5100, -900, 337},
};

// The database file of those years, as Save writes it.
inline QByteArray usDatabase() {
    QByteArray bytes;
    for (const UsYear &y : UsYears) {
        Base base{};
        int16_t ic = 1;
        if (!massign(base, ic, y.popul, y.gos, y.invest, y.pr, y.pe, y.year).ok()) std::abort();
        bytes += encode(base[1]);
    }
    return bytes;
}

} // namespace gdp::testing
