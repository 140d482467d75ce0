// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the editor stands among the records it composes, and how Add, Erase,
// Next and Previous move it: decided from the counters alone, so that the
// editor window only stores and shows its boxes.

#include "waybill/core/waybill_rec.h"

#include "shared/core/message.h"

#include <cstdint>
#include <optional>

namespace waybill {

struct Counters {
    int recN = 1;        // the record the boxes edit
    int recCount = 1;    // Save writes records 1 to recCount
    int16_t lastRec = 1; // the newest record: only there does Add go on
    bool operator==(const Counters &) const = default;
};

// Add, once the boxes are stored in record recN: the next record becomes the
// current, the last and the newest one, and the boxes are emptied for it.
// Past the last record a waybill can hold, the editor stays on that record,
// keeps the boxes and asks `question` (Yes saves).
struct Added {
    Counters counters;
    std::optional<core::Message> question;
};
Added afterAdd(const Counters &counters);

// Erase, once record recN is stored empty: the editor steps back one record,
// from the first to the record that was the count, and the count falls by
// one, never below 1. `alone`: the count would have fallen to 0, so Next and
// Previous have nowhere to go.
struct Erased {
    Counters counters;
    bool alone = false;
};
Erased afterErase(const Counters &counters);

// Next and Previous step through records 1 to recCount, round at either end.
Counters afterNext(const Counters &counters);
Counters afterPrevious(const Counters &counters);

// Add goes on from the newest record only.
bool addAllowed(const Counters &counters);

// The five boxes of a record, in the order Tab takes them, as every window
// that types a line has them.
enum class LineBox { Post, Dest, Name, Quant, Price };

// Whether a box keeps a text as it is typed: the supplier and destination up
// to 20 characters and the product up to 30, the quantity as typedQuantity
// and the price as typedPrice take it. A text it does not keep empties the box.
bool boxKeeps(LineBox box, const QString &text);

} // namespace waybill
