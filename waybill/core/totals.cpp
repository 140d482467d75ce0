#include "waybill/core/totals.h"

#include "shared/core/conv.h"

#include <cfloat>
#include <cmath>

namespace waybill {

std::optional<float> toSingle(double x) {
    // Half a unit in the last place above the largest float: from there on
    // rounding to nearest gives infinity.
    const double limit = double(FLT_MAX) + std::ldexp(1.0, 103);
    if (std::isnan(x) || std::fabs(x) >= limit) return std::nullopt;
    if (std::fabs(x) > double(FLT_MAX)) return x < 0 ? -FLT_MAX : FLT_MAX;
    return float(x);
}

std::optional<float> sumOfRows(const QStringList &quant, const QStringList &price) {
    float total = 0;
    for (qsizetype i = 0; i < price.size(); ++i) {
        const double q = i < quant.size() ? core::leadingNumber(quant.at(i)) : 0.0;
        const auto next = toSingle(q * core::leadingNumber(price.at(i)) + double(total));
        if (!next) return std::nullopt;
        total = *next;
    }
    return total;
}

} // namespace waybill
