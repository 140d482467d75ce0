// SPDX-License-Identifier: GPL-3.0-or-later
// The windows on the desktop the run was started under: CTest runs these under
// Fusion, Adwaita, Adwaita-Dark and qt6ct with desktop fonts of 9 and 12
// points. Every text is whole in its control, drawn in the designed face and
// readable on what lies under it, the graph's texts stand clear of each other,
// and each window is grown as much as the desktop's font is larger than the
// designed one.
#include "gdp/tests/gdp_fixture.h"
#include "gdp/tests/us_table.h"
#include "shared/ui/controls/button.h"
#include "shared/ui/controls/picture_box.h"
#include "shared/ui/fonts.h"

#include <QAction>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>

#include <functional>

namespace gdp::testing {
namespace {

// Three years of the figures a user types, the longest texts of each column
// among them: a negative export, GDP per head of seven digits.
QByteArray longFigures() {
    return record(1995, 2100, 700, 900, 300, 148) + record(1996, 2400, 750, 1000, -150, 148) +
           record(1997, 2700, 850, 1050, 200, 147);
}

class DunvarLook : public GdpProgram {
protected:
    static QString faults(ui::Form &form) { return testkit::lookFaults(form.window()); }

    // The texts of the graph that run into one another, and those that start
    // in a box of the picture (the legend) and run out of it.
    static QStringList crowdedTexts(const ui::PictureBox &box) {
        std::vector<std::pair<QString, QRect>> texts;
        std::vector<QRect> boxes;
        for (const core::Primitive &p : box.list().items) {
            if (const auto *b = std::get_if<core::Box>(&p))
                boxes.push_back(QRect(QPoint(b->x1, b->y1), QPoint(b->x2, b->y2)));
            const auto *t = std::get_if<core::Text>(&p);
            if (!t) continue;
            QFont font = box.font();
            font.setBold(t->bold);
            ui::setHinting(font);
            const QFontMetrics m(font);
            const QRect place(t->x, t->y, m.horizontalAdvance(t->text), m.height());
            if (place.intersects(box.rect())) texts.emplace_back(t->text.trimmed(), place);
        }
        QStringList crowded;
        for (size_t i = 0; i < texts.size(); ++i) {
            for (size_t j = i + 1; j < texts.size(); ++j)
                if (texts[i].second.intersects(texts[j].second))
                    crowded << texts[i].first + QStringLiteral(" runs into ") + texts[j].first;
            for (const QRect &b : boxes)
                if (b.contains(texts[i].second.topLeft()) && !b.contains(texts[i].second))
                    crowded << texts[i].first + QStringLiteral(" runs out of its box");
        }
        return crowded;
    }
};

TEST_F(DunvarLook, EachWindowGrowsAsMuchAsTheDesktopFontIsLarger) {
    if (testkit::desktopPoints() > 0) {
        ASSERT_EQ(QFontDatabase::systemFont(QFontDatabase::GeneralFont).pointSizeF(),
                  testkit::desktopPoints())
            << "the run's desktop font is not in effect";
    }
    testkit::writeFile(path("gdp.txt"), longFigures());
    start();
    mw().controls().m_inp->trigger();
    mw().controls().m_graf->trigger();
    program->structure().open();
    for (ui::Form *form :
         {static_cast<ui::Form *>(&mw()), static_cast<ui::Form *>(&program->inp()),
          static_cast<ui::Form *>(&program->graph()), static_cast<ui::Form *>(&program->structure())}) {
        QWidget &window = form->window();
        EXPECT_NEAR(window.devicePixelRatioF(), testkit::expectedGrowth(), 1e-4)
            << form->caption().trimmed().toStdString();
        // Placed where the design puts it, as far as the screen holds it there.
        const QRect screen = window.screen()->availableGeometry();
        if (window.frameGeometry().width() <= screen.width() &&
            window.frameGeometry().height() <= screen.height()) {
            EXPECT_TRUE(screen.contains(window.frameGeometry())) << form->caption().trimmed().toStdString();
        }
    }
}

TEST_F(DunvarLook, EveryTextIsWholeInTheDesignedFaceAndReads) {
    testkit::writeFile(path("gdp.txt"), longFigures());
    start();
    EXPECT_EQ(faults(mw()), "") << "with the legend";
    QTest::mouseClick(mw().controls().btn_lshow, Qt::LeftButton);
    EXPECT_EQ(faults(mw()), "") << "the legend folded";

    mw().controls().m_inp->trigger();
    Inp &inp = program->inp();
    EXPECT_EQ(faults(inp), "") << "the input window";
    // The previews at their longest.
    inp.controls().txt_potr->setText(QStringLiteral("9999"));
    inp.controls().txt_nas->setText(QStringLiteral("7"));
    EXPECT_EQ(faults(inp), "") << "the input window, its previews long";

    mw().controls().m_graf->trigger();
    graf &graph = program->graph();
    graph.controls().ch_legend->click();
    testkit::settle();
    EXPECT_EQ(faults(graph), "") << "the graph window";
    EXPECT_EQ(crowdedTexts(*graph.controls().img_main), QStringList());

    program->rowEdit().open(2);
    testkit::settle();
    EXPECT_EQ(faults(program->rowEdit()), "") << "the correction of a row";
    program->rowEdit().unload();

    mw().menuItem("new")->trigger();
    testkit::settle();
    EXPECT_EQ(faults(program->wdiag()), "") << "the new-database dialog on New";
}

// Twenty years with the widest figures of the structure: negative shares
// and growths, and a first year without a growth.
TEST_F(DunvarLook, TheStructureWindowIsWholeInTheDesignedFaceAndReads) {
    testkit::writeFile(path("gdp.txt"), usDatabase());
    start();
    GdpStructure &structure = program->structure();
    structure.open();
    testkit::settle();
    EXPECT_EQ(faults(structure), "") << "as it opens";
    EXPECT_EQ(crowdedTexts(*structure.controls().img_main), QStringList());
    // A row chosen in the table, the window left for the main one.
    QTableWidget *table = structure.controls().tbl_shares;
    table->setFocus();
    table->setCurrentCell(2, 3);
    ASSERT_TRUE(testkit::activate(mw().window()));
    EXPECT_EQ(faults(structure), "") << "a row chosen, the window not active";
}

// The context menus as they look with their longest items: the steps that
// the undo and redo items name, and the structure window's.
TEST_F(DunvarLook, TheContextMenusRead) {
    testkit::writeFile(path("gdp.txt"), longFigures());
    start();
    ui::Columns *columns = mw().controls().list_m;
    const auto correct = [&] {
        RowEdit &edit = program->rowEdit();
        edit.open(2);
        edit.controls().txt_pure->setText(QStringLiteral("-120"));
        edit.controls().btn_ok->click();
        testkit::settle();
    };
    const struct {
        const char *state;
        std::function<void()> reach;
        std::function<QWidget *()> target;
        const char *item; // the item that shows the state
    } menus[] = {
        {"a correction to take back", correct, [&] { return columns; }, "Отменить: исправление 1996 года"},
        {"a correction to do again", [&] { mw().undo(); }, [&] { return columns; },
         "Повторить: исправление 1996 года"},
        {"the structure's table", [&] { program->structure().open(); },
         [&] { return program->structure().controls().tbl_shares; }, "Копировать таблицу"},
    };
    for (const auto &m : menus) {
        m.reach();
        QWidget *target = m.target();
        QMenu *menu = testkit::contextMenu(target, QPoint(target->width() / 2, target->height() / 2));
        ASSERT_TRUE(menu) << m.state;
        EXPECT_TRUE(testkit::menuItems(menu).contains(QString::fromUtf8(m.item))) << m.state;
        EXPECT_EQ(testkit::menuFaults(*menu), "") << m.state;
        menu->close();
        testkit::settle();
    }
}

// The only way out of the input and graph windows is their red OK button, a
// white tick on red: a style that draws faces of its own must not hide it.
TEST_F(DunvarLook, TheOkButtonsShowTheirRedFace) {
    testkit::writeFile(path("gdp.txt"), longFigures());
    start();
    mw().controls().m_inp->trigger();
    mw().controls().m_graf->trigger();
    testkit::settle();
    for (QPushButton *ok : {program->inp().controls().btn_OK, program->graph().controls().btn_OK}) {
        const QImage face = ok->grab().toImage();
        EXPECT_EQ(face.pixelColor(face.width() / 10, face.height() / 2), QColor(Qt::red))
            << ok->window()->windowTitle().trimmed().toStdString();
    }
}

TEST_F(DunvarLook, TheFirstStartsDialogIsWholeInTheDesignedFaceAndReads) {
    start();
    ASSERT_TRUE(program->wdiag().isVisible());
    EXPECT_EQ(faults(program->wdiag()), "");
}

} // namespace
} // namespace gdp::testing
