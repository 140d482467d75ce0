// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the editor's boxes refuse as it is typed, pasted or dropped: an edit
// that would bring in a character the box's text cannot hold. The whole edit
// is refused, so the box keeps what it held, and a note beside the box says
// what was refused and why.

class QLineEdit;

namespace waybill {

enum class BoxText {
    Waybill,  // a text of the waybill file: the code page's characters, no control characters
    FileName, // no control characters (tab, line break, code 1...)
};

// Gives the box the filter; the box owns it.
void refuseWhatDoesNotFit(QLineEdit *box, BoxText kind);

} // namespace waybill
