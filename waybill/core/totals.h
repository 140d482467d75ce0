#pragma once
// Arithmetic of the waybill windows on typed and listed numbers.

#include <QStringList>

#include <optional>

namespace waybill {

// The nearest 32-bit float; nothing beyond its range.
std::optional<float> toSingle(double x);

// The total of quantity times price over the listed rows, read from the texts
// as shown. Each step is formed in double precision and rounded to a 32-bit
// float; nothing when a step leaves the float range.
std::optional<float> sumOfRows(const QStringList &quant, const QStringList &price);

} // namespace waybill
