// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/ui/fonts.h"

namespace ui {

void setHinting(QFont &font) {
    // Full hinting draws each glyph once, at a whole pixel, where the default
    // draws it again at every fraction of a pixel it lands on. Bold text comes
    // out wider with it, and the wrapped bold legends would break their lines
    // elsewhere, so bold keeps the default. Set either way, so that a bold font
    // never takes the full hinting of the font it is resolved against.
    font.setHintingPreference(font.bold() ? QFont::PreferDefaultHinting : QFont::PreferFullHinting);
}

QFont sansSerif(double points, bool bold, bool underline) {
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setUnderline(underline);
    setHinting(font);
    return font;
}

} // namespace ui
