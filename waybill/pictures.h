#pragma once
// The program's pictures at the screen's scale: a NAME@2x.png beside a
// picture is taken on a screen that scales by two, so it stays sharp.

#include <QIcon>
#include <QPixmap>

namespace waybill {

// The picture of that logical size, in as many pixels as the screen shows.
inline QPixmap picture(const QString &path, QSize size) {
    return QIcon(path).pixmap(size);
}

} // namespace waybill
