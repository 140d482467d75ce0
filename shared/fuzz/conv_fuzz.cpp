// SPDX-License-Identifier: GPL-3.0-or-later
// Any text through leadingNumber, and the number back through numText: no
// crash, no undefined behaviour, and the text read back gives the number again.
#include "shared/core/conv.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const double x = core::leadingNumber(text);
    const QString shown = core::numText(x);
    if (shown.isEmpty() || (shown[0] != QLatin1Char(' ') && shown[0] != QLatin1Char('-'))) std::abort();
    if (std::isfinite(x)) {
        const double back = core::leadingNumber(shown);
        if (std::fabs(back - x) > std::max(std::fabs(x) * 1e-14, 1e-300)) std::abort();
        if (std::fabs(x) < 3.4e38) (void)core::numText(float(x));
    }
    (void)core::plainNumText(x);
    (void)core::toInt16(x);
    (void)core::toInt32(x);
    (void)core::roundTo(x, 2);
    (void)core::lastIsDigit(text);
    return 0;
}
