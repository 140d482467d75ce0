#include "codepage.h"

#include <unicode/ucnv.h>

#include <memory>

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

// Opening a converter looks its name up among all of ICU's: one per thread,
// reset before each use, serves every field.
UConverter *cp1251() {
    thread_local const Converter c = openCp1251();
    if (c) ucnv_reset(c.get());
    return c.get();
}

} // namespace

QString fromCp1251(const QByteArray &bytes) {
    UConverter *const c = cp1251();
    QString text;
    text.reserve(bytes.size());
    for (const char byte : bytes) {
        UChar unit = 0xFFFD;
        UErrorCode error = U_ZERO_ERROR;
        if (c && (ucnv_toUChars(c, &unit, 1, &byte, 1, &error) != 1 || U_FAILURE(error))) unit = 0xFFFD;
        text += QChar(unit);
    }
    return text;
}

Cp1251 toCp1251(const QString &text) {
    UConverter *const c = cp1251();
    Cp1251 out;
    out.bytes.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const UChar unit = text.at(i).unicode();
        char byte = 0;
        UErrorCode error = U_ZERO_ERROR;
        // A surrogate alone never converts, so a character outside the BMP is refused too.
        if (!c || ucnv_fromUChars(c, &byte, 1, &unit, 1, &error) != 1 || U_FAILURE(error)) {
            out.unstorable = i;
            out.bytes.clear();
            return out;
        }
        out.bytes += byte;
    }
    return out;
}

} // namespace waybill
