// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/core/conv.h"
#include "shared/tests/testkit.h"
#include "shared/ui/about_authors.h"
#include "shared/ui/colour.h"
#include "shared/ui/context_menu.h"
#include "shared/ui/controls/combo_box.h"
#include "shared/ui/controls/listbox.h"
#include "shared/ui/controls/picture_box.h"
#include "shared/ui/controls/status_bar.h"
#include "shared/ui/dialogs.h"
#include "shared/ui/form.h"
#include "shared/ui/twips.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDeadlineTimer>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QTest>
#include <QTime>
#include <QTimer>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

using namespace ui;

namespace {

// A small window with a text box whose change handler empties it when the last
// character is not a digit, a counter that survives unloads, and a menu item.
class Probe : public Form {
public:
    using Form::Form;
    // Both pointers are null while the window is not loaded: build sets them and dropControls
    // clears them, so a test has to load the window before it uses them.
    QLineEdit *txt = nullptr;
    QAction *item = nullptr;
    // The counts belong to the Probe and not to its window, so an unload and a new load leave them
    // as they are.
    int loads = 0, changes = 0, activations = 0, unloads = 0, clicks = 0;
    // Read when the load or the activation runs, so a test sets them before the call that brings
    // it about.
    bool hideInLoad = false, unloadOnActivate = false;
    // Sizes are in twips, 15 to a pixel: a width of 3000 is 200 pixels. Tests change fields of
    // this design before the first load.
    WindowDesign d{.caption = "Проба", .hasMenu = true, .left = 0, .top = 0, .width = 3000, .height = 2000};
    Form *ownedBy = nullptr;

protected:
    const WindowDesign &design() const override { return d; }
    Form *owner() const override { return ownedBy; }
    void build(QWidget &client) override {
        txt = new QLineEdit(QStringLiteral("1"), &client);
        // In pixels this is 8, 8, 80 and 19, the rectangle that GeometryIsInTwips expects.
        place(txt, 120, 120, 1200, 285);
        // Connected only after the box has its designed "1", so a load adds nothing to `changes`.
        QObject::connect(txt, &QLineEdit::textChanged, txt, [this] { txt_Change(); });
        item = menuBar()->addMenu(QStringLiteral("Файл"))->addAction(QStringLiteral("Пункт"));
        item->setShortcut(QKeySequence(QStringLiteral("Ctrl+K")));
        QObject::connect(item, &QAction::triggered, item, [this] { ++clicks; });
    }
    // The form calls this when it unloads; without it the pointers would still name controls of a
    // window that is gone.
    void dropControls() override { txt = nullptr, item = nullptr; }
    void onLoad() override {
        ++loads;
        if (hideInLoad) hide();
    }
    void onActivate() override {
        ++activations;
        // Unloads the window from inside its own activation handler, the case that
        // UnloadFromActivateClosesAtOnce tries.
        if (unloadOnActivate) unload();
    }
    void onUnload() override { ++unloads; }

private:
    // setText raises textChanged again before it returns, so this handler runs nested inside
    // itself. The nesting ends at the empty text, because setting an empty box to empty raises no
    // signal.
    void txt_Change() {
        ++changes;
        if (!core::lastIsDigit(txt->text())) txt->setText(QString());
    }
};

// Gives each test its own set of windows and counts in `ends` how often the last one unloaded. The
// forms are locals of the test bodies, so they are destroyed before the set they were registered
// with.
struct FormTest : ::testing::Test {
    FormSet set;
    int ends = 0;
    FormTest() {
        set.onLastUnload = [this] { ++ends; };
    }
    // Runs after the test body, when its forms are gone but the set still lives, so that deletions
    // left pending do not spill into the next test.
    void TearDown() override { testkit::settle(); }
};

} // namespace

