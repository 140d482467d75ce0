// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader and a keyboard user meet in the four windows: a name
// for every control that takes input, lists or acts, a tip on every button
// that shows a picture only, and the order in which Tab walks the controls.
#include "gdp/tests/gdp_fixture.h"
#include "shared/ui/colour.h"
#include "shared/ui/controls/columns.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QComboBox>
#include <QLineEdit>

#include <vector>

namespace gdp::testing {
namespace {

using testkit::accessibleName;

class Accessibility : public GdpProgram {
protected:
    void SetUp() override {
        testkit::writeFile(path("gdp.txt"), records(2000, 3));
        start();
        mw().controls().m_inp->trigger();
        mw().controls().m_graf->trigger();
        testkit::settle();
    }

    // Checks every control of the window; returns how many there are.
    int checkControls(ui::Form &form) {
        QWidget &window = form.window();
        int controls = 0;
        for (QWidget *w : window.findChildren<QWidget *>()) {
            // Columns in one widget: each is a list of its own to a screen reader.
            if (auto *columns = qobject_cast<ui::Columns *>(w)) {
                for (int i = 0; i < columns->columnCount(); ++i, ++controls)
                    EXPECT_FALSE(list(columns, i)->text(QAccessible::Name).isEmpty())
                        << w->objectName().toStdString() << " " << i;
                continue;
            }
            auto *button = qobject_cast<QAbstractButton *>(w);
            const bool input = qobject_cast<QLineEdit *>(w) || qobject_cast<QComboBox *>(w) ||
                               qobject_cast<QAbstractItemView *>(w);
            if ((!input && !button) || !w->isVisibleTo(&window)) continue;
            ++controls;
            const std::string what =
                form.caption().trimmed().toStdString() + " " + w->objectName().toStdString();
            EXPECT_FALSE(accessibleName(w).isEmpty()) << what;
            if (button && button->text().isEmpty()) {
                EXPECT_FALSE(button->toolTip().isEmpty()) << what;
            }
        }
        return controls;
    }

    static QAccessibleInterface *list(ui::Columns *columns, int i) {
        QAccessibleInterface *widget = QAccessible::queryAccessibleInterface(columns);
        return widget ? widget->child(i) : nullptr;
    }

    // The control that has the focus, a column by its own name.
    static QString focusName() {
        QWidget *w = QApplication::focusWidget();
        if (!w) return QStringLiteral("none");
        if (auto *columns = qobject_cast<ui::Columns *>(w))
            return w->objectName() + QString::number(columns->focusColumn());
        return w->objectName();
    }

    // The controls that Tab stops at, pressed from the first one round the window.
    static QString tabWalk(ui::Form &form, QWidget *first) {
        if (!testkit::activate(form.window())) return QStringLiteral("not activated");
        first->setFocus(Qt::OtherFocusReason);
        QStringList walk = {focusName()};
        for (int i = 0; i < 20; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            if (QApplication::focusWidget() == first) break;
            walk << focusName();
        }
        return walk.join(' ');
    }

    // The control that has the focus when the window is first activated.
    static std::string firstFocus(ui::Form &form) {
        if (!testkit::activate(form.window()) || !QApplication::focusWidget()) return "none";
        return QApplication::focusWidget()->objectName().toStdString();
    }

