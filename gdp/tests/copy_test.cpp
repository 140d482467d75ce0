// SPDX-License-Identifier: GPL-3.0-or-later
#include "gdp/core/plot.h"
#include "gdp/core/table_text.h"
#include "gdp/tests/gdp_fixture.h"
#include "shared/ui/controls/columns.h"
#include "shared/ui/controls/picture_box.h"

#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QFontInfo>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QSvgRenderer>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>

using namespace gdp;

namespace {

// Each case is packed into records, unpacked into a Base and written out three ways: tab text with
// points, tab text for a Russian locale, and CSV. The first case has no rows and must still give
// the heading.
TEST(YearTableText, HeadingThenEveryRowWithoutTheBlanksOfThePanel) {
    const struct {
        QList<QByteArray> records;
        // The last two figures of a line are derived. In the second case 400 + 300 + 200 - 100 =
        // 800, and 800 / 3 is written 266.6667, to seven significant digits.
        QStringList lines, russianLines;
    } cases[] = {
        {{}, {}, {}},
        {{gdp::testing::record(1995, 400, 300, 200, 100, 10)},
         {"1995\t400\t300\t200\t100\t10\t1000\t100"},
         {"1995\t400\t300\t200\t100\t10\t1000\t100"}},
        // Net exports below zero keep their sign; GDP per head its fraction,
        // with a point, or a comma for a Russian spreadsheet.
        {{gdp::testing::record(1995, 400, 300, 200, -100, 3), gdp::testing::record(1996, 7, 0, 0, 0, 2)},
         {"1995\t400\t300\t200\t-100\t3\t800\t266.6667", "1996\t7\t0\t0\t0\t2\t7\t3.5"},
         {"1995\t400\t300\t200\t-100\t3\t800\t266,6667", "1996\t7\t0\t0\t0\t2\t7\t3,5"}},
    };
    // Every line ends in a newline, the last one too, so an empty list yields the heading line
    // alone.
    const auto text = [](const QStringList &lines) {
        QString out = QStringLiteral("ГОД\tПР\tВИР\tГ\tЧЭ\tНАС\tВВП\tВВП(1)\n");
        for (const QString &line : lines)
            out += line + QLatin1Char('\n');
        return out;
    };
    for (const auto &c : cases) {
        Base base{};
        // The loop never changes ic itself: massign has to move it on for yearTable to see the
        // rows. With no records it stays 1, which means an empty table.
        int16_t ic = 1;
        for (const QByteArray &bytes : c.records) {
            const YearRec r = decode(bytes);
            // massign takes the population first and the year last, while record() takes the year
            // first and the population last. Arguments carried over by position would land in the
            // wrong fields.
            EXPECT_TRUE(massign(base, ic, r.popul, r.gos, r.invest, r.pr, r.pe, r.year).ok());
        }
        EXPECT_EQ(core::tabSeparated(yearTable(base, ic)), text(c.lines));
        // The locale may change the decimal sign and nothing else: 3.5 becomes 3,5, while 1000
        // gets no group separator.
        EXPECT_EQ(core::tabSeparated(yearTable(base, ic), QLocale(QLocale::Russian, QLocale::Russia)),
                  text(c.russianLines));
        // The expected CSV is made from the lines with points. From the Russian ones, the comma in
        // 266,6667 would look like a field separator. CSV rows end in CR LF.
        EXPECT_EQ(core::commaSeparated(yearTable(base, ic)),
                  text(c.lines).replace(QLatin1Char('\t'), QLatin1Char(',')).replace("\n", "\r\n"));
    }
}

enum class Opening { Mouse, MenuKey, ShiftF10 };

// Fixture for the copy and save commands of the table and the graph. A start function writes the
// database before the program runs; openMenu, items and click then work the menus as a user would.
struct CopyTest : gdp::testing::GdpProgram {
    // This overload hides GdpProgram::start(), hence the qualified call below. The file has to be
    // in place before the program starts.
    void start(int rows) {
        testkit::writeFile(path(QStringLiteral("base.txt")), gdp::testing::records(1995, rows));
        GdpProgram::start();
    }
    // Row r of 1995 on has GDP 1000 r: its line climbs two steps a year, apart from the others.
    void startGraph() {
        QByteArray bytes;
        // Row 1 is 1995 with 400 + 300 + 200 + 100 = 1000, row 5 is 1999 with 5000. The largest
        // part is 400 r, less than half of the GDP, so no other line comes near the point that the
        // tests probe.
        for (int r = 1; r <= 5; ++r)
            bytes += gdp::testing::record(int16_t(1994 + r), 400 * r, 300 * r, 200 * r, 100 * r, 10);
        testkit::writeFile(path(QStringLiteral("base.txt")), bytes);
        GdpProgram::start();
        openGraph();
    }
    // Halfway along the GDP line from 1995 to 1996.
    static QPoint onTheGdpLine() {
        // Uses a default Canvas, so the point belongs to the picture as the graph first opens. The
        // line between two years is straight, so the mean of its ends, at a GDP of 1500, lies on
        // it.
        const Canvas canvas;
        return {(yearX(canvas, 1995) + yearX(canvas, 1996)) / 2,
                (valueY(canvas, 1000) + valueY(canvas, 2000)) / 2};
    }
    // A clipboard that holds something else, to see whether a command put anything there.
    static void fillClipboard() { QGuiApplication::clipboard()->setText(QStringLiteral("прежнее")); }
    static QString clipboardText() { return QGuiApplication::clipboard()->text(); }

