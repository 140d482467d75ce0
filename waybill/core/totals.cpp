// SPDX-License-Identifier: GPL-3.0-or-later
#include "waybill/core/totals.h"

#include "shared/core/conv.h"

#include <cfloat>
#include <cmath>

namespace waybill {

// Turns typed or listed texts into the 16-bit and 32-bit numbers a waybill holds, and sums rows of
// them. Products and totals are formed in double and then narrowed by toSingle, whose empty result
// means out of range: sumOfRows answers it with a warning, typedPrice passes it on.
std::optional<float> toSingle(double x) {
    // Half a unit in the last place above the largest float: from there on
    // rounding to nearest gives infinity.
    const double limit = double(FLT_MAX) + std::ldexp(1.0, 103);
    if (std::isnan(x) || std::fabs(x) >= limit) return std::nullopt;
    // Values that still round to FLT_MAX are clamped here, so the cast below gets only what lies
    // within float's range.
    if (std::fabs(x) > double(FLT_MAX)) return x < 0 ? -FLT_MAX : FLT_MAX;
    return float(x);
}

core::Result<float> sumOfRows(const QStringList &quant, const QStringList &price) {
    float total = 0;
    for (qsizetype i = 0; i < price.size(); ++i) {
        // The prices set the number of rows; a row without a quantity counts as 0.
        const double q = i < quant.size() ? core::leadingNumber(quant.at(i)) : 0.0;
        const auto next = toSingle(q * core::leadingNumber(price.at(i)) + double(total));
        if (!next)
            return core::Error{
                {QStringLiteral("Общая сумма выходит за пределы допустимых значений и не может "
                                "быть показана."),
                 core::Icon::Warning, QStringLiteral("Суммирование")}};
        total = *next;
    }
    return total;
}

std::optional<int16_t> typedQuantity(const QString &text) {
    if (text.size() > 4) return std::nullopt;
    const auto number = core::typedSignedNumber(text);
    return number ? core::toInt16(*number) : std::nullopt;
}

std::optional<float> typedPrice(const QString &text) {
    if (text.size() > 10) return std::nullopt;
    return toSingle(core::leadingNumber(text));
}

} // namespace waybill
