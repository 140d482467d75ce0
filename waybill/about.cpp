// SPDX-License-Identifier: GPL-3.0-or-later
#include "waybill/about.h"

#include "waybill/MW.h"
#include "waybill/program.h"

#include "shared/ui/controls/label.h"
#include "shared/ui/design.h"
#include "shared/ui/pictures.h"

#include <QLabel>
#include <QPushButton>

namespace waybill {

// Fills the window that names the program, its version and its makers. design() gives the frame,
// build() lays the controls out from a table, and onLoad() then writes the description through c_,
// so it needs build() to have run before it. OK and Escape both end in cmdOK_Click(), which
// unloads the window.
about::about(Program &program) : FormOf(program.forms()), program_(program) {}

about::~about() = default;

// The design is static, so the reference handed back stays valid after the call.
const ui::WindowDesign &about::design() const {
    static constexpr ui::WindowDesign Design{
        .caption = "О программе...",
        .border = ui::Border::FixedDialog,
        .showInTaskbar = false,
        .left = 2340,
        .top = 1935,
        .width = 5730,
        .height = 3555,
        .clientSize = true,
        .icon = ":/waybill/images/balloon.pam",
    };
    return Design;
}

// Asks the program for the main window at each call instead of keeping a pointer. mw()
// dereferences its holder, so the main window must exist by then.
ui::Form *about::owner() const {
    return &program_.mw();
}

void about::build(QWidget &client) {
    using enum ui::Kind;
    using ui::NoColour, ui::on;
    // clang-format off
    static constexpr ui::ControlDesign Design[] = {
        // name, kind, container, caption, place, font, fore, back, notes, value, picture, event
        {KEPT(picIcon), Picture, nullptr, nullptr, {240, 240, 540, 540}, {}, NoColour, NoColour, 0, 0,
            ":/waybill/images/road.pam"},
        {"lblTitle", Label, nullptr, "Работа с Товарно-Транспротными Накладными.", {840, 240, 4425, 480},
            ui::SansSerifBold, 0x000000},
        {"lblVersion", Label, nullptr, "Версия: " TRIMEL_VERSION, {1050, 780, 3885, 225}, {}, 0x000000},
        {KEPT(lblDescription), Label, nullptr, nullptr, {1050, 1125, 3885, 1170}, {}, 0x000000},
        // An etched separator: a grey line with a white one under it.
        {"Line1_1", Line, nullptr, nullptr, {90, 2445, 5654, 2445}, {}, 0x808080, NoColour, 0, 1},
        {"Line1_0", Line, nullptr, nullptr, {105, 2460, 5654, 2460}, {}, 0xFFFFFF, NoColour, 0, 2},
        {"lblDisclaimer", Label, nullptr, "Осторожно: Данный програмный продукт может вызывать привыкание и "
            "несознанную потребность использовать его как можно дольше....", {255, 2625, 3870, 825}, {}, 0x000000},
        {KEPT(cmdOK), Button, nullptr, "OK", {4380, 3120, 1260, 345}, {}, NoColour, NoColour, ui::Default,
            0, nullptr, on<&about::cmdOK_Click>},
    };
    // clang-format on

    // The picture is larger than the window and is drawn from its top left corner.
    QPalette background = client.palette();
    // The palette is a copy: the brush takes effect only once setPalette() hands the copy back.
    background.setBrush(QPalette::Window, QBrush(ui::picture(QStringLiteral(":/waybill/images/fly.png"))));
    client.setPalette(background);
    // Qt leaves the background of a child widget unpainted unless this is on, and the picture
    // would not appear.
    client.setAutoFillBackground(true);

    // Must come before buildControls(), which is given *c_ to fill with the KEPT controls.
    makeControls();
    ui::buildControls(Design, client, *this, *c_);
    // The picture has no caption in the table, so a screen reader would have no words for it
    // without this name.
    c_->picIcon->setAccessibleName(QStringLiteral("Значок программы"));
    // Escape presses OK as well; the window itself ignores Escape.
    ui::onEscape(client, [ok = c_->cmdOK] { ok->click(); });
}

// The table leaves this label's caption null; its lines are joined here and set on the kept
// pointer.
void about::onLoad() {
    c_->lblDescription->setCaption(
        QStringLiteral("Данная программа была разработана и тестирована студентами учебной группы "
                       "прикладной информатики:") +
        QStringLiteral("\r\r\n") + QStringLiteral("Первый автор пакета «Тримель»") + QStringLiteral("\r\n") +
        QStringLiteral("Второй автор пакета «Тримель»"));
}

void about::cmdOK_Click() {
    unload();
}

} // namespace waybill
