// SPDX-License-Identifier: GPL-3.0-or-later
#include "gdp/graf.h"

#include "gdp/core/graph_settings.h"
#include "gdp/core/plot.h"
#include "gdp/program.h"
#include "gdp/report_pages.h"
#include "gdp/table_print.h"
#include "gdp/widgets.h"
#include "shared/core/conv.h"
#include "shared/output/picture_export.h"
#include "shared/ui/context_menu.h"
#include "shared/ui/controls/accessible_name.h"
#include "shared/ui/controls/check_box.h"
#include "shared/ui/controls/columns.h"
#include "shared/ui/controls/frame.h"
#include "shared/ui/controls/label.h"
#include "shared/ui/controls/picture_box.h"
#include "shared/ui/design.h"

#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <array>

namespace gdp {

namespace {

constexpr uint32_t LightGrey = 0xC0C0C0;
constexpr uint32_t Red = 0x0000FF;

// A scale or radius box: what it does not keep empties it.
int16_t smallSetting(QLineEdit &box) {
    if (!keepsSmallSetting(box.text())) setBoxText(&box, QString());
    return settingValue(box.text());
}

} // namespace

graf::graf(Program &program) : FormOf(program.forms()), program_(program) {}
graf::~graf() = default;

const ui::WindowDesign &graf::design() const {
    static constexpr ui::WindowDesign Design{
        // 89 blanks, which put the caption towards the middle
        .caption =
            "                                                                                         График",
        .border = ui::Border::FixedToolWindow,
        .showInTaskbar = false,
        .controlBox = false, // it closes through its OK button only
        .left = 3705,
        .top = 2985,
        // The designed size is that of the inside: the OK button lies below the
        // settings frame and must stay within the window.
        .width = 8700,
        .height = 5925,
        .clientSize = true,
    };
    return Design;
}

ui::Form *graf::owner() const {
    return &program_.mw();
}

void graf::build(QWidget &client) {
    using enum ui::Kind;
    using ui::NoColour, ui::on, ui::SansSerifUnderlined, ui::RightAligned, ui::Centred;
    // The window has no default button: Enter in a box presses nothing.
    // clang-format off
    static constexpr ui::ControlDesign Design[] = {
        // name, kind, container, caption, place, font, fore, back, notes, value, picture, event
        {KEPT(img_main), PictureBox, nullptr, nullptr, {60, 60, 8595, 4155}, {}, NoColour, LightGrey},
        {KEPT(fr1), Frame, nullptr, "Параметры холста", {60, 4260, 8595, 1275}},
        {KEPT(lb0), Label, KEPT(fr1), "Масштаб по Х", {180, 240, 1335, 255}, SansSerifUnderlined, NoColour,
            LightGrey, RightAligned},
        {KEPT(txt_xscale), TextBox, KEPT(fr1), "30", {1620, 240, 735, 255}, {}, NoColour, NoColour, Centred, 0,
            nullptr, on<&graf::txt_xscale_Change>},
        {KEPT(lb1), Label, KEPT(fr1), "Масштаб по Y", {180, 540, 1335, 255}, SansSerifUnderlined, NoColour,
            LightGrey, RightAligned},
        {KEPT(txt_yscale), TextBox, KEPT(fr1), "22", {1620, 480, 735, 285}, {}, NoColour, NoColour, Centred, 0,
            nullptr, on<&graf::txt_yscale_Change>},
        {KEPT(lb2), Label, KEPT(fr1), "Размер кружка", {240, 840, 1275, 255}, SansSerifUnderlined, NoColour,
            LightGrey, RightAligned},
        {KEPT(txt_size), TextBox, KEPT(fr1), "5", {1620, 780, 750, 285}, {}, NoColour, NoColour, Centred, 0,
            nullptr, on<&graf::txt_size_Change>},
        {"lb4", Label, KEPT(fr1), "Шаг - 1 год.", {2520, 240, 1515, 255}, SansSerifUnderlined, NoColour, LightGrey},
        // txt_ystep sits in the gap of the 19 blanks
        {KEPT(lb3), Label, KEPT(fr1), "Шаг                   МЛРД РУБ", {2520, 540, 2115, 255},
            SansSerifUnderlined, NoColour, LightGrey},
        {KEPT(txt_ystep), TextBox, KEPT(fr1), "500", {2880, 480, 735, 255}, {}, NoColour, NoColour, Centred, 0,
            nullptr, on<&graf::txt_ystep_Change>},
        {KEPT(ch_filled), CheckBox, KEPT(fr1), "Заштриховать", {2520, 780, 2055, 315}, SansSerifUnderlined,
            NoColour, LightGrey, 0, 0, nullptr, on<&graf::ch_filled_Click>},
        {KEPT(ch_legend), CheckBox, KEPT(fr1), "Легенда", {4620, 240, 975, 795}, {}, NoColour, NoColour,
            ui::Graphical, 0, ":/gdp/images/graf_legend.pam", on<&graf::ch_legend_Click>},
        {"Label1", Label, KEPT(fr1), "Для сохранения изображения нажмите PrintScreen, затем в любом графическом "
            "редакторе выполните операцию \"ВСТАВИТЬ\".", {5700, 240, 2775, 795}, {}, NoColour, LightGrey},
        {"Shape1", Shape, KEPT(fr1), nullptr, {60, 180, 8475, 975}, {}, LightGrey, LightGrey, ui::Rounded | ui::Behind},
        {KEPT(btn_OK), Button, nullptr, nullptr, {7740, 5580, 900, 300}, {}, NoColour, Red, ui::Graphical,
            0, ":/gdp/images/graf_ok.pam", on<&graf::btn_OK_Click>},
    };
    // clang-format on
    makeControls();
    ui::buildControls(Design, client, *this, *c_);
    Controls &c = *c_;

    c.img_main->onPaint = [this] { paint(); };
    c.img_main->setAccessibleName(QStringLiteral("График"));
    c.img_main->setAccessibleDescription(QStringLiteral("ВВП, Г, ВИР, ПР и ЧЭ по годам"));

    // Each box is named by the label beside it; the step's label runs round its box.
    ui::nameAfter(c.txt_xscale, c.lb0);
    ui::nameAfter(c.txt_yscale, c.lb1);
    ui::nameAfter(c.txt_size, c.lb2);
    c.lb3->setBuddy(c.txt_ystep);
    c.txt_ystep->setAccessibleName(QStringLiteral("Шаг, МЛРД РУБ"));

    c.ch_legend->setToolTip(QStringLiteral("Показать легенду на графике"));
    ui::describe(c.btn_OK, QStringLiteral("Закрыть график"));
    ui::onEscape(client, [ok = c.btn_OK] { ok->click(); }); // the window's only way out
    ui::addPictureCommands(client, *c.img_main, QStringLiteral("График"), program_.dialogs());
    addGraphPrint(client, program_, *c.img_main);
    ui::addContextMenu(client, {c.img_main},
                       {{QStringLiteral("Подобрать масштаб"), QKeySequence(),
                         [this] { return c_ && program_.mw().ic > 1; }, [this] { fitScales(); }}});
}

void graf::onLoad() {
    noData = false;
    filled = false;
    // The legend box comes back unchecked, so the drawing starts without it too.
    legendOn = false;
    picW = int16_t(c_->img_main->width());
    picH = int16_t(c_->img_main->height());
    xscale = 30;
    yscale = 22;
    csize = 5;
    ystep = 500;
    if (program_.mw().controls().list_m->text(0, 2).isEmpty()) {
        program_.dialogs().messageBox({QStringLiteral("Загрузите старую или создайте новую базу."),
                                       core::Icon::Warning, QStringLiteral("Ошибка")});
        clearMenuMark();
        noData = true;
        // Should the platform never activate the window, it still goes.
        QTimer::singleShot(0, &window(), [this] {
            if (noData) unload();
        });
    }
}

void graf::onActivate() {
    if (noData) unload();
}

Canvas graf::canvas() const {
    return Canvas{picW,   picH,     xscale,
                  yscale, ystep,    csize,
                  filled, legendOn, QFontMetrics(c_->img_main->font()).height()};
}

GraphPicture graf::picture() const {
    if (c_) return {plot(canvas(), program_.mm()), c_->img_main->size(), c_->img_main->font()};
    Canvas defaults;
    defaults.lineHeight = QFontMetrics(QApplication::font()).height();
    MM mm = program_.mm();
    copySeries(program_.mw().base, program_.mw().ic, mm);
    return {plot(defaults, mm), QSize(defaults.picW, defaults.picH), QApplication::font()};
}

void graf::redraw() {
    if (c_) c_->img_main->show(plot(canvas(), program_.mm()));
}

// Every paint draws from the settings and series of the moment; the series
// may have been copied anew while the window was open.
void graf::paint() {
    core::DisplayList list = plot(canvas(), program_.mm());
    if (list.items != c_->img_main->list().items) c_->img_main->show(std::move(list));
}

// The boxes take the scales that bring the whole table into the picture, as
// if the user had typed them: each box's change handler takes its value.
void graf::fitScales() {
    const Canvas fitted = fittedCanvas(canvas(), program_.mm(), program_.mw().ic - 1);
    setBoxText(c_->txt_xscale, QString::number(fitted.xscale));
    setBoxText(c_->txt_yscale, QString::number(fitted.yscale));
    setBoxText(c_->txt_ystep, QString::number(fitted.ystep));
}

void graf::clearMenuMark() {
    if (program_.mw().isLoaded()) program_.mw().controls().m_graf->setChecked(false);
}

void graf::txt_xscale_Change() {
    xscale = smallSetting(*c_->txt_xscale);
    redraw();
}

void graf::txt_yscale_Change() {
    yscale = smallSetting(*c_->txt_yscale);
    redraw();
}

void graf::txt_size_Change() {
    csize = smallSetting(*c_->txt_size);
    redraw();
}

void graf::txt_ystep_Change() {
    QLineEdit &box = *c_->txt_ystep;
    if (!keepsYStep(box.text())) setBoxText(&box, QStringLiteral("10"));
    ystep = yStepOf(box.text());
    redraw();
}

void graf::ch_filled_Click() {
    filled = ui::value(c_->ch_filled) == 1;
    redraw();
}

void graf::ch_legend_Click() {
    legendOn = ui::value(c_->ch_legend) == 1;
    redraw();
}

void graf::btn_OK_Click() {
    clearMenuMark();
    unload();
}

} // namespace gdp
