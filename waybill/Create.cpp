// SPDX-License-Identifier: GPL-3.0-or-later
#include "waybill/Create.h"

#include "waybill/MW.h"
#include "waybill/box_filter.h"
#include "waybill/core/editing.h"
#include "waybill/core/totals.h"
#include "waybill/core/waybill_file.h"
#include "waybill/program.h"

#include "shared/core/conv.h"
#include "shared/ui/controls/accessible_name.h"
#include "shared/ui/controls/frame.h"
#include "shared/ui/controls/label.h"
#include "shared/ui/design.h"

#include <QLineEdit>
#include <QPushButton>

namespace waybill {

namespace {

QString counterText(int recN, int recCount) {
    return core::numText(recN) + QStringLiteral(" из ") + core::numText(recCount);
}

} // namespace

// Only a reference to the program is kept, so the program must outlive the form. The save dialog
// works through the program's shared dialogs.
Create::Create(Program &program) : FormOf(program.forms()), program_(program), cdiag(program.dialogs()) {}

Create::~Create() = default;

const ui::WindowDesign &Create::design() const {
    // Sizes are in twips: 7125 by 3495 come to 475 by 233 pixels. The table is static because a
    // reference to it is returned.
    static constexpr ui::WindowDesign Design{
        .caption = "Создание новой накладной.",
        .border = ui::Border::FixedDialog,
        .showInTaskbar = false,
        .width = 7125,
        .height = 3495,
        .clientSize = true,
    };
    return Design;
}

ui::Form *Create::owner() const {
    return &program_.mw();
}

// Builds the window from one table, then adds what the table does not carry: accessible names,
// input rules and the Escape key. In most rows the place is left, top, width and height, but a
// Line row gives its two end points: {120, 1740, 6720, 1740} runs from x 120 to x 6720 at y 1740.
void Create::build(QWidget &client) {
    using enum ui::Kind;
    using ui::NoColour, ui::on, ui::SansSerifUnderlined, ui::RightAligned;
    // clang-format off
    static constexpr ui::ControlDesign Design[] = {
        // name, kind, container, caption, place, font, fore, back, notes, value, picture, event
        {KEPT(Frame2), Frame, nullptr, "Записи", {60, 60, 6975, 2715}},
        {KEPT(Label1), Label, KEPT(Frame2), "Поставщик", {60, 240, 1875, 255}, SansSerifUnderlined, NoColour,
            NoColour, RightAligned},
        {KEPT(txt_post), TextBox, KEPT(Frame2), nullptr, {2040, 180, 4635, 285}, {}, NoColour, NoColour, 0, 0,
            nullptr, on<&Create::txt_post_Change>},
        {KEPT(Label2), Label, KEPT(Frame2), "Пункт назначения", {60, 540, 1875, 255}, SansSerifUnderlined,
            NoColour, NoColour, RightAligned},
        {KEPT(txt_dest), TextBox, KEPT(Frame2), nullptr, {2040, 480, 4635, 285}, {}, NoColour, NoColour, 0, 0,
            nullptr, on<&Create::txt_dest_Change>},
        {KEPT(Label3), Label, KEPT(Frame2), "Название товара", {60, 840, 1875, 255}, SansSerifUnderlined,
            NoColour, NoColour, RightAligned},
        {KEPT(txt_name), TextBox, KEPT(Frame2), nullptr, {2040, 780, 4635, 285}, {}, NoColour, NoColour, 0, 0,
            nullptr, on<&Create::txt_name_Change>},
        {KEPT(Label4), Label, KEPT(Frame2), "Количество", {60, 1140, 1875, 255}, SansSerifUnderlined, NoColour,
            NoColour, RightAligned},
        {KEPT(txt_quant), TextBox, KEPT(Frame2), nullptr, {2040, 1080, 1935, 285}, {}, NoColour, NoColour, 0,
            0, nullptr, on<&Create::txt_quant_Change>},
        {KEPT(Label5), Label, KEPT(Frame2), "Цена", {60, 1440, 1875, 255}, SansSerifUnderlined, NoColour,
            NoColour, RightAligned},
        {KEPT(txt_price), TextBox, KEPT(Frame2), nullptr, {2040, 1380, 1935, 285}, {}, NoColour, NoColour, 0,
            0, nullptr, on<&Create::txt_price_Change>},
        // The navigation area is framed by two grey lines and two black ones.
        {"Line1_0", Line, KEPT(Frame2), nullptr, {120, 1740, 6720, 1740}, {}, 0x808080, NoColour, ui::LastPixel},
        {"Line1_1", Line, KEPT(Frame2), nullptr, {120, 2580, 6720, 2580}, {}, 0x808080, NoColour, ui::LastPixel},
        {"Line3", Line, KEPT(Frame2), nullptr, {120, 1740, 120, 2580}, {}, 0x000000, NoColour, ui::LastPixel},
        {"Line2", Line, KEPT(Frame2), nullptr, {6720, 1740, 6720, 2580}, {}, 0x000000, NoColour, ui::LastPixel},
        {KEPT(Label6), Label, KEPT(Frame2), "Номер текущей записи", {180, 1800, 1875, 255}},
        {KEPT(l_recN), Label, KEPT(Frame2), "№", {420, 2040, 1215, 255}, ui::SansSerifBold, NoColour, NoColour,
            ui::Centred},
        {KEPT(btn_prev), Button, KEPT(Frame2), nullptr, {2760, 2040, 615, 315}, {}, NoColour, NoColour, 0, 0,
            ":/waybill/images/left.pam", on<&Create::btn_prev_Click>},
        {KEPT(btn_add), Button, KEPT(Frame2), "Добавить запись", {3420, 1860, 2535, 315}, {}, NoColour,
            NoColour, 0, 0, nullptr, on<&Create::btn_add_Click>},
        {KEPT(btn_erase), Button, KEPT(Frame2), "Удалить запись", {3420, 2220, 2535, 315}, {}, NoColour,
            NoColour, 0, 0, nullptr, on<&Create::btn_erase_Click>},
        {KEPT(btn_next), Button, KEPT(Frame2), nullptr, {6000, 2040, 675, 315}, {}, NoColour, NoColour, 0, 0,
            ":/waybill/images/right.pam", on<&Create::btn_next_Click>},
        {"cdiag", FileDialog, nullptr, nullptr, {}},
        {KEPT(Frame1), Frame, nullptr, "Файл", {60, 2760, 6975, 675}},
        {"btn_create", Button, KEPT(Frame1), "Сохранить как...", {120, 240, 1875, 315}, {}, NoColour, NoColour, 0, 0,
            nullptr, on<&Create::btn_create_Click>},
        {KEPT(txt_Fname), TextBox, KEPT(Frame1), "Имя файла", {2100, 240, 4755, 315}, {}, NoColour, NoColour,
            ui::Centred | ui::Clicks, 0, nullptr, on<&Create::txt_Fname_Click>},
    };
    // clang-format on
    makeControls();
    // makeControls has to come first, as c_ is dereferenced here.
    ui::buildControls(Design, client, *this, *c_);
    Controls &c = *c_;

    dressLineBoxes(c);
    // The number and its heading are separate labels; the description ties them together for a
    // screen reader.
    c.l_recN->setAccessibleDescription(c.Label6->caption());
    // The two step buttons carry a picture and no caption, so their meaning has to be given as
    // text.
    ui::describe(c.btn_prev, QStringLiteral("Предыдущая запись"));
    ui::describe(c.btn_next, QStringLiteral("Следующая запись"));
    c.txt_Fname->setAccessibleName(QStringLiteral("Имя файла"));
    refuseWhatDoesNotFit(c.txt_Fname, BoxText::FileName);
    // Escape closes the editor as its close button does.
    ui::onEscape(client, [this] { onCloseButton(); });
}

// Starts at record 1 of 1. Only the counters restart: recs and the cur buffers are not touched
// here.
void Create::onLoad() {
    recN = 1;
    recCount = 1;
    // With a single record there is nowhere to step; btn_add_Click turns both buttons on.
    c_->btn_next->setEnabled(false);
    c_->btn_prev->setEnabled(false);
    showCounter();
    lastRec = 1;
    // The starting texts are the baseline by which the first keepTyped tells what the user
    // changed.
    filled_ = boxTexts();
}

// Each box is emptied when its text fails the test; the buffer then takes
// what the box holds.

void Create::txt_post_Change() {
    if (!boxKeeps(LineBox::Post, c_->txt_post->text())) c_->txt_post->setText(QString());
    // Read from the box again, not from the text tested above, so that a refused text leaves the
    // buffer empty.
    curPost = c_->txt_post->text();
}

void Create::txt_dest_Change() {
    if (!boxKeeps(LineBox::Dest, c_->txt_dest->text())) c_->txt_dest->setText(QString());
    curDest = c_->txt_dest->text();
}

void Create::txt_name_Change() {
    if (!boxKeeps(LineBox::Name, c_->txt_name->text())) c_->txt_name->setText(QString());
    curName = c_->txt_name->text();
}

void Create::txt_quant_Change() {
    if (!boxKeeps(LineBox::Quant, c_->txt_quant->text())) c_->txt_quant->setText(QString());
    // A text that gives no quantity, such as that of a box just emptied, counts as 0.
    curQuant = typedQuantity(c_->txt_quant->text()).value_or(0);
}

void Create::txt_price_Change() {
    if (!boxKeeps(LineBox::Price, c_->txt_price->text())) c_->txt_price->setText(QString());
    curPrice = typedPrice(c_->txt_price->text()).value_or(0);
}

// Copies all five buffers over the current record, whether or not the user touched the boxes;
// keepTyped is the one that spares untouched fields. Call it before take moves recN, or the line
// lands in another record.
void Create::StoreRec() {
    WaybillRec &rec = recs(recN);
    rec.dest = curDest;
    rec.post = curPost;
    rec.price = curPrice;
    rec.quant = curQuant;
    rec.name = curName;
}

// A step leaves the record with what its boxes show, so that nothing typed is
// lost. A field whose box the user left alone keeps what the record holds, as
// the box may not show it whole: a text never typed (code 0), a number longer
// than the box, a price read up to the system's decimal comma. This also
// leaves alone the record that the empty boxes stand on after an Erase.
void Create::keepTyped() {
    recs(recN) = typedLine(recs(recN), filled_, boxTexts());
}

// The order must follow the fields of LineTexts: all five are texts, so two swapped ones would
// still compile.
LineTexts Create::boxTexts() const {
    return {c_->txt_post->text(), c_->txt_dest->text(), c_->txt_name->text(), c_->txt_quant->text(),
            c_->txt_price->text()};
}

// Setting the boxes also runs their Change handlers, so the cur buffers become empty or 0 too;
// btn_erase_Click relies on this. The record itself is not written here.
void Create::clearBoxes() {
    c_->txt_dest->setText(QString());
    c_->txt_post->setText(QString());
    c_->txt_name->setText(QString());
    c_->txt_price->setText(core::plainNumText(0));
    c_->txt_quant->setText(core::plainNumText(0));
    // Taken last, once all five boxes have settled, so that keepTyped sees them as untouched.
    filled_ = boxTexts();
}

void Create::loadBoxes() {
    // The reference stays good while the boxes fill, since the Change handlers write the cur
    // buffers and not recs.
    const WaybillRec &rec = recs(recN);
    c_->txt_dest->setText(rec.dest.shown());
    c_->txt_post->setText(rec.post.shown());
    c_->txt_name->setText(rec.name.shown());
    c_->txt_price->setText(core::plainNumText(rec.price));
    c_->txt_quant->setText(core::plainNumText(rec.quant));
    // Read back from the boxes rather than from the record, as a box may not show a value whole.
    // With a quantity of 12345 that its box cannot take, filled_ holds what the box really shows,
    // so an untouched box leaves 12345 in the record.
    filled_ = boxTexts();
}

void Create::showCounter() {
    c_->l_recN->setCaption(counterText(recN, recCount));
}

// The step functions work on this copy and return a new set, which take puts back; nothing changes
// in the form until then.
Counters Create::counters() const {
    return {recN, recCount, lastRec};
}

void Create::take(const Counters &counters) {
    recN = counters.recN;
    recCount = counters.recCount;
    lastRec = counters.lastRec;
}

// Stores the line, then moves to a fresh record, or asks a question instead when afterAdd returns
// one.
void Create::btn_add_Click() {
    StoreRec();
    const Added added = afterAdd(counters());
    // Taken before the question, because a Yes saves at once and the save goes by recCount.
    take(added.counters);
    if (added.question) {
        if (program_.dialogs().messageBox(*added.question, core::Buttons::YesNo) == core::Answer::Yes)
            btn_create_Click();
        // On this path the boxes keep their texts and the step buttons stay as they were.
        showCounter();
        return;
    }
    clearBoxes();
    showCounter();
    // Both go on without a look at recN; what a step does at either end is left to afterNext and
    // afterPrevious.
    c_->btn_next->setEnabled(true);
    c_->btn_prev->setEnabled(true);
    c_->txt_post->setFocus(); // the next record is typed at once
}

void Create::btn_erase_Click() {
    // The order matters: emptying the boxes empties the buffers, and StoreRec then writes those
    // blanks and zeros over the current record, before take can move recN. The boxes are not
    // loaded again afterwards.
    clearBoxes();
    StoreRec();
    const Erased erased = afterErase(counters());
    take(erased.counters);
    if (erased.alone) {
        c_->btn_next->setEnabled(false);
        c_->btn_prev->setEnabled(false);
    }
    showCounter();
}

void Create::btn_next_Click() {
    // Must precede take, while recN still names the record the boxes show.
    keepTyped();
    take(afterNext(counters()));
    // Judged on the counters after the step, since Add depends on the record arrived at.
    c_->btn_add->setEnabled(addAllowed(counters()));
    loadBoxes();
    showCounter();
}

void Create::btn_prev_Click() {
    // As in btn_next_Click, the typed text is kept before recN moves and the boxes are loaded
    // after.
    keepTyped();
    take(afterPrevious(counters()));
    c_->btn_add->setEnabled(addAllowed(counters()));
    loadBoxes();
    showCounter();
}

void Create::btn_create_Click() {
    // The name in the box is what the dialog starts from; the path to write is then read from the
    // same field.
    cdiag.FileName = c_->txt_Fname->text();
    if (!cdiag.showSave()) return; // a cancel writes nothing
    const auto written = writeWaybill(cdiag.FileName, recCount, recs, saveBuf);
    // Only a failure is reported; a successful save shows no message here.
    if (!written.ok()) program_.dialogs().messageBox(written.error().message);
}

void Create::txt_Fname_Click() {
    // Whatever name stood in the box is dropped, so the next line always leaves just ".dat";
    // typing "may" at the start then gives "may.dat".
    c_->txt_Fname->setText(QString());
    c_->txt_Fname->setText(c_->txt_Fname->text() + QStringLiteral(".dat"));
    // Qt leaves the caret after a text set by code; the click leaves it at the
    // start, so that the name the user types goes before the extension.
    c_->txt_Fname->setCursorPosition(0);
}

} // namespace waybill
