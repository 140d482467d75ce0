// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shared/core/display_list.h"

#include <QSize>
#include <QWidget>

#include <functional>

class QFont;
class QPainter;

namespace ui {

// A surface that paints a display list. Nothing draws by itself: whoever owns
// the box hands it a new list (or answers onPaint) and the box shows it.
class PictureBox : public QWidget {
    Q_OBJECT
public:
    explicit PictureBox(QWidget *parent);
    void show(core::DisplayList list);
    const core::DisplayList &list() const { return list_; }
    std::function<void()> onPaint; // runs before each paint, may call show()

protected:
    void paintEvent(QPaintEvent *) override;

private:
    core::DisplayList list_;
};

// Paints a display list with the painter's font for texts.
void render(const core::DisplayList &list, QPainter &painter, const QFont &font, QSize size);

} // namespace ui
