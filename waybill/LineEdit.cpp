// SPDX-License-Identifier: GPL-3.0-or-later
#include "waybill/LineEdit.h"

#include "waybill/MW.h"
#include "waybill/box_filter.h"
#include "waybill/core/editing.h"
#include "waybill/program.h"

#include "shared/ui/controls/frame.h"
#include "shared/ui/controls/label.h"
#include "shared/ui/design.h"
#include "shared/ui/dialogs.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

#include <algorithm>

namespace waybill {

LineEdit::LineEdit(Program &program) : FormOf(program.forms()), program_(program) {}

LineEdit::~LineEdit() = default;

const ui::WindowDesign &LineEdit::design() const {
    static constexpr ui::WindowDesign Design{
        .caption = "Исправление строки",
        .border = ui::Border::FixedDialog,
        .showInTaskbar = false,
        .width = 7125,
        .height = 2475,
        .clientSize = true,
    };
    return Design;
}

ui::Form *LineEdit::owner() const {
    return &program_.mw();
}

void LineEdit::build(QWidget &client) {
    using enum ui::Kind;
    using ui::NoColour, ui::on, ui::SansSerifUnderlined, ui::RightAligned;
    // The editor's boxes and captions in their places, OK and Cancel under them.
    // clang-format off
    static constexpr ui::ControlDesign Design[] = {
        // name, kind, container, caption, place, font, fore, back, notes, value, picture, event
        {KEPT(Frame1), Frame, nullptr, "Строка", {60, 60, 6975, 1815}},
        {KEPT(Label1), Label, KEPT(Frame1), "Поставщик", {60, 240, 1875, 255}, SansSerifUnderlined, NoColour,
            NoColour, RightAligned},
        {KEPT(txt_post), TextBox, KEPT(Frame1), nullptr, {2040, 180, 4635, 285}, {}, NoColour, NoColour, 0, 0,
            nullptr, on<&LineEdit::txt_post_Change>},
        {KEPT(Label2), Label, KEPT(Frame1), "Пункт назначения", {60, 540, 1875, 255}, SansSerifUnderlined,
            NoColour, NoColour, RightAligned},
        {KEPT(txt_dest), TextBox, KEPT(Frame1), nullptr, {2040, 480, 4635, 285}, {}, NoColour, NoColour, 0, 0,
            nullptr, on<&LineEdit::txt_dest_Change>},
        {KEPT(Label3), Label, KEPT(Frame1), "Название товара", {60, 840, 1875, 255}, SansSerifUnderlined,
            NoColour, NoColour, RightAligned},
        {KEPT(txt_name), TextBox, KEPT(Frame1), nullptr, {2040, 780, 4635, 285}, {}, NoColour, NoColour, 0, 0,
            nullptr, on<&LineEdit::txt_name_Change>},
        {KEPT(Label4), Label, KEPT(Frame1), "Количество", {60, 1140, 1875, 255}, SansSerifUnderlined, NoColour,
            NoColour, RightAligned},
        {KEPT(txt_quant), TextBox, KEPT(Frame1), nullptr, {2040, 1080, 1935, 285}, {}, NoColour, NoColour, 0,
            0, nullptr, on<&LineEdit::txt_quant_Change>},
        {KEPT(Label5), Label, KEPT(Frame1), "Цена", {60, 1440, 1875, 255}, SansSerifUnderlined, NoColour,
            NoColour, RightAligned},
        {KEPT(txt_price), TextBox, KEPT(Frame1), nullptr, {2040, 1380, 1935, 285}, {}, NoColour, NoColour, 0,
            0, nullptr, on<&LineEdit::txt_price_Change>},
        {KEPT(btn_ok), Button, nullptr, "ОК", {4485, 1995, 1215, 375}, {}, NoColour, NoColour,
            ui::Default, 0, nullptr, on<&LineEdit::btn_ok_Click>},
        {KEPT(btn_cancel), Button, nullptr, "Отмена", {5820, 1995, 1215, 375}, {}, NoColour, NoColour, 0,
            0, nullptr, on<&LineEdit::btn_cancel_Click>},
    };
    // clang-format on
    Controls &c = makeControls();
    ui::buildControls(Design, client, *this, c);
    dressLineBoxes(c);
    // Escape cancels, as in any dialog; the rest of the program waits for the answer.
    ui::onEscape(client, [cancel = c.btn_cancel] { cancel->click(); });
    client.window()->setWindowModality(Qt::ApplicationModal);
}

void LineEdit::correct(int lineNumber, int column) {
    const Lines lines = program_.mw().lines();
    if (lineNumber < 1 || lineNumber > lines.size()) return;
    line = lineNumber;
    adding = false;
    start_ = lines.at(line - 1);
    open(QStringLiteral("Исправление строки"), textsOf(start_), column);
}

void LineEdit::add() {
    const Lines lines = program_.mw().lines();
    if (!mayAddLine(lines)) return;
    line = int(lines.size()) + 1;
    adding = true;
    // Texts assigned empty, as a typed line's are: blanks in the file.
    start_ = WaybillRec{QString(), QString(), QString(), 0, 0};
    open(QStringLiteral("Новая строка"), {}, 0);
}

void LineEdit::open(const QString &caption, const LineTexts &texts, int column) {
    Controls &c = controls();
    setCaption(caption);
    c.Frame1->setTitle(QStringLiteral("Строка %1").arg(line));
    QLineEdit *const boxes[] = {c.txt_post, c.txt_dest, c.txt_name, c.txt_quant, c.txt_price};
    const QString shown[] = {texts.post, texts.dest, texts.name, texts.quant, texts.price};
    // The line as it is, even where it is longer than a box takes as typed (a
    // quantity of five digits): the rules judge what the user types.
    for (int i = 0; i < 5; ++i) {
        const QSignalBlocker quiet(boxes[i]);
        boxes[i]->setText(shown[i]);
        boxes[i]->setCursorPosition(0);
    }
    show();
    QLineEdit *first = boxes[std::clamp(column, 0, 4)];
    first->setFocus();
    first->selectAll();
}

// Each box is emptied, as in the editor, when its text fails the test.

void LineEdit::keep(QLineEdit *box, LineBox which) {
    if (!boxKeeps(which, box->text())) box->setText(QString());
}

void LineEdit::txt_post_Change() {
    keep(c_->txt_post, LineBox::Post);
}

void LineEdit::txt_dest_Change() {
    keep(c_->txt_dest, LineBox::Dest);
}

void LineEdit::txt_name_Change() {
    keep(c_->txt_name, LineBox::Name);
}

void LineEdit::txt_quant_Change() {
    keep(c_->txt_quant, LineBox::Quant);
}

void LineEdit::txt_price_Change() {
    keep(c_->txt_price, LineBox::Price);
}

LineTexts LineEdit::boxTexts() const {
    return {c_->txt_post->text(), c_->txt_dest->text(), c_->txt_name->text(), c_->txt_quant->text(),
            c_->txt_price->text()};
}

// A refused line or a failed write leaves the dialog open on what was typed.
void LineEdit::btn_ok_Click() {
    MW &mw = program_.mw();
    const WaybillRec rec = typedLine(start_, boxTexts());
    const Lines lines = mw.lines();
    const auto change = adding ? addLine(lines, rec) : correctLine(lines, line, rec);
    if (!change.ok()) {
        program_.dialogs().messageBox(change.error().message);
        return;
    }
    if (mw.writeChange(change.value())) unload();
}

void LineEdit::btn_cancel_Click() {
    unload();
}

} // namespace waybill
