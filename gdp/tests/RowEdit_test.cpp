// SPDX-License-Identifier: GPL-3.0-or-later
// The correction of a row, on rows whose figures the input window could not
// have typed: a database written by another program.
#include "gdp/tests/gdp_fixture.h"
#include "shared/ui/controls/label.h"

#include <QLineEdit>
#include <QPushButton>

namespace gdp::testing {
namespace {

class Correction : public GdpProgram {
protected:
    RowEdit &edit() { return program->rowEdit(); }

    // Enter on the table row, as the user opens it.
    void openRow(int row) {
        ASSERT_TRUE(testkit::activate(mw().window()));
        ui::Columns *panel = mw().controls().list_m;
        panel->focusOn(0);
        panel->setCurrentRow(0, row + 1);
        QTest::keyClick(panel, Qt::Key_Return);
        testkit::settle();
        ASSERT_TRUE(edit().isVisible());
        ASSERT_TRUE(testkit::activate(edit().window()));
    }

    void retype(QLineEdit *box, const QString &text) {
        box->setFocus();
        box->selectAll();
        testkit::type(box, text);
    }

    void ok() {
        edit().controls().btn_ok->click();
        testkit::settle();
    }

    QStringList boxes() {
        const RowEdit::Controls &c = edit().controls();
        QStringList texts;
        for (const QLineEdit *box : {c.txt_potr, c.txt_invest, c.txt_gos, c.txt_pure, c.txt_nas})
            texts << box->text();
        return texts;
    }
};

// Every box shows its row's figure whole, however long; OK on the figures as
// they were changes nothing, a change is refused while a figure stays outside
// what the input window takes, and the boxes type as the input window's once
// their figure is retyped.
TEST_F(Correction, ShowsEveryFigureWholeAndRefusesOnlyWhatIsLeftOutside) {
    const QByteArray stored = record(1995, 12345, 20, 30, -1001, 146000) + record(1996, 41, 21, 30, 9, 3);
    testkit::writeFile(path("gdp.txt"), stored);
    start();
    openRow(1);
    EXPECT_EQ(boxes(), (QStringList{"12345", "20", "30", "-1001", "146000"}));
    EXPECT_EQ(edit().controls().lb_vvp->caption(), QStringLiteral("ВВП =  11394"));
    ok();
    EXPECT_FALSE(edit().isLoaded()) << "nothing changed, nothing to refuse";
    EXPECT_TRUE(dialogs.shown.empty());

    openRow(1);
    retype(edit().controls().txt_invest, "25");
    ok();
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text, QStringLiteral("Запись не исправлена: ПР 12345 вне пределов 0–9999; ЧЭ "
                                                    "-1001 вне пределов -999–9999."));
    EXPECT_EQ(dialogs.shown[0].icon, core::Icon::Warning);
    EXPECT_TRUE(edit().isVisible());

    // Retyped, a figure is held to four characters again.
    retype(edit().controls().txt_potr, "123456");
    retype(edit().controls().txt_pure, "-9999");
    EXPECT_EQ(boxes(), (QStringList{"1234", "25", "30", "-999", "146000"}));
    ok();
    EXPECT_EQ(dialogs.shown.size(), 1u);
    EXPECT_FALSE(edit().isLoaded());
    EXPECT_EQ(column(1).at(2), " 1234");
    EXPECT_EQ(column(4).at(2), "-999");
    EXPECT_EQ(column(6).at(2), " 290");
}

} // namespace
} // namespace gdp::testing
