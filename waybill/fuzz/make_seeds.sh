#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the seed corpus of waybill_fuzz: waybill files as the editor saves
# them, and the odd shapes a file written elsewhere may have.
set -euo pipefail
out="$(dirname "$0")/waybill_seeds"
rm -rf "$out" && mkdir -p "$out"

# A text field: the bytes given (printf escapes), then blanks up to the width.
field() { # bytes length width
  printf "$1"
  printf '%*s' $(($3 - $2)) ''
}
# A record: supplier, destination, product (escapes and their byte counts),
# then quantity and price as little-endian escapes.
rec() {
  field "$1" "$2" 20
  field "$3" "$4" 20
  field "$5" "$6" 30
  printf "$7$8"
}
zeros() { head -c "$1" /dev/zero; }

# Завод, Москва, Болт М6, 100 at 12.5: the example record.
example() { rec '\xc7\xe0\xe2\xee\xe4' 5 '\xcc\xee\xf1\xea\xe2\xe0' 6 '\xc1\xee\xeb\xf2 \xcc6' 7 '\x64\x00' '\x00\x00\x48\x41'; }
latin() { rec "P$1" 2 "D$1" 2 "N$1" 2 '\x03\x00' '\x00\x00\x00\x3f'; }

: >"$out/empty"
example >"$out/one"
{ example; latin 1; latin 2; } >"$out/three"
{ for i in $(seq 1 25); do latin $((i % 10)); done; } >"$out/twenty_five"
{ example; zeros 76; latin 3; } >"$out/marker_inside"
{ example; head -c 24 /dev/zero | tr '\0' 'x'; } >"$out/hundred_bytes"
{ rec 'q' 1 '' 0 '' 0 '\x00\x00' '\x00\x00\xa0\x40'; rec 'p' 1 '' 0 '' 0 '\x05\x00' '\x00\x00\x00\x00'; } >"$out/one_number_zero"
{ printf 'Sklad'; zeros 65; printf '\x01\x00\x00\x00\x80\x3f'; } >"$out/code_zero_fields"
{ rec 'nan' 3 '' 0 '' 0 '\x01\x00' '\x00\x00\xc0\x7f'; rec 'inf' 3 '' 0 '' 0 '\x01\x00' '\x00\x00\x80\x7f'; } >"$out/nan_inf"
{ rec 'big' 3 '' 0 '' 0 '\xff\x7f' '\xff\xff\x7f\x7f'; rec 'big' 3 '' 0 '' 0 '\xff\x7f' '\xff\xff\x7f\x7f'; } >"$out/sum_overflow"
rec 'neg' 3 '' 0 '' 0 '\x00\x80' '\x01\x00\x00\x80' >"$out/negative_subnormal"
{ rec '\x98\xff\x80' 3 '\xad\xa0' 2 '\x01\x7f' 2 '\x02\x00' '\xcd\xcc\x4c\x3e'; } >"$out/odd_bytes"
example | head -c 73 >"$out/short_record"
