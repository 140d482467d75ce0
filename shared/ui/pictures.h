// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The programs' pictures. In the programs' resources each is a PAM file (8-bit
// RGB_ALPHA): its pixels as they are shown, so reading one costs a copy and
// no decoding, where a PNG would have to be inflated and unfiltered. A PNG
// is read as one, its format named to spare Qt from trying every image
// plugin on it. A NAME@2x picture beside NAME is used on screens that scale
// by two or more, so pictures stay sharp there.

#include <QIcon>
#include <QPixmap>

namespace ui {

QPixmap picture(const QString &path);
QIcon icon(const QString &path);

} // namespace ui
