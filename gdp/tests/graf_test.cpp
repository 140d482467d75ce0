// SPDX-License-Identifier: GPL-3.0-or-later
#include "gdp/core/plot.h"
#include "gdp/tests/gdp_fixture.h"
#include "gdp/tests/us_table.h"
#include "shared/ui/controls/combo_box.h"
#include "shared/ui/controls/picture_box.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <set>

using namespace gdp;

namespace {

// A program started on a folder with one database of the given years; row r
// has vvp 1000 r, so the GDP line climbs two steps a year at the default step.
struct GrafTest : gdp::testing::GdpProgram {
    // A database of `rows` years from `first`, figures growing row by row.
    void start(int first, int rows) {
        // Row r is the year first + r - 1, so start(1995, 5) gives 1995 to 1999. With no rows the
        // file is written empty and the table has no years.
        QByteArray bytes;
        for (int r = 1; r <= rows; ++r)
            bytes += gdp::testing::record(int16_t(first + r - 1), 400 * r, 300 * r, 200 * r, 100 * r, 10);
        testkit::writeFile(path(QStringLiteral("base.txt")), bytes);
        // Needs the qualified name, because the start declared here hides those of the base.
        GdpProgram::start();
    }

    graf &g() { return program->graph(); }
    QAction *mark() { return program->mw().controls().m_graf; }
    // Looks the control up by object name and type at any depth of the graph window, and reports a
    // missing one by its name.
    template <typename T> T *control(const char *name) {
        T *c = g().window().findChild<T *>(QString::fromLatin1(name));
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
    // A reference to the list the picture holds now; a test that compares before and after has to
    // copy the items first.
    const core::DisplayList &picture() { return control<ui::PictureBox>("img_main")->list(); }

    void openGraph() {
        mark()->trigger();
        testkit::settle();
    }
    // Replaces the text of a box as the user does: select all, then type.
    void retype(const char *name, const QString &text) {
        QLineEdit *box = control<QLineEdit>(name);
        box->setFocus();
        box->selectAll();
        testkit::type(box, text);
    }
    // Keeps the order of drawing, so circles()[0] is the first circle drawn.
    std::vector<core::Circle> circles() {
        std::vector<core::Circle> out;
        for (const core::Primitive &p : picture().items)
            if (const auto *c = std::get_if<core::Circle>(&p)) out.push_back(*c);
        return out;
    }
    // Runs the same plot() on the program's current figures, so a match shows that the window
    // passed on the right settings and data, not that plot() itself is right. The line height
    // comes from the picture's own font, since it varies from system to system.
    core::DisplayList expected(Canvas canvas) {
        canvas.lineHeight = QFontMetrics(control<ui::PictureBox>("img_main")->font()).height();
        return plot(canvas, program->mm());
    }

    // Ends the program while the derived fixture is still whole. The base destructor does the same
    // again and finds nothing left to reset.
    void TearDown() override {
        program.reset();
        testkit::settle();
    }
};

} // namespace

TEST_F(GrafTest, AnEmptyTableWarnsAndTheWindowGoes) {
    start(1995, 0);
    openGraph();
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text, QStringLiteral("Загрузите старую или создайте новую базу."));
    EXPECT_EQ(dialogs.shown[0].icon, core::Icon::Warning);
    EXPECT_EQ(dialogs.shown[0].buttons, core::Buttons::Ok);
    EXPECT_EQ(dialogs.shown[0].title, QStringLiteral("Ошибка"));
    EXPECT_FALSE(g().isLoaded());
    EXPECT_FALSE(mark()->isChecked());
    // The graph window has gone but the main one has not, so the last-unload hook must stay
    // silent.
    EXPECT_FALSE(ended);
}

TEST_F(GrafTest, OpensWithTheDefaultsAndDrawsTheSeriesOfEachPaint) {
    start(1995, 5);
    openGraph();
    ASSERT_TRUE(g().isVisible());
    EXPECT_TRUE(mark()->isChecked());
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_EQ(g().caption(), QString(89, QLatin1Char(' ')) + QStringLiteral("График"));
    EXPECT_EQ(g().picW, 573);
    EXPECT_EQ(g().picH, 277);
    // Only the first pair spells out its type; the element type of the list is deduced from it.
    for (const auto &[name, text] :
         {std::pair{"txt_xscale", "30"}, {"txt_yscale", "22"}, {"txt_size", "5"}, {"txt_ystep", "500"}})
        EXPECT_EQ(control<QLineEdit>(name)->text(), QString::fromLatin1(text)) << name;

    // grab() renders the widget at once, so the list is fresh without waiting for a paint event.
    control<ui::PictureBox>("img_main")->grab();
    EXPECT_EQ(picture().items, expected(Canvas{}).items);

    // Values copied in while the window is open show at the next paint.
    program->mm().mvvp[1] = 9000;
    control<ui::PictureBox>("img_main")->grab();
    EXPECT_EQ(picture().items, expected(Canvas{}).items);
    // At 500 a step, 9000 is 18 steps of 22 pixels up from 257, which gives -139. The point lies
    // above the picture and is not held at its edge.
    EXPECT_EQ(circles()[0].cy, 257 - 18 * 22);
}

