// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/ui/controls/label.h"

#include "shared/core/conv.h"

namespace ui {

// Keeps the caption as given for caption(), while the label shows it passed through
// core::lineBreaks() as plain text, so markup appears literally.
Label::Label(const QString &caption, QWidget *parent) : QLabel(parent) {
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setTextFormat(Qt::PlainText);
    setCaption(caption);
}

void Label::setCaption(const QString &caption) {
    caption_ = caption;
    setText(core::lineBreaks(caption));
}

} // namespace ui
