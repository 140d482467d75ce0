// SPDX-License-Identifier: GPL-3.0-or-later
#include "waybill/core/codepage.h"

#include <unicode/ucnv.h>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace waybill {

namespace {

struct CloseConverter {
    void operator()(UConverter *c) const { ucnv_close(c); }
};
using Converter = std::unique_ptr<UConverter, CloseConverter>;

// A converter that stops at a character it cannot map instead of writing a
// substitute, and uses only mappings that go both ways.
Converter openCp1251() {
    UErrorCode error = U_ZERO_ERROR;
    Converter c(ucnv_open("windows-1251", &error));
    if (U_FAILURE(error)) return nullptr;
    ucnv_setFallback(c.get(), false);
    ucnv_setFromUCallBack(c.get(), UCNV_FROM_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &error);
    ucnv_setToUCallBack(c.get(), UCNV_TO_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &error);
    if (U_FAILURE(error)) return nullptr;
    return c;
}

// The code page both ways, read once from ICU: each of the 256 bytes and the
// character it decodes to, and for each UTF-16 unit its byte or -1. Only
// mappings that go both ways are kept; a byte without one decodes to U+FFFD.
struct Tables {
    std::array<char16_t, 256> decoded{};
    std::vector<int16_t> encoded = std::vector<int16_t>(0x10000, -1);
};

Tables readTables() {
    Tables t;
    t.decoded.fill(0xFFFD);
    const Converter c = openCp1251();
    for (int b = 0; c && b < 256; ++b) {
        const char byte = char(b);
        UChar unit = 0;
        char back = 0;
        UErrorCode error = U_ZERO_ERROR;
        ucnv_reset(c.get());
        if (ucnv_toUChars(c.get(), &unit, 1, &byte, 1, &error) != 1 || U_FAILURE(error)) continue;
        ucnv_reset(c.get());
        if (ucnv_fromUChars(c.get(), &back, 1, &unit, 1, &error) != 1 || U_FAILURE(error) || back != byte)
            continue;
        t.decoded[size_t(b)] = unit;
        t.encoded[unit] = int16_t(uint8_t(byte));
    }
    return t;
}

const Tables &tables() {
    static const Tables t = readTables();
    return t;
}

} // namespace

QString fromCp1251(const QByteArray &bytes) {
    const auto &decoded = tables().decoded;
    QString text(bytes.size(), Qt::Uninitialized);
    QChar *out = text.data();
    for (const char byte : bytes)
        *out++ = QChar(decoded[uint8_t(byte)]);
    return text;
}

Cp1251 toCp1251(const QString &text) {
    const auto &encoded = tables().encoded;
    Cp1251 out;
    out.bytes.resize(text.size());
    char *bytes = out.bytes.data();
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A surrogate alone has no byte, so a character outside the BMP is refused too.
        const int16_t byte = encoded[text.at(i).unicode()];
        if (byte < 0) {
            out.unstorable = i;
            out.bytes.clear();
            return out;
        }
        bytes[i] = char(byte);
    }
    return out;
}

bool hasByte(char32_t ch) {
    return ch <= 0xFFFF && tables().encoded[ch] >= 0;
}

} // namespace waybill
