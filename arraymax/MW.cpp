#include "arraymax/MW.h"

#include "arraymax/Program.h"
#include "arraymax/WholePasteEdit.h"
#include "arraymax/WrapButton.h"
#include "arraymax/core/maximum.h"
#include "shared/core/conv.h"
#include "shared/ui/about_authors.h"
#include "shared/ui/dialogs.h"
#include "shared/ui/frame.h"
#include "shared/ui/pictures.h"
#include "shared/ui/toolkit.h"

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

// Every control carries its name, so that it can be found as the window calls it.
template <typename T, typename... Args> T *named(const char *name, Args &&...args) {
    T *control = new T(std::forward<Args>(args)...);
    control->setObjectName(QString::fromLatin1(name));
    return control;
}

QGroupBox *frame(const char *name, const QString &caption, QWidget *parent, int l, int t, int w, int h) {
    auto *box = named<ui::Frame>(name, caption, parent);
    ui::place(box, l, t, w, h);
    return box;
}

ui::Label *label(const char *name, const QString &caption, QWidget *parent, int l, int t, int w, int h) {
    auto *lab = named<ui::Label>(name, caption, parent);
    ui::place(lab, l, t, w, h);
    return lab;
}

ui::Label *underlinedLabel(const char *name, const QString &caption, QWidget *parent, int l, int t, int w,
                           int h) {
    ui::Label *lab = label(name, caption, parent, l, t, w, h);
    lab->setFont(ui::sansSerif(8.25, false, true));
    return lab;
}

QPushButton *button(const char *name, const QString &caption, QWidget *parent, int l, int t, int w, int h) {
    auto *btn = named<WrapButton>(name, caption, parent);
    // Enter in a text box must not press a button of its own accord.
    btn->setAutoDefault(false);
    ui::place(btn, l, t, w, h);
    return btn;
}

constexpr int MaxText = 32767;

QLineEdit *textBox(const char *name, QWidget *parent, int l, int t, int w, int h) {
    auto *box = named<WholePasteEdit>(name, parent);
    box->setMaxLength(MaxText);
    ui::place(box, l, t, w, h);
    return box;
}

// A screen reader names a box after what stands beside it: the caption of its
// label, or the title of its frame, without the closing punctuation.
void nameAfter(QWidget *control, const QString &caption) {
    QString name = caption;
    while (name.endsWith(QLatin1Char(':')) || name.endsWith(QLatin1Char('.')))
        name.chop(1);
    control->setAccessibleName(name);
}

void nameAfter(QWidget *box, ui::Label *label) {
    label->setBuddy(box);
    nameAfter(box, label->caption());
}

QRadioButton *option(const char *name, const QString &caption, QWidget *parent, int l, int t, int w, int h) {
    auto *opt = named<QRadioButton>(name, caption, parent);
    ui::place(opt, l, t, w, h);
    return opt;
}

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

} // namespace

struct MW::Controls {
    QGroupBox *Frame1, *Frame2, *Frame3, *Frame4;
    ui::Label *Label1, *l_One, *l_All, *Label2;
    QRadioButton *sel_One, *sel_All;
    QLineEdit *txt_One, *txt_All;
    QPushButton *btn_Add, *btn_End, *btn_Max, *btn_Clear;
    QTextEdit *txt_Array;
    ui::Shape *war;
};

MW::MW(Program &program) : Form(program.forms()), program_(program) {}

MW::~MW() = default;

ui::WindowDesign MW::design() const {
    ui::WindowDesign d;
    d.caption = QStringLiteral("Определелитель максимального элемента массива.");
    d.border = ui::Border::FixedSingle;
    d.hasMenu = true;
    d.width = 6285;
    d.height = 4140;
    d.clientSize = true;
    d.icon = ui::icon(QStringLiteral(":/arraymax/images/pellix.png"));
    return d;
}

