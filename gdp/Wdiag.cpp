// SPDX-License-Identifier: GPL-3.0-or-later
#include "gdp/Wdiag.h"

#include "gdp/core/year_table.h"
#include "gdp/program.h"
#include "shared/ui/controls/click_edit.h"
#include "shared/ui/controls/frame.h"
#include "shared/ui/controls/label.h"
#include "shared/ui/design.h"
#include "shared/ui/dialogs.h"

#include <QAction>
#include <QPushButton>

namespace gdp {

namespace {

const QString Hint = QStringLiteral("имя без расширения");

} // namespace

Wdiag::Wdiag(Program &program) : FormOf(program.forms()), program_(program) {}
Wdiag::~Wdiag() = default;

const ui::WindowDesign &Wdiag::design() const {
    static constexpr ui::WindowDesign Design{
        .caption = "       ",
        .border = ui::Border::FixedToolWindow,
        .showInTaskbar = false,
        .left = 3855,
        .top = 4395,
        .width = 7980,
        .height = 2055,
        .clientSize = true,
    };
    return Design;
}

void Wdiag::build(QWidget &client) {
    using enum ui::Kind;
    using ui::NoColour, ui::on;
    static constexpr ui::FontDesign Arial12{"Arial", 12, true, true};
    // clang-format off
    static constexpr ui::ControlDesign Design[] = {
        // name, kind, container, caption, place, font, fore, back, notes, value, picture, event
        {KEPT(Frame1), Frame, nullptr, nullptr, {120, 0, 7815, 2055}},
        {KEPT(lb_quote), Label, KEPT(Frame1), "Текст приветствия", {120, 240, 7575, 855}, Arial12, 0x800000,
            NoColour, ui::Centred},
        {"Shape1", Shape, KEPT(Frame1), nullptr, {120, 1200, 7575, 735}, {}, NoColour, 0xC0C0C0, ui::Rounded},
        {"Shape2", Shape, KEPT(Frame1), nullptr, {240, 1200, 7335, 735}, {}, NoColour, 0xE0E0E0},
        {KEPT(Label1), Label, KEPT(Frame1),
            "Новая база будет создана в корневой директории, с расширением (*.txt)", {360, 1320, 2535, 615}, {},
            NoColour, 0xE0E0E0, ui::Centred},
        {KEPT(txt_fname), TextBox, KEPT(Frame1), "имя без расширения", {3360, 1440, 2055, 285}, {}, NoColour,
            NoColour, ui::Centred | ui::Clicks, 0, nullptr, on<&Wdiag::txt_fname_Click>},
        {KEPT(btn_yes), Button, KEPT(Frame1), "ДА", {6120, 1320, 1335, 255}, ui::SansSerifBold, NoColour,
            NoColour, ui::Default, 0, nullptr, on<&Wdiag::btn_yes_Click>},
        {KEPT(btn_no), Button, KEPT(Frame1), "НЕТ (выход)", {6120, 1560, 1335, 255}, ui::SansSerifBold,
            NoColour, NoColour, 0, 0, nullptr, on<&Wdiag::btn_no_Click>},
    };
    // clang-format on
    makeControls();
    ui::buildControls(Design, client, *this, *c_);
    Controls &c = *c_;
    // The caption is blank; a screen reader names the window by this.
    client.window()->setAccessibleName(QStringLiteral("Создание новой базы"));
    c.txt_fname->setAccessibleName(QStringLiteral("Имя новой базы"));
    c.txt_fname->setAccessibleDescription(c.Label1->caption());
    // The box opens with the focus: its hint is selected, so that a name typed
    // at once replaces it. Tab selects it again; a click empties the box.
    c.txt_fname->selectAll();
    // Escape answers as the close button does.
    ui::onEscape(client, [this] { onCloseButton(); });
}

// The close button answers No.
void Wdiag::onCloseButton() {
    btn_no_Click();
}

void Wdiag::txt_fname_Click() {
    c_->txt_fname->clear();
    c_->txt_fname->setFocus();
}

void Wdiag::btn_yes_Click() {
    const QString text = c_->txt_fname->text();
    if (text == Hint || text.isEmpty()) return;
    const auto target = newBasePath(program_.folder(), text);
    if (!target.ok()) {
        program_.dialogs().messageBox(target.error().message);
        return;
    }
    const core::FilePath &path = target.value();
    if (const auto created = core::createEmptyFile(path); !created.ok()) {
        program_.dialogs().messageBox(created.error().message);
        return;
    }
    MW &mw = program_.mw();
    mw.Fname = bareName(path);
    mw.rememberFile(path);
    // The new database is open, also after a Close: Save writes the table into it.
    mw.controls().save->setEnabled(true);
    mw.show();
    mw.setDatabaseCaption();
    unload();
}

void Wdiag::btn_no_Click() {
    MW &mw = program_.mw();
    if (!mw.mayEnd()) return;
    mw.unload();
    unload();
}

} // namespace gdp
