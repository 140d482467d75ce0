// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Texts of the waybill file: one byte a character in Windows-1251, converted
// by ICU. Every byte decodes to a character that encodes back to the same
// byte, so a waybill read and written again keeps its bytes.

#include <QByteArray>
#include <QString>

namespace waybill {

QString fromCp1251(const QByteArray &bytes);

struct Cp1251 {
    QByteArray bytes;
    qsizetype unstorable = -1; // index of the first character with no byte, or -1
    bool ok() const { return unstorable < 0; }
};

// One byte for each UTF-16 unit, or the place of the first that has none.
Cp1251 toCp1251(const QString &text);

// Whether the code page has a byte for the character (code point).
bool hasByte(char32_t ch);

} // namespace waybill
