// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/ui/controls/combo_box.h"

#include <QLineEdit>

namespace ui {

// Tracks whether the text was typed or chosen: user edits, which alone raise textEdited, set
// typed_, while an index change or a pick clears it.
ComboBox::ComboBox(QWidget *parent) : QComboBox(parent) {
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    setCompleter(nullptr);
    connect(lineEdit(), &QLineEdit::textEdited, this, [this] { typed_ = true; });
    connect(this, &QComboBox::currentIndexChanged, this, [this] { typed_ = false; });
    // A pick of the row already current changes no index but still ends the typed state.
    connect(this, &QComboBox::activated, this, [this] { typed_ = false; });
}

void ComboBox::setListIndex(int index) {
    typed_ = false;
    setCurrentIndex(index);
}

void ComboBox::setText(const QString &text) {
    const int index = findText(text);
    if (index >= 0) {
        setListIndex(index);
        return;
    }
    setEditText(text);
    // setEditText() raises no textEdited, so the flag is set by hand.
    typed_ = true;
}

} // namespace ui
