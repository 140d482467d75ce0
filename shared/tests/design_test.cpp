// SPDX-License-Identifier: GPL-3.0-or-later
// Windows made from design tables: where each control goes, what each kind
// is made as, which event of a control runs the row's handler, and the menus.
// Then what a window keeps of its dialog ancestry: Enter and the default
// button, Escape, and where a window with no designed place opens.
#include "shared/tests/testkit.h"
#include "shared/ui/colour.h"
#include "shared/ui/controls/click_edit.h"
#include "shared/ui/controls/frame.h"
#include "shared/ui/controls/label.h"
#include "shared/ui/controls/shape.h"
#include "shared/ui/design.h"
#include "shared/ui/dialogs.h"
#include "shared/ui/form.h"
#include "shared/ui/twips.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <gtest/gtest.h>

using namespace ui;

namespace {

class Designed : public Form {
public:
    explicit Designed(FormSet &set, Dialogs &dialogs) : Form(set), dialogs_(dialogs) {}
    BuiltControls made;
    struct Controls {
        Frame *fr = nullptr, *inner = nullptr;
        QPushButton *btn = nullptr;
        QMenu *file = nullptr, *sub = nullptr, *help = nullptr;
        QAction *item_ = nullptr; // the row's name has no underscore
    } kept;
    QStringList ran; // the handlers that ran, in order
    WindowDesign d{.caption = "Проба",
                   .hasMenu = true,
                   .left = 0,
                   .top = 0,
                   .width = 6000,
                   .height = 4000,
                   .clientSize = true};

