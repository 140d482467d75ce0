#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the seed corpus of database_fuzz: databases as the program saves
them, and the odd shapes a file written elsewhere may have."""
import os
import shutil
import struct

out = os.path.join(os.path.dirname(os.path.abspath(__file__)), "database_seeds")
shutil.rmtree(out, ignore_errors=True)
os.makedirs(out)


def wrap32(v):
    return (v + 2**31) % 2**32 - 2**31


def rec(year, pr=40, invest=20, gos=30, pe=10, popul=3, nvvp=None):
    """A 30-byte record as an Add in the input window stores it."""
    vvp = wrap32(gos + invest + pr + pe)
    if nvvp is None:
        nvvp = vvp / popul if popul else 0.0
    return struct.pack("<ifiiiiih", vvp, nvvp, pr, invest, gos, pe, popul, year)


def raw(*fields):
    return struct.pack("<iIiiiiih", *fields)


def years(first, count):
    return b"".join(rec(first + i, 40 + i, 20 + i, 30, 10 - i, 3) for i in range(count))


seeds = {
    "empty": b"",
    "one": rec(1995),
    "three": years(1995, 3),
    "twenty": years(1990, 20),
    "twenty_five": years(1980, 25),
    # Saved 3 rows over an earlier save of 8: the tail stays.
    "longer_tail": years(2000, 3) + years(1990, 8)[90:],
    "year_zero_inside": years(1995, 2) + rec(0) + years(2000, 2),
    "year_zero_first": rec(0) + years(1995, 3),
    "short_record": years(1995, 2) + rec(1997)[:29],
    "stray_bytes": years(1995, 3) + b"\x01\x02\x03\x04\x05",
    "negative": rec(1996, 41, 21, 30, -120, 3) + rec(-5, -1, -2, -3, -4, 7),
    "year_edges": rec(-32768) + rec(32767) + rec(1),
    "huge_values": raw(2**31 - 1, 0x7F7FFFFF, 2**31 - 1, -(2**31), 2**31 - 1, -1, 1, 2000)
    + raw(-(2**31), 0xFF800000, 0, 0, 0, 0, -(2**31), 2001),
    "odd_floats": raw(1, 0x7FC00000, 1, 0, 0, 0, 1, 1990)
    + raw(1, 0x7F800000, 1, 0, 0, 0, 0, 1991)
    + raw(1, 0x00000001, 1, 0, 0, 0, 1, 1992),
    "zero_population": rec(1995, popul=0) + rec(1996, popul=0),
    "unordered_years": rec(2010) + rec(1990) + rec(2005) + rec(1999),
}
for name, data in seeds.items():
    with open(os.path.join(out, name), "wb") as f:
        f.write(data)
