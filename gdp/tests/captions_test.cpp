// SPDX-License-Identifier: GPL-3.0-or-later
// Every label of every window shows its whole caption in its designed box:
// a caption that wraps onto a line below the box, or runs past its side, is
// cut. CTest runs these at the scales 1 and 2.
#include "gdp/tests/gdp_fixture.h"

#include <QAction>
#include <QLineEdit>

namespace gdp::testing {
namespace {

class Captions : public GdpProgram {
protected:
    static QStringList cut(ui::Form &form) { return testkit::cutCaptions(form.window()); }
};

TEST_F(Captions, EveryLabelShowsItsWholeCaption) {
    testkit::writeFile(path("gdp.txt"), records(2000, 3));
    start();
    mw().controls().m_inp->trigger();
    mw().controls().m_graf->trigger();
    testkit::settle();
    ASSERT_TRUE(program->inp().isVisible());
    ASSERT_TRUE(program->graph().isVisible());
    EXPECT_EQ(cut(mw()), QStringList());
    EXPECT_EQ(cut(program->inp()), QStringList());
    EXPECT_EQ(cut(program->graph()), QStringList());

    // The previews at their longest.
    program->inp().controls().txt_potr->setText("9999");
    program->inp().controls().txt_nas->setText("7");
    EXPECT_EQ(cut(program->inp()), QStringList());

    // The correction of a row, its previews at their longest too.
    program->rowEdit().open(2);
    testkit::settle();
    ASSERT_TRUE(program->rowEdit().isVisible());
    program->rowEdit().controls().txt_potr->setText("9999");
    program->rowEdit().controls().txt_nas->setText("7");
    EXPECT_EQ(cut(program->rowEdit()), QStringList());
    program->rowEdit().unload();

    // The dialog with either greeting.
    mw().menuItem("new")->trigger();
    testkit::settle();
    EXPECT_EQ(cut(program->wdiag()), QStringList());
    program.reset();
    testkit::settle();
    QFile::remove(path("gdp.txt"));
    start();
    ASSERT_TRUE(program->wdiag().isVisible());
    EXPECT_EQ(cut(program->wdiag()), QStringList());
}

} // namespace
} // namespace gdp::testing