    // window() comes first because made is empty until the window is built.
    template <class T> T *get(const char *name) {
        window();
        return made.get<T>(name);
    }

protected:
    const WindowDesign &design() const override { return d; }
    void build(QWidget &client) override {
        using enum Kind;
        // clang-format off
        static constexpr ControlDesign Design[] = {
            {KEPT(fr), Frame, nullptr, "Рамка", {60, 60, 3000, 2400}, {}, NoColour, 0xE0E0E0},
            {KEPT(inner), Frame, KEPT(fr), nullptr, {120, 240, 2700, 1500}},
            {"lab", Label, KEPT(inner), "Метка", {150, 300, 1200, 255}, SansSerifUnderlined, 0x0000FF, NoColour,
                RightAligned},
            {"txt", TextBox, KEPT(inner), "12", {1500, 300, 900, 285}, {}, NoColour, NoColour, Centred, 4, nullptr,
                on<&Designed::txt_Change>},
            {"txt_click", TextBox, KEPT(fr), "щёлк", {150, 1800, 900, 285}, {}, NoColour, NoColour, Clicks, 0,
                nullptr, on<&Designed::txt_click_Click>},
            {KEPT(btn), Button, nullptr, "Кнопка", {3150, 60, 1200, 375}, SansSerifBold, NoColour, NoColour, Default,
                0, nullptr, on<&Designed::btn_Click>},
            {"ch", CheckBox, nullptr, "Флажок", {3150, 480, 1200, 255}, {}, NoColour, 0xE0E0E0, 0, 0, nullptr,
                on<&Designed::ch_Click>},
            {"ch_pic", CheckBox, nullptr, "Картинка", {3150, 780, 1200, 600}, {}, NoColour, NoColour, Graphical,
                0, nullptr, on<&Designed::ch_pic_Click>},
            {"sel", Option, nullptr, "Вариант", {3150, 1440, 1200, 255}, {}, NoColour, NoColour, 0, 0, nullptr,
                on<&Designed::sel_Click>},
            {"many", TextBox, nullptr, "a", {3150, 1740, 1200, 555}, {}, NoColour, NoColour, MultiLine},
            {"tick", Timer, KEPT(fr), nullptr, {}, {}, NoColour, NoColour, 0, 10, nullptr, on<&Designed::tick_Timer>},
            {"dlg", FileDialog, nullptr, nullptr, {}},
            {"across", Line, nullptr, nullptr, {60, 2700, 1560, 2700}, {}, 0x808080},
            {"across_end", Line, nullptr, nullptr, {60, 2760, 1560, 2760}, {}, 0x808080, NoColour, LastPixel},
            {"down_end", Line, nullptr, nullptr, {60, 2700, 60, 3000}, {}, 0, NoColour, LastPixel},
            {"thick", Line, nullptr, nullptr, {60, 3060, 1560, 3060}, {}, 0xFFFFFF, NoColour, 0, 2},
            {"front", Label, nullptr, "Поверх", {4500, 3000, 900, 255}, {}, NoColour, 0xC0C0C0},
            {"back", Shape, nullptr, nullptr, {4440, 2940, 1200, 500}, {}, 0x000000, 0xC0C0C0, Rounded | Behind},
        };
        static constexpr MenuDesign Menus[] = {
            {KEPT(file), "Файл", nullptr},
            {KEPT(item_), "Пункт", KEPT(file), Qt::CTRL | Qt::Key_K, 0, on<&Designed::item_Click>},
            {"line", "-", KEPT(file)},
            {KEPT(sub), "Ещё", KEPT(file)},
            {"mark", "Отметка", KEPT(sub), {}, Checkable, on<&Designed::mark_Click>},
            {KEPT(help), "Справка", nullptr},
            {"ab001", "Про авторов", KEPT(help), Qt::Key_F1, AboutAuthors},
        };
        // clang-format on
        made = buildControls(Design, client, *this, kept);
        buildMenus(Menus, *menuBar(), *this, dialogs_, made, kept);
    }
    void dropControls() override { made = {}, kept = {}; }

private:
    // Only a reference, so the dialogs must outlive the form.
    Dialogs &dialogs_;
    // Each handler writes the name of its row, which lets the tests compare ran with the row names
    // directly.
    void txt_Change() { ran << QStringLiteral("txt"); }
    void txt_click_Click() { ran << QStringLiteral("txt_click"); }
    void btn_Click() { ran << QStringLiteral("btn"); }
    void ch_Click() { ran << QStringLiteral("ch"); }
    void ch_pic_Click() { ran << QStringLiteral("ch_pic"); }
    void sel_Click() { ran << QStringLiteral("sel"); }
    void tick_Timer() { ran << QStringLiteral("tick"); }
    void item_Click() { ran << QStringLiteral("item"); }
    void mark_Click() { ran << QStringLiteral("mark"); }
};

struct DesignTest : ::testing::Test {
    // The order matters: form takes references to set and dialogs, so they are declared before it
    // and destroyed after it.
    FormSet set;
    ScriptedDialogs dialogs;
    Designed form{set, dialogs};
    DesignTest() {
        // Unloading the last window must not do anything more here, since a test may unload its
        // only window and then build it again.
        set.onLastUnload = [] {};
    }
    // GoogleTest calls this before the fixture is destroyed, so pending work is dealt with while
    // the form still exists.
    void TearDown() override { testkit::settle(); }
};

// A row's expected parent and its place in pixels within that parent. A null container stands for
// the client area.
struct Placed : testkit::Case {
    const char *container;
    QRect geometry;
};

// Twips divided by 15: "fr" at 60, 60 with 3000 by 2400 comes to 4, 4 with 200 by 160. The line
// "across" runs from 60 to 1560, so from 4 to 104, and covers 100 pixels without its end point, or
// 101 with it.
const Placed Placements[] = {
    {"fr", nullptr, {4, 4, 200, 160}},
    {"inner", "fr", {8, 16, 180, 100}},
    {"lab", "inner", {10, 20, 80, 17}},
    {"txt", "inner", {100, 20, 60, 19}},
    {"txt_click", "fr", {10, 120, 60, 19}},
    {"btn", nullptr, {210, 4, 80, 25}},
    // A line from its start to its end point, or through it when asked.
    {"across", nullptr, {4, 180, 100, 1}},
    {"across_end", nullptr, {4, 184, 101, 1}},
    {"down_end", nullptr, {4, 180, 1, 21}},
    {"thick", nullptr, {4, 204, 100, 2}},
};

class PlacedControl : public DesignTest, public ::testing::WithParamInterface<Placed> {};

TEST_P(PlacedControl, IsInItsContainerAtItsTwips) {
    const Placed &c = GetParam();
    auto *w = form.get<QWidget>(c.name);
    // The lines below use the pointer, so a missing control has to end the test.
    ASSERT_TRUE(w);
    EXPECT_EQ(w->objectName(), QString::fromLatin1(c.name));
    // With no container, a control lies in the client area, below the menu bar,
    // where the outer frame lies too.
    const QWidget *expected = form.get<QWidget>(c.container ? c.container : "fr");
    // The client area has no name to ask for, so it is found as the parent of the outer frame.
    EXPECT_EQ(w->parentWidget(), c.container ? expected : expected->parentWidget());
    if (!c.container) {
        EXPECT_EQ(w->parentWidget()->parentWidget(), &form.window());
    }
    EXPECT_EQ(w->geometry(), c.geometry);
}

// The test names come from the rows, and GoogleTest needs them to be unique within the suite.
INSTANTIATE_TEST_SUITE_P(Rows, PlacedControl, ::testing::ValuesIn(Placements), testkit::caseName);

TEST_F(DesignTest, ATimerIsInItsContainerAndAFileDialogIsNoControl) {
    // As a child of the frame, the timer is deleted along with it.
    EXPECT_EQ(form.get<QObject>("tick")->parent(), form.get<QWidget>("fr"));
    EXPECT_EQ(form.made.find("dlg"), nullptr); // the window keeps its file dialog itself
}

TEST_F(DesignTest, ARowKeptInAMemberFillsItAndIsNamedAfterIt) {
    form.window();
    // Containers and menus too; the rows inside them found them by these members.
    const Designed::Controls &k = form.kept;
    const std::pair<QObject *, const char *> members[] = {
        {k.fr, "fr"},   {k.inner, "inner"}, {k.btn, "btn"},   {k.file, "file"},
        {k.sub, "sub"}, {k.help, "help"},   {k.item_, "item"}};
    for (const auto &[member, name] : members) {
        ASSERT_TRUE(member) << name;
        EXPECT_EQ(member, form.made.find(name)) << name;
        EXPECT_EQ(member->objectName(), QLatin1String(name));
    }
    EXPECT_EQ(k.inner->parentWidget(), k.fr);
    EXPECT_EQ(k.sub->menuAction(), k.file->actions().last());
    form.unload();
    EXPECT_EQ(form.kept.btn, nullptr);
    form.window();
    EXPECT_EQ(form.kept.btn, form.made.get<QPushButton>("btn"));
}

TEST_F(DesignTest, EachKindIsMadeWithItsNotes) {
    auto *lab = form.get<Label>("lab");
    EXPECT_EQ(lab->caption(), QStringLiteral("Метка"));
    EXPECT_EQ(lab->alignment(), Qt::AlignRight | Qt::AlignTop);
    EXPECT_TRUE(lab->font().underline());
    EXPECT_EQ(lab->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    auto *txt = form.get<QLineEdit>("txt");
    EXPECT_EQ(txt->text(), QStringLiteral("12"));
    EXPECT_EQ(txt->maxLength(), 4);
    EXPECT_EQ(txt->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_TRUE(qobject_cast<ClickEdit *>(form.get<QLineEdit>("txt_click")));
    EXPECT_EQ(form.get<QTextEdit>("many")->toPlainText(), QStringLiteral("a"));
    EXPECT_EQ(form.get<Frame>("fr")->palette().color(QPalette::Window), QColor(0xE0, 0xE0, 0xE0));
    EXPECT_TRUE(form.get<Frame>("fr")->autoFillBackground());

    // Only the default button takes Enter; the others leave it to the window.
    auto *btn = form.get<QPushButton>("btn");
    EXPECT_TRUE(btn->isDefault());
    EXPECT_TRUE(btn->autoDefault());
    EXPECT_TRUE(btn->font().bold());
    // Bold text keeps the default hinting, which full hinting would widen, even
    // though the application's regular face is fully hinted.
    EXPECT_EQ(QApplication::font().hintingPreference(), QFont::PreferFullHinting);
    EXPECT_EQ(btn->font().hintingPreference(), QFont::PreferDefaultHinting);
    EXPECT_EQ(lab->font().hintingPreference(), QFont::PreferFullHinting);
    auto *pic = form.get<QPushButton>("ch_pic");
    EXPECT_TRUE(pic->isCheckable());
    EXPECT_FALSE(pic->autoDefault());
    EXPECT_TRUE(qobject_cast<QCheckBox *>(form.get<QWidget>("ch")));
    EXPECT_TRUE(qobject_cast<QRadioButton *>(form.get<QWidget>("sel")));

    // A shape behind lies under the label made before it.
    const QObjectList stack = form.get<QWidget>("front")->parentWidget()->children();
    EXPECT_LT(stack.indexOf(form.get<QWidget>("back")), stack.indexOf(form.get<QWidget>("front")));
    EXPECT_EQ(form.get<Shape>("back")->fillColour(), 0xC0C0C0u);
}

// Where each kind shows its designed colours, on the run's desktop and again
// once the desktop has turned dark under the open window: a frame's back and
// fore colour its ground and the texts on it, a frame inside without colours
// of its own included; a label's back is what lies under it, not painted; a
// check box's back is its ground, its box keeps the desktop's colour; and the
// controls in a coloured frame keep the desktop's colours whole.
struct Shown : testkit::Case {
    QPalette::ColorRole role;
    uint32_t value; // NoColour: the desktop's, in each group
};

const Shown Colours[] = {
    {"fr", QPalette::Window, 0xE0E0E0},        {"fr", QPalette::WindowText, 0x000000},
    {"inner", QPalette::Window, 0xE0E0E0},     {"inner", QPalette::WindowText, 0x000000},
    {"lab", QPalette::WindowText, 0x0000FF},   {"front", QPalette::Window, 0xC0C0C0},
    {"front", QPalette::WindowText, 0x000000}, {"ch", QPalette::Window, 0xE0E0E0},
    {"ch", QPalette::WindowText, 0x000000},    {"ch", QPalette::Base, NoColour},
    {"txt", QPalette::Window, NoColour},       {"txt", QPalette::WindowText, NoColour},
    {"txt", QPalette::Base, NoColour},         {"txt", QPalette::Text, NoColour},
    {"txt_click", QPalette::Window, NoColour}, {"txt_click", QPalette::WindowText, NoColour},
};

TEST_F(DesignTest, EachKindShowsItsColoursInItsRolesAndKeepsThemWhenTheDesktopTurnsDark) {
    const auto expect = [this](const char *desktop) {
        for (const Shown &c : Colours) {
            const QWidget *w = form.get<QWidget>(c.name);
            for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
                const QColor expected =
                    c.value == NoColour ? QApplication::palette(w).color(group, c.role) : colour(c.value);
                EXPECT_EQ(w->palette().color(group, c.role), expected)
                    << desktop << " " << c.name << " " << c.role << " in group " << group;
            }
        }
        EXPECT_TRUE(form.get<QWidget>("fr")->autoFillBackground()) << desktop;
        EXPECT_TRUE(form.get<QWidget>("ch")->autoFillBackground()) << desktop;
        EXPECT_FALSE(form.get<QWidget>("front")->autoFillBackground()) << desktop;
    };
    form.show();
    expect("the run's");
    testkit::DarkDesktop dark;
    testkit::settle();
    expect("dark");
}

// Each case is named after its control, and so is the control's handler.
struct Event : testkit::Case {
    // A plain function pointer is enough, as the lambdas in the table capture nothing.
    void (*act)(QWidget *);
};

// setText emits textChanged but not textEdited, and setChecked emits toggled but not clicked, so
// these two rows also show that a change made by the program runs the handler. The option button
// is clicked near its left edge because it takes clicks only on its mark and text, not over its
// whole width.
const Event Events[] = {
    {"txt", [](QWidget *w) { static_cast<QLineEdit *>(w)->setText(QStringLiteral("5")); }},
    {"txt_click", [](QWidget *w) { QTest::mouseClick(w, Qt::LeftButton); }},
    {"btn", [](QWidget *w) { QTest::mouseClick(w, Qt::LeftButton); }},
    {"ch", [](QWidget *w) { static_cast<QAbstractButton *>(w)->setChecked(true); }},
    {"ch_pic", [](QWidget *w) { QTest::mouseClick(w, Qt::LeftButton); }},
    {"sel", [](QWidget *w) { QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(6, w->height() / 2)); }},
};

class EachKind : public DesignTest, public ::testing::WithParamInterface<Event> {};

TEST_P(EachKind, RunsItsRowsHandlerOnItsEvent) {
    form.show();
    ASSERT_TRUE(testkit::activate(form.window()));
    // Ticks of the timer written down while the window was being activated would otherwise stand
    // before the name looked for.
    form.ran.clear();
    GetParam().act(form.get<QWidget>(GetParam().name));
    EXPECT_EQ(form.ran, QStringList{QString::fromLatin1(GetParam().name)});
}

INSTANTIATE_TEST_SUITE_P(Controls, EachKind, ::testing::ValuesIn(Events), testkit::caseName);

// A click on a box whose event is its change runs nothing.
TEST_F(DesignTest, AClickOnABoxThatHandlesItsChangeRunsNothing) {
    form.show();
    ASSERT_TRUE(testkit::activate(form.window()));
    form.ran.clear();
    QTest::mouseClick(form.get<QWidget>("txt"), Qt::LeftButton);
    EXPECT_EQ(form.ran, QStringList());
}

TEST_F(DesignTest, TheTimerTicksFromTheLoad) {
    form.show();
    ASSERT_TRUE(testkit::activate(form.window()));
    EXPECT_TRUE(form.get<QTimer>("tick")->isActive());
    // Waits half a second or a little more at the longest, and stops at the first tick.
    for (int i = 0; i < 50 && !form.ran.contains(QStringLiteral("tick")); ++i)
        QTest::qWait(10);
    EXPECT_TRUE(form.ran.contains(QStringLiteral("tick")));
}

TEST_F(DesignTest, MenusNestWithTheirShortcutsMarksAndSeparators) {
    form.show();
    ASSERT_TRUE(testkit::activate(form.window()));
    QMenuBar *bar = form.window().findChild<QMenuBar *>();
    ASSERT_TRUE(bar);
    ASSERT_EQ(bar->actions().size(), 2);
    EXPECT_EQ(bar->actions()[0]->text(), QStringLiteral("Файл"));
    auto *file = form.get<QMenu>("file");
    QStringList items;
    // A separator is written as "-", as in the table, so that its place among the items is checked
    // as well.
    for (QAction *a : file->actions())
        items << (a->isSeparator() ? QStringLiteral("-") : a->text());
    EXPECT_EQ(items, (QStringList{"Пункт", "-", "Ещё"}));
    EXPECT_EQ(form.get<QAction>("item")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_K));
    // Index 2, because the separator takes index 1.
    EXPECT_EQ(form.get<QMenu>("sub")->menuAction(), file->actions()[2]);
    auto *mark = form.get<QAction>("mark");
    EXPECT_TRUE(mark->isCheckable());
    EXPECT_TRUE(mark->shortcut().isEmpty());

