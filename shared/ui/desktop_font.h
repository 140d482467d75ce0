// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The windows are drawn in one face at one size, MS Sans Serif 8.25 (Liberation
// Sans here), and their fixed-size controls hold their texts in that face only.
// A desktop whose font is larger, for a reader who wants larger text, gets every
// window grown as a whole by the ratio of the two sizes: places, sizes, fonts
// and pictures together, as the platform's scale factor grows them. The face
// stays the designed one whatever font the desktop names.

#include <QtGlobal>

#include <memory>

class QApplication;
class QFont;

namespace ui {

// How much larger the desktop's font is than the designed face: 1 when it is
// not larger, and when no desktop names a font (Qt's own stand-in, "Sans
// Serif" at 9 points, where no platform theme gives one).
double desktopScale(const QFont &desktopFont);

// The application of a program, grown by desktopScale() of the desktop's font
// on top of any scale factor it was started with. Qt takes its scale factor
// only when the application is made, and the desktop's font is known only from
// then on, so on a larger desktop font the application is made a second time;
// otherwise once, as a plain QApplication.
std::unique_ptr<QApplication> makeApplication(int &argc, char **argv);

// From now on the application's font stays `designed`: a platform theme that
// sets its own after start-up (qt6ct does, at the first pass of the event
// loop, and again when its settings change) finds it set back at once.
void keepFont(QApplication &app, const QFont &designed);

} // namespace ui
