// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStatusBar>
#include <QString>
#include <QTime>
#include <QTimer>

#include <functional>

class QLabel;
class QPixmap;

namespace ui {

// A status bar with one text panel and a clock panel that keeps the time by itself.
class StatusBar : public QStatusBar {
    Q_OBJECT
public:
    explicit StatusBar(QWidget *parent);
    void setPanelText(const QString &text);
    QString panelText() const;
    QString clockText() const;
    // Puts a picture beside the time, in one sunken panel `width` pixels wide.
    void setClockPicture(const QPixmap &picture, int width);
    // Where the clock reads the time, the computer's clock unless replaced;
    // shown at once, then at every tick.
    void setClock(std::function<QTime()> now);

private:
    QLabel *text_ = nullptr;
    QLabel *clock_ = nullptr;
    QTimer tick_;
    std::function<QTime()> now_;
    void showTime();
};

} // namespace ui