TEST_F(FormTest, LoadsOnFirstUseOfAControlOnly) {
    Probe p(set);
    EXPECT_FALSE(p.isLoaded());
    EXPECT_EQ(p.caption(), QStringLiteral("Проба"));
    EXPECT_EQ(p.loads, 0);
    // The first call loads the window and the second finds it loaded, so `loads` stays at 1.
    // Loading alone does not show it.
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
    // The first key typed then replaces the designed "1" with another "1", which counts as a
    // change too.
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
    // "55" ends in a digit, so the handler leaves it alone and `changes` becomes 1. The reload
    // below builds a new box with "1" and adds no change.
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
    // `main` is declared first so that it outlives `tool`, which points to it through ownedBy.
    Probe main(set), tool(set);
    tool.d.border = Border::FixedToolWindow;
    tool.ownedBy = &main;
    main.show();
    tool.show();
    EXPECT_EQ(set.loadedCount(), 2);
    main.window().close(); // the close button unloads
    EXPECT_FALSE(main.isLoaded());
    // `tool` is still loaded although its owner is gone, so the set has not ended.
    EXPECT_EQ(ends, 0);
    tool.hide();
    EXPECT_EQ(ends, 0); // a hidden window still keeps the program alive
    tool.unload();
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(set.ended());
}

TEST_F(FormTest, AWindowHiddenInItsLoadStaysHidden) {
    Probe p(set);
    // show() loads the window first, and the hide() made during that load has to win over the
    // show() that caused it.
    p.hideInLoad = true;
    p.show();
    EXPECT_TRUE(p.isLoaded());
    EXPECT_FALSE(p.isVisible());
    p.hideInLoad = false;
    p.show(); // already loaded: shown
    EXPECT_TRUE(p.isVisible());
}

TEST_F(FormTest, UnloadFromActivateClosesAtOnce) {
    // `other` stays loaded throughout, so the unload of `p` is not the last one and `ends` stays
    // 0.
    Probe other(set), p(set);
    other.show();
    // Activates `other` first, so that making `p` active afterwards is a real change of the active
    // window.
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
    // Qt matches a window's shortcuts only while that window is active, so without this the key
    // presses would prove nothing.
    ASSERT_TRUE(testkit::activate(p.window()));
    // The key goes to the text box, as when a person is typing, and still has to reach the menu
    // item. This first press shows that the shortcut works, so the unchanged count below comes
    // from disabling the item.
    QTest::keyClick(p.txt, Qt::Key_K, Qt::ControlModifier);
    EXPECT_EQ(p.clicks, 1);
    p.item->setEnabled(false);
    QTest::keyClick(p.txt, Qt::Key_K, Qt::ControlModifier);
    EXPECT_EQ(p.clicks, 1);
}

TEST_F(FormTest, GeometryIsInTwips) {
    Probe p(set);
    // The designed width then measures the client area: 3000 / 15 = 200 pixels, with no frame
    // taken off.
    p.d.clientSize = true;
    p.show();
    EXPECT_EQ(p.txt->geometry(), QRect(8, 8, 80, 19));
    EXPECT_EQ(p.window().width(), 200);
    // 1500 / 15 = 100 pixels outside, less 6, gives 94 inside. Reading the width back adds the 6
    // again: (94 + 6) * 15 = 1500.
    p.setWidthTwips(1500); // the outer width: the client area is 6 pixels narrower
    EXPECT_EQ(p.window().width(), 94);
    EXPECT_EQ(p.widthTwips(), 1500);
}

TEST(ComboBox, IndexIsMinusOneWhileTheTextWasTyped) {
    ComboBox combo(nullptr);
    combo.addItem(QStringLiteral(" 1990"));
    combo.addItem(QStringLiteral(" 1991"));
    // Indices count from 0, so 1 picks " 1991".
    combo.setListIndex(1);
    EXPECT_EQ(combo.listIndex(), 1);
    combo.lineEdit()->setFocus();
    testkit::type(combo.lineEdit(), QStringLiteral("5"));
    EXPECT_EQ(combo.listIndex(), -1);
    // Choosing from the list again replaces the typed text and ends the -1 state.
    combo.setListIndex(0);
    EXPECT_EQ(combo.listIndex(), 0);
    EXPECT_EQ(combo.text(), QStringLiteral(" 1990"));
}