    form.ran.clear();
    // The key goes to the window and not to the item, so it is the shortcut that finds the action.
    // Shortcuts work only in an active window.
    QTest::keyClick(&form.window(), Qt::Key_K, Qt::ControlModifier);
    mark->trigger();
    EXPECT_EQ(form.ran, (QStringList{"item", "mark"}));
    form.get<QAction>("ab001")->trigger();
    // The next line reads the first entry, so there must be one.
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].title, QStringLiteral("Об авторах"));
}

// Two buttons that take Enter and a box: Enter in the box presses the
// default; a focused button that takes Enter is the default while it has the
// focus, and the window's own default comes back after it.
class Buttons : public Form {
public:
    using Form::Form;
    QLineEdit *box = nullptr;
    QPushButton *main = nullptr, *other = nullptr;
    QStringList pressed;
    // Chooses between the two designs, so it has to be set before the window is first shown.
    bool placed = true;

protected:
    const WindowDesign &design() const override {
        // Static, because a reference to it is returned. The two designs differ only in whether
        // left and top are given.
        static constexpr WindowDesign Placed{
            .caption = "Кнопки", .left = 0, .top = 0, .width = 3000, .height = 1500, .clientSize = true};
        static constexpr WindowDesign Unplaced{
            .caption = "Кнопки", .width = 3000, .height = 1500, .clientSize = true};
        return placed ? Placed : Unplaced;
    }
    void build(QWidget &client) override {
        box = new QLineEdit(&client);
        place(box, 60, 60, 1200, 285);
        main = new QPushButton(QStringLiteral("Да"), &client);
        place(main, 60, 480, 900, 300);
        other = new QPushButton(QStringLiteral("Ещё"), &client);
        place(other, 1080, 480, 900, 300);
        // autoDefault lets a button take Enter while it has the focus; setDefault makes this one
        // the button that Enter presses from elsewhere in the window.
        main->setAutoDefault(true);
        main->setDefault(true);
        other->setAutoDefault(true);
        // With the button as context, the connection ends when the button is deleted.
        QObject::connect(main, &QPushButton::clicked, main, [this] { pressed << QStringLiteral("main"); });
        QObject::connect(other, &QPushButton::clicked, other, [this] { pressed << QStringLiteral("other"); });
        box->setFocus();
    }
    void dropControls() override { box = nullptr, main = other = nullptr; }
};

