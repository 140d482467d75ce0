// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/ui/colour.h"

#include "shared/ui/controls/frame.h"

#include <QApplication>
#include <QPalette>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace ui {

QColor colour(uint32_t value) {
    if (isSystemColour(value)) {
        const QPalette palette = QApplication::palette();
        switch (value & 0xFFu) {
        case 6:
            return palette.color(QPalette::Shadow);
        case 13:
            return palette.color(QPalette::Highlight);
        case 14:
            return palette.color(QPalette::HighlightedText);
        case 15:
            return palette.color(QPalette::Button);
        case 20:
            return palette.color(QPalette::Light);
        default:
            return palette.color(QPalette::Window);
        }
    }
    return QColor(int(value & 0xFF), int(value >> 8 & 0xFF), int(value >> 16 & 0xFF));
}

namespace {

void setRoles(QWidget *control, const QColor &c, std::initializer_list<QPalette::ColorRole> roles) {
    QPalette palette = control->palette();
    for (QPalette::ColorRole role : roles)
        palette.setColor(role, c);
    control->setPalette(palette);
}

} // namespace

void setBackColour(QWidget *control, uint32_t value) {
    if (auto *frame = qobject_cast<Frame *>(control)) {
        frame->setBackColour(colour(value));
        return;
    }
    setRoles(control, colour(value), {QPalette::Base, QPalette::Window, QPalette::Button});
    control->setAutoFillBackground(true);
}

void setForeColour(QWidget *control, uint32_t value) {
    setForeColour(control, colour(value));
}

void setForeColour(QWidget *control, const QColor &c) {
    if (auto *frame = qobject_cast<Frame *>(control)) {
        frame->setCaptionColour(c);
        return;
    }
    setRoles(control, c, {QPalette::WindowText, QPalette::Text, QPalette::ButtonText});
}

double relativeLuminance(const QColor &c) {
    const auto channel = [](double v) {
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

double contrastRatio(const QColor &a, const QColor &b) {
    const double la = relativeLuminance(a), lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor readableOn(QColor text, const QColor &back) {
    const bool lighter = relativeLuminance(back) < 0.18;
    for (int step = 0; step < 20 && contrastRatio(text, back) < ReadableContrast; ++step) {
        const float l = std::clamp(text.lightnessF() + (lighter ? 0.05f : -0.05f), 0.0f, 1.0f);
        text = QColor::fromHslF(text.hslHueF(), text.hslSaturationF(), l);
    }
    return text;
}

void setReadableForeColour(QWidget *control, uint32_t value) {
    const QWidget *under = control->parentWidget();
    const auto *frame = qobject_cast<const Frame *>(under);
    const QColor back =
        frame && frame->backColour() ? *frame->backColour() : under->palette().color(QPalette::Window);
    setForeColour(control, readableOn(colour(value), back));
}

} // namespace ui
