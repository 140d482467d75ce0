// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/tests/testkit.h"
#include "shared/ui/context_menu.h"

#include <QMenu>
#include <QWidget>

#include <gtest/gtest.h>

// Commands given later for the same targets join their menu after a line,
// and a target new in the later call gets that whole menu.
TEST(ContextMenu, LaterCommandsJoinTheMenuOfEveryTargetGiven) {
    QWidget window;
    auto *first = new QWidget(&window), *second = new QWidget(&window);
    first->setGeometry(0, 0, 40, 40);
    second->setGeometry(50, 0, 40, 40);
    const auto command = [](const char *name) {
        return ui::ContextCommand{QString::fromLatin1(name), {}, [] { return true; }, [] {}};
    };
    ui::addContextMenu(window, {first}, {command("one")});
    ui::addContextMenu(window, {first, second}, {command("two")});
    window.show();
    ASSERT_TRUE(testkit::activate(window));
    for (QWidget *target : {first, second}) {
        QMenu *menu = testkit::contextMenu(target);
        ASSERT_TRUE(menu);
        EXPECT_EQ(testkit::menuItems(menu), (QStringList{"one", "-", "two"}));
        menu->close();
        testkit::settle();
    }
}