TEST(Colours, ValuesAreBgrAndSystemIndicesMapToThePalette) {
    // The lowest byte is red and the third is blue, the reverse of the usual RRGGBB: 0x000000FF is
    // pure red and 0x00FF0000 pure blue.
    EXPECT_EQ(colour(0x000000FF), QColor(255, 0, 0));
    EXPECT_EQ(colour(0x00C0C0C0), QColor(192, 192, 192));
    EXPECT_EQ(colour(0x00FF0000), QColor(0, 0, 255));
    // System colours are compared with the application's palette and not with fixed values, so the
    // test holds under whatever style it runs in.
    EXPECT_EQ(colour(ButtonFace), QApplication::palette().color(QPalette::Button));
    EXPECT_EQ(colour(Highlight), QApplication::palette().color(QPalette::Highlight));
}

TEST(ScriptedDialogs, AnswerFromTheQueueAndRecordWhatWasShown) {
    ScriptedDialogs dialogs;
    using core::Answer;
    const core::Message save{QStringLiteral("Сохранить?"), core::Icon::Warning, QStringLiteral("Сохранение")};
    const core::Message more{QStringLiteral("Ещё?"), core::Icon::Warning, QStringLiteral("Сохранение")};
    // One answer for three boxes: the first takes the No, the second finds the queue empty and
    // gets Yes, and the third, asked without buttons, gets Ok.
    dialogs.answers = {Answer::No};
    EXPECT_EQ(dialogs.messageBox(save, core::Buttons::YesNo), Answer::No);
    EXPECT_EQ(dialogs.messageBox(more, core::Buttons::YesNo), Answer::Yes);
    EXPECT_EQ(dialogs.messageBox({QStringLiteral("Готово"), core::Icon::Information, QString()}), Answer::Ok);
    ASSERT_EQ(dialogs.shown.size(), 3u);
    EXPECT_EQ(dialogs.shown[0].icon, core::Icon::Warning);
    EXPECT_EQ(dialogs.shown[0].buttons, core::Buttons::YesNo);

    FileDialog cd(dialogs);
    cd.FileName = QStringLiteral("/old.txt");
    // std::nullopt plays a cancelled dialog: showOpen returns false and FileName keeps its old
    // value. The next entry plays a chosen file.
    dialogs.files = {std::nullopt, QStringLiteral("/new.txt")};
    EXPECT_FALSE(cd.showOpen());
    EXPECT_EQ(cd.FileName, QStringLiteral("/old.txt"));
    EXPECT_TRUE(cd.showSave());
    EXPECT_EQ(cd.FileName, QStringLiteral("/new.txt"));
    // The cancelled dialog is recorded as well, since the record tells what was asked for and not
    // what came of it.
    EXPECT_EQ(dialogs.opened, (std::vector<QString>{QStringLiteral("open"), QStringLiteral("save")}));
}

