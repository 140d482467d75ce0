// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/ui/about_authors.h"

#include "shared/ui/dialogs.h"

#include <QAction>
#include <QMenu>

namespace ui {

// Four lone carriage returns make five lines, and the 39 spaces indent the second one. The test
// checks this layout, so a line feed must not slip in.
QString aboutAuthorsText() {
    const QString cr = QStringLiteral("\r");
    return QStringLiteral("Данная работа - часть прикладного пакета под названием") + cr +
           QString(39, QLatin1Char(' ')) + QStringLiteral("'Тримель'.") + cr +
           QStringLiteral("Работу выполнили студенты учебной группы") + cr +
           QStringLiteral("факультета прикладной информатики") + cr + QStringLiteral("нашего университета.");
}

void aboutAuthors(Dialogs &dialogs) {
    dialogs.messageBox({aboutAuthorsText(), core::Icon::Information, QStringLiteral("Об авторах")});
}

QAction *addAboutAuthors(QMenu *menu, const QString &caption, Dialogs &dialogs) {
    QAction *ab001 = menu->addAction(caption);
    ab001->setObjectName(QStringLiteral("ab001"));
    ab001->setShortcut(QKeySequence(Qt::Key_F1));
    // `menu` is the context object, so the connection ends with it. `dialogs` is captured by
    // reference and must outlive the item.
    QObject::connect(ab001, &QAction::triggered, menu, [&dialogs] { aboutAuthors(dialogs); });
    return ab001;
}

} // namespace ui
