// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/ui/about_authors.h"
#include "shared/ui/dialogs.h"

#include <QAction>
#include <QMenu>

#include <gtest/gtest.h>

using namespace ui;

// Puts the about-authors action into a bare menu, triggers it once and checks the one box that the
// scripted dialogs recorded.
TEST(AboutAuthors, FiveLinesJoinedByALoneCr) {
    ScriptedDialogs dialogs;
    QMenu menu;
    QAction *ab001 = addAboutAuthors(&menu, QStringLiteral("Про авторов"), dialogs);
    EXPECT_EQ(ab001->shortcut(), QKeySequence(Qt::Key_F1));
    ab001->trigger();
    ASSERT_EQ(dialogs.shown.size(), 1u);
    const auto &box = dialogs.shown[0];
    EXPECT_EQ(box.icon, core::Icon::Information);
    EXPECT_EQ(box.buttons, core::Buttons::Ok);
    EXPECT_EQ(box.title, QStringLiteral("Об авторах"));
    // A CR followed by LF would also split into five at the CR, leaving an LF before lines two to
    // five, so LF is ruled out first.
    EXPECT_FALSE(box.text.contains(QLatin1Char('\n')));
    const QStringList lines = box.text.split(QLatin1Char('\r'));
    ASSERT_EQ(lines.size(), 5);
    EXPECT_EQ(lines[0], QStringLiteral("Данная работа - часть прикладного пакета под названием"));
    EXPECT_EQ(lines[1], QString(39, QLatin1Char(' ')) + QStringLiteral("'Тримель'."));
}
