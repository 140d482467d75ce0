// SPDX-License-Identifier: GPL-3.0-or-later
#include "gdp/GdpStructure.h"

#include "gdp/program.h"
#include "gdp/report_pages.h"
#include "gdp/structure_pages.h"
#include "gdp/table_print.h"
#include "shared/output/picture_export.h"
#include "shared/output/printing.h"
#include "shared/ui/context_menu.h"
#include "shared/ui/controls/accessible_name.h"
#include "shared/ui/controls/frame.h"
#include "shared/ui/controls/picture_box.h"
#include "shared/ui/design.h"
#include "shared/ui/fonts.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>

namespace gdp {

namespace {

constexpr uint32_t LightGrey = 0xC0C0C0;
constexpr uint32_t Red = 0x0000FF;
const QString Title = QStringLiteral("Структура ВВП");
// A figure that a year has not: no share without a GDP, no growth without the year before.
const QString NoFigure = QStringLiteral("—");

// What a screen reader says of the columns and of a figure.
const QStringList SpokenColumns = {
    QStringLiteral("ГОД"), QStringLiteral("ПР"),       QStringLiteral("ВИР"),        QStringLiteral("Г"),
    QStringLiteral("ЧЭ"),  QStringLiteral("рост ВВП"), QStringLiteral("рост ВВП(1)")};
QString spokenFigure(const QString &shown) {
    return shown == NoFigure ? QStringLiteral("нет данных") : shown + QStringLiteral(" %");
}

// The year's cell reads the whole row, each other cell its year, column and figure.
QStringList spokenRow(const QStringList &cells) {
    QStringList figures, spoken = {QString()};
    for (qsizetype c = 1; c < cells.size(); ++c) {
        figures << SpokenColumns[c] + QLatin1Char(' ') + spokenFigure(cells[c]);
        spoken << QStringLiteral("%1, %2: %3").arg(cells[0], SpokenColumns[c], spokenFigure(cells[c]));
    }
    spoken[0] = cells[0] + QStringLiteral(": ") + figures.join(QStringLiteral(", "));
    return spoken;
}

} // namespace

GdpStructure::GdpStructure(Program &program) : FormOf(program.forms()), program_(program) {}
GdpStructure::~GdpStructure() = default;

const ui::WindowDesign &GdpStructure::design() const {
    static constexpr ui::WindowDesign Design{
        .caption = "Структура ВВП",
        .border = ui::Border::FixedToolWindow,
        .showInTaskbar = false,
        .width = 9600,
        .height = 8085,
        .clientSize = true,
    };
    return Design;
}

ui::Form *GdpStructure::owner() const {
    return &program_.mw();
}

void GdpStructure::build(QWidget &client) {
    using enum ui::Kind;
    using ui::NoColour, ui::on;
    // clang-format off
    static constexpr ui::ControlDesign Design[] = {
        // name, kind, container, caption, place, font, fore, back, notes, value, picture, event
        {KEPT(img_main), PictureBox, nullptr, nullptr, {60, 60, 9480, 4200}, {}, NoColour, LightGrey},
        {KEPT(fr1), Frame, nullptr, "Доли в ВВП и рост за год, %", {60, 4320, 9480, 3300}},
        {KEPT(tbl_shares), Table, KEPT(fr1), nullptr, {120, 240, 9240, 2940}},
        {KEPT(btn_OK), Button, nullptr, nullptr, {8640, 7710, 900, 300}, {}, NoColour, Red, ui::Graphical,
            0, ":/gdp/images/graf_ok.pam", on<&GdpStructure::btn_OK_Click>},
    };
    // clang-format on
    makeControls();
    ui::buildControls(Design, client, *this, *c_);
    Controls &c = *c_;

    c.img_main->setAccessibleName(Title);
    c.img_main->setAccessibleDescription(QStringLiteral("Доли ПР, ВИР, Г и ЧЭ в ВВП по годам, в процентах"));
    QTableWidget &table = *c.tbl_shares;
    table.setAccessibleName(QStringLiteral("Доли в ВВП и рост по годам"));
    // The growths' headings on two lines, so that a wide bold face keeps them whole.
    QStringList heading = structureTable({}, QStringLiteral(",")).heading;
    heading.replaceInStrings(QStringLiteral("Рост "), QStringLiteral("Рост\n"));
    table.setColumnCount(int(heading.size()));
    table.setHorizontalHeaderLabels(heading);
    QHeaderView &top = *table.horizontalHeader();
    top.setSectionResizeMode(QHeaderView::Stretch);
    // Some styles size a header for one line whatever its texts.
    top.setMinimumHeight(2 * top.fontMetrics().lineSpacing() + 8);
    top.setSectionsClickable(false);
    table.verticalHeader()->setDefaultSectionSize(table.fontMetrics().height() + 4);
    ui::describe(c.btn_OK, QStringLiteral("Закрыть окно структуры"));
    ui::onEscape(client, [this] { btn_OK_Click(); });
    addCommands(client);
}

void GdpStructure::addCommands(QWidget &client) {
    const auto drawn = [this] { return c_ && !c_->img_main->list().items.empty(); };
    // The figures with a point, which the copy writes in the desktop's form.
    ui::addContextMenu(client, {c_->tbl_shares, c_->img_main},
                       {ui::tableCopyCommand(QStringLiteral("Копировать таблицу"),
                                             [this] { return structureTable(rows(), QStringLiteral(".")); }),
                        {QStringLiteral("Копировать изображение"), QKeySequence(), drawn,
                         [this] { ui::copyPicture(*c_->img_main); }},
                        {QStringLiteral("Сохранить изображение…"), QKeySequence(), drawn,
                         [this] { ui::savePicture(*c_->img_main, Title, program_.dialogs()); }}});
    ui::PrintCommands print;
    print.available = [this] { return program_.mw().ic > 1; };
    print.job = [this] {
        const QString name = databaseName(program_.mw());
        const StructurePage page{name, QDate::currentDate(), structureTable(rows(), QStringLiteral(",")),
                                 picture()};
        return ui::PrintJob{Title + QStringLiteral(" - ") + name, QPageLayout::Portrait,
                            [page](QPagedPaintDevice &device) { return paintStructure(device, page); },
                            documentName()};
    };
    // In the user's documents, under the database's name.
    print.pdfName = [this] { return ui::inDocuments(documentName()); };
    print.creator = QStringLiteral("Dunvar");
    ui::addPrintCommands(client, {c_->tbl_shares, c_->img_main}, print, program_.dialogs());
}

// The name of the page's PDF file: the database's, without ".txt".
QString GdpStructure::documentName() const {
    const QString name = databaseStem(program_.mw());
    return name.isEmpty() ? Title : name + QStringLiteral(" - структура");
}

void GdpStructure::onLoad() {
    showRows();
}

void GdpStructure::open() {
    const bool wasOpen = isLoaded() && isVisible();
    show();
    if (wasOpen) {
        window().raise();
        window().activateWindow();
    }
}

void GdpStructure::follow() {
    if (isLoaded()) showRows();
}

QList<YearStructure> GdpStructure::rows() const {
    const MW &mw = program_.mw();
    return structureOf(mw.base, mw.ic);
}

BarCanvas GdpStructure::canvas() const {
    // The texts are measured as the picture box draws them.
    QFont font = c_->img_main->font();
    ui::setHinting(font);
    const QFontMetrics metrics(font);
    return {c_->img_main->width(), c_->img_main->height(), metrics.height(),
            [metrics](const QString &s) { return metrics.horizontalAdvance(s); }};
}

GraphPicture GdpStructure::picture() const {
    if (!c_) return {};
    return {c_->img_main->list(), c_->img_main->size(), c_->img_main->font()};
}

void GdpStructure::showRows() {
    const QList<YearStructure> rows = this->rows();
    const core::Table shown = structureTable(rows, QStringLiteral(","));
    QTableWidget &table = *c_->tbl_shares;
    // The dash of a missing figure is a single stroke, which a desktop font
    // a little larger than the designed one (9 points) smears grey over two
    // lines of pixels; in bold it reads as the figures do.
    QFont figure = table.font(), none = figure;
    none.setBold(true);
    ui::setHinting(none);
    table.setRowCount(int(shown.rows.size()));
    for (int r = 0; r < table.rowCount(); ++r) {
        const QStringList &cells = shown.rows[r];
        const QStringList spoken = spokenRow(cells);
        for (int c = 0; c < table.columnCount(); ++c) {
            QTableWidgetItem *item = table.item(r, c);
            if (!item) {
                item = new QTableWidgetItem;
                item->setTextAlignment(c == 0 ? Qt::AlignCenter : Qt::AlignRight | Qt::AlignVCenter);
                table.setItem(r, c, item);
            }
            item->setText(cells.value(c));
            item->setFont(cells.value(c) == NoFigure ? none : figure);
            item->setData(Qt::AccessibleTextRole, spoken.value(c));
        }
    }
    c_->img_main->show(structurePicture(rows, canvas()));
}

void GdpStructure::btn_OK_Click() {
    unload();
}

} // namespace gdp
