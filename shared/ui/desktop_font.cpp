// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/ui/desktop_font.h"

#include "shared/ui/fonts.h"

#include <QApplication>
#include <QEvent>
#include <QFont>
#include <QFontDatabase>

#include <algorithm>
#include <vector>

#include <fontconfig/fontconfig.h>

namespace ui {

namespace {

const char ScaleVariable[] = "QT_SCALE_FACTOR";

// The scale factor the program was started with, 1 when none or none usable.
double startedScale() {
    bool ok = false;
    const double factor = qEnvironmentVariable(ScaleVariable).toDouble(&ok);
    return ok && factor > 0 ? factor : 1;
}

// Sets the application's font back whenever another one is set.
class FontKeeper : public QObject {
public:
    FontKeeper(const QFont &font, QApplication &app) : QObject(&app), font_(font) { setObjectName(Name); }
    static constexpr char Name[] = "ui::FontKeeper";

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (watched == qApp && event->type() == QEvent::ApplicationFontChange &&
            QApplication::font() != font_)
            QApplication::setFont(font_);
        return false;
    }

private:
    const QFont font_;
};

} // namespace

double desktopScale(const QFont &desktopFont) {
    if (desktopFont.family() == QLatin1String("Sans Serif") && desktopFont.pointSizeF() == 9) return 1;
    // A font given in pixels, at the 96 dots per inch that a point size means at scale 1.
    const double points =
        desktopFont.pointSizeF() > 0 ? desktopFont.pointSizeF() : desktopFont.pixelSize() * 72.0 / 96;
    return std::max(points / DesignedPoints, 1.0);
}

std::unique_ptr<QApplication> makeApplication(int &argc, char **argv) {
    // Qt takes the options it knows out of argv; the second application gets them again.
    const std::vector<char *> given(argv, argv + argc + 1);
    auto app = std::make_unique<QApplication>(argc, argv);
    const double scale = desktopScale(QFontDatabase::systemFont(QFontDatabase::GeneralFont));
    if (scale == 1) return app;
    // Qt's font database ends fontconfig's configuration with the application,
    // and the next one would load it all again, the larger part of a start
    // under a platform theme: a reference taken here keeps it current for the
    // next application, which ends it in turn.
    FcConfigReference(nullptr);
    app.reset();
    std::copy(given.begin(), given.end(), argv);
    argc = int(given.size()) - 1;
    const bool wasSet = qEnvironmentVariableIsSet(ScaleVariable);
    const QByteArray started = qgetenv(ScaleVariable);
    qputenv(ScaleVariable, QByteArray::number(startedScale() * scale, 'g', 8));
    app = std::make_unique<QApplication>(argc, argv);
    // Taken; whatever this program starts meets the desktop's own setting.
    if (wasSet)
        qputenv(ScaleVariable, started);
    else
        qunsetenv(ScaleVariable);
    return app;
}

void keepFont(QApplication &app, const QFont &designed) {
    // One keeper at a time: the set-up may run again (a test does).
    delete app.findChild<QObject *>(QLatin1String(FontKeeper::Name), Qt::FindDirectChildrenOnly);
    app.installEventFilter(new FontKeeper(designed, app));
    QApplication::setFont(designed);
}

} // namespace ui
