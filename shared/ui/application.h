#pragma once
// What every program sets up before its first window: Qt's own Russian texts,
// the fonts the windows are designed with, and the end of the program left to
// its windows (FormSet) rather than to Qt's last-window rule, and a file-size
// limit turned from a killing signal into an error of the write.

class QApplication;

namespace ui {

void setUpApplication(QApplication &app);

} // namespace ui