TEST_F(DesignTest, EnterPressesTheDefaultOrTheFocusedButtonThatTakesIt) {
    Buttons w(set);
    w.show();
    ASSERT_TRUE(testkit::activate(w.window()));
    w.box->setFocus();
    QTest::keyClick(w.box, Qt::Key_Return);
    w.other->setFocus();
    // Qt moves the default to a focused autoDefault button, and gives it back once the focus goes
    // to a widget that is not such a button.
    EXPECT_TRUE(w.other->isDefault());
    EXPECT_FALSE(w.main->isDefault());
    QTest::keyClick(w.other, Qt::Key_Return);
    w.box->setFocus();
    EXPECT_TRUE(w.main->isDefault());
    EXPECT_FALSE(w.other->isDefault());
    // The Enter key of the number pad is a key of its own and has to act as Return does.
    QTest::keyClick(w.box, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(w.pressed, (QStringList{"main", "other", "main"}));
    // Escape and a disabled default press nothing, and the window stays.
    w.main->setEnabled(false);
    QTest::keyClick(w.box, Qt::Key_Return);
    QTest::keyClick(w.box, Qt::Key_Escape);
    // Still the three presses from before.
    EXPECT_EQ(w.pressed.size(), 3);
    EXPECT_TRUE(w.isVisible());
}

TEST_F(DesignTest, AWindowWithNoDesignedPlaceOpensInTheMiddleOfTheScreen) {
    Buttons w(set);
    w.placed = false;
    w.show();
    testkit::settle();
    const QRect screen = w.window().screen()->availableGeometry();
    // The frame is measured with its title bar and borders, against the part of the screen that
    // panels leave free. The limits below allow for some displacement, so only a place near the
    // middle is asked for.
    const QPoint off = w.window().frameGeometry().center() - screen.center();
    EXPECT_LE(std::abs(off.x()), 40) << off.x();
    EXPECT_LE(std::abs(off.y()), 60) << off.y();
}

} // namespace
