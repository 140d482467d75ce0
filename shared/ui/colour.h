// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Colours in the terms the windows are designed in: &H00BBGGRR, or a system
// colour &H80000000 + index taken from the desktop's palette; how a control
// takes them into its palette and keeps them when the desktop's colours
// change; and how well a text reads on the colour it is drawn on.

#include <QColor>

#include <cstdint>
#include <optional>

class QWidget;

namespace ui {

// System colours: &H80000000 plus an index.
constexpr uint32_t systemColour(int index) {
    return 0x80000000u | uint32_t(index);
}
constexpr bool isSystemColour(uint32_t value) {
    return value & 0x80000000u;
}
inline constexpr uint32_t WindowFrame = systemColour(6);
inline constexpr uint32_t Highlight = systemColour(13);
inline constexpr uint32_t HighlightText = systemColour(14);
inline constexpr uint32_t ButtonFace = systemColour(15);
inline constexpr uint32_t ThreeDHighlight = systemColour(20);

// The colour a value names: 24-bit r + 256 g + 65536 b, or a system colour
// taken from the application's palette.
QColor colour(uint32_t value);

// The colours a control is designed with. They are kept with the control and
// taken into its palette again whenever that changes, when the desktop's
// colours change (a switch between a light and a dark style) or those of its
// container do, so that a window open through the change looks as one opened
// after it.
//
// A container (a frame) shows its back as its Window colour and its fore as
// its WindowText: the colour of its caption, and of the texts inside that lie
// straight on it (labels, options, check boxes) and name none of their own. A
// label is transparent: its back is the colour the design puts under it, its
// Window colour, never painted. An option or a check box fills its ground with
// its back and keeps the desktop's colour in its box. Any other control takes
// its back for its whole face.
struct DesignedColours {
    std::optional<uint32_t> fore, back;
    // The fore colour moved until it reads on what lies under the control:
    // its back, or else what its container shows.
    bool readableFore = false;
    // The control keeps the desktop's Window and WindowText though its
    // container has colours of its own: they are for the texts on the
    // container, not for the frames and faces of the controls it holds.
    bool desktopGround = false;
};
void setDesignedColours(QWidget *control, const DesignedColours &colours);
DesignedColours designedColours(const QWidget *control);

// One colour of the design changed, the others kept.
void setBackColour(QWidget *control, uint32_t value);
void setForeColour(QWidget *control, uint32_t value);
void setReadableForeColour(QWidget *control, uint32_t value);

// How well a text reads on a back colour: the ratio of their relative
// luminances (each plus 0.05), from 1 (the same) to 21 (black on white).
double relativeLuminance(const QColor &colour);
double contrastRatio(const QColor &a, const QColor &b);
// The least ratio at which a text of the windows' size reads.
inline constexpr double ReadableContrast = 4.5;
// A text colour moved in lightness away from `back`, keeping its hue, until
// the two read together.
QColor readableOn(QColor text, const QColor &back);

} // namespace ui