TEST(QtDialogs, ShowTheIconAndButtonsAskedForAndGiveTheAnswerClicked) {
    using core::Answer;
    using core::Buttons;
    using core::Icon;
    const auto yesNo = QMessageBox::Yes | QMessageBox::No;
    const struct {
        Icon icon;
        Buttons buttons;
        Answer byDefault; // a question's
        QMessageBox::Icon shownIcon;
        QMessageBox::StandardButtons shownButtons;
        // NoButton means that no button is clicked and Enter is pressed instead.
        QMessageBox::StandardButton click;
        Answer answer;
    } cases[] = {
        {Icon::Error, Buttons::Ok, Answer::Yes, QMessageBox::Critical, QMessageBox::Ok, QMessageBox::Ok,
         Answer::Ok},
        {Icon::Warning, Buttons::Ok, Answer::Yes, QMessageBox::Warning, QMessageBox::Ok, QMessageBox::Ok,
         Answer::Ok},
        {Icon::Information, Buttons::Ok, Answer::Yes, QMessageBox::Information, QMessageBox::Ok,
         QMessageBox::Ok, Answer::Ok},
        {Icon::None, Buttons::Ok, Answer::Yes, QMessageBox::NoIcon, QMessageBox::Ok, QMessageBox::Ok,
         Answer::Ok},
        {Icon::Warning, Buttons::YesNo, Answer::Yes, QMessageBox::Warning, yesNo, QMessageBox::Yes,
         Answer::Yes},
        {Icon::Warning, Buttons::YesNo, Answer::Yes, QMessageBox::Warning, yesNo, QMessageBox::No,
         Answer::No},
        {Icon::Information, Buttons::YesNo, Answer::Yes, QMessageBox::Information, yesNo, QMessageBox::No,
         Answer::No},
        // No button clicked: Enter answers, with the default button.
        {Icon::Warning, Buttons::YesNo, Answer::Yes, QMessageBox::Warning, yesNo, QMessageBox::NoButton,
         Answer::Yes},
        {Icon::Warning, Buttons::YesNo, Answer::No, QMessageBox::Warning, yesNo, QMessageBox::NoButton,
         Answer::No},
        {Icon::Warning, Buttons::YesNo, Answer::No, QMessageBox::Warning, yesNo, QMessageBox::Yes,
         Answer::Yes},
    };
    for (const auto &c : cases) {
        // The distance from the start of the table is the row's number, which failure messages
        // then show.
        SCOPED_TRACE(int(&c - cases));
        // Filled in while the box is open, because the box is gone by the time messageBox returns
        // and the checks run.
        struct {
            bool shown = false;
            QString title, text;
            QMessageBox::Icon icon = QMessageBox::NoIcon;
            QMessageBox::StandardButtons buttons;
            QAccessible::Role role = QAccessible::NoRole;
        } seen;
        // messageBox does not return until the box is answered, so the answer has to come from a
        // timer that fires in the box's own event loop.
        QTimer look;
        QObject::connect(&look, &QTimer::timeout, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            // Ticks that come before the box is on screen do nothing; the timer tries again 20 ms
            // later.
            if (!box || !box->isVisible()) return;
            // Stopped before the box is answered, so that no later tick handles it a second time.
            look.stop();
            seen = {true,        box->windowTitle(),     box->text(),
                    box->icon(), box->standardButtons(), QAccessible::queryAccessibleInterface(box)->role()};
            // Enter presses the default button, so the answer of these rows depends on byDefault
            // alone. The lookup below then finds no button for NoButton and clicks nothing.
            if (c.click == QMessageBox::NoButton) QTest::keyClick(box, Qt::Key_Return);
            if (QAbstractButton *button = box->button(c.click)) button->click();
            // If neither the key nor the click closed the box, this ends its loop, so that a wrong
            // box does not hang the test.
            if (box->isVisible()) box->reject();
        });
        look.start(20);
        QtDialogs dialogs;
        const Answer answer =
            dialogs.messageBox({QStringLiteral("Строка 1\r\nСтрока 2"), c.icon, QStringLiteral("Заголовок")},
                               c.buttons, c.byDefault);
        look.stop();
        // Without a box `seen` holds only its initial values, so the checks below would mean
        // nothing.
        ASSERT_TRUE(seen.shown);
        EXPECT_EQ(seen.title, QStringLiteral("Заголовок"));
        // The message was given with "\r\n" and the box has to show a plain "\n".
        EXPECT_EQ(seen.text, QStringLiteral("Строка 1\nСтрока 2"));
        EXPECT_EQ(seen.icon, c.shownIcon);
        EXPECT_EQ(seen.buttons, c.shownButtons);
        EXPECT_EQ(seen.role, QAccessible::AlertMessage);
        EXPECT_EQ(answer, c.answer);
    }
}

// A real box that a fault brings up where nothing answers it fails the test
// and closes, instead of waiting for a click for ever.
TEST(ForgottenBoxes, AModalBoxThatNothingAnswersFailsTheTestAndCloses) {
    const testkit::ForgottenBoxes impatient(std::chrono::milliseconds(200));
    QtDialogs dialogs;
    // The macro passes only if the call raises exactly one non-fatal failure whose text contains
    // the string given last, here the box's title in quotes and then its message.
    EXPECT_NONFATAL_FAILURE(dialogs.messageBox({QStringLiteral("Никто не ответит"), core::Icon::Warning,
                                                QStringLiteral("Забытый")},
                                               core::Buttons::YesNo),
                            "\"Забытый\" Никто не ответит");
    // Reporting is not enough: the box must be closed too, or it would block the tests that
    // follow.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST(AboutAuthors, FiveLinesJoinedByALoneCr) {
    ScriptedDialogs dialogs;
    QMenu menu;
    QAction *ab001 = addAboutAuthors(&menu, QStringLiteral("Про авторов"), dialogs);
    EXPECT_EQ(ab001->shortcut(), QKeySequence(Qt::Key_F1));
    // Runs the action's handler directly, so the box is already recorded in `dialogs` when
    // trigger() returns.
    ab001->trigger();
    ASSERT_EQ(dialogs.shown.size(), 1u);
    const auto &box = dialogs.shown[0];
    EXPECT_EQ(box.icon, core::Icon::Information);
    EXPECT_EQ(box.buttons, core::Buttons::Ok);
    EXPECT_EQ(box.title, QStringLiteral("Об авторах"));
    // With no "\n" anywhere, the split at "\r" below yields the true lines with no stray
    // characters.
    EXPECT_FALSE(box.text.contains(QLatin1Char('\n')));
    const QStringList lines = box.text.split(QLatin1Char('\r'));
    ASSERT_EQ(lines.size(), 5);
    EXPECT_EQ(lines[0], QStringLiteral("Данная работа - часть прикладного пакета под названием"));
    EXPECT_EQ(lines[1], QString(39, QLatin1Char(' ')) + QStringLiteral("'Тримель'."));
}

