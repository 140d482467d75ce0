// SPDX-License-Identifier: GPL-3.0-or-later
#include "waybill/MW.h"

#include "shared/ui/controls/frame.h"
#include "waybill/Create.h"
#include "waybill/about.h"
#include "waybill/core/totals.h"
#include "waybill/core/waybill_file.h"
#include "waybill/line_commands.h"
#include "waybill/program.h"
#include "waybill/waybill_copy.h"
#include "waybill/waybill_print.h"

#include "shared/core/conv.h"
#include "shared/ui/controls/accessible_name.h"
#include "shared/ui/controls/announce.h"
#include "shared/ui/controls/label.h"
#include "shared/ui/controls/status_bar.h"
#include "shared/ui/design.h"
#include "shared/ui/file_drop.h"
#include "shared/ui/pictures.h"

#include <QAction>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>

namespace waybill {

namespace {

// The five items of a line, as each column lists it.
std::array<QString, 5> itemTexts(const WaybillRec &rec) {
    return {rec.post.shown(), rec.dest.shown(), rec.name.shown(), core::numText(rec.quant),
            core::numText(rec.price)};
}

// Presents one waybill at a time as five parallel list columns, in a window whose controls and
// menus come from static tables. Opening a file decodes it into recs by way of readBuf, and
// appendRow then copies each record into the lists. The total is worked out from the texts in the
// lists, not from recs. The dialog's file name, the status text and the enabled state of fl002
// change together, so opening and closing must keep them in step. The handlers reach the controls
// through c_, which build has to fill first.
const QString NoWaybill = QStringLiteral("Состояние : Загрузите нужный файл.");
const QString WaybillShown = QStringLiteral("Состояние : Выполните необходимые действия.");
const QString SumCaption = QStringLiteral("Общая сумма по всем товарам: ");

} // namespace

// program is kept by reference and must outlive the window; its form set and dialogs are already
// used here, while the members are being initialised.
MW::MW(Program &program) : FormOf(program.forms()), program_(program), ComDiag(program.dialogs()) {}

MW::~MW() = default;

const ui::WindowDesign &MW::design() const {
    // Static because design() hands out a reference, which would dangle if the table were a local
    // object.
    static constexpr ui::WindowDesign Design{
        .caption = "Работа с Vorbel",
        .border = ui::Border::FixedSingle,
        .hasMenu = true,
        .width = 9810,
        .height = 6030,
        .clientSize = true,
        .icon = ":/waybill/images/road.pam",
    };
    return Design;
}

void MW::build(QWidget &client) {
    using enum ui::Kind;
    using ui::NoColour, ui::on, ui::Centred;
    // clang-format off
    static constexpr ui::ControlDesign Design[] = {
        // name, kind, container, caption, place, font, fore, back, notes, value, picture, event
        {KEPT(stb), StatusBar, nullptr, "Состояние : Загрузите нужный файл.", {0, 5715, 9810, 315}, {},
            NoColour, NoColour, 0, 1000, ":/waybill/images/clock.pam"},
        {KEPT(Frame1), Frame, nullptr, "Имеющиеся данные", {60, 0, 9675, 4875}},
        {KEPT(Label1), Label, KEPT(Frame1), "Поставщик", {120, 300, 1935, 255}, {}, NoColour, NoColour,
            Centred},
        {KEPT(Label2), Label, KEPT(Frame1), "Пункт назначения", {2040, 300, 1995, 255}, {}, NoColour, NoColour,
            Centred},
        {KEPT(Label3), Label, KEPT(Frame1), "Название товара", {4020, 300, 2715, 255}, {}, NoColour, NoColour,
            Centred},
        {KEPT(Label4), Label, KEPT(Frame1), "Количество (шт.)", {6720, 300, 1395, 255}, {}, NoColour, NoColour,
            Centred},
        {KEPT(Label5), Label, KEPT(Frame1), "Цена (усл.ед)", {8100, 300, 1395, 255}, {}, NoColour, NoColour,
            Centred},
        {KEPT(post_list), ListBox, KEPT(Frame1), nullptr, {120, 540, 1935, 4155}},
        {KEPT(dest_list), ListBox, KEPT(Frame1), nullptr, {2040, 540, 1995, 4155}},
        {KEPT(name_list), ListBox, KEPT(Frame1), nullptr, {4020, 540, 2715, 4155}},
        {KEPT(quant_list), ListBox, KEPT(Frame1), nullptr, {6720, 540, 1395, 4155}},
        {KEPT(price_list), ListBox, KEPT(Frame1), nullptr, {8100, 540, 1395, 4155}},
        {KEPT(Frame2), Frame, nullptr, "Обработка информации", {60, 4920, 9675, 735}},
        {"btn_sum", Button, KEPT(Frame2), "Суммирование", {180, 240, 1755, 375}, {}, NoColour, NoColour, 0, 0,
            nullptr, on<&MW::btn_sum_Click>},
        {KEPT(l_summ), Label, KEPT(Frame2), "Общая сумма по всем товарам: ", {2100, 240, 7455, 375}, {},
            NoColour, NoColour, ui::Middle},
        {"ComDiag", FileDialog, nullptr, nullptr, {}},
    };
    static constexpr ui::MenuDesign Menus[] = {
        // name, caption, menu, shortcut, notes, event
        {KEPT(fl01), "Файл", nullptr},
        {"fl001", "Создать накладную", KEPT(fl01), Qt::CTRL | Qt::Key_N, 0, on<&MW::fl001_Click>},
        {KEPT(fl002), "Открыть накладную", KEPT(fl01), Qt::CTRL | Qt::Key_O, 0, on<&MW::fl002_Click>},
        {"fl003", "Закрыть накладную", KEPT(fl01), Qt::CTRL | Qt::Key_Z, 0, on<&MW::fl003_Click>},
        {"fl004", "-", KEPT(fl01)},
        {"fl005", "Выход", KEPT(fl01), Qt::CTRL | Qt::Key_X, 0, on<&MW::fl005_Click>},
        {KEPT(ab01), "Справка", nullptr},
        {"ab001", "Про авторов", KEPT(ab01), Qt::Key_F1, ui::AboutAuthors},
        {"ab002", "О программе", KEPT(ab01), {}, 0, on<&MW::ab002_Click>},
    };
    // clang-format on
    makeControls();
    ui::BuiltControls made = ui::buildControls(Design, client, *this, *c_);
    ui::buildMenus(Menus, *menuBar(), *this, program_.dialogs(), made, *c_);
    Controls &c = *c_;
    const std::array<QListWidget *, 5> lists = c.columns();
    // Each column is named by its heading.
    ui::Label *const headings[] = {c.Label1, c.Label2, c.Label3, c.Label4, c.Label5};
    for (std::size_t i = 0; i < lists.size(); ++i)
        ui::nameAfter(lists[i], headings[i]);
    addWaybillCopy(client, lists, *c.l_summ);
    addWaybillPrint(
        client, lists, [this] { return ComDiag.FileName.shown(); }, program_.dialogs());
    addLineCommands(client, lists, program_);
    ui::takeDroppedFiles(*client.window(), [this](const core::FilePath &file) { openFile(file); });
}

void MW::fl001_Click() {
    program_.create().show();
}

void MW::fl002_Click() {
    ComDiag.showOpen();
    if (ComDiag.FileName.isEmpty()) return;
    const auto read = readWaybill(ComDiag.FileName, readBuf, recs);
    if (!read.ok()) {
        // Nothing was listed: stay with no waybill shown.
        ComDiag.FileName.clear();
        program_.dialogs().messageBox(read.error().message);
        return;
    }
    listRecords(read.value());
}

void MW::openFile(const core::FilePath &file) {
    window();
    // Open's dialog gives only a file that exists: a name handed over that
    // names none is reported, not made into an empty waybill.
    const auto read = readWaybill(
        core::recordsOf(core::RecordFile(file, RecordLength), core::Missing::Report), readBuf, recs);
    if (!read.ok()) {
        program_.dialogs().messageBox(read.error().message);
        return;
    }
    if (!c_->fl002->isEnabled()) fl003_Click();
    ComDiag.FileName = file;
    listRecords(read.value());
}

// The lines a read gave become the waybill shown; a later line command asks
// before it writes over what another program wrote to the file since.
void MW::listRecords(int count) {
    known_.remember(ComDiag.FileName);
    for (int r = 1; r <= count; ++r)
        appendRow(recs(r));
    c_->stb->setPanelText(WaybillShown);
    c_->fl002->setEnabled(false);
}

void MW::appendRow(const WaybillRec &rec) {
    const std::array<QString, 5> items = itemTexts(rec);
    const std::array<QListWidget *, 5> lists = c_->columns();
    for (size_t i = 0; i < lists.size(); ++i)
        lists[i]->addItem(items[i]);
}

// Open is enabled exactly while no waybill is shown; the file's name may
// outlast a waybill shown in a window unloaded since.
bool MW::waybillShown() const {
    return isLoaded() && !c_->fl002->isEnabled();
}

Lines MW::lines() {
    Lines lines;
    for (int r = 1; r <= controls().post_list->count(); ++r)
        lines.append(recs(r));
    return lines;
}

bool MW::writeChange(const LineChange &change) {
    // With no waybill shown (closed under a dialog) there is nothing to write into.
    if (change.records.isEmpty() || !waybillShown()) return true;
    const core::FilePath path = ComDiag.FileName;
    LineChange written = change;
    if (known_.changedElsewhere(path)) {
        if (program_.dialogs().messageBox(changedElsewhereQuestion(path), core::Buttons::YesNo,
                                          core::Answer::No) != core::Answer::Yes) {
            showFile();
            return true;
        }
        written = writtenWhole(change.lines);
    } else if (!core::stampOf(path)) {
        // Gone since it was read: made again, whole, as the window shows it.
        written = writtenWhole(change.lines);
    }
    if (const auto result = writeRecords(path, written.first, written.records); !result.ok()) {
        program_.dialogs().messageBox(result.error().message);
        return false;
    }
    known_.remember(path);
    showLines(change.lines);
    return true;
}

// The file read again, as Open reads it; one that cannot be read is reported
// and the window shows what it showed.
void MW::showFile() {
    const auto read = readWaybill(ComDiag.FileName, readBuf, recs);
    if (!read.ok()) {
        program_.dialogs().messageBox(read.error().message);
        return;
    }
    known_.remember(ComDiag.FileName);
    Lines lines;
    for (int r = 1; r <= read.value(); ++r)
        lines.append(recs(r));
    showLines(lines);
}

// Each column keeps its current row where it still has one.
void MW::showLines(const Lines &lines) {
    for (int r = 1; r <= lines.size(); ++r)
        recs(r) = lines.at(r - 1);
    const std::array<QListWidget *, 5> lists = c_->columns();
    for (size_t column = 0; column < lists.size(); ++column) {
        QListWidget *list = lists[column];
        const int current = list->currentRow();
        while (list->count() > lines.size())
            delete list->takeItem(list->count() - 1);
        for (int i = 0; i < lines.size(); ++i) {
            const QString text = itemTexts(lines.at(i))[column];
            if (i < list->count())
                list->item(i)->setText(text);
            else
                list->addItem(text);
        }
        if (current >= list->count()) list->setCurrentRow(list->count() - 1);
    }
    if (c_->l_summ->caption() != SumCaption) btn_sum_Click();
}

void MW::fl003_Click() {
    for (QListWidget *list : c_->columns())
        list->clear();
    c_->l_summ->setCaption(SumCaption);
    c_->stb->setPanelText(NoWaybill);
    c_->fl002->setEnabled(true);
    ComDiag.FileName.clear();
}

void MW::fl005_Click() {
    unload();
}

void MW::ab002_Click() {
    program_.aboutWindow().show();
}

void MW::btn_sum_Click() {
    const auto texts = [](const QListWidget *list) {
        QStringList items;
        for (int i = 0; i < list->count(); ++i)
            items.append(list->item(i)->text());
        return items;
    };
    const auto total = sumOfRows(texts(c_->quant_list), texts(c_->price_list));
    if (!total.ok()) {
        // An earlier total would stand beside columns it does not describe.
        c_->l_summ->setCaption(SumCaption);
        program_.dialogs().messageBox(total.error().message);
        return;
    }
    c_->l_summ->setCaption(SumCaption + core::numText(total.value()) + QStringLiteral(" усл. ед."));
    ui::announce(window(), c_->l_summ->caption()); // beside the button, where no focus is
}

} // namespace waybill
