// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/tests/pdf_tools.h"
#include "shared/ui/output_module.h"
#include "shared/ui/printing.h"
#include "waybill/tests/fixture.h"
#include "waybill/waybill_pages.h"

#include <QAction>
#include <QDate>
#include <QDir>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>

namespace waybill {
namespace {

using testing::recordBytes;

class PrintingAWaybill : public testing::MainWindowTest {
protected:
    QString waybill = path(QStringLiteral("nakl.dat"));
    void open(const QByteArray &bytes) {
        testkit::writeFile(waybill, bytes);
        dialogs.files.push_back(waybill);
        QTest::keyClick(&mw->window(), Qt::Key_O, Qt::ControlModifier);
    }
    void openThree() {
        open(recordBytes("Zavod", "Moskva", "Bolt M6", 100, 12.5f) +
             recordBytes("Sklad", "Tula", "Shayba", 3, 0.5f) +
             recordBytes("Baza", "Orel", "Gaika", -5, 2.0f));
    }
    QMenu *menu() { return testkit::contextMenu(child<QListWidget>(*mw, "name_list")); }
    // Clicks an item of the columns' menu by its text; its state before.
    bool choose(const QString &item) {
        QMenu *m = menu();
        EXPECT_NE(m, nullptr);
        if (!m) return false;
        for (QAction *a : m->actions())
            if (a->text() == item) {
                const bool enabled = a->isEnabled();
                QTest::mouseClick(m, Qt::LeftButton, {}, m->actionGeometry(a).center());
                testkit::settle();
                if (QApplication::activePopupWidget()) QApplication::activePopupWidget()->close();
                return enabled;
            }
        ADD_FAILURE() << item.toStdString();
        return false;
    }
};

TEST_F(PrintingAWaybill, TheMenuOffersThePrintItemsDisabledWhileNoWaybillIsShown) {
    for (const bool shown : {false, true}) {
        if (shown) openThree();
        QMenu *m = menu();
        ASSERT_NE(m, nullptr);
        const QStringList items = testkit::menuItems(m);
        const QStringList printing = testkit::printItems(shown);
        // After the copy, before the line commands.
        EXPECT_EQ(items.mid(items.indexOf("-"), printing.size()), printing);
        m->close();
        testkit::settle();
        // Ctrl+P opens the print dialog only while a waybill is shown.
        QTest::keyClick(&mw->window(), Qt::Key_P, Qt::ControlModifier);
        EXPECT_EQ(std::count(dialogs.opened.begin(), dialogs.opened.end(), "print"), shown ? 1 : 0);
    }
    // The window's menus keep their items.
    QStringList menus;
    for (QAction *a : mw->window().findChildren<QAction *>())
        if (a->menu() && a->menu()->parent() && qobject_cast<QMenu *>(a->menu()))
            for (QAction *item : a->menu()->actions())
                menus << item->text();
    EXPECT_FALSE(menus.join(' ').contains(QStringLiteral("Печать")));
}

TEST_F(PrintingAWaybill, ThePdfHoldsEveryLineTheTotalAndTheSignaturesAsText) {
    openThree();
    const QString chosen = path(QStringLiteral("out")); // ".pdf" is added
    dialogs.files.push_back(chosen);
    ASSERT_TRUE(choose(QStringLiteral("Сохранить в PDF…")));
    EXPECT_EQ(dialogs.opened.back(), QStringLiteral("pdf"));
    EXPECT_EQ(dialogs.proposed.back(), path(QStringLiteral("nakl.pdf")));
    EXPECT_TRUE(dialogs.shown.empty());
    const QString pdf = chosen + QStringLiteral(".pdf");
    const QString text = testkit::pdfText(pdf);
    ASSERT_FALSE(text.isEmpty()) << "pdftotext read nothing";
    const QString date = QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
    // Each line in its columns, in the order of the page.
    const QStringList lines = {"Накладная",
                               "Файл: nakl.dat",
                               "Дата печати: " + date,
                               "№ +Поставщик +Пункт назначения +Название товара +Количество +Цена +Сумма",
                               "1 +Zavod +Moskva +Bolt M6 +100 +12.5 +1250",
                               "2 +Sklad +Tula +Shayba +3 +.5 +1.5",
                               "3 +Baza +Orel +Gaika +-5 +2 +-10",
                               "Общая сумма по всем товарам: +1241.5 усл. ед.",
                               "Отпустил _+ +Получил _+"};
    qsizetype from = 0;
    for (const QString &line : lines) {
        const QRegularExpression re(QStringLiteral("^ *") + line + QStringLiteral(" *$"),
                                    QRegularExpression::MultilineOption);
        const auto match = re.match(text, from);
        ASSERT_TRUE(match.hasMatch()) << line.toStdString() << "\n" << text.toStdString();
        from = match.capturedEnd();
    }
    EXPECT_EQ(testkit::pdfInfo(pdf, QStringLiteral("Pages")), QStringLiteral("1"));
    EXPECT_TRUE(testkit::pdfInfo(pdf, QStringLiteral("Page size")).contains(QStringLiteral("(A4)")));
    // Liberation Sans, regular and bold, embedded (whole or in part), with Unicode maps.
    const QStringList fonts = testkit::pdfFonts(pdf).split('\n').mid(2).filter(QRegularExpression("\\S"));
    ASSERT_FALSE(fonts.isEmpty());
    for (const QString &font : fonts) {
        EXPECT_TRUE(font.contains(QStringLiteral("LiberationSans"))) << font.toStdString();
        EXPECT_TRUE(font.contains(QRegularExpression(QStringLiteral(" yes +(yes|no) +yes +\\d"))))
            << font.toStdString();
    }
}

TEST_F(PrintingAWaybill, PrintAndPreviewDrawTheSamePagesAndACancelDoesNothing) {
    openThree();
    const auto before = testkit::snapshot(dir.path());
    dialogs.printers = {std::nullopt, std::nullopt};
    EXPECT_TRUE(choose(QStringLiteral("Печать…")));
    EXPECT_TRUE(choose(QStringLiteral("Предварительный просмотр…")));
    EXPECT_TRUE(choose(QStringLiteral("Сохранить в PDF…"))); // the file dialog cancelled
    EXPECT_EQ(testkit::changes(before, testkit::snapshot(dir.path())), QString());
    EXPECT_EQ(dialogs.opened.size(), 4u); // the open dialog, then the three
    EXPECT_TRUE(dialogs.shown.empty());
    const QString printed = path(QStringLiteral("printed.pdf")),
                  previewed = path(QStringLiteral("previewed.pdf"));
    dialogs.printers = {printed, previewed};
    choose(QStringLiteral("Печать…"));
    choose(QStringLiteral("Предварительный просмотр…"));
    EXPECT_EQ(dialogs.printed.back().title, QStringLiteral("Накладная nakl.dat"));
    EXPECT_FALSE(testkit::pdfText(printed).isEmpty());
    EXPECT_EQ(testkit::pdfText(printed), testkit::pdfText(previewed));
}

struct Unwritable : testkit::Case {
    const char *file;
    QString reason;
};

const Unwritable UnwritablePdfs[] = {
    {"AFolderThatIsNotThere", "gone/w.pdf", testkit::reason::NotFound},
    {"AFolderUnderTheName", "taken.pdf", QString()},
};

class UnwritablePdf : public PrintingAWaybill, public ::testing::WithParamInterface<Unwritable> {};

TEST_P(UnwritablePdf, SaysWhyAndLeavesNoFile) {
    openThree();
    const QString name = path(QString::fromLatin1(GetParam().file));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("taken.pdf")));
    const auto before = testkit::snapshot(dir.path());
    dialogs.shown.clear();
    dialogs.files.push_back(name);
    choose(QStringLiteral("Сохранить в PDF…"));
    EXPECT_EQ(testkit::changes(before, testkit::snapshot(dir.path())), QString());
    ASSERT_EQ(dialogs.shown.size(), 1u);
    const QString text = dialogs.shown[0].text;
    EXPECT_TRUE(text.startsWith(QStringLiteral("Не удалось"))) << text.toStdString();
    EXPECT_TRUE(text.contains(name)) << text.toStdString();
    EXPECT_TRUE(text.contains(GetParam().reason)) << text.toStdString();
    EXPECT_EQ(dialogs.shown[0].icon, core::Icon::Error);
}

