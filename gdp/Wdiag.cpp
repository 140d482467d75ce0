#include "gdp/Wdiag.h"

#include "gdp/Program.h"
#include "gdp/core/YearTable.h"
#include "gdp/widgets.h"
#include "shared/ui/dialogs.h"
#include "shared/ui/frame.h"
#include "shared/ui/toolkit.h"

#include <QGroupBox>
#include <QPushButton>

namespace gdp {

namespace {

const QString Hint = QStringLiteral("имя без расширения");

QFont arial12() {
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(12);
    font.setBold(true);
    font.setItalic(true);
    return font;
}

} // namespace

struct Wdiag::Controls {
    QGroupBox *Frame1 = nullptr;
    ui::Label *lb_quote = nullptr;
    ui::Shape *Shape1 = nullptr;
    ui::Shape *Shape2 = nullptr;
    ui::Label *Label1 = nullptr;
    ui::ClickEdit *txt_fname = nullptr;
    QPushButton *btn_yes = nullptr;
    QPushButton *btn_no = nullptr;
};

Wdiag::Wdiag(Program &program) : ui::Form(program.forms()), program_(program) {}
Wdiag::~Wdiag() = default;

ui::WindowDesign Wdiag::design() const {
    ui::WindowDesign d;
    d.caption = QString(7, QLatin1Char(' '));
    d.border = ui::Border::FixedToolWindow;
    d.showInTaskbar = false;
    d.left = 3855;
    d.top = 4395;
    d.width = 7980;
    d.height = 2055;
    d.clientSize = true;
    return d;
}

void Wdiag::build(QWidget &client) {
    c_ = std::make_unique<Controls>();
    Controls &c = *c_;
    // The caption is blank; a screen reader names the window by this.
    client.window()->setAccessibleName(QStringLiteral("Создание новой базы"));
    c.Frame1 = new ui::Frame(QString(), &client);
    ui::place(c.Frame1, 120, 0, 7815, 2055);

    // Made back to front: a later control lies over an earlier one.
    c.Shape1 = new ui::Shape(ui::Shape::RoundedRectangle, c.Frame1);
    c.Shape1->setFillColour(0xC0C0C0);
    ui::place(c.Shape1, 120, 1200, 7575, 735);
    c.Shape2 = new ui::Shape(ui::Shape::Rectangle, c.Frame1);
    c.Shape2->setFillColour(0xE0E0E0);
    ui::place(c.Shape2, 240, 1200, 7335, 735);

    c.lb_quote = new ui::Label(QStringLiteral("Текст приветствия"), c.Frame1);
    c.lb_quote->setObjectName(QStringLiteral("lb_quote"));
    c.lb_quote->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    c.lb_quote->setFont(arial12());
    ui::setForeColour(c.lb_quote, 0x800000);
    ui::place(c.lb_quote, 120, 240, 7575, 855);

    c.Label1 = new ui::Label(
        QStringLiteral("Новая база будет создана в корневой директории, с расширением (*.txt)"), c.Frame1);
    c.Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    ui::place(c.Label1, 360, 1320, 2535, 615);

    c.txt_fname = new ui::ClickEdit(Hint, c.Frame1);
    c.txt_fname->setObjectName(QStringLiteral("txt_fname"));
    c.txt_fname->setAlignment(Qt::AlignHCenter);
    ui::place(c.txt_fname, 3360, 1440, 2055, 285);
    c.txt_fname->onClick = [this] { txt_fname_Click(); };
    c.txt_fname->setAccessibleName(QStringLiteral("Имя новой базы"));
    c.txt_fname->setAccessibleDescription(c.Label1->caption());

    c.btn_yes = new QPushButton(QStringLiteral("ДА"), c.Frame1);
    c.btn_yes->setObjectName(QStringLiteral("btn_yes"));
    c.btn_yes->setFont(ui::sansSerif(8.25, true));
    c.btn_yes->setDefault(true);
    ui::place(c.btn_yes, 6120, 1320, 1335, 255);
    QObject::connect(c.btn_yes, &QPushButton::clicked, c.btn_yes, [this] { btn_yes_Click(); });

    c.btn_no = new QPushButton(QStringLiteral("НЕТ (выход)"), c.Frame1);
    c.btn_no->setObjectName(QStringLiteral("btn_no"));
    c.btn_no->setFont(ui::sansSerif(8.25, true));
    c.btn_no->setAutoDefault(false);
    ui::place(c.btn_no, 6120, 1560, 1335, 255);
    QObject::connect(c.btn_no, &QPushButton::clicked, c.btn_no, [this] { btn_no_Click(); });
}

// The close button answers No.
void Wdiag::onCloseButton() {
    btn_no_Click();
}

void Wdiag::dropControls() {
    c_.reset();
}

ui::Label *Wdiag::lb_quote() {
    window();
    return c_->lb_quote;
}

QLineEdit *Wdiag::txt_fname() {
    window();
    return c_->txt_fname;
}

QPushButton *Wdiag::btn_yes() {
    window();
    return c_->btn_yes;
}

QPushButton *Wdiag::btn_no() {
    window();
    return c_->btn_no;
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
    const QString &path = target.value();
    if (const auto created = core::createEmptyFile(path); !created.ok()) {
        program_.dialogs().messageBox(created.error().message);
        return;
    }
    MW &mw = program_.mw();
    mw.Fname = bareName(path);
    mw.rememberFile(path);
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
