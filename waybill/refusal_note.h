// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The note beside a box that says what the box refused: a small frameless
// window in the desktop's tip colours and font, which takes no focus. It is
// sized and placed before it shows, and goes at the next click, wheel turn,
// change of focus or of the active window, soon after the pointer leaves a
// control, and after ten seconds (longer for a long text).

#include <QBasicTimer>
#include <QLabel>

namespace waybill {

class RefusalNote : public QLabel {
    Q_OBJECT
public:
    RefusalNote();

    // Shows `text` beside `box`, where it hides neither the box nor any
    // control after it in the tab order; moves the note there if it is shown.
    void showBeside(const QWidget &box, const QString &text);

    // The note on the screen, if any.
    static RefusalNote *shown();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void timerEvent(QTimerEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void lookAsTheDesktopsTips();
    void fitText();
    QBasicTimer expiry_;  // the time the note stays
    QBasicTimer leaving_; // the pointer has left a control
};

} // namespace waybill