    // The named controls that Tab stops at, from the first one round the window.
    static QString tabChain(QWidget *first) {
        QStringList chain = {first->objectName()};
        for (QWidget *w = first->nextInFocusChain(); w != first; w = w->nextInFocusChain())
            if ((w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(w->window()) &&
                !w->objectName().isEmpty())
                chain << w->objectName();
        return chain.join(' ');
    }
};

TEST_F(Accessibility, EveryControlHasANameAndPictureButtonsATip) {
    EXPECT_EQ(checkControls(mw()), 9);
    EXPECT_EQ(checkControls(program->inp()), 9 + 1); // the year's text field too
    EXPECT_EQ(checkControls(program->graph()), 7);
    mw().menuItem("new")->trigger();
    EXPECT_EQ(checkControls(program->wdiag()), 3);

    const auto named = [](ui::Form &form, const char *control) {
        return accessibleName(form.window().findChild<QWidget *>(QString::fromLatin1(control))).toStdString();
    };
    EXPECT_EQ(list(mw().controls().list_m, 0)->text(QAccessible::Name), "ГОД - наблюдаемый период");
    EXPECT_EQ(list(mw().controls().list_m, 7)->text(QAccessible::Name), "ВВП(1) - ВВП на душу населения");
    // Each column's items are its list's, header and separator first.
    QAccessibleInterface *years = list(mw().controls().list_m, 0);
    ASSERT_EQ(years->childCount(), 5);
    EXPECT_EQ(years->role(), QAccessible::List);
    EXPECT_EQ(years->child(0)->text(QAccessible::Name), "   ГОД");
    EXPECT_EQ(years->child(2)->text(QAccessible::Name), column(0)[2]);
    EXPECT_EQ(named(program->inp(), "txt_invest"), "Валовые инвестиционные расходы фирм (ВИР)");
    EXPECT_EQ(named(program->inp(), "txt_nas"), "Население (НАС)");
    // The year's combo box reads out its text; its label comes as a relation.
    QAccessibleInterface *year =
        QAccessible::queryAccessibleInterface(program->inp().window().findChild<QWidget *>("combo_year"));
    ASSERT_TRUE(year);
    QStringList labels;
    for (const auto &[label, relation] : year->relations(QAccessible::Label))
        labels << label->text(QAccessible::Name);
    EXPECT_TRUE(labels.contains("Год ")) << labels.join(" | ").toStdString();
    EXPECT_EQ(named(program->inp(), "btn_OK"), "Закрыть окно ввода");
    EXPECT_EQ(named(program->graph(), "txt_xscale"), "Масштаб по Х");
    EXPECT_EQ(named(program->graph(), "txt_ystep"), "Шаг, МЛРД РУБ");
    EXPECT_EQ(named(program->graph(), "btn_OK"), "Закрыть график");
    EXPECT_EQ(named(program->wdiag(), "txt_fname"), "Имя новой базы");
}

TEST_F(Accessibility, TheNewDatabaseDialogIsNamedThoughItsCaptionIsBlank) {
    mw().menuItem("new")->trigger();
    testkit::settle();
    ASSERT_TRUE(program->wdiag().isVisible());
    EXPECT_EQ(program->wdiag().caption(), QString(7, ' '));
    EXPECT_EQ(program->wdiag().window().windowTitle(), QString(7, ' '));
    EXPECT_EQ(accessibleName(&program->wdiag().window()), "Создание новой базы");
}

TEST_F(Accessibility, TheLegendButtonSaysWhatItsClickDoes) {
    auto *button = mw().window().findChild<QAbstractButton *>("btn_lshow");
    EXPECT_EQ(accessibleName(button), "Скрыть легенду");
    button->click();
    EXPECT_EQ(accessibleName(button), "Показать легенду");
    EXPECT_EQ(button->toolTip(), "Показать легенду");
}

TEST_F(Accessibility, TabWalksTheControlsInTheirOrder) {
    const auto first = [](ui::Form &form, const char *control) {
        return form.window().findChild<QWidget *>(QString::fromLatin1(control));
    };
    EXPECT_EQ(tabWalk(mw(), first(mw(), "btn_lshow")).toStdString(),
              "btn_lshow list_m0 list_m1 list_m2 list_m3 list_m4 list_m5 list_m6 list_m7");
    EXPECT_EQ(tabChain(first(program->inp(), "txt_potr")).toStdString(),
              "txt_potr txt_invest txt_gos txt_pure txt_nas combo_year btn_add btn_clr btn_OK");
    EXPECT_EQ(tabChain(first(program->graph(), "txt_xscale")).toStdString(),
              "txt_xscale txt_yscale txt_size txt_ystep ch_filled ch_legend btn_OK img_main");
    EXPECT_EQ(firstFocus(mw()), "btn_lshow");
    EXPECT_EQ(firstFocus(program->inp()), "txt_potr");
    EXPECT_EQ(firstFocus(program->graph()), "txt_xscale");
    mw().menuItem("new")->trigger();
    EXPECT_EQ(tabChain(first(program->wdiag(), "txt_fname")).toStdString(), "txt_fname btn_yes btn_no");
    EXPECT_EQ(firstFocus(program->wdiag()), "txt_fname");
}

// A figure read down its column says which year it is of; the year's own
// column, the headings and the separators say nothing more.
TEST_F(Accessibility, EachFigureSaysItsYear) {
    ui::Columns *panel = mw().controls().list_m;
    const auto described = [&](int column, int row) {
        QAccessibleInterface *item = list(panel, column)->child(row);
        return item ? item->text(QAccessible::Description) : QStringLiteral("none");
    };
    EXPECT_EQ(described(1, 2), "2000 год");
    EXPECT_EQ(described(7, 4), "2002 год");
    EXPECT_EQ(described(0, 3), "");
    EXPECT_EQ(described(3, 0), "");
    EXPECT_EQ(described(3, 1), "");
}

// The correction dialog is named, and titled, after the year it corrects.
TEST_F(Accessibility, TheCorrectionDialogNamesItsYear) {
    program->rowEdit().open(2);
    testkit::settle();
    EXPECT_EQ(program->rowEdit().caption(), "Исправление записи 2001 года");
    EXPECT_EQ(accessibleName(&program->rowEdit().window()), "Исправление записи 2001 года");
}

// The previews change beside the box typed in: each box describes what they
// now say, and once the typing pauses a screen reader is told them as news,
// in the input window and in the correction of a row.
TEST_F(Accessibility, EachFigureBoxDescribesThePreviews) {
    const auto described = [](QWidget *box) {
        return QAccessible::queryAccessibleInterface(box)->text(QAccessible::Description).toStdString();
    };
    Inp &inp = program->inp();
    testkit::type(inp.controls().txt_gos, QStringLiteral("12"));
    EXPECT_EQ(described(inp.controls().txt_gos), "ВВП =  12; ВВП (на 1 чел.) =  12");
    EXPECT_EQ(testkit::toldAsNews(inp.window(), 3000), "ВВП =  12; ВВП (на 1 чел.) =  12");
    testkit::type(inp.controls().txt_nas, QStringLiteral("0"));
    for (QWidget *box : {inp.controls().txt_gos, inp.controls().txt_nas, inp.controls().txt_potr})
        EXPECT_EQ(described(box), "ВВП =  12; ВВП (на 1 чел.) = ") << box->objectName().toStdString();

    program->rowEdit().open(1);
    testkit::settle();
    EXPECT_EQ(described(program->rowEdit().controls().txt_pure), "ВВП =  100; ВВП (на 1 чел.) =  33.33333");
    testkit::type(program->rowEdit().controls().txt_pure, QStringLiteral("0")); // 10 becomes 100
    EXPECT_EQ(described(program->rowEdit().controls().txt_pure), "ВВП =  190; ВВП (на 1 чел.) =  63.33333");
    EXPECT_EQ(testkit::toldAsNews(program->rowEdit().window(), 3000),
              "ВВП =  190; ВВП (на 1 чел.) =  63.33333");
}

class DarkDesktop : public GdpProgram {
protected:
    testkit::DarkDesktop dark;
};

// Under a dark desktop every text of the four windows reads on what lies under
// it: the labels on the designed light greys of the input window, the graph's
// settings and the new-database dialog, the greeting in its designed blue, and
// the texts on the desktop's own colours.
TEST_F(DarkDesktop, EveryTextReadsOnWhatLiesUnderIt) {
    testkit::writeFile(path("gdp.txt"), records(2000, 3));
    start();
    mw().controls().m_inp->trigger();
    mw().controls().m_graf->trigger();
    program->inp().controls().txt_potr->setText(QStringLiteral("12"));
    for (ui::Form *form : {static_cast<ui::Form *>(&mw()), static_cast<ui::Form *>(&program->inp()),
                           static_cast<ui::Form *>(&program->graph())})
        EXPECT_EQ(testkit::unreadableTexts(form->window(), ui::ReadableContrast), "")
            << form->caption().trimmed().toStdString();
    mw().menuItem("new")->trigger();
    EXPECT_EQ(testkit::unreadableTexts(program->wdiag().window(), ui::ReadableContrast), "");
}

// The desktop turns dark while the windows are open, and light again.
class DesktopSwitch : public GdpProgram {
protected:
    void restart() {
        program.reset();
        testkit::settle();
        start();
    }
};

TEST_F(DesktopSwitch, TheOpenWindowsTakeTheNewColoursAsWindowsOpenedOnIt) {
    testkit::writeFile(path("gdp.txt"), records(2000, 3));
    testkit::expectSwitchedAsOpened([this] {
        restart();
        mw().controls().m_inp->trigger();
        mw().controls().m_graf->trigger();
        program->inp().controls().txt_potr->setText(QStringLiteral("12"));
        program->structure().open();
        program->rowEdit().open(2);
        testkit::settle();
        return std::vector<ui::Form *>{&mw(), &program->inp(), &program->graph(), &program->structure(),
                                       &program->rowEdit()};
    });
}

TEST_F(DesktopSwitch, TheFirstStartsDialogTakesTheNewColoursAsOneOpenedOnIt) {
    testkit::expectSwitchedAsOpened([this] {
        restart();
        return std::vector<ui::Form *>{&program->wdiag()};
    });
}

} // namespace
} // namespace gdp::testing