TEST(PictureBox, PaintsItsDisplayList) {
    // Colours in the list have red in the lowest byte, so 0x0000FF draws red and 0xFF0000 blue, as
    // the pixel checks below expect.
    core::DisplayList list;
    list.cls(0xFFFFFF);
    list.line(10, 10, 90, 10, 0x0000FF);
    list.box(20, 30, 40, 50, 0x00FF00, true);
    list.foreColour = 0xFF0000;
    list.circle(70, 60, 10, true, 0xFF0000);
    list.currentX = 5;
    list.currentY = 70;
    list.print(QStringLiteral("Тест"));
    // Printing moves the position down by one line, ready for the next print.
    EXPECT_EQ(list.currentY, 70 + list.lineHeight);

    PictureBox box(nullptr);
    box.resize(100, 100);
    box.show(list);
    const QImage image = box.grab().toImage();
    // One probe for each thing drawn: the middle of the line, a point inside the box, and the
    // circle's centre, which are coloured only if the shapes are filled. The last point, near the
    // corner, shows the white of cls.
    EXPECT_EQ(image.pixelColor(50, 10), QColor(255, 0, 0));
    EXPECT_EQ(image.pixelColor(30, 40), QColor(0, 255, 0));
    EXPECT_EQ(image.pixelColor(70, 60), QColor(0, 0, 255));
    EXPECT_EQ(image.pixelColor(95, 95), QColor(255, 255, 255));
    // Which pixels a letter covers depends on the font, so any non-white pixel within the line's
    // height counts.
    bool inked = false; // the text left some non-white pixels in its line
    for (int x = 5; x < 40 && !inked; ++x)
        for (int y = 70; y < 70 + list.lineHeight && !inked; ++y)
            inked = image.pixelColor(x, y) != QColor(255, 255, 255);
    EXPECT_TRUE(inked);
}

TEST(StatusBar, HasATextPanelAndAClock) {
    StatusBar bar(nullptr);
    bar.setPanelText(QStringLiteral("Готов"));
    EXPECT_EQ(bar.panelText(), QStringLiteral("Готов"));
    EXPECT_TRUE(bar.clockText().contains(QLatin1Char(':')));
}

// The clock tells hours and minutes, the hour without a leading zero, from
// the computer's clock, and moves on at its next tick by itself.
TEST(StatusBar, TheClockShowsTheHourAndMinuteAndMovesOn) {
    const auto shown = [](const QTime &time) { return time.toString(QStringLiteral("H:mm")); };
    // The time is read before the bar is made and again after it, and either may match, so a
    // minute that turns in between does not fail the test.
    const QString before = shown(QTime::currentTime());
    StatusBar bar(nullptr);
    const QString started = bar.clockText();
    EXPECT_TRUE(started == before || started == shown(QTime::currentTime())) << started.toStdString();

    QTime now;
    // Seconds are dropped and not rounded: 9:05:59 still reads "9:05". Midnight reads "0:00".
    const struct {
        QTime time;
        const char *shown;
    } times[] = {{QTime(9, 5, 59), "9:05"},
                 {QTime(0, 0), "0:00"},
                 {QTime(12, 30, 1), "12:30"},
                 {QTime(23, 59, 59), "23:59"}};
    for (const auto &t : times) {
        now = t.time;
        // The clock reads `now` by reference, so changing `now` later moves the bar's time without
        // another setClock. Setting a clock updates the text at once, as the next check does not
        // wait.
        bar.setClock([&now] { return now; });
        EXPECT_EQ(bar.clockText(), QString::fromLatin1(t.shown));
    }
    // A minute passes: the tick shows it, within a second.
    now = QTime(0, 0);
    // The limit leaves room for a slow machine. qWait runs the event loop meanwhile, without which
    // the bar's own timer could not fire.
    QDeadlineTimer tick(3000);
    while (bar.clockText() != QStringLiteral("0:00") && !tick.hasExpired())
        QTest::qWait(20);
    EXPECT_EQ(bar.clockText(), QStringLiteral("0:00"));
}

