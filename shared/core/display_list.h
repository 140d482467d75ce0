// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a picture box shows, as a list of drawing primitives in pixel units.
// Drawing code produces the list; the picture box paints it. Colours are
// 24-bit values in the programs' r + 256 g + 65536 b order.

#include <QString>

#include <cstdint>
#include <variant>
#include <vector>

namespace core {

struct Line {
    int x1, y1, x2, y2;
    uint32_t colour;
    int width = 2;
    bool operator==(const Line &) const = default;
};

struct Box {
    int x1, y1, x2, y2; // opposite corners, both inside the box
    uint32_t colour;
    bool filled = false;
    int width = 1; // of the outline
    bool operator==(const Box &) const = default;
};

struct Circle {
    int cx, cy, radius;
    uint32_t colour; // outline
    bool filled = false;
    uint32_t fillColour = 0; // used when filled
    int width = 1;           // of the outline
    bool operator==(const Circle &) const = default;
};

struct Text {
    int x, y; // top left
    QString text;
    uint32_t colour;
    bool bold = false;
    bool operator==(const Text &) const = default;
};

// Clears the whole surface to a colour.
struct Clear {
    uint32_t colour;
    bool operator==(const Clear &) const = default;
};

using Primitive = std::variant<Clear, Line, Box, Circle, Text>;

// A drawing surface in the manner of a picture box: a fore colour and a bold
// flag for what follows, and a current point that lines, circles and printed
// texts move.
class DisplayList {
public:
    std::vector<Primitive> items;

    uint32_t foreColour = 0;
    bool bold = false;
    int currentX = 0, currentY = 0;
    int lineHeight = 13;  // how far a printed text moves the current point down
    int outlineWidth = 1; // pen width of the circles and box outlines that follow

    void cls(uint32_t backColour) {
        items.clear();
        items.emplace_back(Clear{backColour});
        currentX = currentY = 0;
    }
    void line(int x1, int y1, int x2, int y2, uint32_t colour) {
        items.emplace_back(Line{x1, y1, x2, y2, colour});
        currentX = x2;
        currentY = y2;
    }
    void line(int x1, int y1, int x2, int y2) { line(x1, y1, x2, y2, foreColour); }
    void box(int x1, int y1, int x2, int y2, uint32_t colour, bool filled) {
        items.emplace_back(Box{x1, y1, x2, y2, colour, filled, outlineWidth});
        currentX = x2;
        currentY = y2;
    }
    void circle(int cx, int cy, int radius, bool filled = false, uint32_t fillColour = 0) {
        items.emplace_back(Circle{cx, cy, radius, foreColour, filled, fillColour, outlineWidth});
        currentX = cx;
        currentY = cy;
    }
    void print(const QString &text) {
        items.emplace_back(Text{currentX, currentY, text, foreColour, bold});
        currentY += lineHeight;
        currentX = 0;
    }
};

} // namespace core
