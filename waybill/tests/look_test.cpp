// SPDX-License-Identifier: GPL-3.0-or-later
// The windows on the desktop the run was started under: CTest runs these under
// Fusion, Adwaita, Adwaita-Dark and qt6ct with desktop fonts of 9 and 12
// points. Every text is whole in its control, drawn in the designed face and
// readable on what lies under it, and each window is grown as much as the
// desktop's font is larger than the designed one.
#include "waybill/about.h"
#include "waybill/tests/fixture.h"

#include <QAction>
#include <QFontDatabase>
#include <QListWidget>

namespace waybill::testing {
namespace {

// Three line items with the longest texts their columns show.
QByteArray waybillOfThree() {
    Records recs, saveBuf;
    const struct {
        const char *post, *dest, *name;
        int16_t quant;
        float price;
    } rows[] = {
        {"Завод «Металлист»", "Пункт назначения №1", "Гайка шестигранная М6 оцинк.", -32768, 12345.67f},
        {"Склад №3", "Тверь", "Шайба 6 мм", 250, 0.4f},
        {"ООО «Щёткин и сыны»", "Клин", "Болт М6", 9999, 3.75f}};
    int r = 0;
    for (const auto &row : rows) {
        WaybillRec &rec = recs(++r);
        rec.post = QString::fromUtf8(row.post);
        rec.dest = QString::fromUtf8(row.dest);
        rec.name = QString::fromUtf8(row.name);
        rec.quant = row.quant;
        rec.price = row.price;
    }
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("w.dat"));
    EXPECT_TRUE(writeWaybill(file, r + 1, recs, saveBuf).ok());
    return testkit::readFile(file);
}

using VorbelLook = MainWindowTest;

TEST_F(VorbelLook, EachWindowGrowsAsMuchAsTheDesktopFontIsLarger) {
    if (testkit::desktopPoints() > 0) {
        ASSERT_EQ(QFontDatabase::systemFont(QFontDatabase::GeneralFont).pointSizeF(),
                  testkit::desktopPoints())
            << "the run's desktop font is not in effect";
    }
    program->create().show();
    program->aboutWindow().show();
    for (ui::Form *form : {static_cast<ui::Form *>(mw), static_cast<ui::Form *>(&program->create()),
                           static_cast<ui::Form *>(&program->aboutWindow())})
        EXPECT_NEAR(form->window().devicePixelRatioF(), testkit::expectedGrowth(), 1e-4)
            << form->caption().toStdString();
}

// The waybill's columns read whether or not they have the keyboard focus.
TEST_F(VorbelLook, EveryTextIsWholeInTheDesignedFaceAndReads) {
    const QString file = path(QStringLiteral("w.dat"));
    testkit::writeFile(file, waybillOfThree());
    dialogs.files.push_back(file);
    child<QAction>(*mw, "fl002")->trigger();
    QTest::mouseClick(child<QPushButton>(*mw, "btn_sum"), Qt::LeftButton);
    child<QListWidget>(*mw, "post_list")->setFocus();
    testkit::settle();
    ASSERT_EQ(child<QListWidget>(*mw, "post_list")->count(), 3);
    EXPECT_EQ(testkit::lookFaults(mw->window()), "") << "the main window";

    Create &editor = program->create();
    editor.show();
    const struct {
        const char *box;
        QString text;
    } typed[] = {{"txt_post", QStringLiteral("ООО «Щёткин и сыны»")},
                 {"txt_dest", QStringLiteral("Пункт назначения №1")},
                 {"txt_name", QStringLiteral("Гайка шестигранная М6 оцинк.")},
                 {"txt_quant", QStringLiteral("9999")},
                 {"txt_price", QStringLiteral("12345.67")}};
    for (const auto &t : typed)
        testkit::type(child<QLineEdit>(editor, t.box), t.text);
    testkit::settle();
    EXPECT_EQ(child<QLineEdit>(editor, "txt_post")->text(), typed[0].text);
    EXPECT_EQ(testkit::lookFaults(editor.window()), "") << "the editor";

    program->aboutWindow().show();
    testkit::settle();
    EXPECT_EQ(testkit::lookFaults(program->aboutWindow().window()), "") << "the about window";
}

} // namespace
} // namespace waybill::testing