    // The context menu of a control, opened as the user does.
    static QMenu *openMenu(QWidget *target, Opening how, std::optional<QPoint> point = {}) {
        // A focus that is already there is left alone, so that the column picked by openColumnMenu
        // stays the one the key acts on.
        if (how != Opening::Mouse && !target->hasFocus()) target->setFocus();
        switch (how) {
        case Opening::Mouse: {
            // Without a point the click falls in the middle of the control. The event carries the
            // same spot in widget and in screen coordinates, and the focus does not move as it
            // does for the keys.
            const QPoint at = point.value_or(target->rect().center());
            QContextMenuEvent e(QContextMenuEvent::Mouse, at, target->mapToGlobal(at));
            QApplication::sendEvent(target, &e);
            break;
        }
        case Opening::MenuKey:
            QTest::keyClick(target, Qt::Key_Menu);
            break;
        case Opening::ShiftF10:
            QTest::keyClick(target, Qt::Key_F10, Qt::ShiftModifier);
            break;
        }
        testkit::settle();
        // Null when no popup opened or when it is not a menu; callers assert on it before they use
        // the menu.
        return qobject_cast<QMenu *>(QApplication::activePopupWidget());
    }
    // The menu of one of the table's columns: clicked in it, or with the keyboard in it.
    QMenu *openColumnMenu(int column, Opening how) {
        ui::Columns *panel = mw().controls().list_m;
        if (how != Opening::Mouse) panel->focusOn(column);
        // The point counts for the mouse only. From the keyboard the column is chosen by the focus
        // set above.
        return openMenu(panel, how, panel->columnRect(column).center());
    }
    static QStringList items(QMenu *menu) {
        QStringList out;
        // The mark on a disabled item lets one string comparison check both its text and its
        // state.
        for (QAction *a : menu->actions())
            out << a->text() + (a->isEnabled() ? "" : " (disabled)");
        return out;
    }
    static void click(QMenu *menu, int item) {
        // Clicks where the item is drawn instead of triggering its action, so a disabled item is
        // tried as the user would try it. The index must be one the menu has.
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(menu->actions()[item]).center());
        testkit::settle();
    }

    graf &g() { return program->graph(); }
    ui::PictureBox *img() { return g().window().findChild<ui::PictureBox *>(QStringLiteral("img_main")); }
    // Has to return void, since ASSERT_TRUE leaves the function without a value.
    void openGraph() {
        mw().controls().m_graf->trigger();
        testkit::settle();
        ASSERT_TRUE(testkit::activate(g().window()));
        img()->grab(); // painted at least once
    }
    // Finds line edits only and returns null for any other kind of control, which is why btn_OK is
    // looked up separately as a QWidget.
    QLineEdit *control(const char *name) {
        return g().window().findChild<QLineEdit *>(QString::fromLatin1(name));
    }
    // The picture box as it appears on screen, with its focus frame if it has the focus. One
    // common pixel format makes images from different sources comparable with ==.
    QImage shown() { return img()->grab().toImage().convertToFormat(QImage::Format_RGB32); }
};

// What records(1995, 3) must give, with decimal points. First row: 40 + 20 + 30 + 10 = 100, and
// 100 / 3 = 33.33333; third row: 102 / 3 = 34, with no fraction.
const QString ThreeRows = QStringLiteral("ГОД\tПР\tВИР\tГ\tЧЭ\tНАС\tВВП\tВВП(1)\n"
                                         "1995\t40\t20\t30\t10\t3\t100\t33.33333\n"
                                         "1996\t41\t21\t30\t9\t3\t101\t33.66667\n"
                                         "1997\t42\t22\t30\t8\t3\t102\t34\n");

