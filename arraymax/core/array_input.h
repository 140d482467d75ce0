// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The array the user builds and what puts values into it: up to 255 signed
// 16-bit elements at positions 1 to 255, the rules of the one-by-one box and
// of the list box, the list's split and reading, and the text End shows of
// the array. Only positions 1 to nextIdx() - 1 are the array; places after
// them keep whatever was there before and are never shown or searched.

#include "shared/core/result.h"

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

namespace arraymax {

inline constexpr int Capacity = 255;

class ElemArray {
public:
    int nextIdx() const { return nextIdx_; }
    int count() const { return nextIdx_ - 1; }
    bool full() const { return count() == Capacity; }
    int16_t at(int i) const { return elems_.at(std::size_t(i)); } // i from 1

    // Stores v at nextIdx(); the caller has checked that the array is not full.
    void add(int16_t v);
    // Writes the values from position 1 on and makes them the whole array; an
    // empty list leaves the array as it was.
    void takeList(const std::vector<int16_t> &values);
    void clear();

private:
    std::array<int16_t, Capacity + 1> elems_{}; // place 0 unused: positions count from 1
    int nextIdx_ = 1;
};

// A warning of the program, in a box titled "Внимание".
core::Message warning(const QString &text);

// One element typed in the one-by-one box: its number rounded half to even
// (an empty box gives 0), refused with a warning when it does not fit or the
// array is full.
core::Result<int16_t> readElement(const QString &text, const ElemArray &elems);

// True for the characters that part the values of a list as a blank does:
// every kind of white space, tabs, line breaks and no-break spaces too, so that
// a row or a column copied from a spreadsheet is a list.
bool partsValues(QChar c);

// What the one-by-one box keeps as it is typed: at most five characters, the
// last a digit, and a minus before them; the minus alone too, while the
// digits after it are typed. Anything else empties it.
bool elementBoxKeeps(const QString &text);

// What the list box keeps as it is typed: a text whose last character is a
// digit, a blank, or a minus that starts a value (at the start or after a
// blank); only that one is checked. Anything else empties it.
bool listBoxKeeps(const QString &text);

// The pieces of a list text cut at every blank: the characters up to a blank
// are one piece, so two blanks in a row or a leading blank give an empty piece,
// and the text after the last blank is a piece only when it is not empty. Any
// white space is a blank here, and a line break of CR LF is one blank.
std::vector<QString> listPieces(const QString &text);

// The values of the first listLen characters of a list text, one for each
// piece (an empty piece gives 0). A list that does not fit the array, or holds
// a value out of range, is refused whole, with a warning.
core::Result<std::vector<int16_t>> readList(const QString &listText, int listLen);

// What End appends to the array box: each element as numText shows it (a
// blank before values of 0 and more, none between them), a line break and the
// count.
QString arrayShown(const ElemArray &elems);

} // namespace arraymax