TEST_F(GrafTest, TheGraphCommandRedrawsAnOpenGraphAtOnce) {
    start(1995, 3);
    openGraph();
    control<ui::PictureBox>("img_main")->grab();
    // A copy, as the picture's own list changes with the redraw.
    const auto before = picture().items;
    // A year added in the input window while the graph is open.
    press(program->mw(), Qt::Key_I, Qt::ControlModifier);
    Inp &inp = program->inp();
    // Four components of 300 add up to the 1200 expected for the new year.
    for (QLineEdit *box : {inp.controls().txt_potr, inp.controls().txt_invest, inp.controls().txt_gos,
                           inp.controls().txt_pure}) {
        box->setFocus();
        testkit::type(box, QStringLiteral("300"));
    }
    inp.controls().combo_year->setListIndex(inp.controls().combo_year->findText(QStringLiteral(" 1998")));
    QTest::mouseClick(inp.controls().btn_add, Qt::LeftButton);
    // The fourth year fills row 4 and moves ic to 5. Without that row the check of mvvp[4] would
    // mean nothing, so the test stops here.
    ASSERT_EQ(program->mw().ic, 5);

    // No grab() follows this key, so the comparisons hold only if the command itself copies the
    // figures and redraws.
    press(program->mw(), Qt::Key_G, Qt::ControlModifier);
    EXPECT_EQ(program->mm().mvvp[4], 1200);
    EXPECT_TRUE(picture().items != before) << "the graph was not drawn again";
    EXPECT_TRUE(picture().items == expected(Canvas{}).items);
    EXPECT_TRUE(mark()->isChecked());
}

TEST_F(GrafTest, ATableOfLaterYearsComesIntoThePicture) {
    start(2005, 20);
    openGraph();
    // 25 pixels a year leave room for the 19 years drawn.
    retype("txt_xscale", QStringLiteral("25"));
    control<ui::PictureBox>("img_main")->grab();
    std::vector<core::Text> years;
    for (const core::Primitive &p : picture().items)
        if (const auto *t = std::get_if<core::Text>(&p); t && t->y == g().picH - 20) years.push_back(*t);
    ASSERT_EQ(years.size(), 21u);
    EXPECT_EQ(years.front().text, QStringLiteral(" 2005"));
    EXPECT_EQ(years.back().text, QStringLiteral(" 2025"));
    const std::vector<core::Circle> points = circles();
    ASSERT_EQ(points.size(), 19u * 5);
    for (const core::Circle &c : points) {
        EXPECT_GT(c.cx, 30);
        EXPECT_LT(c.cx + c.radius, g().picW);
    }
    // Each point stands at the tick of its year's label: 2005 is the first.
    EXPECT_EQ(points.front().cx, 30 + 25);
    EXPECT_EQ(points.back().cx, 30 + 25 * 19);
}

// Twenty U.S. years, GDP up to 29 100 and net exports below zero: at the
// defaults most of the graph lies above the picture and right of it.
TEST_F(GrafTest, FittingTheScaleSetsTheBoxesSoThatTheWholeTableIsInSight) {
    testkit::writeFile(path(QStringLiteral("base.txt")), gdp::testing::usDatabase());
    GdpProgram::start();
    openGraph();
    auto *img = control<ui::PictureBox>("img_main");
    QMenu *menu = testkit::contextMenu(img);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(testkit::menuItems(menu).back(), QStringLiteral("Подобрать масштаб"));
    ASSERT_TRUE(testkit::chooseItem(menu, QStringLiteral("Подобрать масштаб")));
    testkit::settle();
    // 26 pixels a year for the 20 years; GDP's 29 100 is 15 steps of 2000.
    EXPECT_EQ(control<QLineEdit>("txt_xscale")->text(), QStringLiteral("26"));
    EXPECT_EQ(control<QLineEdit>("txt_yscale")->text(), QStringLiteral("16"));
    EXPECT_EQ(control<QLineEdit>("txt_ystep")->text(), QStringLiteral("2000"));
    EXPECT_EQ(std::tuple(g().xscale, g().yscale, g().ystep), std::tuple(26, 16, 2000));
    EXPECT_EQ(control<QLineEdit>("txt_size")->text(), QStringLiteral("5"));
    img->grab();
    Canvas now{g().picW, g().picH, 26, 16, 2000, 5, false, false};
    EXPECT_EQ(picture().items, expected(now).items);
    const std::vector<core::Circle> points = circles();
    ASSERT_EQ(points.size(), 19u * 5);
    for (const core::Circle &c : points) {
        EXPECT_GE(c.cx - c.radius, 0);
        EXPECT_LT(c.cx + c.radius, g().picW);
        EXPECT_GE(c.cy - c.radius, 0);
        EXPECT_LT(c.cy + c.radius, g().picH);
    }
}

