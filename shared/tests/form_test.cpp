// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/core/conv.h"
#include "shared/tests/testkit.h"
#include "shared/ui/form.h"
#include "shared/ui/twips.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <gtest/gtest.h>

using namespace ui;

namespace {

// A small window with a text box whose change handler empties it when the last
// character is not a digit, a counter that survives unloads, and a menu item.
class Probe : public Form {
public:
    using Form::Form;
    QLineEdit *txt = nullptr;
    QAction *item = nullptr;
    int loads = 0, changes = 0, activations = 0, unloads = 0, clicks = 0;
    bool hideInLoad = false, unloadOnActivate = false;
    WindowDesign d{.caption = "Проба", .hasMenu = true, .left = 0, .top = 0, .width = 3000, .height = 2000};
    Form *ownedBy = nullptr;

protected:
    const WindowDesign &design() const override { return d; }
    Form *owner() const override { return ownedBy; }
    void build(QWidget &client) override {
        txt = new QLineEdit(QStringLiteral("1"), &client);
        place(txt, 120, 120, 1200, 285);
        QObject::connect(txt, &QLineEdit::textChanged, txt, [this] { txt_Change(); });
        item = menuBar()->addMenu(QStringLiteral("Файл"))->addAction(QStringLiteral("Пункт"));
        item->setShortcut(QKeySequence(QStringLiteral("Ctrl+K")));
        QObject::connect(item, &QAction::triggered, item, [this] { ++clicks; });
    }
    void dropControls() override { txt = nullptr, item = nullptr; }
    void onLoad() override {
        ++loads;
        if (hideInLoad) hide();
    }
    void onActivate() override {
        ++activations;
        if (unloadOnActivate) unload();
    }
    void onUnload() override { ++unloads; }

private:
    void txt_Change() {
        ++changes;
        if (!core::lastIsDigit(txt->text())) txt->setText(QString());
    }
};

struct FormTest : ::testing::Test {
    FormSet set;
    int ends = 0;
    FormTest() {
        set.onLastUnload = [this] { ++ends; };
    }
    void TearDown() override { testkit::settle(); }
};

} // namespace

TEST_F(FormTest, LoadsOnFirstUseOfAControlOnly) {
    Probe p(set);
    EXPECT_FALSE(p.isLoaded());
    EXPECT_EQ(p.caption(), QStringLiteral("Проба"));
    EXPECT_EQ(p.loads, 0);
    p.window();
    p.window();
    EXPECT_EQ(p.loads, 1);
    EXPECT_FALSE(p.isVisible());
    p.show();
    p.show();
    EXPECT_EQ(p.loads, 1);
    EXPECT_TRUE(p.isVisible());
}

TEST_F(FormTest, ChangeRunsNestedWhenCodeSetsADifferentText) {
    Probe p(set);
    p.show();
    p.txt->setFocus();
    p.txt->selectAll();
    testkit::type(p.txt, QStringLiteral("12a"));
    // "1", "12", "12a" typed; "12a" empties the box, which runs the handler again.
    EXPECT_EQ(p.txt->text(), QString());
    EXPECT_EQ(p.changes, 4);
    p.txt->setText(QString()); // the same text raises no change
    EXPECT_EQ(p.changes, 4);
}

TEST_F(FormTest, VariablesSurviveAnUnloadAndControlsComeBackAsDesigned) {
    Probe p(set);
    p.show();
    p.txt->setText(QStringLiteral("55"));
    p.unload();
    EXPECT_FALSE(p.isLoaded());
    EXPECT_EQ(p.txt, nullptr);
    EXPECT_EQ(p.unloads, 1);
    p.show();
    EXPECT_EQ(p.loads, 2);
    EXPECT_EQ(p.changes, 1); // the count kept its value
    EXPECT_EQ(p.txt->text(), QStringLiteral("1"));
}

// A window kept above the main window still keeps the program alive once the
// main window is gone, whatever Qt's own last-window rule makes of it.
TEST_F(FormTest, TheProgramEndsWhenTheLastWindowUnloadsOwnedWindowsIncluded) {
    Probe main(set), tool(set);
    tool.d.border = Border::FixedToolWindow;
    tool.ownedBy = &main;
    main.show();
    tool.show();
    EXPECT_EQ(set.loadedCount(), 2);
    main.window().close(); // the close button unloads
    EXPECT_FALSE(main.isLoaded());
    EXPECT_EQ(ends, 0);
    tool.hide();
    EXPECT_EQ(ends, 0); // a hidden window still keeps the program alive
    tool.unload();
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(set.ended());
}

TEST_F(FormTest, AWindowHiddenInItsLoadStaysHidden) {
    Probe p(set);
    p.hideInLoad = true;
    p.show();
    EXPECT_TRUE(p.isLoaded());
    EXPECT_FALSE(p.isVisible());
    p.hideInLoad = false;
    p.show(); // already loaded: shown
    EXPECT_TRUE(p.isVisible());
}

TEST_F(FormTest, UnloadFromActivateClosesAtOnce) {
    Probe other(set), p(set);
    other.show();
    QApplication::setActiveWindow(&other.window());
    p.unloadOnActivate = true;
    p.show();
    QApplication::setActiveWindow(&p.window());
    testkit::settle();
    EXPECT_EQ(p.activations, 1);
    EXPECT_FALSE(p.isLoaded());
    EXPECT_EQ(ends, 0);
}

TEST_F(FormTest, ADisabledMenuItemsShortcutDoesNothing) {
    Probe p(set);
    p.show();
    ASSERT_TRUE(testkit::activate(p.window()));
    QTest::keyClick(p.txt, Qt::Key_K, Qt::ControlModifier);
    EXPECT_EQ(p.clicks, 1);
    p.item->setEnabled(false);
    QTest::keyClick(p.txt, Qt::Key_K, Qt::ControlModifier);
    EXPECT_EQ(p.clicks, 1);
}

TEST_F(FormTest, GeometryIsInTwips) {
    Probe p(set);
    p.d.clientSize = true;
    p.show();
    EXPECT_EQ(p.txt->geometry(), QRect(8, 8, 80, 19));
    EXPECT_EQ(p.window().width(), 200);
    p.setWidthTwips(1500); // the outer width: the client area is 6 pixels narrower
    EXPECT_EQ(p.window().width(), 94);
    EXPECT_EQ(p.widthTwips(), 1500);
}

TEST_F(FormTest, AWindowWithoutControlBoxIgnoresCloseRequests) {
    Probe p(set);
    p.d.controlBox = false;
    p.show();
    EXPECT_FALSE(p.window().windowFlags() & Qt::WindowCloseButtonHint);
    p.window().close();
    EXPECT_TRUE(p.isLoaded());
    EXPECT_EQ(p.unloads, 0);
}
