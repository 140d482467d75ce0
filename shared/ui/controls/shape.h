// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

#include <cstdint>
#include <optional>

namespace ui {

// A filled shape: rectangle or rounded rectangle with a border, and over its
// fill, if it has one, a cross hatch in a second colour.
class Shape : public QWidget {
    Q_OBJECT
public:
    enum Kind { Rectangle, RoundedRectangle };
    Shape(Kind kind, QWidget *parent);
    void setFillColour(uint32_t value);
    uint32_t fillColour() const { return fill_; }
    void setBorderColour(uint32_t value);
    void setHatchColour(uint32_t value);

protected:
    void paintEvent(QPaintEvent *) override;

private:
    Kind kind_;
    uint32_t fill_ = 0xFFFFFF;
    uint32_t border_ = 0;
    std::optional<uint32_t> hatch_;
};

} // namespace ui