namespace {

// The text left in the box and the number used are kept apart because they can differ: a step
// typed as 0 stays "0" in the box but counts as 1.
struct Setting : testkit::Case {
    const char *box, *typed, *shown;
    // A pointer to member lets one test body read whichever setting the row is about.
    int16_t graf::*variable;
    int value;
};

// Texts are typed key by key, so a reset comes at the key that spoils the text. For "12345" the
// first four digits are kept and the fifth turns the step to "10". In the other boxes a spoiled
// text leaves the box empty and the value 0, as the third digit of "123" does.
const Setting Settings[] = {
    {"StepZero", "txt_ystep", "0", "0", &graf::ystep, 1},
    {"StepOfFiveDigits", "txt_ystep", "12345", "10", &graf::ystep, 10},
    {"StepOfFourDigits", "txt_ystep", "9999", "9999", &graf::ystep, 9999},
    {"StepEndingInALetter", "txt_ystep", "5x", "10", &graf::ystep, 10},
    {"XScaleOfThreeDigits", "txt_xscale", "123", "", &graf::xscale, 0},
    {"XScaleOfTwoDigits", "txt_xscale", "45", "45", &graf::xscale, 45},
    {"YScaleEndingInALetter", "txt_yscale", "7a", "", &graf::yscale, 0},
    {"SizeOfTwoDigits", "txt_size", "12", "12", &graf::csize, 12},
    {"SizeAfterAMinus", "txt_size", "-5", "5", &graf::csize, 5}, // the minus alone empties the box first
};

class SettingBox : public GrafTest, public ::testing::WithParamInterface<Setting> {};

} // namespace

TEST_P(SettingBox, ResetsBadTextsAndRedrawsAtOnce) {
    const Setting &c = GetParam();
    start(1995, 5);
    openGraph();
    retype(c.box, QString::fromLatin1(c.typed));
    EXPECT_EQ(control<QLineEdit>(c.box)->text(), QString::fromLatin1(c.shown));
    EXPECT_EQ(g().*c.variable, c.value);
    // Built from the window's own variables after the typing, and compared with no grab() in
    // between, so the text change itself has to have redrawn the picture.
    Canvas now{g().picW, g().picH, g().xscale, g().yscale, g().ystep, g().csize, false, false};
    EXPECT_EQ(picture().items, expected(now).items);
}

INSTANTIATE_TEST_SUITE_P(Typed, SettingBox, ::testing::ValuesIn(Settings), testkit::caseName);

// The step's reset text leaves the caret at its start, as on the platform the
// window was made for, selected, so that the next key replaces it.
namespace {

struct StepReset : testkit::Case {
    const char *typed;
};

// The reset comes at the first key, at the fifth, and at the third after two good digits.
const StepReset StepResets[] = {{"ALetter", "x"}, {"FiveDigits", "12345"}, {"ALetterLast", "25x"}};

class StepsReset : public GrafTest, public ::testing::WithParamInterface<StepReset> {};

} // namespace

TEST_P(StepsReset, TakesTheCaretToItsStart) {
    start(1995, 5);
    openGraph();
    QLineEdit *step = control<QLineEdit>("txt_ystep");
    retype("txt_ystep", QString::fromLatin1(GetParam().typed));
    EXPECT_EQ(step->text(), QStringLiteral("10"));
    EXPECT_EQ(step->cursorPosition(), 0);
    // The x replaces the selected "10", is refused in turn, and the reset text is back.
    testkit::type(step, QStringLiteral("x"));
    EXPECT_EQ(step->text(), QStringLiteral("10"));
    EXPECT_EQ(g().ystep, 10);
    // Shows that the text was selected. Typed in front of an unselected "10", the keys would give
    // 210, 2510 and then 25010, whose five digits are reset to 10 again.
    testkit::type(step, QStringLiteral("250"));
    EXPECT_EQ(step->text(), QStringLiteral("250"));
    EXPECT_EQ(g().ystep, 250);
}

INSTANTIATE_TEST_SUITE_P(Typed, StepsReset, ::testing::ValuesIn(StepResets), testkit::caseName);

