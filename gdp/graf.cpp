#include "gdp/graf.h"

#include "gdp/Program.h"
#include "gdp/core/plot.h"
#include "gdp/widgets.h"
#include "shared/core/conv.h"
#include "shared/ui/columns.h"
#include "shared/ui/frame.h"
#include "shared/ui/pictures.h"
#include "shared/ui/toolkit.h"

#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLineEdit>
#include <QPainter>
#include <QTimer>
#include <qdrawutil.h>

#include <array>
#include <limits>

namespace gdp {

namespace {

const QString Caption = QString(89, QLatin1Char(' ')) + QStringLiteral("График");
constexpr uint32_t LightGrey = 0xC0C0C0;
constexpr uint32_t Red = 0x0000FF;

// A setting box holds a whole number; a pasted text beyond the 16-bit range
// is taken at the nearest end of it.
int16_t settingValue(const QString &text) {
    const double v = core::leadingNumber(text);
    if (const auto n = core::toInt16(v)) return *n;
    return v < 0 ? std::numeric_limits<int16_t>::min() : std::numeric_limits<int16_t>::max();
}

// A scale or radius of at most two digits: anything else empties the box,
// which counts as 0 until the user types again.
int16_t smallSetting(QLineEdit &box) {
    if (box.text().size() > 2 || !core::lastIsDigit(box.text())) setBoxText(&box, QString());
    return settingValue(box.text());
}

// A graphical check box: a picture button that stays down while checked.
class ToggleButton : public PictureButton {
public:
    ToggleButton(const QString &caption, const QPixmap &picture, QWidget *parent)
        : PictureButton(caption, picture, parent) {
        setCheckable(true);
        setAutoDefault(false);
    }

protected:
    void paintEvent(QPaintEvent *e) override {
        PictureButton::paintEvent(e);
        if (!isChecked()) return;
        QPainter p(this);
        p.fillRect(rect().adjusted(2, 2, -2, -2), QColor(0, 0, 0, 48));
        qDrawShadePanel(&p, rect(), palette(), true, 2);
    }
};

} // namespace

struct graf::Controls {
    ui::PictureBox *img_main = nullptr;
    QGroupBox *fr1 = nullptr;
    ui::Shape *Shape1 = nullptr;
    std::array<ui::Label *, 5> lb{};
    QLineEdit *txt_xscale = nullptr, *txt_yscale = nullptr, *txt_size = nullptr, *txt_ystep = nullptr;
    QCheckBox *ch_filled = nullptr;
    ToggleButton *ch_legend = nullptr;
    ui::Label *Label1 = nullptr;
    PictureButton *btn_OK = nullptr;
};

graf::graf(Program &program) : ui::Form(program.forms()), program_(program) {}
graf::~graf() = default;

ui::WindowDesign graf::design() const {
    ui::WindowDesign d;
    d.caption = Caption;
    d.border = ui::Border::FixedToolWindow;
    d.showInTaskbar = false;
    d.left = 3705;
    d.top = 2985;
    // The designed size is that of the inside: the OK button lies below the
    // settings frame and must stay within the window.
    d.width = 8700;
    d.height = 5925;
    d.clientSize = true;
    d.controlBox = false; // it closes through its OK button only
    return d;
}

void graf::build(QWidget &client) {
    c_ = std::make_unique<Controls>();
    Controls &c = *c_;

    c.img_main = new ui::PictureBox(&client);
    c.img_main->setObjectName(QStringLiteral("img_main"));
    ui::place(c.img_main, 60, 60, 8595, 4155);
    ui::setBackColour(c.img_main, LightGrey);
    c.img_main->onPaint = [this] { paint(); };
    c.img_main->setAccessibleName(QStringLiteral("График"));
    c.img_main->setAccessibleDescription(QStringLiteral("ВВП, Г, ВИР, ПР и ЧЭ по годам"));

    c.fr1 = new ui::Frame(QStringLiteral("Параметры холста"), &client);
    c.fr1->setObjectName(QStringLiteral("fr1"));
    ui::place(c.fr1, 60, 4260, 8595, 1275);
    buildSettings(*c.fr1);

    c.btn_OK = new PictureButton(QString(), ui::picture(QStringLiteral(":/gdp/images/graf_ok.png")), &client);
    c.btn_OK->setObjectName(QStringLiteral("btn_OK"));
    ui::place(c.btn_OK, 7740, 5580, 900, 300);
    ui::setBackColour(c.btn_OK, Red);
    c.btn_OK->setAutoDefault(false); // the window has no default button: Enter in a box presses nothing
    ui::describe(c.btn_OK, QStringLiteral("Закрыть график"));
    QObject::connect(c.btn_OK, &QPushButton::clicked, c.btn_OK, [this] { btn_OK_Click(); });
}

void graf::buildSettings(QWidget &frame) {
    Controls &c = *c_;
    // Made first, so that it lies behind the settings.
    c.Shape1 = new ui::Shape(ui::Shape::RoundedRectangle, &frame);
    ui::place(c.Shape1, 60, 180, 8475, 975);
    c.Shape1->setFillColour(LightGrey);
    c.Shape1->setBorderColour(LightGrey);

    auto label = [&](int i, const QString &caption, int left, int top, int width, bool right) {
        auto *l = new ui::Label(caption, &frame);
        l->setObjectName(QStringLiteral("lb%1").arg(i));
        l->setFont(ui::sansSerif(8.25, false, true));
        if (right) l->setAlignment(Qt::AlignRight | Qt::AlignTop);
        ui::place(l, left, top, width, 255);
        c.lb[size_t(i)] = l;
    };
    auto box = [&](const char *name, const QString &text, int left, int top, int width, int height,
                   void (graf::*handler)()) {
        auto *t = new QLineEdit(text, &frame);
        t->setObjectName(QString::fromLatin1(name));
        t->setAlignment(Qt::AlignCenter);
        ui::place(t, left, top, width, height);
        QObject::connect(t, &QLineEdit::textChanged, t, [this, handler] { (this->*handler)(); });
        return t;
    };
    label(0, QStringLiteral("Масштаб по Х"), 180, 240, 1335, true);
    c.txt_xscale = box("txt_xscale", QStringLiteral("30"), 1620, 240, 735, 255, &graf::txt_xscale_Change);
    label(1, QStringLiteral("Масштаб по Y"), 180, 540, 1335, true);
    c.txt_yscale = box("txt_yscale", QStringLiteral("22"), 1620, 480, 735, 285, &graf::txt_yscale_Change);
    label(2, QStringLiteral("Размер кружка"), 240, 840, 1275, true);
    c.txt_size = box("txt_size", QStringLiteral("5"), 1620, 780, 750, 285, &graf::txt_size_Change);
    label(4, QStringLiteral("Шаг - 1 год."), 2520, 240, 1515, false);
    label(3, QStringLiteral("Шаг") + QString(19, QLatin1Char(' ')) + QStringLiteral("МЛРД РУБ"), 2520, 540,
          2115, false);
    c.txt_ystep = box("txt_ystep", QStringLiteral("500"), 2880, 480, 735, 255, &graf::txt_ystep_Change);
    // Each box is named by the label beside it; the step's label runs round its box.
    c.txt_xscale->setAccessibleName(c.lb[0]->caption());
    c.txt_yscale->setAccessibleName(c.lb[1]->caption());
    c.txt_size->setAccessibleName(c.lb[2]->caption());
    c.txt_ystep->setAccessibleName(QStringLiteral("Шаг, МЛРД РУБ"));
    c.lb[0]->setBuddy(c.txt_xscale);
    c.lb[1]->setBuddy(c.txt_yscale);
    c.lb[2]->setBuddy(c.txt_size);
    c.lb[3]->setBuddy(c.txt_ystep);

    c.ch_filled = new QCheckBox(QStringLiteral("Заштриховать"), &frame);
    c.ch_filled->setObjectName(QStringLiteral("ch_filled"));
    c.ch_filled->setFont(ui::sansSerif(8.25, false, true));
    ui::setBackColour(c.ch_filled, LightGrey);
    // The back colour is that of the caption's ground; the box itself stays white.
    QPalette palette = c.ch_filled->palette();
    palette.setColor(QPalette::Base, QApplication::palette().color(QPalette::Base));
    c.ch_filled->setPalette(palette);
    ui::place(c.ch_filled, 2520, 780, 2055, 315);
    QObject::connect(c.ch_filled, &QCheckBox::toggled, c.ch_filled, [this] { ch_filled_Click(); });

    c.ch_legend = new ToggleButton(QStringLiteral("Легенда"),
                                   ui::picture(QStringLiteral(":/gdp/images/graf_legend.png")), &frame);
    c.ch_legend->setObjectName(QStringLiteral("ch_legend"));
    ui::place(c.ch_legend, 4620, 240, 975, 795);
    c.ch_legend->setToolTip(QStringLiteral("Показать легенду на графике"));
    QObject::connect(c.ch_legend, &QPushButton::toggled, c.ch_legend, [this] { ch_legend_Click(); });

    c.Label1 = new ui::Label(QStringLiteral("Для сохранения изображения нажмите PrintScreen, затем в любом "
                                            "графическом редакторе выполните операцию \"ВСТАВИТЬ\"."),
                             &frame);
    c.Label1->setObjectName(QStringLiteral("Label1"));
    ui::place(c.Label1, 5700, 240, 2775, 795);
}

void graf::dropControls() {
    c_.reset();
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
    if (program_.mw().list_m()->text(0, 2).isEmpty()) {
        program_.dialogs().messageBox(QStringLiteral("Загрузите старую или создайте новую базу."), 48,
                                      QStringLiteral("Ошибка"));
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

void graf::redraw() {
    if (c_) c_->img_main->show(plot(canvas(), program_.mm()));
}

// Every paint draws from the settings and series of the moment; the series
// may have been copied anew while the window was open.
void graf::paint() {
    core::DisplayList list = plot(canvas(), program_.mm());
    if (list.items != c_->img_main->list().items) c_->img_main->show(std::move(list));
}

void graf::clearMenuMark() {
    if (program_.mw().isLoaded()) program_.mw().m_graf()->setChecked(false);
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

// The y step has up to four digits; anything else gives 10, and 0 counts as 1.
void graf::txt_ystep_Change() {
    QLineEdit &box = *c_->txt_ystep;
    if (box.text().size() > 4 || !core::lastIsDigit(box.text())) setBoxText(&box, QStringLiteral("10"));
    ystep = settingValue(box.text());
    if (ystep == 0) ystep = 1;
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
