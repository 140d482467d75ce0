#include "gdp/Inp.h"

#include "gdp/Program.h"
#include "gdp/core/AddPlan.h"
#include "gdp/core/InputRules.h"
#include "gdp/widgets.h"
#include "shared/core/conv.h"
#include "shared/ui/dialogs.h"
#include "shared/ui/frame.h"
#include "shared/ui/pictures.h"
#include "shared/ui/toolkit.h"

#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>

#include <algorithm>

namespace gdp {

namespace {

const QString VvpCaption = QStringLiteral("ВВП = ");
const QString NvvpCaption = QStringLiteral("ВВП (на 1 чел.) = ");
const QString Picture = QStringLiteral(":/gdp/images/inp_record.png");

QString noteText() {
    return QStringLiteral("Примечание:") + QString(91, QLatin1Char(' ')) +
           QStringLiteral(
               "Показатели ПР, ВИР, Г и ЧЭ имеют наименование МЛРД. РУБ.Население рассчитывается в "
               "МЛН человек. Год - выбирается из списка. Соответственно ВВП - МЛРД. РУБ. ВВП(на 1 "
               "чел) - тысяч рублей на одного человека.");
}

int32_t number(const QString &text) {
    return core::toInt32(core::leadingNumber(text)).value_or(0);
}

// The frame's colour is for its ground: a text field inside keeps the
// desktop's window colour, white, like the text boxes of every other window.
void keepWindowColour(QWidget *field) {
    QPalette palette = field->palette();
    palette.setColor(QPalette::Base, QApplication::palette().color(QPalette::Base));
    field->setPalette(palette);
}

} // namespace

struct Inp::Controls {
    QGroupBox *fr1 = nullptr;
    std::array<ui::Label *, 6> lab{};
    QLineEdit *txt_potr = nullptr, *txt_invest = nullptr, *txt_gos = nullptr, *txt_pure = nullptr;
    QLineEdit *txt_nas = nullptr;
    ui::ComboBox *combo_year = nullptr;
    ui::Label *lb_vvp = nullptr, *lb_nvvp = nullptr;
    ui::Shape *Shape1 = nullptr;
    PictureButton *btn_add = nullptr, *btn_clr = nullptr, *btn_OK = nullptr;
    ui::Label *Label2 = nullptr;
    HatchedShape *Shape2 = nullptr;
};

Inp::Inp(Program &program) : ui::Form(program.forms()), program_(program) {}

Inp::Controls &Inp::controls() {
    window();
    return *c_;
}
Inp::~Inp() = default;

QString Inp::captionText() {
    return QString(56, QLatin1Char(' ')) + QStringLiteral("Добаление новой записи");
}

ui::WindowDesign Inp::design() const {
    ui::WindowDesign d;
    d.caption = captionText();
    d.border = ui::Border::FixedToolWindow;
    d.showInTaskbar = false;
    d.left = 6810;
    d.top = 870;
    d.width = 7200;
    d.height = 3405;
    d.clientSize = true;
    d.controlBox = false; // it closes through its OK button only
    return d;
}

void Inp::build(QWidget &client) {
    c_ = std::make_unique<Controls>();
    Controls &c = *c_;

    c.Shape2 = new HatchedShape(0xE0E0E0, 0xC0C0C0, &client);
    ui::place(c.Shape2, 60, 1920, 7095, 1035);
    c.Label2 = new ui::Label(noteText(), &client);
    c.Label2->setObjectName(QStringLiteral("Label2"));
    ui::place(c.Label2, 2100, 1920, 5055, 975);

    auto button = [&client](const char *name, const QString &caption, const QString &picture) {
        auto *b = new PictureButton(caption, ui::picture(picture), &client);
        b->setObjectName(QString::fromLatin1(name));
        b->setAutoDefault(false);
        return b;
    };
    c.btn_add = button("btn_add", QStringLiteral("Добавить запись"), Picture);
    ui::place(c.btn_add, 180, 2040, 855, 735);
    c.btn_clr = button("btn_clr", QStringLiteral("Очистить все поля"), Picture);
    ui::place(c.btn_clr, 1080, 2040, 855, 735);
    c.btn_OK = button("btn_OK", QString(), QStringLiteral(":/gdp/images/inp_ok.png"));
    ui::setBackColour(c.btn_OK, 0x0000FF);
    ui::describe(c.btn_OK, QStringLiteral("Закрыть окно ввода"));
    ui::place(c.btn_OK, 6240, 3060, 900, 300);
    QObject::connect(c.btn_add, &QPushButton::clicked, c.btn_add, [this] { btn_add_Click(); });
    QObject::connect(c.btn_clr, &QPushButton::clicked, c.btn_clr, [this] { btn_clr_Click(); });
    QObject::connect(c.btn_OK, &QPushButton::clicked, c.btn_OK, [this] { btn_OK_Click(); });

    buildFrame(client);
    // Down the boxes, then the year, then the buttons.
    QWidget *const order[] = {c.txt_potr,   c.txt_invest, c.txt_gos, c.txt_pure, c.txt_nas,
                              c.combo_year, c.btn_add,    c.btn_clr, c.btn_OK};
    for (size_t i = 1; i < std::size(order); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
    c.txt_potr->setFocus(); // where the window opens
}

void Inp::buildFrame(QWidget &client) {
    Controls &c = *c_;
    c.fr1 = new ui::Frame(QStringLiteral("Ввод информации"), &client);
    ui::setBackColour(c.fr1, 0xE0E0E0);
    ui::place(c.fr1, 0, 0, 7155, 1875);

    c.Shape1 = new ui::Shape(ui::Shape::RoundedRectangle, c.fr1);
    c.Shape1->setFillColour(0xC0C0C0);
    ui::place(c.Shape1, 4380, 1080, 2655, 675);

    struct LabDesign {
        const char *caption;
        int left, top, width, height;
    };
    const LabDesign labs[] = {{"Потребительские расходы (ПР)", 180, 300, 2595, 195},
                              {"Валовые инвестиционные расходы фирм (ВИР)", 180, 600, 2595, 435},
                              {"Госзакупки товаров и услуг (Г)", 180, 1140, 2595, 195},
                              {"Чистый экспорт (ЧЭ)", 180, 1560, 2595, 195},
                              {"Население (НАС)", 4380, 300, 1335, 195},
                              {"Год ", 4440, 720, 1275, 195}};
    for (size_t i = 0; i < c.lab.size(); ++i) {
        auto *l = new ui::Label(QString::fromUtf8(labs[i].caption), c.fr1);
        l->setObjectName(QStringLiteral("lab%1").arg(i));
        l->setAlignment(Qt::AlignRight | Qt::AlignTop);
        l->setFont(ui::sansSerif(8.25, false, true));
        ui::place(l, labs[i].left, labs[i].top, labs[i].width, labs[i].height);
        c.lab[i] = l;
    }
    // The font that stands in for the designed one is a pixel too wide for the
    // population's one-line box, which then wrapped and cut "(НАС)" off: it
    // stays on one line, a little condensed.
    QFont narrow = c.lab[4]->font();
    narrow.setStretch(95);
    c.lab[4]->setFont(narrow);
    c.lab[4]->setWordWrap(false);

    auto box = [&c](const char *name, int left, int top, int width, int height, int maxLength) {
        auto *t = new QLineEdit(c.fr1);
        t->setObjectName(QString::fromLatin1(name));
        if (maxLength > 0) t->setMaxLength(maxLength);
        keepWindowColour(t);
        ui::place(t, left, top, width, height);
        return t;
    };
    c.txt_potr = box("txt_potr", 2880, 240, 1335, 315, 4);
    c.txt_invest = box("txt_invest", 2880, 660, 1335, 315, 4);
    c.txt_gos = box("txt_gos", 2880, 1080, 1335, 315, 4);
    c.txt_pure = box("txt_pure", 2880, 1500, 1335, 285, 4);
    c.txt_nas = box("txt_nas", 5760, 240, 1215, 315, 0);
    // Each box is named by the label beside it.
    const std::pair<QLineEdit *, size_t> named[] = {
        {c.txt_potr, 0}, {c.txt_invest, 1}, {c.txt_gos, 2}, {c.txt_pure, 3}, {c.txt_nas, 4}};
    for (const auto &[box, i] : named) {
        box->setAccessibleName(c.lab[i]->caption());
        c.lab[i]->setBuddy(box);
    }
    auto changes = [this](QLineEdit *t, int32_t Inp::*variable) {
        QObject::connect(t, &QLineEdit::textChanged, t,
                         [this, t, variable] { component_Change(t, this->*variable, QString()); });
    };
    changes(c.txt_potr, &Inp::ipr);
    changes(c.txt_invest, &Inp::iinvest);
    changes(c.txt_gos, &Inp::igos);
    changes(c.txt_pure, &Inp::ipe);
    QObject::connect(c.txt_nas, &QLineEdit::textChanged, c.txt_nas, [this] { txt_nas_Change(); });

    c.combo_year = new ui::ComboBox(c.fr1);
    c.combo_year->setObjectName(QStringLiteral("combo_year"));
    c.combo_year->setText(QStringLiteral("год"));
    keepWindowColour(c.combo_year);
    ui::place(c.combo_year, 5760, 660, 1275, 315);
    // A screen reader on this desktop names a combo box by its label, not by its own name.
    c.lab[5]->setBuddy(c.combo_year);
    c.combo_year->setAccessibleName(c.lab[5]->caption().trimmed());
    c.combo_year->lineEdit()->setAccessibleName(c.combo_year->accessibleName());

    c.lb_vvp = new ui::Label(VvpCaption, c.fr1);
    c.lb_vvp->setObjectName(QStringLiteral("lb_vvp"));
    c.lb_vvp->setFont(ui::sansSerif(8.25, true));
    ui::place(c.lb_vvp, 4440, 1200, 2535, 195);
    c.lb_nvvp = new ui::Label(NvvpCaption, c.fr1);
    c.lb_nvvp->setObjectName(QStringLiteral("lb_nvvp"));
    c.lb_nvvp->setFont(ui::sansSerif(8.25, true));
    ui::place(c.lb_nvvp, 4440, 1440, 2535, 195);
}

void Inp::dropControls() {
    c_.reset();
}

void Inp::onLoad() {
    listLeft = 22;
    firstAdd = true;
    for (const int y : offeredYears(program_.mm().yfirst, program_.mm().ylast))
        c_->combo_year->addItem(core::numText(y));
    c_->combo_year->setListIndex(-1);
    c_->combo_year->setEditText(QStringLiteral("год"));
    ipr = iinvest = igos = ipe = 0;
    ipopul = 1;
}

void Inp::component_Change(QLineEdit *box, int32_t &variable, const QString &reset) {
    if (!typedFigure(box->text())) setBoxText(box, reset); // runs this handler again, on the reset text
    variable = number(box->text());
    showVvp();
}

void Inp::txt_nas_Change() {
    component_Change(c_->txt_nas, ipopul, QStringLiteral("1"));
}

Figures Inp::figures() const {
    return {ipr, iinvest, igos, ipe, ipopul};
}

// A GDP beyond 32 bits (pasted exponents) or a population of 0 has no value to show.
void Inp::showVvp() {
    const auto vvp = gdpOf(figures());
    c_->lb_vvp->setCaption(vvp ? VvpCaption + core::numText(*vvp) : VvpCaption);
    const auto nvvp = gdpPerHead(figures());
    c_->lb_nvvp->setCaption(nvvp ? NvvpCaption + core::numText(*nvvp) : NvvpCaption);
}

void Inp::btn_add_Click() {
    const int index = c_->combo_year->listIndex();
    if (index < 0) return;
    MW &mw = program_.mw();
    MM &mm = program_.mm();
    iyear = core::toInt16(core::leadingNumber(c_->combo_year->itemText(index))).value_or(0);
    const auto planned = planAdd(mw.base, mw.ic, mm.yfirst, mm.ylast, iyear, figures());

    // A refused Add leaves everything as it was, the year range included.
    if (!planned.ok()) {
        program_.dialogs().messageBox(planned.error().message);
        return;
    }
    const AddPlan &plan = planned.value();
    prevYear = int16_t(plan.rows.front().year - 1);
    firstAdd = false;
    mm.yfirst = plan.yfirst;
    for (const PlannedRow &row : plan.rows) {
        const Figures &f = row.figures;
        mw.Massign(f.popul, f.gos, f.invest, f.pr, f.pe, row.year);
    }
    mm.ylast = plan.ylast;
    shrinkYearList(index);
}

void Inp::shrinkYearList(int index) {
    ui::ComboBox *combo = c_->combo_year;
    const ListAfterAdd after = gdp::shrinkYearList(listLeft, index);
    listLeft = after.listLeft;
    if (after.spent) {
        combo->setEnabled(false);
        program_.mm().ylast = iyear;
        return;
    }
    for (int i = after.removed - 1; i >= 0; --i)
        combo->removeItem(i);
    combo->setListIndex(-1);
}

void Inp::btn_clr_Click() {
    setBoxText(c_->txt_gos, QStringLiteral("0"));
    setBoxText(c_->txt_invest, QStringLiteral("0"));
    setBoxText(c_->txt_nas, QStringLiteral("1"));
    setBoxText(c_->txt_potr, QStringLiteral("0"));
    setBoxText(c_->txt_pure, QStringLiteral("0"));
    ipr = iinvest = igos = ipe = 0;
    ipopul = 1;
}

void Inp::btn_OK_Click() {
    program_.mw().m_inp()->setChecked(false);
    unload();
}

QLineEdit *Inp::txt_potr() {
    return controls().txt_potr;
}
QLineEdit *Inp::txt_invest() {
    return controls().txt_invest;
}
QLineEdit *Inp::txt_gos() {
    return controls().txt_gos;
}
QLineEdit *Inp::txt_pure() {
    return controls().txt_pure;
}
QLineEdit *Inp::txt_nas() {
    return controls().txt_nas;
}
ui::ComboBox *Inp::combo_year() {
    return controls().combo_year;
}
ui::Label *Inp::lb_vvp() {
    return controls().lb_vvp;
}
ui::Label *Inp::lb_nvvp() {
    return controls().lb_nvvp;
}
QPushButton *Inp::btn_add() {
    return controls().btn_add;
}
QPushButton *Inp::btn_clr() {
    return controls().btn_clr;
}
QPushButton *Inp::btn_OK() {
    return controls().btn_OK;
}

} // namespace gdp