TEST_F(GrafTest, ZeroScaleAndStepOfOneAsDrawn) {
    start(1995, 5);
    openGraph();
    // Pasted at once, a negative radius passes the box and draws as 0.
    QGuiApplication::clipboard()->setText(QStringLiteral("-5"));
    QLineEdit *size = control<QLineEdit>("txt_size");
    size->setFocus();
    size->selectAll();
    QTest::keyClick(size, Qt::Key_V, Qt::ControlModifier);
    // Typed by keys, the minus alone would have been cleared and 5 kept. Pasted, the text arrives
    // whole, ends in a digit and stays.
    EXPECT_EQ(g().csize, -5);
    for (const core::Circle &c : circles())
        EXPECT_EQ(c.radius, 0);

    // The third digit empties the box, and an empty box means a scale of 0, so the years have no
    // distance between them.
    retype("txt_xscale", QStringLiteral("123"));
    for (const core::Circle &c : circles())
        EXPECT_EQ(c.cx, 30); // every year at the y axis
    retype("txt_ystep", QStringLiteral("0"));
    // The first value label is that of a step of 1.
    EXPECT_EQ(std::get<core::Text>(picture().items[1 + 4 + 2 * 21 + 1]).text, QStringLiteral(" 1"));
}

TEST_F(GrafTest, CheckBoxesSwitchFillAndLegendAtOnce) {
    start(1995, 5);
    openGraph();
    // A set folds equal circles together, so a result with one member says that all circles share
    // one radius and one fill.
    const auto discs = [&] {
        std::set<std::pair<int, bool>> kinds; // radius, filled
        for (const core::Circle &c : circles())
            kinds.insert({c.radius, c.filled});
        return kinds;
    };
    // The legend is drawn last, so looking at the final item is enough. get_if gives null when
    // that item is not a text.
    const auto hasLegend = [&] {
        const auto *t = std::get_if<core::Text>(&picture().items.back());
        return t && t->text == QStringLiteral(" ЧЭ - Чистый Экспорт");
    };
    auto *filled = control<QCheckBox>("ch_filled");
    // The picture is read right after the click, without a grab(), so the box has to redraw it
    // itself.
    QTest::mouseClick(filled, Qt::LeftButton);
    EXPECT_TRUE(g().filled);
    EXPECT_EQ(discs(), (std::set<std::pair<int, bool>>{{5, true}}));
    QTest::mouseClick(filled, Qt::LeftButton);
    EXPECT_FALSE(g().filled);
    EXPECT_EQ(discs(), (std::set<std::pair<int, bool>>{{5, false}}));

    // Found through the base class of buttons, so the test asks only that the control can be
    // checked, whatever kind of button it is.
    auto *legend = control<QAbstractButton>("ch_legend");
    EXPECT_TRUE(legend->isCheckable());
    QTest::mouseClick(legend, Qt::LeftButton);
    EXPECT_TRUE(g().legendOn);
    EXPECT_TRUE(hasLegend());
    QTest::mouseClick(legend, Qt::LeftButton);
    EXPECT_FALSE(g().legendOn);
    EXPECT_FALSE(hasLegend());
}

TEST_F(GrafTest, OkClosesAndTheNextOpeningStartsAfresh) {
    start(1995, 5);
    openGraph();
    // The window has no close button, and a close request is ignored.
    EXPECT_FALSE(g().window().windowFlags() & Qt::WindowCloseButtonHint);
    // Closing has to go through btn_OK, so the window must still be loaded after this request.
    g().window().close();
    testkit::settle();
    ASSERT_TRUE(g().isLoaded());

    // Enter in a box presses no button.
    QTest::keyClick(control<QLineEdit>("txt_size"), Qt::Key_Return);
    EXPECT_FALSE(g().legendOn);
    ASSERT_TRUE(g().isLoaded());

    // Scale and legend are both moved off their defaults before closing; otherwise the checks
    // after the next opening would pass even if the old settings were kept.
    retype("txt_xscale", QStringLiteral("9"));
    QTest::mouseClick(control<QAbstractButton>("ch_legend"), Qt::LeftButton);
    QTest::mouseClick(control<QAbstractButton>("btn_OK"), Qt::LeftButton);
    testkit::settle();
    EXPECT_FALSE(g().isLoaded());
    EXPECT_FALSE(mark()->isChecked());
    // Only the graph was unloaded, so the program has not ended.
    EXPECT_FALSE(ended);

    openGraph();
    EXPECT_EQ(g().xscale, 30);
    EXPECT_EQ(control<QLineEdit>("txt_xscale")->text(), QStringLiteral("30"));
    EXPECT_FALSE(control<QAbstractButton>("ch_legend")->isChecked());
    EXPECT_FALSE(g().legendOn); // the box and the drawing agree
}
