// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The waybill shown in the main window as it is copied out: a heading of the
// column names, one line per row, and the total when the window shows one.

#include "shared/core/tabular.h"

#include <array>

namespace waybill {

// The five columns' items as listed (supplier, destination, product,
// quantity, price) and the caption of the total label. Texts lose their
// padding blanks, numbers their leading blank; a caption that holds a total
// adds a last line with the total under the price, when there are rows.
core::Table waybillTable(const std::array<QStringList, 5> &columns, const QString &totalCaption);

// The waybill as it goes on paper: a line per listed row with its number,
// the texts without their padding blanks, the quantity, the price and the
// line's sum, quantity times price in the arithmetic of the total; then the
// total as Sum computes it. The figures are written out in the paper form:
// the price with every digit it is listed with, at least two decimals; the
// sums with two. A sum beyond what the total can hold stays empty.
struct WaybillSheet {
    QStringList heading;
    QList<QStringList> lines;
    QString totalLabel, total;
};
WaybillSheet waybillSheet(const std::array<QStringList, 5> &columns);

} // namespace waybill
