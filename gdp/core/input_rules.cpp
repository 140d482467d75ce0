// SPDX-License-Identifier: GPL-3.0-or-later
#include "gdp/core/input_rules.h"

#include "gdp/core/year_table.h"
#include "shared/core/conv.h"

#include <QStringList>

#include <algorithm>
#include <utility>

namespace gdp {

// All sums are done in int, so a first year near 32767 cannot wrap; the list just stops at 32767.
// The last year offered is included. With yfirst 1990 and ylast 1995, an empty table is offered
// years up to 1990 + MaxRows, a table with rows one year fewer. A later ylast can lengthen the
// second list by that one year only.
std::vector<int> offeredYears(int16_t yfirst, int16_t ylast, int rows) {
    const int last = rows > 0
                         ? std::min({32767, std::max(int(ylast), yfirst + MaxRows - 1), yfirst + MaxRows})
                         : std::min(32767, std::max(int(ylast), yfirst + MaxRows));
    std::vector<int> years;
    for (int y = yfirst; y <= last; ++y)
        years.push_back(y);
    return years;
}

// The clamp keeps 22 as the least count and lets the result fit 16 bits: 21 years give 22, 30 give
// 31.
int16_t listLeftFor(size_t offered) {
    return int16_t(std::clamp<size_t>(offered + 1, 22, 32767));
}

// An index of -1 removes nothing. With listLeft 22 and index 4, five items go and 17 remain.
ListAfterAdd shrinkYearList(int16_t listLeft, int index) {
    if (listLeft == 0) return {0, listLeft, true};
    const int removed = std::max(0, index + 1);
    return {removed, int16_t(listLeft - removed), false};
}

std::optional<int32_t> typedFigure(const QString &text) {
    // A number too big for the store fails the test like a stray character.
    if (!core::lastIsDigit(text)) return std::nullopt;
    return core::toInt32(core::leadingNumber(text));
}

// Net exports skip the digit test, which would turn away a lone "-"; the 32-bit limit holds on
// both paths.
std::optional<int32_t> typedFigure(const QString &text, FigureBox box) {
    if (box != FigureBox::NetExports) return typedFigure(text);
    const auto number = core::typedSignedNumber(text);
    return number ? core::toInt32(*number) : std::nullopt;
}

// "1" is a population that figureFault accepts and gdpPerHead can divide by.
QString resetText(FigureBox box) {
    return box == FigureBox::Population ? QStringLiteral("1") : QString();
}

QString figureFault(FigureColumn column, int64_t value) {
    // Indexed by the enum's value, so the names must stay in the order of FigureColumn.
    static const char *const Names[] = {"ПР", "ВИР", "Г", "ЧЭ", "НАС"};
    const QString name = QString::fromUtf8(Names[int(column)]);
    const auto outside = [&](int64_t low, int64_t high) {
        return value < low || value > high
                   ? QStringLiteral("%1 %2 вне пределов %3–%4").arg(name).arg(value).arg(low).arg(high)
                   : QString();
    };
    switch (column) {
    case FigureColumn::Pr:
    case FigureColumn::Invest:
    case FigureColumn::Gos:
        return outside(0, 9999);
    case FigureColumn::Pe:
        return outside(-999, 9999);
    case FigureColumn::Popul:
        // Zero is caught before the range test so that it gets its own wording.
        if (value == 0) return QStringLiteral("НАС 0: население не может быть равно 0");
        return outside(1, 2147483647);
    }
    return QString();
}

// Every column is checked, so one message names all the faults: ПР -5 with НАС 0 gives two texts
// joined by "; ".
QString figuresFault(const Figures &f) {
    QStringList faults;
    const std::pair<FigureColumn, int32_t> values[] = {{FigureColumn::Pr, f.pr},
                                                       {FigureColumn::Invest, f.invest},
                                                       {FigureColumn::Gos, f.gos},
                                                       {FigureColumn::Pe, f.pe},
                                                       {FigureColumn::Popul, f.popul}};
    for (const auto &[column, value] : values)
        if (const QString why = figureFault(column, value); !why.isEmpty()) faults << why;
    return faults.join(QStringLiteral("; "));
}

// The division runs in double because a float cannot hold every 32-bit sum exactly; only the
// quotient is narrowed.
std::optional<float> gdpPerHead(const Figures &figures) {
    const auto vvp = gdpOf(figures);
    if (!vvp || figures.popul == 0) return std::nullopt;
    return float(double(*vvp) / double(figures.popul));
}

} // namespace gdp