INSTANTIATE_TEST_SUITE_P(Names, UnwritablePdf, ::testing::ValuesIn(UnwritablePdfs), testkit::caseName);

// A full disk: nothing half-written stays under the name.
TEST_F(PrintingAWaybill, APdfOnAFullDiskLeavesNoFile) {
    openThree();
    const QString full = path(QStringLiteral("full.pdf"));
    testkit::FailingWrites failing(ENOSPC);
    dialogs.shown.clear();
    dialogs.files.push_back(full);
    choose(QStringLiteral("Сохранить в PDF…"));
    EXPECT_FALSE(QFileInfo::exists(full));
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_TRUE(dialogs.shown[0].text.contains(full)) << dialogs.shown[0].text.toStdString();
}

TEST(WaybillPages, LinesBeyondAPageGoOnTheNextUnderTheHeadingAgain) {
    std::array<QStringList, 5> columns;
    for (int i = 0; i < 50; ++i) {
        columns[0] << QStringLiteral("Поставщик %1").arg(i);
        columns[1] << QStringLiteral("Город");
        // A name longer than its column wraps, whole.
        columns[2] << (i == 3 ? QStringLiteral("Длинное название товара номер три")
                              : QStringLiteral("Товар"));
        columns[3] << QStringLiteral(" 1");
        columns[4] << QStringLiteral(" 2");
    }
    const WaybillPrint pages{QStringLiteral("w.dat"), QDate(2024, 5, 1), waybillSheet(columns)};
    const ui::PrintJob job{QStringLiteral("w"), QPageLayout::Portrait,
                           [&](QPagedPaintDevice &d) { return paintWaybill(d, pages); }};
    const auto pdf = ui::pdfOf(job, QStringLiteral("Vorbel"));
    ASSERT_TRUE(pdf.ok());
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("w.pdf"));
    testkit::writeFile(file, pdf.value());
    EXPECT_EQ(testkit::pdfInfo(file, QStringLiteral("Pages")), QStringLiteral("2"));
    const QStringList pageTexts = testkit::pdfText(file).split(QLatin1Char('\f'));
    ASSERT_GE(pageTexts.size(), 2);
    EXPECT_TRUE(pageTexts[1].contains(QStringLiteral("Количество")));
    EXPECT_TRUE(pageTexts[1].contains(QStringLiteral("Отпустил")));
    EXPECT_FALSE(pageTexts[0].contains(QStringLiteral("Отпустил")));
    const QString all = pageTexts.join(QString()).simplified();
    for (const QString &word : {QStringLiteral("Длинное"), QStringLiteral("название"), QStringLiteral("три"),
                                QStringLiteral("Поставщик 49")})
        EXPECT_TRUE(all.contains(word)) << word.toStdString();
}

// The library the programs load for printing and SVG lies where they load it
// from, and is the program's own.
TEST(OutputModule, LoadsFromWhereTheProgramsLoadItAndOffersBoth) {
    const auto module = ui::outputModule();
    ASSERT_TRUE(module.ok()) << module.error().message.text.toStdString();
    EXPECT_NE((*module)->print, nullptr);
    EXPECT_NE((*module)->svg, nullptr);
}

} // namespace
} // namespace waybill
