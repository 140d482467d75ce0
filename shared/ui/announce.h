// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Telling a screen reader of a change it would not otherwise hear of: a
// label, a note or a result that changes beside the control the user is at.
// Qt 6.4 has no live regions, and Orca speaks a change of the description of
// the control that has the focus: the text becomes that description, until
// the focus next leaves the control, which then has its own description back.

class QString;
class QWidget;

namespace ui {

// The news goes to the control that has the focus in `window`, or to the
// window itself when none has. The same text again is news as well.
void announce(QWidget &window, const QString &text);

// The same for a control of the caller's choosing, the one the change is about.
void announceOn(QWidget &control, const QString &text);

} // namespace ui
