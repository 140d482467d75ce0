// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A saved waybill corrected, extended and shortened a line at a time, and the
// records each change writes to its file. A change writes only the records it
// changes and never shortens the file, and the file then reads as the new
// lines: a record of zeros ends them wherever an older, longer waybill left
// records after them (the editor's Save leaves such a tail).

#include "waybill/core/waybill_rec.h"

#include "shared/core/filepath.h"
#include "shared/core/message.h"
#include "shared/core/result.h"

#include <QList>

#include <iosfwd>

namespace waybill {

// The lines of a waybill in file order: line 1 is record 1.
using Lines = QList<WaybillRec>;

struct LineChange {
    Lines lines;               // the waybill after the change
    int first = 1;             // the first record written
    QList<WaybillRec> records; // records first, first + 1, ... as they are written; none: nothing changes
};

// Why a line is not changed.
enum class LineError {
    EndsData,   // quantity 0 and price 0: the line would end the data
    NoSuchLine, // the waybill has no line of that number
    Full,       // 20 lines, all that a waybill holds
};
constexpr core::ErrorDomain errorDomain(LineError) {
    return "LineError";
}
std::ostream &operator<<(std::ostream &out, LineError code); // LineError::EndsData

// Line `line` (from 1) becomes `rec`: that one record is written, and none
// when the line stays as it was.
core::Result<LineChange> correctLine(const Lines &lines, int line, const WaybillRec &rec);
// `rec` after the last line, and a record of zeros after it unless it is the
// twentieth, past which nothing is read.
core::Result<LineChange> addLine(const Lines &lines, const WaybillRec &rec);
// Line `line` goes: the lines after it move up a record each, and a record of
// zeros follows the new last line.
core::Result<LineChange> removeLine(const Lines &lines, int line);
// The lines written whole: records 1 on, and the end of the data after them.
// For a file that no longer holds the lines a change was made on.
LineChange writtenWhole(const Lines &lines);

bool mayAddLine(const Lines &lines);

// "Удалить строку 3 («Болт М6»)?"
core::Message removalQuestion(const Lines &lines, int line);
// Asked before a change is written over a file another program has written
// since this one read it.
core::Message changedElsewhereQuestion(const core::FilePath &path);

// A line as five boxes show it: each text as a box shows its field, without
// its trailing blanks; the numbers as the columns list them, without the
// leading blank.
struct LineTexts {
    QString post, dest, name, quant, price;
    bool operator==(const LineTexts &) const = default;
};
LineTexts textsOf(const WaybillRec &line);
// The line as boxes filled with `shown` give it back as `typed`. A field whose
// box still shows what it was filled with keeps what the line holds (its
// blanks or code 0, a price's digits past the seventh, a number longer than
// its box); a box typed into gives its field as the editor stores a typed
// record.
WaybillRec typedLine(const WaybillRec &line, const LineTexts &shown, const LineTexts &typed);
// The same for boxes filled with textsOf(line).
WaybillRec typedLine(const WaybillRec &line, const LineTexts &typed);

} // namespace waybill