TEST_F(CopyTest, CtrlCInTheMainWindowCopiesTheTableNotTheListItem) {
    start(3);
    ASSERT_TRUE(testkit::activate(mw().window()));
    // The first, a middle and the last column. Each gets a current row, so there is a list item
    // that could be copied by mistake, and the clipboard is refilled so that an earlier pass
    // cannot satisfy a later one.
    for (const int column : {0, 3, 7}) {
        fillClipboard();
        ui::Columns *panel = mw().controls().list_m;
        panel->focusOn(column);
        panel->setCurrentRow(column, 3);
        QTest::keyClick(panel, Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(clipboardText(), ThreeRows) << column;
        const QMimeData *data = QGuiApplication::clipboard()->mimeData();
        EXPECT_EQ(QString::fromUtf8(data->data(QStringLiteral("text/csv"))),
                  QString(ThreeRows).replace(QLatin1Char('\t'), QLatin1Char(',')).replace("\n", "\r\n"));
    }
    // The legend button has the focus when the window opens.
    fillClipboard();
    press(mw(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(clipboardText(), ThreeRows);
}

// Run again under a Russian desktop (LC_ALL=ru_RU.UTF-8), where the plain text
// has decimal commas; CSV keeps its points.
TEST_F(CopyTest, ThePlainTextTakesTheDesktopsDecimalSeparator) {
    start(3);
    ASSERT_TRUE(testkit::activate(mw().window()));
    press(mw(), Qt::Key_C, Qt::ControlModifier);
    // The points in ThreeRows are all decimal points, so replacing every one is enough: 33.33333
    // becomes 33,33333 under a Russian desktop and stays as it is where the separator is a point.
    EXPECT_EQ(clipboardText(),
              QString(ThreeRows).replace(QLatin1Char('.'), QLocale::system().decimalPoint()));
    EXPECT_EQ(QString::fromUtf8(QGuiApplication::clipboard()->mimeData()->data(QStringLiteral("text/csv"))),
              QString(ThreeRows).replace(QLatin1Char('\t'), QLatin1Char(',')).replace("\n", "\r\n"));
}

// The base part takes the first initializer, the case's name; the way of opening follows it.
struct MenuOpening : testkit::Case {
    Opening how;
};

const MenuOpening MenuOpenings[] = {
    {"Mouse", Opening::Mouse}, {"MenuKey", Opening::MenuKey}, {"ShiftF10", Opening::ShiftF10}};

class TableMenu : public CopyTest, public ::testing::WithParamInterface<MenuOpening> {};

TEST_P(TableMenu, OpensFromEveryColumn) {
    const Opening how = GetParam().how;
    start(3);
    ASSERT_TRUE(testkit::activate(mw().window()));
    for (int column = 0; column < 8; ++column) {
        QMenu *menu = openColumnMenu(column, how);
        ASSERT_NE(menu, nullptr) << column;
        // The mouse is left out because there the test itself supplies the position.
        if (how != Opening::Mouse) {
            // From the keyboard it opens on the column that has the focus.
            const QRect at = mw().controls().list_m->columnRect(column);
            EXPECT_TRUE(
                QRect(mw().controls().list_m->mapToGlobal(at.topLeft()), at.size()).contains(menu->pos()))
                << column;
        }
        // value(0) gives an empty string for a menu without items, so the check fails instead of
        // reading past the list.
        EXPECT_EQ(items(menu).value(0), QStringLiteral("Копировать таблицу"));
        EXPECT_EQ(menu->actions()[0]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_C));
        fillClipboard();
        click(menu, 0);
        EXPECT_EQ(clipboardText(), ThreeRows);
        // A menu left open would be taken by openMenu for that of the next column.
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    }
}

// Three ways of opening, each over eight columns: 24 menus.
INSTANTIATE_TEST_SUITE_P(Ways, TableMenu, ::testing::ValuesIn(MenuOpenings), testkit::caseName);

// The item says its name to a screen reader.
TEST_F(CopyTest, TheTableMenusItemIsNamedForAScreenReader) {
    start(3);
    ASSERT_TRUE(testkit::activate(mw().window()));
    QMenu *menu = openColumnMenu(2, Opening::MenuKey);
    ASSERT_NE(menu, nullptr);
    QAccessibleInterface *item = QAccessible::queryAccessibleInterface(menu)->child(0);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(QAccessible::Name), QStringLiteral("Копировать таблицу"));
    // No item is chosen here, so the popup has to be closed by hand before the test ends.
    menu->close();
}

// An empty database, or the rows of one closed.
struct NoRows : testkit::Case {
    // True: two rows are loaded and the database is then closed. False: the program starts on no
    // rows at all.
    bool closed;
};

const NoRows NoRowsCases[] = {{"AnEmptyDatabase", false}, {"AClosedOne", true}};

class WithoutRows : public CopyTest, public ::testing::WithParamInterface<NoRows> {};

TEST_P(WithoutRows, TheCommandIsDisabledAndCtrlCDoesNothing) {
    const bool closed = GetParam().closed;
    start(closed ? 2 : 0);
    if (closed) mw().menuItem("close")->trigger();
    ASSERT_TRUE(testkit::activate(mw().window()));
    QMenu *menu = openColumnMenu(1, Opening::Mouse);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(items(menu).value(0), QStringLiteral("Копировать таблицу (disabled)"));
    // Filled once for both attempts, the click and the key: if either put anything on the
    // clipboard, the last check fails.
    fillClipboard();
    click(menu, 0);
    // The click on a disabled item chooses nothing, so the menu is closed here, before the key is
    // tried.
    menu->close();
    testkit::settle();
    QTest::keyClick(mw().controls().list_m, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(clipboardText(), QStringLiteral("прежнее"));
}

INSTANTIATE_TEST_SUITE_P(Databases, WithoutRows, ::testing::ValuesIn(NoRowsCases), testkit::caseName);

TEST_F(CopyTest, CtrlCInTheGraphCopiesThePictureAsItIsDrawn) {
    startGraph();
    // The focus matters: a line edit has a Ctrl+C of its own for its selected text, and the
    // window's command has to win over it.
    ASSERT_TRUE(qobject_cast<QLineEdit *>(QApplication::focusWidget()))
        << "the graph opens in a settings box";
    fillClipboard();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier);
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    ASSERT_TRUE(data->hasImage());
    const QImage image = qvariant_cast<QImage>(data->imageData()).convertToFormat(QImage::Format_RGB32);
    // The clipboard offers the picture twice, as an image and as PNG bytes. PNG loses nothing, so
    // both must agree pixel for pixel.
    const QImage png = QImage::fromData(data->data(QStringLiteral("image/png")), "PNG")
                           .convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(image.size(), QSize(g().picW, g().picH));
    EXPECT_TRUE(image == shown()) << "the copy differs from the picture box";
    EXPECT_TRUE(png == image) << "the PNG differs from the image";
    // Pure red is expected here because the picture box draws without smoothing; the SVG check
    // below has to allow a range.
    EXPECT_EQ(image.pixel(onTheGdpLine()), qRgb(255, 0, 0));

    // Another setting, another picture.
    control("txt_ystep")->setFocus();
    // With the old figure selected, typing replaces it instead of adding to it.
    control("txt_ystep")->selectAll();
    testkit::type(control("txt_ystep"), QStringLiteral("50"));
    QTest::keyClick(control("txt_ystep"), Qt::Key_C, Qt::ControlModifier);
    EXPECT_TRUE(qvariant_cast<QImage>(QGuiApplication::clipboard()->mimeData()->imageData())
                    .convertToFormat(QImage::Format_RGB32) == shown());
    // Shows that the setting did change the picture. Otherwise the comparison above would also
    // hold for the first copy, still on the clipboard.
    EXPECT_FALSE(shown() == image);
}

// What an SVG holds: its size, the colours its lines are stroked in, its texts.
struct SvgContent {
    QString viewBox;
    std::set<QString> strokes;
    QStringList texts;
    std::set<QString> fonts;
    QString error;
};

// Reads the document once from start to end. Malformed XML also ends the loop; what was read until
// then is kept and the reason goes into error.
SvgContent readSvg(const QByteArray &bytes) {
    SvgContent svg;
    QXmlStreamReader xml(bytes);
    while (!xml.atEnd()) {
        if (!xml.readNext() || !xml.isStartElement()) continue;
        // Taken before readElementText, which moves the reader on to the end of the element; the
        // loop over strokes below still needs the attributes of its start.
        const auto attributes = xml.attributes();
        if (xml.name() == QLatin1String("svg")) {
            svg.viewBox = attributes.value("viewBox").toString();
        } else if (xml.name() == QLatin1String("text")) {
            svg.fonts.insert(attributes.value("font-family").toString());
            // Text inside nested elements is gathered too; without this option a child element
            // would count as an error.
            svg.texts << xml.readElementText(QXmlStreamReader::IncludeChildElements);
        }
        for (const auto &a : attributes)
            if (a.name() == QLatin1String("stroke")) svg.strokes.insert(a.value().toString());
    }
    if (xml.hasError()) svg.error = xml.errorString();
    return svg;
}

struct SavedPicture : testkit::Case {
    const char *file;
    // An index into the types offered: 0 is PNG, 1 is SVG.
    int filter; // the type left chosen in the dialog
    bool svg;
};

// A known extension wins over the type chosen, in either letter case: G.PNG with type 1 is still a
// PNG. The type decides only for names without an extension.
const SavedPicture SavedPictures[] = {
    {"PngByItsExtension", "g.png", 0, false},
    {"SvgByItsExtension", "g.svg", 0, true},
    {"SvgByTheTypeChosen", "g", 1, true},
    {"PngByTheTypeChosen", "g2", 0, false},
    {"PngByAnUpperCaseExtension", "G.PNG", 1, false},
};

class SavedGraph : public CopyTest, public ::testing::WithParamInterface<SavedPicture> {};

TEST_P(SavedGraph, IsAPngOrAnSvgOfTheSameDrawing) {
    const SavedPicture &c = GetParam();
    startGraph();
    const QString file = path(QString::fromLatin1(c.file));
    QMenu *menu = openMenu(img(), Opening::Mouse);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(items(menu).mid(0, 2), (QStringList{QStringLiteral("Копировать изображение"),
                                                  QStringLiteral("Сохранить изображение…")}));
    // Both answers are queued before the click, because the dialog asks for them while the click
    // is being handled.
    dialogs.files.push_back(file);
    dialogs.filterAnswers.push_back(c.filter);
    click(menu, 1);
    EXPECT_EQ(dialogs.offered,
              (QStringList{QStringLiteral("Рисунок PNG (*.png)"), QStringLiteral("Рисунок SVG (*.svg)")}));
    // Read back under exactly the name given, so a file saved as "g" must not have gained an
    // extension.
    const QByteArray bytes = testkit::readFile(file);
    EXPECT_TRUE(dialogs.shown.empty());
    if (!c.svg) {
        EXPECT_TRUE(QImage::fromData(bytes, "PNG").convertToFormat(QImage::Format_RGB32) == shown());
        return;
    }
    const SvgContent svg = readSvg(bytes);
    EXPECT_EQ(svg.error, QString());
    EXPECT_EQ(svg.viewBox, QStringLiteral("0 0 573 277"));
    // Each series in its colour, the tick marks in yellow.
    for (const char *colour : {"#ff0000", "#00ff00", "#0000ff", "#ff00ff", "#00ffff", "#ffff00"})
        EXPECT_TRUE(svg.strokes.count(QString::fromLatin1(colour)))
            << colour << " " << QStringList(svg.strokes.begin(), svg.strokes.end()).join(' ').toStdString();
    // The texts are texts (a text of two scripts in one piece for each):
    // the axes' names and the labels of their ticks.
    const QString texts = svg.texts.join(QString());
    for (const QString &text : {QStringLiteral(" Y(Значение)"), QStringLiteral(" X(Год)"),
                                QStringLiteral(" 1990"), QStringLiteral(" 2010"), QStringLiteral(" 1K")})
        EXPECT_TRUE(texts.contains(text)) << text.toStdString();
    // QFontInfo names the font really used, which can differ from the one the widget asked for.
    EXPECT_TRUE(svg.fonts.count(QFontInfo(img()->font()).family())) << "a font that the system has";
    // Drawn again at the picture's size, it is the same picture but for the
    // smoothing of its edges.
    QSvgRenderer renderer(bytes);
    ASSERT_TRUE(renderer.isValid());
    // The image starts with undefined pixels. The grey checked at (5, 5) therefore has to come
    // from a background that the SVG paints itself.
    QImage drawn(img()->size(), QImage::Format_RGB32);
    QPainter painter(&drawn);
    renderer.render(&painter);
    painter.end();
    const QRgb red = drawn.pixel(onTheGdpLine());
    EXPECT_TRUE(qRed(red) > 200 && qGreen(red) < 90 && qBlue(red) < 90) << std::hex << red;
    EXPECT_EQ(drawn.pixel(5, 5), qRgb(192, 192, 192));
}

INSTANTIATE_TEST_SUITE_P(Names, SavedGraph, ::testing::ValuesIn(SavedPictures), testkit::caseName);

// What Qt's dialog hands over for a name that is not UTF-8 names another file.
TEST_F(CopyTest, ASaveUnderANameThatLostItsBytesIsRefused) {
    startGraph();
    // Taken after the start, so that files the program writes while starting do not count as
    // changes.
    const auto before = testkit::snapshot(home);
    dialogs.files.push_back(path(QStringLiteral("caf\uFFFD.png")));
    QMenu *menu = openMenu(img(), Opening::ShiftF10);
    ASSERT_NE(menu, nullptr);
    click(menu, 1);
    EXPECT_EQ(testkit::changes(before, testkit::snapshot(home)), QString());
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].title, QStringLiteral("Имя файла"));
}

