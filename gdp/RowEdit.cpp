// SPDX-License-Identifier: GPL-3.0-or-later
#include "gdp/RowEdit.h"

#include "gdp/core/input_rules.h"
#include "gdp/program.h"
#include "gdp/widgets.h"
#include "shared/core/conv.h"
#include "shared/ui/controls/frame.h"
#include "shared/ui/controls/label.h"
#include "shared/ui/design.h"
#include "shared/ui/dialogs.h"

#include <QLineEdit>
#include <QPushButton>

namespace gdp {

namespace {

// Passed to dressFigureBoxes and used as the title of the message about a fault in the figures.
// The caption in design() spells the same text as a separate literal, so a change of wording has
// to be made in both places.
const QString Title = QStringLiteral("Исправление записи");

} // namespace

// The base takes the program's FormSet. Program declares forms_ before rowEdit_, so the set is
// already constructed when this runs; program_ stays a reference and is used again at every open
// and OK.
RowEdit::RowEdit(Program &program) : FigureWindow(program.forms()), program_(program) {}
RowEdit::~RowEdit() = default;

const ui::WindowDesign &RowEdit::design() const {
    static constexpr ui::WindowDesign Design{
        .caption = "Исправление записи",
        .border = ui::Border::FixedToolWindow,
        .showInTaskbar = false,
        .width = 7200,
        .height = 2940,
        .clientSize = true,
    };
    // The caller gets a reference, so Design has to be static to outlive the call.
    return Design;
}

ui::Form *RowEdit::owner() const {
    return &program_.mw();
}

void RowEdit::build(QWidget &client) {
    using enum ui::Kind;
    using ui::NoColour, ui::on, ui::SansSerifUnderlined, ui::SansSerifBold, ui::RightAligned;
    // The input window's boxes and previews in their places, the population under the others.
    // clang-format off
    static constexpr ui::ControlDesign Design[] = {
        // name, kind, container, caption, place, font, fore, back, notes, value, picture, event
        {KEPT(fr1), Frame, nullptr, "Показатели года", {0, 0, 7155, 2355}, {}, NoColour, 0xE0E0E0},
        {KEPT(lab0), Label, KEPT(fr1), "Потребительские расходы (ПР)", {180, 300, 2595, 195}, SansSerifUnderlined,
            NoColour, NoColour, RightAligned},
        {KEPT(txt_potr), TextBox, KEPT(fr1), nullptr, {2880, 240, 1335, 315}, {}, NoColour, NoColour, ui::WholePaste, 4, nullptr,
            on<&RowEdit::txt_potr_Change>},
        {KEPT(lab1), Label, KEPT(fr1), "Валовые инвестиционные расходы фирм (ВИР)", {180, 600, 2595, 435},
            SansSerifUnderlined, NoColour, NoColour, RightAligned},
        {KEPT(txt_invest), TextBox, KEPT(fr1), nullptr, {2880, 660, 1335, 315}, {}, NoColour, NoColour, ui::WholePaste, 4, nullptr,
            on<&RowEdit::txt_invest_Change>},
        {KEPT(lab2), Label, KEPT(fr1), "Госзакупки товаров и услуг (Г)", {180, 1140, 2595, 195}, SansSerifUnderlined,
            NoColour, NoColour, RightAligned},
        {KEPT(txt_gos), TextBox, KEPT(fr1), nullptr, {2880, 1080, 1335, 315}, {}, NoColour, NoColour, ui::WholePaste, 4, nullptr,
            on<&RowEdit::txt_gos_Change>},
        {KEPT(lab3), Label, KEPT(fr1), "Чистый экспорт (ЧЭ)", {180, 1560, 2595, 195}, SansSerifUnderlined, NoColour,
            NoColour, RightAligned},
        {KEPT(txt_pure), TextBox, KEPT(fr1), nullptr, {2880, 1500, 1335, 285}, {}, NoColour, NoColour, ui::WholePaste, 4, nullptr,
            on<&RowEdit::txt_pure_Change>},
        {KEPT(lab4), Label, KEPT(fr1), "Население (НАС)", {180, 1980, 2595, 195}, SansSerifUnderlined, NoColour,
            NoColour, RightAligned},
        {KEPT(txt_nas), TextBox, KEPT(fr1), nullptr, {2880, 1920, 1335, 315}, {}, NoColour, NoColour, 0, 0, nullptr,
            on<&RowEdit::txt_nas_Change>},
        {KEPT(lb_year), Label, KEPT(fr1), "Год", {4440, 300, 2535, 195}, SansSerifBold},
        {KEPT(lb_vvp), Label, KEPT(fr1), "ВВП = ", {4440, 1200, 2535, 195}, SansSerifBold, NoColour, 0xC0C0C0},
        {KEPT(lb_nvvp), Label, KEPT(fr1), "ВВП (на 1 чел.) = ", {4440, 1440, 2535, 195}, SansSerifBold, NoColour,
            0xC0C0C0},
        {"Shape1", Shape, KEPT(fr1), nullptr, {4380, 1080, 2655, 675}, {}, NoColour, 0xC0C0C0,
            ui::Rounded | ui::Behind},
        {KEPT(btn_ok), Button, nullptr, "ОК", {4440, 2460, 1215, 375}, {}, NoColour, NoColour, ui::Default, 0,
            nullptr, on<&RowEdit::btn_ok_Click>},
        {KEPT(btn_cancel), Button, nullptr, "Отмена", {5760, 2460, 1215, 375}, {}, NoColour, NoColour, 0, 0,
            nullptr, on<&RowEdit::btn_cancel_Click>},
    };
    // clang-format on
    Controls &c = makeControls();
    ui::buildControls(Design, client, *this, c);
    dressFigureBoxes(program_.dialogs(), Title);
    QWidget *const order[] = {c.txt_potr, c.txt_invest, c.txt_gos,   c.txt_pure,
                              c.txt_nas,  c.btn_ok,     c.btn_cancel};
    for (size_t i = 1; i < std::size(order); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);

    // Escape cancels, as in any dialog; the rest of the program waits for the answer.
    ui::onEscape(client, [cancel = c.btn_cancel] { cancel->click(); });
    client.window()->setWindowModality(Qt::ApplicationModal);
}

void RowEdit::open(int tableRow) {
    const MW &mw = program_.mw();
    if (tableRow < 1 || tableRow >= mw.ic) return;
    row = tableRow;
    const YearRec &rec = mw.base[size_t(row)];
    Controls &c = controls();
    c.lb_year->setCaption(QStringLiteral("Год ") + QString::number(rec.year));
    // The title, which a screen reader names the dialog by, says which year it corrects.
    setCaption(QStringLiteral("%1 %2 года").arg(Title).arg(rec.year));
    // Each text runs its box's change, which takes the figure and updates the
    // previews. A figure longer than the box types is shown whole all the same.
    showFigure(c.txt_potr, rec.pr);
    showFigure(c.txt_invest, rec.invest);
    showFigure(c.txt_gos, rec.gos);
    showFigure(c.txt_pure, rec.pe);
    showFigure(c.txt_nas, rec.popul);
    ipr = rec.pr;
    iinvest = rec.invest;
    igos = rec.gos;
    ipe = rec.pe;
    ipopul = rec.popul;
    showVvp();
    show();
    c.txt_potr->setFocus();
    c.txt_potr->selectAll();
}

// The row changes only when its figures do: OK on the figures as they were
// leaves the database unchanged, also when a figure lies outside the limits
// (a file written elsewhere). Changed figures go in only within them.
void RowEdit::btn_ok_Click() {
    MW &mw = program_.mw();
    const Figures f = figures();
    if (f != figuresOf(mw.base[size_t(row)])) {
        if (const QString fault = figuresFault(f); !fault.isEmpty()) {
            program_.dialogs().messageBox(
                {QStringLiteral("Запись не исправлена: ") + fault + QLatin1Char('.'), core::Icon::Warning,
                 Title});
            return;
        }
        if (const auto replaced = mw.replaceRow(row, f); !replaced.ok()) {
            program_.dialogs().messageBox(replaced.error().message);
            return;
        }
        mw.tableChanged();
    }
    unload();
}

void RowEdit::btn_cancel_Click() {
    unload();
}

} // namespace gdp
