// SPDX-License-Identifier: GPL-3.0-or-later
#include "waybill/core/editing.h"

#include "waybill/core/totals.h"

namespace waybill {

// Works out the editor's next position from a copy of its counters, leaving the caller's own
// untouched until it stores the result. Add moves all three counters to a new record, Erase moves
// them back, and Next and Previous move recN alone.
Added afterAdd(const Counters &counters) {
    Added added{counters, std::nullopt};
    Counters &c = added.counters;
    c.recN = counters.recN + 1;
    c.recCount = c.recN;
    // At the limit lastRec is left as it was, and the question tells the caller that no new record
    // was begun.
    if (c.recN > MaxRecords) {
        c.recN = MaxRecords;
        c.recCount = MaxRecords;
        added.question = core::Message{QStringLiteral("Достигнут предел массива. Вы хотете его сохранить ?"),
                                       core::Icon::Information, QStringLiteral("Предел достигнут")};
        return added;
    }
    c.lastRec = int16_t(c.recN);
    return added;
}

// Counters of 3, 3 and 3 become 2, 2 and 2. With a single record all three stay 1 and `alone` is
// set.
Erased afterErase(const Counters &counters) {
    Erased erased{counters, false};
    Counters &c = erased.counters;
    const int count = counters.recCount;
    c.recN = counters.recN - 1;
    if (c.recN < 1) c.recN = count;
    c.lastRec = int16_t(counters.lastRec - 1);
    if (c.lastRec < 1) c.lastRec = int16_t(count);
    c.recCount = count - 1;
    if (c.recCount < 1) {
        c.recCount = 1;
        erased.alone = true;
    }
    return erased;
}

// From record 3 of 3 this leads to 1.
Counters afterNext(const Counters &counters) {
    Counters c = counters;
    c.recN = counters.recN + 1;
    if (c.recN > c.recCount) c.recN = 1;
    return c;
}

Counters afterPrevious(const Counters &counters) {
    Counters c = counters;
    c.recN = counters.recN - 1;
    if (c.recN < 1) c.recN = c.recCount;
    return c;
}

bool addAllowed(const Counters &counters) {
    return counters.recN == counters.lastRec;
}

// An empty text passes for the first three boxes, since only the length counts there.
bool boxKeeps(LineBox box, const QString &text) {
    switch (box) {
    case LineBox::Post:
    case LineBox::Dest:
        return text.size() <= 20;
    case LineBox::Name:
        return text.size() <= 30;
    case LineBox::Quant:
        return typedQuantity(text).has_value();
    case LineBox::Price:
        return typedPrice(text).has_value();
    }
    return false;
}

} // namespace waybill
