// SPDX-License-Identifier: GPL-3.0-or-later
#include "gdp/Inp.h"

#include "gdp/core/add_plan.h"
#include "gdp/core/input_rules.h"
#include "gdp/program.h"
#include "gdp/table_steps.h"
#include "gdp/widgets.h"
#include "shared/core/conv.h"
#include "shared/ui/controls/accessible_name.h"
#include "shared/ui/controls/combo_box.h"
#include "shared/ui/controls/frame.h"
#include "shared/ui/controls/label.h"
#include "shared/ui/design.h"
#include "shared/ui/dialogs.h"

#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <limits>

namespace gdp {

// Only the reference to the program is kept here; the controls do not exist until build() has run
// for a load.
Inp::Inp(Program &program) : FigureWindow(program.forms()), program_(program) {}
Inp::~Inp() = default;

// The design is a static constant, so the returned reference stays valid after the call.
const ui::WindowDesign &Inp::design() const {
    static constexpr ui::WindowDesign Design{
        // 56 blanks, which put the caption towards the middle
        .caption = "                                                        Добаление новой записи",
        .border = ui::Border::FixedToolWindow,
        .showInTaskbar = false,
        .controlBox = false, // it closes through its OK button only
        .left = 6810,
        .top = 870,
        .width = 7200,
        .height = 3405,
        .clientSize = true,
    };
    return Design;
}

// The main window owns this one, and its onUnload() unloads this window too, because Add writes
// into its table.
ui::Form *Inp::owner() const {
    return &program_.mw();
}

void Inp::build(QWidget &client) {
    using enum ui::Kind;
    using ui::NoColour, ui::on, ui::SansSerifUnderlined, ui::SansSerifBold, ui::RightAligned;
    constexpr const char *Record = ":/gdp/images/inp_record.pam";
    // clang-format off
    static constexpr ui::ControlDesign Design[] = {
        // name, kind, container, caption, place, font, fore, back, notes, value, picture, event, hatch
        {KEPT(fr1), Frame, nullptr, "Ввод информации", {0, 0, 7155, 1875}, {}, NoColour, 0xE0E0E0},
        {KEPT(lab0), Label, KEPT(fr1), "Потребительские расходы (ПР)", {180, 300, 2595, 195},
            SansSerifUnderlined, NoColour, NoColour, RightAligned},
        {KEPT(txt_potr), TextBox, KEPT(fr1), nullptr, {2880, 240, 1335, 315}, {}, NoColour, NoColour, ui::WholePaste, 4,
            nullptr, on<&Inp::txt_potr_Change>},
        {KEPT(lab1), Label, KEPT(fr1), "Валовые инвестиционные расходы фирм (ВИР)", {180, 600, 2595, 435},
            SansSerifUnderlined, NoColour, NoColour, RightAligned},
        {KEPT(txt_invest), TextBox, KEPT(fr1), nullptr, {2880, 660, 1335, 315}, {}, NoColour, NoColour, ui::WholePaste, 4,
            nullptr, on<&Inp::txt_invest_Change>},
        {KEPT(lab2), Label, KEPT(fr1), "Госзакупки товаров и услуг (Г)", {180, 1140, 2595, 195},
            SansSerifUnderlined, NoColour, NoColour, RightAligned},
        {KEPT(txt_gos), TextBox, KEPT(fr1), nullptr, {2880, 1080, 1335, 315}, {}, NoColour, NoColour, ui::WholePaste, 4,
            nullptr, on<&Inp::txt_gos_Change>},
        {KEPT(lab3), Label, KEPT(fr1), "Чистый экспорт (ЧЭ)", {180, 1560, 2595, 195}, SansSerifUnderlined,
            NoColour, NoColour, RightAligned},
        {KEPT(txt_pure), TextBox, KEPT(fr1), nullptr, {2880, 1500, 1335, 285}, {}, NoColour, NoColour, ui::WholePaste, 4,
            nullptr, on<&Inp::txt_pure_Change>},
        {KEPT(lab4), Label, KEPT(fr1), "Население (НАС)", {4380, 300, 1335, 195}, SansSerifUnderlined,
            NoColour, NoColour, RightAligned},
        {KEPT(txt_nas), TextBox, KEPT(fr1), nullptr, {5760, 240, 1215, 315}, {}, NoColour, NoColour, 0, 0,
            nullptr, on<&Inp::txt_nas_Change>},
        {KEPT(lab5), Label, KEPT(fr1), "Год ", {4440, 720, 1275, 195}, SansSerifUnderlined, NoColour, NoColour,
            RightAligned},
        {KEPT(combo_year), ComboBox, KEPT(fr1), "год", {5760, 660, 1275, 315}},
        {KEPT(lb_vvp), Label, KEPT(fr1), "ВВП = ", {4440, 1200, 2535, 195}, SansSerifBold, NoColour, 0xC0C0C0},
        {KEPT(lb_nvvp), Label, KEPT(fr1), "ВВП (на 1 чел.) = ", {4440, 1440, 2535, 195}, SansSerifBold, NoColour,
            0xC0C0C0},
        {"Shape1", Shape, KEPT(fr1), nullptr, {4380, 1080, 2655, 675}, {}, NoColour, 0xC0C0C0,
            ui::Rounded | ui::Behind},
        {KEPT(btn_add), Button, nullptr, "Добавить запись", {180, 2040, 855, 735}, {}, NoColour, NoColour,
            ui::Graphical, 0, Record, on<&Inp::btn_add_Click>},
        {KEPT(btn_clr), Button, nullptr, "Очистить все поля", {1080, 2040, 855, 735}, {}, NoColour,
            NoColour, ui::Graphical, 0, Record, on<&Inp::btn_clr_Click>},
        // "Примечание:" and 91 blanks, which push the rest onto the next line.
        {"Label2", Label, nullptr, "Примечание:"
            "                                                                                           "
            "Показатели ПР, ВИР, Г и ЧЭ имеют наименование МЛРД. РУБ.Население рассчитывается в МЛН человек. Год - выбирается из списка. Соответственно ВВП - МЛРД. РУБ. ВВП(на 1 чел) - тысяч рублей на одного человека.", {2100, 1920, 5055, 975}, {}, NoColour, 0xE0E0E0},
        {"Shape2", Shape, nullptr, nullptr, {60, 1920, 7095, 1035}, {}, NoColour, 0xE0E0E0,
            ui::Rounded | ui::Behind, 0, nullptr, nullptr, 0xC0C0C0},
        {KEPT(btn_OK), Button, nullptr, nullptr, {6240, 3060, 900, 300}, {}, NoColour, 0x0000FF,
            ui::Graphical, 0, ":/gdp/images/inp_ok.pam", on<&Inp::btn_OK_Click>},
    };
    // clang-format on
    Controls &c = makeControls();
    ui::buildControls(Design, client, *this, c);
    dressFigureBoxes(program_.dialogs(), QStringLiteral("Добавление"));
    ui::describe(c.btn_OK, QStringLiteral("Закрыть окно ввода"));
    ui::onEscape(client, [ok = c.btn_OK] { ok->click(); }); // the window's only way out

    const std::array<ui::Label *, 6> lab = {c.lab0, c.lab1, c.lab2, c.lab3, c.lab4, c.lab5};
    // The font that stands in for the designed one is a pixel too wide for the
    // population's one-line box, which then wrapped and cut "(НАС)" off: it
    // stays on one line, a little condensed.
    QFont narrow = lab[4]->font();
    narrow.setStretch(95);
    lab[4]->setFont(narrow);
    lab[4]->setWordWrap(false);

    // A screen reader on this desktop names a combo box by its label, not by its own name.
    ui::nameAfter(c.combo_year, lab[5]);
    c.combo_year->lineEdit()->setAccessibleName(c.combo_year->accessibleName());

    // Down the boxes, then the year, then the buttons.
    QWidget *const order[] = {c.txt_potr,   c.txt_invest, c.txt_gos, c.txt_pure, c.txt_nas,
                              c.combo_year, c.btn_add,    c.btn_clr, c.btn_OK};
    for (size_t i = 1; i < std::size(order); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
    c.txt_potr->setFocus(); // where the window opens
}

// Every load starts afresh, with four zero figures and a population of 1, the same values that
// Clear sets.
void Inp::onLoad() {
    firstAdd = true;
    // No year is at or below the smallest int, so nothing is skipped and listLeft becomes 22.
    fillYearList(std::numeric_limits<int>::min());
    ipr = iinvest = igos = ipe = 0;
    ipopul = 1;
}

void Inp::btn_add_Click() {
    const int index = c_->combo_year->listIndex();
    if (index < 0) return;
    MW &mw = program_.mw();
    MM &mm = program_.mm();
    iyear = core::toInt16(core::leadingNumber(c_->combo_year->itemText(index))).value_or(0);
    // A pasted figure may pass its box and still lie outside what typing gives.
    if (const QString fault = figuresFault(figures()); !fault.isEmpty()) {
        program_.dialogs().messageBox({QStringLiteral("Запись не добавлена: ") + fault + QLatin1Char('.'),
                                       core::Icon::Warning, QStringLiteral("Добавление")});
        return;
    }
    const auto planned = planAdd(mw.base, mw.ic, mm.yfirst, mm.ylast, iyear, figures());

    // A refused Add leaves everything as it was, the year range included.
    if (!planned.ok()) {
        program_.dialogs().messageBox(planned.error().message);
        return;
    }
    const AddPlan &plan = planned.value();
    prevYear = int16_t(plan.rows.front().year - 1);
    firstAdd = false;
    // The year and those it fills are one step to undo, the year range with them.
    const MW::Step step(mw, addingName(iyear));
    mm.yfirst = plan.yfirst;
    for (const PlannedRow &row : plan.rows) {
        // The plan has made sure of the room and the populations, so the table
        // refuses no row of it; if it ever did, the user hears of it and the
        // year list stays as it was.
        const auto stored = mw.Massign(row.figures, row.year);
        if (!stored.ok()) {
            program_.dialogs().messageBox(stored.error().message);
            return;
        }
    }
    mm.ylast = plan.ylast;
    shrinkYearList(index);
}

// The core function of the same name works out the new count and how many entries go; this method
// applies that to the combo box.
void Inp::shrinkYearList(int index) {
    ui::ComboBox *combo = c_->combo_year;
    const ListAfterAdd after = gdp::shrinkYearList(listLeft, index);
    listLeft = after.listLeft;
    // Once the list is spent, the combo box is disabled with its entries left in place and the
    // range ends at the year just added. fillYearList() enables it again.
    if (after.spent) {
        combo->setEnabled(false);
        program_.mm().ylast = iyear;
        return;
    }
    // Entries go from the highest index down, so a removal never shifts one still to be removed:
    // for three, the order is 2, 1, 0.
    for (int i = after.removed - 1; i >= 0; --i)
        combo->removeItem(i);
    // The selection is dropped so that a second click on Add cannot act without a new choice of
    // year.
    combo->setListIndex(-1);
}

// The boxes and the stored figures are both reset, so they agree however the box texts are set.
// The chosen year is left alone.
void Inp::btn_clr_Click() {
    setBoxText(c_->txt_gos, QStringLiteral("0"));
    setBoxText(c_->txt_invest, QStringLiteral("0"));
    setBoxText(c_->txt_nas, QStringLiteral("1"));
    setBoxText(c_->txt_potr, QStringLiteral("0"));
    setBoxText(c_->txt_pure, QStringLiteral("0"));
    ipr = iinvest = igos = ipe = 0;
    ipopul = 1;
}

// The mark set by the main window's menu handler is taken off here, so the menu shows the window
// as closed.
void Inp::btn_OK_Click() {
    program_.mw().controls().m_inp->setChecked(false);
    unload();
}

// MW::tableChanged() calls this whether or not the window is open, and without a load there is no
// list to refill.
void Inp::followTable() {
    if (!isLoaded()) return;
    const MW &mw = program_.mw();
    // Rows start at 1 and ic is the next free one, so the last row is ic - 1: with ic = 6 it is
    // base[5]. The minimum keeps the index within MaxRows. An empty table gives 0, which skips no
    // year above 0.
    fillYearList(mw.ic > 1 ? mw.base[size_t(std::min<int>(mw.ic - 1, MaxRows))].year : 0);
}

void Inp::fillYearList(int after) {
    ui::ComboBox *combo = c_->combo_year;
    combo->clear();
    int skipped = 0;
    const std::vector<int> years =
        offeredYears(program_.mm().yfirst, program_.mm().ylast, std::max(0, program_.mw().ic - 1));
    for (const int y : years) {
        if (y <= after) {
            ++skipped;
            continue;
        }
        combo->addItem(core::numText(y));
    }
    listLeft = int16_t(listLeftFor(years.size()) - skipped);
    combo->setEnabled(true);
    combo->setListIndex(-1);
    combo->setEditText(QStringLiteral("год"));
}

} // namespace gdp
