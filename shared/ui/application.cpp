#include "shared/ui/application.h"

#include "shared/ui/toolkit.h"

#include <QApplication>
#include <QFont>
#include <QLibraryInfo>
#include <QLocale>
#include <QPainter>
#include <QProxyStyle>
#include <QTranslator>

#include <csignal>

namespace ui {

namespace {

// The desktop's own style, but for the overflow arrow of menu bars: the style
// would read it from an image file at the creation of every menu bar, making
// Qt probe all its image plugins at start-up; a drawn arrow costs nothing.
class ProgramStyle : public QProxyStyle {
public:
    QIcon standardIcon(StandardPixmap icon, const QStyleOption *option,
                       const QWidget *widget) const override {
        if (icon != SP_ToolBarHorizontalExtensionButton && icon != SP_ToolBarVerticalExtensionButton)
            return QProxyStyle::standardIcon(icon, option, widget);
        QPixmap arrow(16, 16);
        arrow.fill(Qt::transparent);
        QPainter p(&arrow);
        p.setPen(QPen(QApplication::palette().color(QPalette::ButtonText), 1.5));
        p.setRenderHint(QPainter::Antialiasing);
        for (int x : {4, 9})
            p.drawPolyline(QPolygonF({QPointF(x, 4), QPointF(x + 4, 8), QPointF(x, 12)}));
        return QIcon(arrow);
    }
};

} // namespace

QString desktopId(const QString &program) {
    return QStringLiteral("ru.trimel.") + program;
}

void setUpApplication(QApplication &app, const QString &program) {
    if (!program.isEmpty()) {
        // The class of the windows (WM_CLASS) is the application's name.
        QApplication::setApplicationName(desktopId(program));
        QGuiApplication::setDesktopFileName(desktopId(program));
    }
    // A file-size limit then reaches a save as an error it reports, rather
    // than ending the program with the table unsaved.
    std::signal(SIGXFSZ, SIG_IGN);
    QApplication::setStyle(new ProgramStyle);
    QApplication::setQuitOnLastWindowClosed(false);
    // Menus stay in their windows: the controls are placed below the menu bar,
    // and a desktop's global menu would take the bar out of the window.
    QApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    // Liberation Sans has the metrics of Arial, the nearest to the designed
    // dialog font, so captions fit the fixed control sizes.
    for (const char *name : {"MS Sans Serif", "Microsoft Sans Serif", "Arial"})
        QFont::insertSubstitutions(QString::fromLatin1(name),
                                   {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    QApplication::setFont(sansSerif(8.25));

    auto *translator = new QTranslator(&app);
    if (translator->load(QLocale(QLocale::Russian, QLocale::Russia), QStringLiteral("qtbase"),
                         QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(translator);
}

} // namespace ui
