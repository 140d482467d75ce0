// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Conversions between numbers and texts, and the folder and file look-ups that
// all three programs use. Core layer: QtCore only.

#include "shared/core/filepath.h"

#include <QString>

#include <concepts>
#include <cstdint>
#include <optional>

namespace core {

// The number at the start of a text. Blanks anywhere are skipped; a sign,
// digits, one "." and an exponent (E or D) are read; reading stops at the first
// other character. 0 when no number starts the text. Can be any double,
// infinite too when the exponent is huge: callers check the range.
double leadingNumber(const QString &text);

// A number as the programs show it: a leading blank for 0 and more, "." as the
// decimal point, no digit before the point below 1, no grouping; whole numbers
// in full, singles to 7 and doubles to 15 significant digits, beyond that in
// exponent form (1E+15, 1.5E-07).
QString numText(double x);
QString numText(float x);
template <std::integral T> QString numText(T x) {
    return x >= 0 ? QLatin1Char(' ') + QString::number(x) : QString::number(x);
}

// A number with no leading blank and the decimal separator of the system's
// locale (0.5 -> "0,5" in a Russian locale).
QString plainNumText(double x);
QString plainNumText(float x);
template <std::integral T> QString plainNumText(T x) {
    return QString::number(x);
}

// x rounded half to even into the signed 16- or 32-bit range. No value when the
// rounded number lies outside it, or x is not a number.
std::optional<int16_t> toInt16(double x);
std::optional<int32_t> toInt32(double x);

// x rounded to n decimal places, half to even.
double roundTo(double x, int n);

// True when the last character is a digit 0 to 9.
bool lastIsDigit(const QString &text);

// The number a box of whole numbers that may be negative reads as it is typed:
// the leading number of a text ending in a digit, and 0 for a "-" alone, the
// start of a negative number. Nothing for any other text, which the box does
// not keep.
std::optional<double> typedSignedNumber(const QString &text);

// The folder of the running program's file, without a trailing separator, as
// the file system names it.
FilePath appFolder();

// Name (no folder) of the first file, in the folder's own unsorted order,
// whose name matches the last part of the pattern, case-insensitive: * is any
// run of characters, ? one character, and every other character is itself.
// Empty if none matches or the folder cannot be read. The name is the one the
// folder holds, byte for byte; it matches as its text shows it.
FilePath firstMatch(const FilePath &pattern);

// r + 256 g + 65536 b.
constexpr uint32_t rgbColour(int r, int g, int b) {
    return uint32_t(r & 0xFF) | uint32_t(g & 0xFF) << 8 | uint32_t(b & 0xFF) << 16;
}

// Text with CR LF and lone CR turned into the "\n" that Qt's widgets break at.
QString lineBreaks(QString text);

} // namespace core
