// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the editor's boxes refuse as it is typed, pasted or dropped: an edit
// that would bring in a character the box's text cannot hold. The whole edit
// is refused, so the box keeps what it held, and a note beside the box says
// what was refused and why.

#include <span>
#include <utility>

class QLineEdit;

namespace ui {
class Label;
}

namespace waybill {

enum class BoxText {
    Waybill,  // a text of the waybill file: the code page's characters, no control characters
    FileName, // no control characters (tab, line break, code 1...)
};

// Gives the box the filter; the box owns it.
void refuseWhatDoesNotFit(QLineEdit *box, BoxText kind);

// The boxes of a line's fields, each beside its label: a screen reader names
// each after its label, and each refuses what a waybill's text cannot hold.
void dressFieldBoxes(std::span<const std::pair<ui::Label *, QLineEdit *>> boxes);
// The five of a window whose controls have the editor's names: txt_post
// beside Label1 to txt_price beside Label5.
template <class Controls> void dressLineBoxes(const Controls &c) {
    const std::pair<ui::Label *, QLineEdit *> boxes[] = {{c.Label1, c.txt_post},
                                                         {c.Label2, c.txt_dest},
                                                         {c.Label3, c.txt_name},
                                                         {c.Label4, c.txt_quant},
                                                         {c.Label5, c.txt_price}};
    dressFieldBoxes(boxes);
}

} // namespace waybill
