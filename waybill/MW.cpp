#include "waybill/MW.h"

#include "shared/ui/pictures.h"
#include "waybill/Create.h"
#include "waybill/Program.h"
#include "waybill/about.h"
#include "waybill/core/totals.h"
#include "waybill/core/waybill_file.h"

#include "shared/core/conv.h"
#include "shared/ui/about_authors.h"
#include "shared/ui/frame.h"
#include "shared/ui/listbox.h"
#include "shared/ui/toolkit.h"

#include <QAction>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

namespace waybill {

namespace {

const QString NoWaybill = QStringLiteral("Состояние : Загрузите нужный файл.");
const QString WaybillShown = QStringLiteral("Состояние : Выполните необходимые действия.");
const QString SumCaption = QStringLiteral("Общая сумма по всем товарам: ");

} // namespace

struct MW::Controls {
    ui::StatusBar *stb;
    QListWidget *post_list, *dest_list, *name_list, *quant_list, *price_list;
    ui::Label *l_summ;
    QAction *fl002;
};

MW::MW(Program &program) : Form(program.forms()), program_(program), ComDiag(program.dialogs()) {}

MW::~MW() = default;

ui::WindowDesign MW::design() const {
    ui::WindowDesign d;
    d.caption = QStringLiteral("Работа с Vorbel");
    d.border = ui::Border::FixedSingle;
    d.hasMenu = true;
    d.width = 9810;
    d.height = 6030;
    d.clientSize = true;
    d.icon = ui::icon(QStringLiteral(":/waybill/images/road.png"));
    return d;
}

void MW::build(QWidget &client) {
    c_ = std::make_unique<Controls>();
    const auto named = [](QObject *o, const char *name) { o->setObjectName(QString::fromLatin1(name)); };

    c_->stb = new ui::StatusBar(&client);
    named(c_->stb, "stb");
    ui::place(c_->stb, 0, 5715, 9810, 315);
    c_->stb->setClockPicture(ui::picture(QStringLiteral(":/waybill/images/clock.png")), ui::twips(1000));
    c_->stb->setPanelText(NoWaybill);

    auto *Frame1 = new ui::Frame(QStringLiteral("Имеющиеся данные"), &client);
    named(Frame1, "Frame1");
    ui::place(Frame1, 60, 0, 9675, 4875);
    const struct {
        const char *label, *list;
        QString caption;
        int left, width;
        QListWidget *Controls::*member;
    } columns[] = {
        {"Label1", "post_list", QStringLiteral("Поставщик"), 120, 1935, &Controls::post_list},
        {"Label2", "dest_list", QStringLiteral("Пункт назначения"), 2040, 1995, &Controls::dest_list},
        {"Label3", "name_list", QStringLiteral("Название товара"), 4020, 2715, &Controls::name_list},
        {"Label4", "quant_list", QStringLiteral("Количество (шт.)"), 6720, 1395, &Controls::quant_list},
        {"Label5", "price_list", QStringLiteral("Цена (усл.ед)"), 8100, 1395, &Controls::price_list},
    };
    for (const auto &col : columns) {
        auto *label = new ui::Label(col.caption, Frame1);
        named(label, col.label);
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        ui::place(label, col.left, 300, col.width, 255);
        auto *list = new ui::ListBox(Frame1);
        named(list, col.list);
        list->setAccessibleName(col.caption);
        label->setBuddy(list);
        ui::place(list, col.left, 540, col.width, 4155);
        c_.get()->*col.member = list;
    }

    auto *Frame2 = new ui::Frame(QStringLiteral("Обработка информации"), &client);
    named(Frame2, "Frame2");
    ui::place(Frame2, 60, 4920, 9675, 735);
    auto *btn_sum = new QPushButton(QStringLiteral("Суммирование"), Frame2);
    named(btn_sum, "btn_sum");
    btn_sum->setAutoDefault(false);
    ui::place(btn_sum, 180, 240, 1755, 375);
    QObject::connect(btn_sum, &QPushButton::clicked, btn_sum, [this] { btn_sum_Click(); });
    c_->l_summ = new ui::Label(SumCaption, Frame2);
    named(c_->l_summ, "l_summ");
    ui::place(c_->l_summ, 2100, 240, 7455, 375);
    c_->l_summ->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    QMenuBar *bar = menuBar();
    QMenu *fl01 = bar->addMenu(QStringLiteral("Файл"));
    named(fl01, "fl01");
    const auto item = [&](QMenu *menu, const char *name, const QString &caption, const QKeySequence &key,
                          void (MW::*click)()) {
        QAction *action = menu->addAction(caption);
        named(action, name);
        action->setShortcut(key);
        QObject::connect(action, &QAction::triggered, menu, [this, click] { (this->*click)(); });
        return action;
    };
    item(fl01, "fl001", QStringLiteral("Создать накладную"), QKeySequence(Qt::CTRL | Qt::Key_N),
         &MW::fl001_Click);
    c_->fl002 = item(fl01, "fl002", QStringLiteral("Открыть накладную"), QKeySequence(Qt::CTRL | Qt::Key_O),
                     &MW::fl002_Click);
    item(fl01, "fl003", QStringLiteral("Закрыть накладную"), QKeySequence(Qt::CTRL | Qt::Key_Z),
         &MW::fl003_Click);
    named(fl01->addSeparator(), "fl004");
    item(fl01, "fl005", QStringLiteral("Выход"), QKeySequence(Qt::CTRL | Qt::Key_X), &MW::fl005_Click);
    QMenu *ab01 = bar->addMenu(QStringLiteral("Справка"));
    named(ab01, "ab01");
    ui::addAboutAuthors(ab01, QStringLiteral("Про авторов"), program_.dialogs());
    item(ab01, "ab002", QStringLiteral("О программе"), QKeySequence(), &MW::ab002_Click);
}

void MW::dropControls() {
    c_.reset();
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
    for (int r = 1; r <= read.value(); ++r)
        appendRow(recs(r));
    c_->stb->setPanelText(WaybillShown);
    c_->fl002->setEnabled(false);
}

void MW::appendRow(const WaybillRec &rec) {
    c_->post_list->addItem(rec.post.shown());
    c_->dest_list->addItem(rec.dest.shown());
    c_->name_list->addItem(rec.name.shown());
    c_->quant_list->addItem(core::numText(rec.quant));
    c_->price_list->addItem(core::numText(rec.price));
}

void MW::fl003_Click() {
    for (QListWidget *list : {c_->post_list, c_->dest_list, c_->name_list, c_->quant_list, c_->price_list})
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
        program_.dialogs().messageBox(total.error().message);
        return;
    }
    c_->l_summ->setCaption(SumCaption + core::numText(total.value()) + QStringLiteral(" усл. ед."));
}

} // namespace waybill
