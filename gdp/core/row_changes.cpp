// SPDX-License-Identifier: GPL-3.0-or-later
#include "gdp/core/row_changes.h"

#include <QString>

#include <algorithm>

namespace gdp {

namespace {

// Corrects one filled row or clears the last one, where filled rows run from 1 to ic - 1 and ic is
// the next free slot.
const QString CorrectionTitle = QStringLiteral("Исправление записи");

} // namespace

core::Result<void> replaceRow(Base &base, int16_t ic, int row, const Figures &f) {
    if (row < 1 || row >= ic || row > MaxRows)
        return core::Error{
            {QStringLiteral("В таблице нет строки %1.").arg(row), core::Icon::Warning, CorrectionTitle}};
    // A local copy serves as the slot handed to massign, together with the row's own year, so the
    // correction keeps that year.
    int16_t at = int16_t(row);
    auto result = massign(base, at, f, base[size_t(row)].year);
    if (!result.ok()) {
        core::Error error = result.error();
        error.message.title = CorrectionTitle;
        return error;
    }
    return {};
}

core::Message removalQuestion(const Base &base, int16_t ic) {
    const int last = std::clamp(ic - 1, 0, MaxRows);
    return {QStringLiteral("Удалить данные за %1 год?").arg(base[size_t(last)].year), core::Icon::Warning,
            QStringLiteral("Удаление")};
}

void removeLastRow(Base &base, int16_t &ic) {
    if (ic <= 1) return;
    // With ic = 4, row 3 is emptied and ic becomes 3.
    const int last = std::min(ic - 1, MaxRows);
    base[size_t(last)] = emptyRecord();
    ic = int16_t(last);
}

} // namespace gdp
