// SPDX-License-Identifier: GPL-3.0-or-later
#include "arraymax/MW.h"

#include "arraymax/core/maximum.h"
#include "arraymax/program.h"
#include "shared/core/conv.h"
#include "shared/ui/colour.h"
#include "shared/ui/controls/accessible_name.h"
#include "shared/ui/controls/announce.h"
#include "shared/ui/controls/label.h"
#include "shared/ui/controls/shape.h"
#include "shared/ui/controls/whole_paste_edit.h"
#include "shared/ui/design.h"
#include "shared/ui/dialogs.h"
#include "shared/ui/pictures.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>

namespace arraymax {

namespace {

constexpr uint32_t Grey = 0x00C0C0C0;
constexpr uint32_t Red = 0x000000FF;

constexpr int MaxText = 32767;

// The indicator's colour in words, for a screen reader and for anyone who
// cannot tell the red from the grey. Said once a change handler is done, so
// that the grey a handler starts with is not announced on the way to red.
void sayIndicator(ui::Shape &war) {
    const QString words = war.fillColour() == Red ? QStringLiteral("ошибка ввода: поле пусто")
                                                  : QStringLiteral("ошибок ввода нет");
    if (war.accessibleDescription() == words) return;
    war.setAccessibleDescription(words);
    war.setToolTip(words);
}

// The label of the entry box in use stands out in the highlight's text
// colour, made to read on the window; the label of the box not in use takes
// the face colour, which hides it, and is disabled with its box.
void showInUse(ui::Label &label, bool inUse) {
    label.setEnabled(inUse);
    if (inUse)
        ui::setReadableForeColour(&label, ui::HighlightText);
    else
        ui::setForeColour(&label, ui::ButtonFace);
}

} // namespace

MW::MW(Program &program) : FormOf(program.forms()), program_(program) {}

MW::~MW() = default;

const ui::WindowDesign &MW::design() const {
    static constexpr ui::WindowDesign Design{
        .caption = "Определелитель максимального элемента массива.",
        .border = ui::Border::FixedSingle,
        .hasMenu = true,
        .width = 6285,
        .height = 4140,
        .clientSize = true,
        .icon = ":/arraymax/images/pellix.pam",
    };
    return Design;
}

void MW::build(QWidget &client) {
    using enum ui::Kind;
    using ui::NoColour, ui::on, ui::SansSerifUnderlined, ui::WholePaste;
    // No button is the default: Enter in a box presses only the button of that box (below).
    // clang-format off
    static constexpr ui::ControlDesign Design[] = {
        // name, kind, container, caption, place, font, fore, back, notes, value, picture, event
        {KEPT(Frame1), Frame, nullptr, "Ввод элементов одномерного массива.", {60, 60, 6195, 1875}},
        {KEPT(Frame2), Frame, KEPT(Frame1), nullptr, {120, 180, 5955, 915}},
        {"Label1", Label, KEPT(Frame2), "Вы можете выбрать как добавлять элементы - по одному или сразу весь список. "
            "При вводе нескольких значений, разделяйте их пробелами.", {120, 180, 4395, 615}},
        {KEPT(sel_One), Option, KEPT(Frame2), "По одному", {4620, 180, 1155, 255}, {}, NoColour, NoColour, 0,
            0, nullptr, on<&MW::sel_One_Click>},
        {KEPT(sel_All), Option, KEPT(Frame2), "Все сразу", {4620, 480, 1155, 255}, {}, NoColour, NoColour, 0,
            0, nullptr, on<&MW::sel_All_Click>},
        {KEPT(l_One), Label, KEPT(Frame1), "Добавляемый элемент:", {180, 1140, 1875, 315},
            SansSerifUnderlined},
        {KEPT(txt_One), TextBox, KEPT(Frame1), nullptr, {2100, 1140, 735, 285}, {}, NoColour, NoColour,
            WholePaste, MaxText, nullptr, on<&MW::txt_One_Change>},
        {KEPT(btn_Add), Button, KEPT(Frame1), "Добавить", {2940, 1140, 1515, 315}, {}, NoColour, NoColour, 0,
            0, nullptr, on<&MW::btn_Add_Click>},
        {KEPT(btn_End), Button, KEPT(Frame1), "Закончить ввод", {4500, 1140, 1575, 315}, {}, NoColour,
            NoColour, 0, 0, nullptr, on<&MW::btn_End_Click>},
        {KEPT(l_All), Label, KEPT(Frame1), "Добавляемый список:", {180, 1500, 1875, 315}, SansSerifUnderlined,
            ui::HighlightText},
        {KEPT(txt_All), TextBox, KEPT(Frame1), nullptr, {2100, 1500, 3975, 285}, {}, NoColour, NoColour,
            WholePaste, MaxText, nullptr, on<&MW::txt_All_Change>},
        {KEPT(Frame3), Frame, nullptr, "Полученный массив.", {60, 1980, 6195, 915}},
        {KEPT(txt_Array), TextBox, KEPT(Frame3), nullptr, {120, 240, 5895, 555}, {}, NoColour, ui::ButtonFace,
            ui::MultiLine | ui::Centred},
        {KEPT(Frame4), Frame, nullptr, "Действия с полученным массивом", {60, 3000, 6195, 855}},
        {KEPT(btn_Max), Button, KEPT(Frame4), "Определить максимальн(ые)ый элемент(ы)", {60, 240, 3255, 495},
            {}, NoColour, NoColour, 0, 0, nullptr, on<&MW::btn_Max_Click>},
        {KEPT(btn_Clear), Button, KEPT(Frame4), "Удалить всю полученную информацию.", {3360, 240, 2715, 495},
            {}, NoColour, NoColour, 0, 0, nullptr, on<&MW::btn_Clear_Click>},
        {KEPT(Label2), Label, nullptr, "Индикатор ввода:", {4620, 3900, 1395, 195}},
        {KEPT(war), Shape, nullptr, nullptr, {6000, 3900, 255, 195}, {}, ui::Highlight, Grey, ui::Rounded},
    };
    static constexpr ui::MenuDesign Menus[] = {
        // name, caption, menu, shortcut, notes, event
        {KEPT(ab01), "About", nullptr},
        {"ab001", "Про авторов", KEPT(ab01), Qt::Key_F1, ui::AboutAuthors},
    };
    // clang-format on
    makeControls();
    ui::BuiltControls made = ui::buildControls(Design, client, *this, *c_);
    ui::buildMenus(Menus, *menuBar(), *this, program_.dialogs(), made, *c_);
    Controls &c = *c_;

    ui::nameAfter(c.txt_One, c.l_One);
    ui::nameAfter(c.txt_All, c.l_All);
    ui::nameAfter(c.txt_Array, c.Frame3->title());
    ui::nameAfter(c.war, c.Label2->caption());
    sayIndicator(*c.war);

    QWidget::setTabOrder(c.sel_One, c.sel_All);
    QWidget::setTabOrder(c.sel_All, c.txt_One);
    QWidget::setTabOrder(c.txt_One, c.txt_All);
    QWidget::setTabOrder(c.txt_All, c.txt_Array);
    QWidget::setTabOrder(c.txt_Array, c.btn_End);
    QWidget::setTabOrder(c.btn_End, c.btn_Add);
    QWidget::setTabOrder(c.btn_Add, c.btn_Max);
    QWidget::setTabOrder(c.btn_Max, c.btn_Clear);

    for (ui::WholePasteEdit *box : {c.txt_One, c.txt_All})
        box->onRefused = [this] { pasteRefused(); };
    // Enter in an entry box finishes what that box is for: an element, or the
    // list. A disabled button's click does nothing.
    QObject::connect(c.txt_One, &QLineEdit::returnPressed, c.btn_Add, &QPushButton::click);
    QObject::connect(c.txt_All, &QLineEdit::returnPressed, c.btn_End, &QPushButton::click);
}

// Neither option button is marked, and both entry boxes stay open until one is
// clicked.
void MW::onLoad() {
    entryMode = 1;
    elems = ElemArray();
}

QString MW::arrayText() {
    window();
    return c_->txt_Array->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
}

void MW::setArrayText(const QString &text) {
    c_->txt_Array->setPlainText(core::lineBreaks(text));
}

void MW::warn(const QString &text) {
    program_.dialogs().messageBox(warning(text));
}

void MW::pasteRefused() {
    warn(ui::pasteTooLong(MaxText));
}

void MW::sel_One_Click() {
    entryMode = 1;
    c_->txt_All->setEnabled(false);
    ui::setBackColour(c_->txt_All, ui::ButtonFace);
    showInUse(*c_->l_All, false);
    c_->btn_Add->setEnabled(true);
    c_->txt_One->setEnabled(true);
    ui::setBackColour(c_->txt_One, ui::ThreeDHighlight);
    showInUse(*c_->l_One, true);
}

void MW::sel_All_Click() {
    entryMode = 2;
    c_->txt_One->setEnabled(false);
    ui::setBackColour(c_->txt_One, ui::ButtonFace);
    showInUse(*c_->l_One, false);
    c_->btn_Add->setEnabled(false);
    c_->txt_All->setEnabled(true);
    ui::setBackColour(c_->txt_All, ui::ThreeDHighlight);
    showInUse(*c_->l_All, true);
}

// Holds at most five digits, with a minus before them, or the minus alone while
// the digits are typed; anything else empties the box, and the nested change on
// the empty text leaves the indicator red.
void MW::txt_One_Change() {
    c_->war->setFillColour(Grey);
    if (!elementBoxKeeps(c_->txt_One->text())) {
        c_->txt_One->setText(QString());
        c_->war->setFillColour(Red);
    }
    sayIndicator(*c_->war);
}

// Only the last character is checked: a blank, a digit or a minus that starts
// a value there keeps the list. A tab, a line break or a no-break space is a
// blank, as in the list itself.
void MW::txt_All_Change() {
    c_->war->setFillColour(Grey);
    if (!listBoxKeeps(c_->txt_All->text())) {
        c_->txt_All->setText(QString());
        c_->war->setFillColour(Red);
    }
    listText = c_->txt_All->text();
    listLen = int16_t(listText.size());
    sayIndicator(*c_->war);
}

void MW::btn_Add_Click() {
    const auto element = readElement(c_->txt_One->text(), elems);
    if (!element.ok()) {
        program_.dialogs().messageBox(element.error().message);
        return;
    }
    elems.add(element.value());
    c_->txt_One->setText(QString());
    c_->txt_One->setFocus();
}

// A list that cannot be taken changes nothing, so End can be pressed again
// once it is mended.
void MW::btn_End_Click() {
    std::vector<int16_t> values;
    if (entryMode == 2) {
        const auto list = readList(listText, listLen);
        if (!list.ok()) {
            program_.dialogs().messageBox(list.error().message);
            return;
        }
        values = list.value();
    }
    c_->btn_Add->setEnabled(false);
    c_->btn_End->setEnabled(false);
    c_->txt_One->setEnabled(false);
    ui::setBackColour(c_->txt_One, ui::ButtonFace);
    listText += QLatin1Char(' ');
    elems.takeList(values);
    setArrayText(arrayText() + arrayShown(elems));
    // The array appears in a box the user is not at: a screen reader hears it.
    ui::announce(window(), c_->Frame3->title() + QLatin1Char(' ') + c_->txt_Array->toPlainText());
}

void MW::btn_Max_Click() {
    program_.dialogs().messageBox(
        {maxReport(findMax(elems)), core::Icon::Information, QStringLiteral("Результат")});
}

void MW::btn_Clear_Click() {
    c_->btn_Add->setEnabled(true);
    c_->btn_End->setEnabled(true);
    setArrayText(QString());
    c_->txt_All->setText(QString());
    c_->txt_One->setText(QString());
    elems.clear();
    sel_One_Click();
    c_->sel_One->setFocus();
}

} // namespace arraymax
