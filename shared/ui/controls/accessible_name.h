// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QString;
class QWidget;

namespace ui {

class Label;

// For a control that shows a picture and no caption: what a screen reader
// says of it and its tooltip, both `text`.
void describe(QWidget *control, const QString &text);

// A screen reader names a control after what stands beside it: the caption
// of its label, or the title of its frame, without blanks or the closing
// punctuation around it. A label given also becomes the control's buddy.
void nameAfter(QWidget *control, const QString &caption);
void nameAfter(QWidget *control, Label *label);

} // namespace ui