void MW::build(QWidget &client) {
    auto c = std::make_unique<Controls>();
    c->Frame1 =
        frame("Frame1", QStringLiteral("Ввод элементов одномерного массива."), &client, 60, 60, 6195, 1875);
    c->Frame2 = frame("Frame2", QString(), c->Frame1, 120, 180, 5955, 915);
    c->Label1 = label("Label1",
                      QStringLiteral("Вы можете выбрать как добавлять элементы - по одному или сразу весь "
                                     "список. При вводе нескольких значений, разделяйте их пробелами."),
                      c->Frame2, 120, 180, 4395, 615);
    c->sel_One = option("sel_One", QStringLiteral("По одному"), c->Frame2, 4620, 180, 1155, 255);
    c->sel_All = option("sel_All", QStringLiteral("Все сразу"), c->Frame2, 4620, 480, 1155, 255);
    c->l_One =
        underlinedLabel("l_One", QStringLiteral("Добавляемый элемент:"), c->Frame1, 180, 1140, 1875, 315);
    c->txt_One = textBox("txt_One", c->Frame1, 2100, 1140, 735, 285);
    c->btn_Add = button("btn_Add", QStringLiteral("Добавить"), c->Frame1, 2940, 1140, 1515, 315);
    c->btn_End = button("btn_End", QStringLiteral("Закончить ввод"), c->Frame1, 4500, 1140, 1575, 315);
    c->l_All =
        underlinedLabel("l_All", QStringLiteral("Добавляемый список:"), c->Frame1, 180, 1500, 1875, 315);
    ui::setForeColour(c->l_All, ui::HighlightText);
    c->txt_All = textBox("txt_All", c->Frame1, 2100, 1500, 3975, 285);

    c->Frame3 = frame("Frame3", QStringLiteral("Полученный массив."), &client, 60, 1980, 6195, 915);
    c->txt_Array = named<QTextEdit>("txt_Array", c->Frame3);
    c->txt_Array->setAcceptRichText(false);
    c->txt_Array->setTabChangesFocus(true);
    c->txt_Array->document()->setDefaultTextOption(QTextOption(Qt::AlignHCenter));
    c->txt_Array->document()->setDocumentMargin(2);
    ui::setBackColour(c->txt_Array, ui::ButtonFace);
    ui::place(c->txt_Array, 120, 240, 5895, 555);

    c->Frame4 =
        frame("Frame4", QStringLiteral("Действия с полученным массивом"), &client, 60, 3000, 6195, 855);
    c->btn_Max = button("btn_Max", QStringLiteral("Определить максимальн(ые)ый элемент(ы)"), c->Frame4, 60,
                        240, 3255, 495);
    c->btn_Clear = button("btn_Clear", QStringLiteral("Удалить всю полученную информацию."), c->Frame4, 3360,
                          240, 2715, 495);

    c->Label2 = label("Label2", QStringLiteral("Индикатор ввода:"), &client, 4620, 3900, 1395, 195);
    c->war = named<ui::Shape>("war", ui::Shape::RoundedRectangle, &client);
    c->war->setFillColour(Grey);
    c->war->setBorderColour(ui::Highlight);
    ui::place(c->war, 6000, 3900, 255, 195);

    nameAfter(c->txt_One, c->l_One);
    nameAfter(c->txt_All, c->l_All);
    nameAfter(c->txt_Array, c->Frame3->title());
    nameAfter(c->war, c->Label2->caption());
    sayIndicator(*c->war);

    QWidget::setTabOrder(c->sel_One, c->sel_All);
    QWidget::setTabOrder(c->sel_All, c->txt_One);
    QWidget::setTabOrder(c->txt_One, c->txt_All);
    QWidget::setTabOrder(c->txt_All, c->txt_Array);
    QWidget::setTabOrder(c->txt_Array, c->btn_End);
    QWidget::setTabOrder(c->btn_End, c->btn_Add);
    QWidget::setTabOrder(c->btn_Add, c->btn_Max);
    QWidget::setTabOrder(c->btn_Max, c->btn_Clear);

    QMenu *ab01 = menuBar()->addMenu(QStringLiteral("About"));
    ab01->setObjectName(QStringLiteral("ab01"));
    ui::addAboutAuthors(ab01, QStringLiteral("Про авторов"), program_.dialogs());

    c_ = std::move(c);
    connectHandlers();
}

void MW::connectHandlers() {
    QObject::connect(c_->sel_One, &QRadioButton::clicked, c_->sel_One, [this] { sel_One_Click(); });
    QObject::connect(c_->sel_All, &QRadioButton::clicked, c_->sel_All, [this] { sel_All_Click(); });
    QObject::connect(c_->txt_One, &QLineEdit::textChanged, c_->txt_One, [this] { txt_One_Change(); });
    QObject::connect(c_->txt_All, &QLineEdit::textChanged, c_->txt_All, [this] { txt_All_Change(); });
    for (QLineEdit *box : {c_->txt_One, c_->txt_All})
        static_cast<WholePasteEdit *>(box)->onRefused = [this] { pasteRefused(); };
    QObject::connect(c_->btn_Add, &QPushButton::clicked, c_->btn_Add, [this] { btn_Add_Click(); });
    QObject::connect(c_->btn_End, &QPushButton::clicked, c_->btn_End, [this] { btn_End_Click(); });
    QObject::connect(c_->btn_Max, &QPushButton::clicked, c_->btn_Max, [this] { btn_Max_Click(); });
    QObject::connect(c_->btn_Clear, &QPushButton::clicked, c_->btn_Clear, [this] { btn_Clear_Click(); });
}

void MW::dropControls() {
    c_.reset();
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
    warn(QStringLiteral("Вставляемый текст не помещается в поле: в нём может быть не больше %1 символов.\r\n"
                        "Текст не вставлен.")
             .arg(MaxText));
}

void MW::sel_One_Click() {
    entryMode = 1;
    c_->txt_All->setEnabled(false);
    ui::setBackColour(c_->txt_All, ui::ButtonFace);
    ui::setForeColour(c_->l_All, ui::ButtonFace);
    c_->btn_Add->setEnabled(true);
    c_->txt_One->setEnabled(true);
    ui::setBackColour(c_->txt_One, ui::ThreeDHighlight);
    ui::setForeColour(c_->l_One, ui::HighlightText);
}

void MW::sel_All_Click() {
    entryMode = 2;
    c_->txt_One->setEnabled(false);
    ui::setBackColour(c_->txt_One, ui::ButtonFace);
    ui::setForeColour(c_->l_One, ui::ButtonFace);
    c_->btn_Add->setEnabled(false);
    c_->txt_All->setEnabled(true);
    ui::setBackColour(c_->txt_All, ui::ThreeDHighlight);
    ui::setForeColour(c_->l_All, ui::HighlightText);
}

// Holds at most five characters ending in a digit; anything else empties the
// box, and the nested change on the empty text leaves the indicator red.
void MW::txt_One_Change() {
    c_->war->setFillColour(Grey);
    if (!elementBoxKeeps(c_->txt_One->text())) {
        c_->txt_One->setText(QString());
        c_->war->setFillColour(Red);
    }
    sayIndicator(*c_->war);
}

// Only the last character is checked: a blank or a digit there keeps the list.
// A tab, a line break or a no-break space is a blank, as in the list itself.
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
