// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/ui/controls/status_bar.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>

#include <utility>

namespace ui {

// Shows a stretching text panel and a clock refreshed by a one-second timer. Each refresh goes
// through showTime, which asks now_ for the time, so the source can be replaced while the timer
// runs on. The first refresh happens here, so now_ is set beforehand.
StatusBar::StatusBar(QWidget *parent)
    : QStatusBar(parent), text_(new QLabel(this)), clock_(new QLabel(this)), now_(&QTime::currentTime) {
    setSizeGripEnabled(false);
    addWidget(text_, 1);
    addPermanentWidget(clock_);
    clock_->setFrameShape(QFrame::Panel);
    clock_->setFrameShadow(QFrame::Sunken);
    text_->setFrameShape(QFrame::Panel);
    text_->setFrameShadow(QFrame::Sunken);
    showTime();
    tick_.setInterval(1000);
    connect(&tick_, &QTimer::timeout, this, &StatusBar::showTime);
    tick_.start();
}

void StatusBar::setClockPicture(const QPixmap &picture, int width) {
    // Takes the label out of the bar without deleting it, so the same clock_ goes on showing the
    // time inside the panel.
    removeWidget(clock_);
    auto *panel = new QFrame(this);
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Sunken);
    auto *row = new QHBoxLayout(panel);
    row->setContentsMargins(2, 0, 2, 0);
    row->setSpacing(3);
    auto *shown = new QLabel(panel);
    shown->setPixmap(picture);
    clock_->setParent(panel);
    clock_->setFrameShape(QFrame::NoFrame);
    row->addWidget(shown);
    row->addWidget(clock_, 1);
    // Removal and the change of parent leave the label hidden.
    clock_->show();
    panel->setFixedWidth(width);
    addPermanentWidget(panel);
}

void StatusBar::setPanelText(const QString &text) {
    text_->setText(text);
}
QString StatusBar::panelText() const {
    return text_->text();
}
QString StatusBar::clockText() const {
    return clock_->text();
}

// Must not be empty, since showTime calls it at once.
void StatusBar::setClock(std::function<QTime()> now) {
    now_ = std::move(now);
    showTime();
}

void StatusBar::showTime() {
    const QString now = now_().toString(QStringLiteral("H:mm"));
    // Ticks within one minute give the same text, 9:05:07 and 9:05:08 both 9:05, and leave the
    // label alone.
    if (clock_->text() != now) clock_->setText(now);
}

} // namespace ui
