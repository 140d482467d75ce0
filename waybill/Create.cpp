#include "waybill/Create.h"

#include "waybill/Program.h"
#include "waybill/box_filter.h"
#include "waybill/core/editing.h"
#include "waybill/core/totals.h"
#include "waybill/core/waybill_file.h"

#include "shared/core/conv.h"
#include "shared/ui/frame.h"
#include "shared/ui/pictures.h"
#include "shared/ui/toolkit.h"

#include <QLineEdit>
#include <QPushButton>

namespace waybill {

namespace {

QString counterText(int recN, int recCount) {
    return core::numText(recN) + QStringLiteral(" из ") + core::numText(recCount);
}

} // namespace

struct Create::Controls {
    QLineEdit *txt_post, *txt_dest, *txt_name, *txt_quant, *txt_price, *txt_Fname;
    ui::Label *l_recN;
    QPushButton *btn_prev, *btn_add, *btn_erase, *btn_next;
};

Create::Create(Program &program) : Form(program.forms()), program_(program), cdiag(program.dialogs()) {}

Create::~Create() = default;

ui::WindowDesign Create::design() const {
    ui::WindowDesign d;
    d.caption = QStringLiteral("Создание новой накладной.");
    d.border = ui::Border::FixedDialog;
    d.showInTaskbar = false;
    d.width = 7125;
    d.height = 3495;
    d.clientSize = true;
    return d;
}

void Create::build(QWidget &client) {
    c_ = std::make_unique<Controls>();
    const auto named = [](QObject *o, const char *name) { o->setObjectName(QString::fromLatin1(name)); };

    auto *Frame2 = new ui::Frame(QStringLiteral("Записи"), &client);
    named(Frame2, "Frame2");
    ui::place(Frame2, 60, 60, 6975, 2715);

    const QFont labelFont = ui::sansSerif(8.25, false, true);
    const auto box = [&](const char *labelName, const QString &caption, const char *boxName, int top,
                         int width, void (Create::*change)()) {
        auto *label = new ui::Label(caption, Frame2);
        named(label, labelName);
        label->setFont(labelFont);
        label->setAlignment(Qt::AlignRight | Qt::AlignTop);
        ui::place(label, 60, top + 60, 1875, 255);
        auto *text = new QLineEdit(Frame2);
        named(text, boxName);
        text->setAccessibleName(caption);
        refuseWhatDoesNotFit(text, BoxText::Waybill);
        label->setBuddy(text);
        ui::place(text, 2040, top, width, 285);
        QObject::connect(text, &QLineEdit::textChanged, text, [this, change] { (this->*change)(); });
        return text;
    };
    c_->txt_post =
        box("Label1", QStringLiteral("Поставщик"), "txt_post", 180, 4635, &Create::txt_post_Change);
    c_->txt_dest =
        box("Label2", QStringLiteral("Пункт назначения"), "txt_dest", 480, 4635, &Create::txt_dest_Change);
    c_->txt_name =
        box("Label3", QStringLiteral("Название товара"), "txt_name", 780, 4635, &Create::txt_name_Change);
    c_->txt_quant =
        box("Label4", QStringLiteral("Количество"), "txt_quant", 1080, 1935, &Create::txt_quant_Change);
    c_->txt_price = box("Label5", QStringLiteral("Цена"), "txt_price", 1380, 1935, &Create::txt_price_Change);

    // The navigation area is framed by two grey lines and two black ones.
    const auto line = [&](const char *name, int left, int top, int right, int bottom, uint32_t colour) {
        auto *l = new QWidget(Frame2);
        named(l, name);
        l->setGeometry(ui::twips(left), ui::twips(top), ui::twips(right) - ui::twips(left) + 1,
                       ui::twips(bottom) - ui::twips(top) + 1);
        ui::setBackColour(l, colour);
    };
    line("Line1_0", 120, 1740, 6720, 1740, 0x808080);
    line("Line1_1", 120, 2580, 6720, 2580, 0x808080);
    line("Line3", 120, 1740, 120, 2580, 0);
    line("Line2", 6720, 1740, 6720, 2580, 0);

    auto *Label6 = new ui::Label(QStringLiteral("Номер текущей записи"), Frame2);
    named(Label6, "Label6");
    ui::place(Label6, 180, 1800, 1875, 255);
    c_->l_recN = new ui::Label(QStringLiteral("№"), Frame2);
    named(c_->l_recN, "l_recN");
    c_->l_recN->setFont(ui::sansSerif(8.25, true));
    c_->l_recN->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    c_->l_recN->setAccessibleDescription(Label6->caption());
    ui::place(c_->l_recN, 420, 2040, 1215, 255);

    const auto button = [&](QWidget *parent, const char *name, const QString &caption, int left, int top,
                            int width, void (Create::*click)()) {
        auto *b = new QPushButton(caption, parent);
        named(b, name);
        b->setAutoDefault(false);
        ui::place(b, left, top, width, 315);
        QObject::connect(b, &QPushButton::clicked, b, [this, click] { (this->*click)(); });
        return b;
    };
    c_->btn_prev = button(Frame2, "btn_prev", QString(), 2760, 2040, 615, &Create::btn_prev_Click);
    c_->btn_prev->setIcon(ui::icon(QStringLiteral(":/waybill/images/left.png")));
    ui::describe(c_->btn_prev, QStringLiteral("Предыдущая запись"));
    c_->btn_add = button(Frame2, "btn_add", QStringLiteral("Добавить запись"), 3420, 1860, 2535,
                         &Create::btn_add_Click);
    c_->btn_erase = button(Frame2, "btn_erase", QStringLiteral("Удалить запись"), 3420, 2220, 2535,
                           &Create::btn_erase_Click);
    c_->btn_next = button(Frame2, "btn_next", QString(), 6000, 2040, 675, &Create::btn_next_Click);
    c_->btn_next->setIcon(ui::icon(QStringLiteral(":/waybill/images/right.png")));
    ui::describe(c_->btn_next, QStringLiteral("Следующая запись"));

    auto *Frame1 = new ui::Frame(QStringLiteral("Файл"), &client);
    named(Frame1, "Frame1");
    ui::place(Frame1, 60, 2760, 6975, 675);
    button(Frame1, "btn_create", QStringLiteral("Сохранить как..."), 120, 240, 1875,
           &Create::btn_create_Click);
    auto *txt_Fname = new ui::ClickEdit(QStringLiteral("Имя файла"), Frame1);
    txt_Fname->onClick = [this] { txt_Fname_Click(); };
    c_->txt_Fname = txt_Fname;
    named(c_->txt_Fname, "txt_Fname");
    c_->txt_Fname->setAlignment(Qt::AlignCenter);
    c_->txt_Fname->setAccessibleName(QStringLiteral("Имя файла"));
    refuseWhatDoesNotFit(c_->txt_Fname, BoxText::FileName);
    ui::place(c_->txt_Fname, 2100, 240, 4755, 315);
}

void Create::dropControls() {
    c_.reset();
}

void Create::onLoad() {
    recN = 1;
    recCount = 1;
    c_->btn_next->setEnabled(false);
    c_->btn_prev->setEnabled(false);
    showCounter();
    lastRec = 1;
}

// Each box is emptied when its text fails the test; the buffer then takes
// what the box holds.

void Create::txt_post_Change() {
    if (c_->txt_post->text().size() > 20) c_->txt_post->setText(QString());
    curPost = c_->txt_post->text();
}

void Create::txt_dest_Change() {
    if (c_->txt_dest->text().size() > 20) c_->txt_dest->setText(QString());
    curDest = c_->txt_dest->text();
}

void Create::txt_name_Change() {
    if (c_->txt_name->text().size() > 30) c_->txt_name->setText(QString());
    curName = c_->txt_name->text();
}

void Create::txt_quant_Change() {
    if (!typedQuantity(c_->txt_quant->text())) c_->txt_quant->setText(QString());
    curQuant = typedQuantity(c_->txt_quant->text()).value_or(0);
}

void Create::txt_price_Change() {
    if (!typedPrice(c_->txt_price->text())) c_->txt_price->setText(QString());
    curPrice = typedPrice(c_->txt_price->text()).value_or(0);
}

void Create::StoreRec() {
    WaybillRec &rec = recs(recN);
    rec.dest = curDest;
    rec.post = curPost;
    rec.price = curPrice;
    rec.quant = curQuant;
    rec.name = curName;
}

void Create::clearBoxes() {
    c_->txt_dest->setText(QString());
    c_->txt_post->setText(QString());
    c_->txt_name->setText(QString());
    c_->txt_price->setText(core::plainNumText(0));
    c_->txt_quant->setText(core::plainNumText(0));
}

void Create::loadBoxes() {
    const WaybillRec &rec = recs(recN);
    c_->txt_dest->setText(rec.dest.shown());
    c_->txt_post->setText(rec.post.shown());
    c_->txt_name->setText(rec.name.shown());
    c_->txt_price->setText(core::plainNumText(rec.price));
    c_->txt_quant->setText(core::plainNumText(rec.quant));
}

void Create::showCounter() {
    c_->l_recN->setCaption(counterText(recN, recCount));
}

Counters Create::counters() const {
    return {recN, recCount, lastRec};
}

void Create::take(const Counters &counters) {
    recN = counters.recN;
    recCount = counters.recCount;
    lastRec = counters.lastRec;
}

void Create::btn_add_Click() {
    StoreRec();
    const Added added = afterAdd(counters());
    take(added.counters);
    if (added.question) {
        if (program_.dialogs().messageBox(*added.question, core::Buttons::YesNo) == core::Answer::Yes)
            btn_create_Click();
        showCounter();
        return;
    }
    clearBoxes();
    showCounter();
    c_->btn_next->setEnabled(true);
    c_->btn_prev->setEnabled(true);
}

void Create::btn_erase_Click() {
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
    take(afterNext(counters()));
    c_->btn_add->setEnabled(addAllowed(counters()));
    loadBoxes();
    showCounter();
}

void Create::btn_prev_Click() {
    take(afterPrevious(counters()));
    c_->btn_add->setEnabled(addAllowed(counters()));
    loadBoxes();
    showCounter();
}

void Create::btn_create_Click() {
    cdiag.FileName = c_->txt_Fname->text();
    if (!cdiag.showSave()) return; // a cancel writes nothing
    const auto written = writeWaybill(cdiag.FileName, recCount, recs, saveBuf);
    if (!written.ok()) program_.dialogs().messageBox(written.error().message);
}

void Create::txt_Fname_Click() {
    c_->txt_Fname->setText(QString());
    c_->txt_Fname->setText(c_->txt_Fname->text() + QStringLiteral(".dat"));
    // Qt leaves the caret after a text set by code; the click leaves it at the
    // start, so that the name the user types goes before the extension.
    c_->txt_Fname->setCursorPosition(0);
}

} // namespace waybill
