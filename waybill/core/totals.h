// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Arithmetic of the waybill windows on typed and listed numbers.

#include "shared/core/result.h"

#include <QStringList>

#include <cstdint>
#include <optional>

namespace waybill {

// The nearest 32-bit float; nothing beyond its range.
std::optional<float> toSingle(double x);

// The total of quantity times price over the listed rows, read from the texts
// as shown. Each step is formed in double precision and rounded to a 32-bit
// float. A step that leaves the float range gives the warning that the total
// cannot be shown.
core::Result<float> sumOfRows(const QStringList &quant, const QStringList &price);

// What the editor's quantity box keeps as it is typed: up to four characters
// ending in a digit whose number fits 16 bits, or a "-" alone (0), the start of
// a return of goods. Nothing: the box is emptied.
std::optional<int16_t> typedQuantity(const QString &text);
// What its price box keeps: up to ten characters whose leading number fits a
// 32-bit float (an empty box is 0). Nothing: the box is emptied.
std::optional<float> typedPrice(const QString &text);

} // namespace waybill
