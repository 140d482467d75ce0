#pragma once
// The programs' pictures, read as the PNG files they are. Naming the format
// spares Qt from trying every image plugin on the first picture it reads,
// which costs start-up time and memory. A NAME@2x.png beside a picture is
// used on screens that scale by two or more, so pictures stay sharp there.

#include <QIcon>
#include <QPixmap>

namespace ui {

QPixmap picture(const QString &path);
QIcon icon(const QString &path);

} // namespace ui
