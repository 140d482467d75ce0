// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Telling a screen reader of a change it would not otherwise hear of: a
// note, a total or a preview that changes beside the control the user is at.
// Qt 6.4 has no live regions, and its AT-SPI bridge sends a changed name or
// description without the new text, which Orca then cannot speak. What Orca
// does speak is a notification that shows: each window has one, a control
// that is never drawn and takes no focus, which takes the news as its name
// and shows for a moment.

class QString;
class QWidget;

namespace ui {

// The news, in the window of `widget`; with a delay, once that much time has
// passed without newer news, so that a preview typed digit by digit is told
// once the typing pauses.
void announce(QWidget &widget, const QString &text, int delayMs = 0);

// The window's notification control, null before its first news: for tests.
QWidget *notice(QWidget &window);

} // namespace ui