TEST_F(FormTest, AWindowWithoutControlBoxIgnoresCloseRequests) {
    Probe p(set);
    // Takes the close button away, but a request to close can still arrive by other ways, as
    // close() does below, and must leave the window loaded.
    p.d.controlBox = false;
    p.show();
    EXPECT_FALSE(p.window().windowFlags() & Qt::WindowCloseButtonHint);
    p.window().close();
    EXPECT_TRUE(p.isLoaded());
    EXPECT_EQ(p.unloads, 0);
}

// Keyboard users must see where the focus is, also before anything is selected.
TEST(ListBox, TheCurrentItemShowsTheFocusSelectedOrNot) {
    QWidget window;
    window.resize(120, 80);
    ui::ListBox list(&window);
    list.setGeometry(0, 0, 120, 80);
    list.addItems({QStringLiteral("1995"), QStringLiteral("1996")});
    // NoUpdate makes the row current without selecting it, so the first round tests the focus mark
    // alone.
    list.setCurrentRow(0, QItemSelectionModel::NoUpdate);
    window.show();
    // A list has the keyboard focus only in an active window, and without focus there is no mark
    // to find.
    ASSERT_TRUE(testkit::activate(window));
    list.setFocus();
    for (const bool selected : {false, true}) {
        list.item(0)->setSelected(selected);
        const QRect item = list.visualItemRect(list.item(0));
        const QImage image = list.viewport()->grab().toImage();
        // The ground that the mark has to stand out from changes with the selection, so each round
        // compares with its own colour.
        const QColor behind = list.palette().color(selected ? QPalette::Highlight : QPalette::Base);
        // Counts the pixels in the item's leftmost column that differ from the ground. A dotted
        // line colours about every second one: of 16 rows about 8, where at least 4 are asked for.
        int marked = 0;
        for (int y = item.top(); y <= item.bottom(); ++y)
            marked += image.pixelColor(item.left(), y) != behind;
        EXPECT_GE(marked, item.height() / 4) << "selected " << selected; // a dotted line
    }
}

// Commands given later for the same targets join their menu after a line,
// and a target new in the later call gets that whole menu.
TEST(ContextMenu, LaterCommandsJoinTheMenuOfEveryTargetGiven) {
    QWidget window;
    auto *first = new QWidget(&window), *second = new QWidget(&window);
    first->setGeometry(0, 0, 40, 40);
    second->setGeometry(50, 0, 40, 40);
    // Only the text differs between the commands; the last function, the action, does nothing
    // because no item is chosen here.
    const auto command = [](const char *name) {
        return ui::ContextCommand{QString::fromLatin1(name), {}, [] { return true; }, [] {}};
    };
    // `first` gets "one" here and "two" from the next call, while `second` is named only in the
    // next call and is still expected to show both.
    ui::addContextMenu(window, {first}, {command("one")});
    ui::addContextMenu(window, {first, second}, {command("two")});
    window.show();
    ASSERT_TRUE(testkit::activate(window));
    for (QWidget *target : {first, second}) {
        QMenu *menu = testkit::contextMenu(target);
        // contextMenu gives null when no menu opened, and the lines below use the pointer.
        ASSERT_TRUE(menu);
        EXPECT_EQ(testkit::menuItems(menu), (QStringList{"one", "-", "two"}));
        // Closes the menu and lets pending events run before the next target is clicked, so that
        // this menu is not taken for the next one.
        menu->close();
        testkit::settle();
    }
}