TEST_F(CopyTest, ASaveThatCannotWriteSaysSoAndACancelWritesNothing) {
    startGraph();
    const QString folder = path(QStringLiteral("taken.png"));
    // A folder that already bears the chosen name makes the write fail whatever the user's
    // permissions are.
    ASSERT_TRUE(QDir().mkdir(folder));
    const auto before = testkit::snapshot(home);
    // The cancel comes first: with no file queued the dialog returns none. The single message
    // counted below must then come from the failed write.
    for (const bool cancel : {true, false}) {
        if (!cancel) dialogs.files.push_back(folder);
        QMenu *menu = openMenu(img(), Opening::ShiftF10);
        ASSERT_NE(menu, nullptr);
        click(menu, 1);
        EXPECT_EQ(dialogs.opened.back(), QStringLiteral("save"));
    }
    EXPECT_EQ(testkit::changes(before, testkit::snapshot(home)), QString());
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_TRUE(dialogs.shown[0].text.startsWith(QStringLiteral("Не удалось записать файл")))
        << dialogs.shown[0].text.toStdString();
    EXPECT_EQ(dialogs.shown[0].icon, core::Icon::Error);
    EXPECT_EQ(dialogs.shown[0].title, QStringLiteral("Ошибка"));
}

TEST_F(CopyTest, ThePictureTakesTheFocusLastAndItsMenuOpensFromTheKeyboard) {
    startGraph();
    // Grabbed while the focus is still in a settings box, before the menus below move it to the
    // picture.
    const QImage unframed = shown();
    for (const Opening how : {Opening::MenuKey, Opening::ShiftF10}) {
        QMenu *menu = openMenu(img(), how);
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->actions()[0]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_C));
        QAccessibleInterface *list = QAccessible::queryAccessibleInterface(menu);
        ASSERT_GE(list->childCount(), 2);
        EXPECT_EQ(list->child(0)->text(QAccessible::Name), QStringLiteral("Копировать изображение"));
        EXPECT_EQ(list->child(1)->text(QAccessible::Name), QStringLiteral("Сохранить изображение…"));
        fillClipboard();
        // Down has to land on the first item. An image on the clipboard afterwards shows that
        // copying was chosen, not saving.
        QTest::keyClick(menu, Qt::Key_Down);
        QTest::keyClick(menu, Qt::Key_Return);
        testkit::settle();
        // Had the text stayed on the clipboard, the cast would give a null image of size 0 by 0,
        // which cannot match.
        EXPECT_TRUE(qvariant_cast<QImage>(QGuiApplication::clipboard()->mimeData()->imageData()).size() ==
                    img()->size());
    }
    // Tab reaches it after the OK button; with the focus on it, the picture
    // shows a frame that its copy has not.
    QWidget *ok = g().window().findChild<QWidget *>(QStringLiteral("btn_OK"));
    ok->setFocus();
    QTest::keyClick(ok, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), img());
    EXPECT_FALSE(unframed == shown());
    QTest::keyClick(img(), Qt::Key_C, Qt::ControlModifier);
    // Equal to the picture without its frame, so the copy has to be drawn for itself and not
    // grabbed from the focused widget.
    EXPECT_TRUE(qvariant_cast<QImage>(QGuiApplication::clipboard()->mimeData()->imageData())
                    .convertToFormat(QImage::Format_RGB32) == unframed);
}

} // namespace
