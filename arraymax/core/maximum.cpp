// SPDX-License-Identifier: GPL-3.0-or-later
#include "arraymax/core/maximum.h"

#include "shared/core/conv.h"

namespace arraymax {

// Two passes: the first finds the largest value, the second gathers its positions. For 4, 9, 2, 9
// that is 9 at 2 and 4.
Maximum findMax(const ElemArray &elems) {
    Maximum max;
    // Without this, place 1 would be read as an element though nothing was entered.
    if (elems.count() == 0) return max;
    max.maxVal = elems.at(1);
    for (int i = 2; i < elems.nextIdx(); ++i)
        if (elems.at(i) > max.maxVal) max.maxVal = elems.at(i);
    for (int i = 1; i < elems.nextIdx(); ++i)
        if (elems.at(i) == max.maxVal) max.maxPos.push_back(i);
    return max;
}

QString maxReport(const Maximum &max) {
    const QString crlf = QStringLiteral("\r\n");
    if (max.maxPos.size() == 1)
        return QStringLiteral(" Максимальный элемент: ") + core::numText(max.maxPos.front()) + crlf +
               QStringLiteral("и имеет значение") + core::numText(max.maxVal);
    // An empty array comes here too and reports the value 0 with no position lines.
    QString report = QStringLiteral(" Максимальные элементы: ") + crlf;
    for (int pos : max.maxPos)
        report += core::numText(pos) + crlf;
    return report + QStringLiteral("и имеют значение") + core::numText(max.maxVal);
}

} // namespace arraymax
