#include "waybill/about.h"

#include "shared/ui/pictures.h"
#include "waybill/MW.h"
#include "waybill/Program.h"

#include "shared/ui/toolkit.h"

#include <QPushButton>
#include <QShortcut>

namespace waybill {

struct about::Controls {
    ui::Label *lblDescription;
};

about::about(Program &program) : Form(program.forms()), program_(program) {}

about::~about() = default;

ui::WindowDesign about::design() const {
    ui::WindowDesign d;
    d.caption = QStringLiteral("О программе...");
    d.border = ui::Border::FixedDialog;
    d.showInTaskbar = false;
    d.owner = &program_.mw();
    d.left = 2340;
    d.top = 1935;
    d.width = 5730;
    d.height = 3555;
    d.clientSize = true;
    d.icon = ui::icon(QStringLiteral(":/waybill/images/balloon.png"));
    return d;
}

void about::build(QWidget &client) {
    c_ = std::make_unique<Controls>();
    const auto named = [](QObject *o, const char *name) { o->setObjectName(QString::fromLatin1(name)); };

    // The picture is larger than the window and is drawn from its top left corner.
    QPalette background = client.palette();
    background.setBrush(QPalette::Window, QBrush(ui::picture(QStringLiteral(":/waybill/images/fly.png"))));
    client.setPalette(background);
    client.setAutoFillBackground(true);

    auto *picIcon = new QLabel(&client);
    named(picIcon, "picIcon");
    const QPixmap icon = ui::picture(QStringLiteral(":/waybill/images/road.png"));
    picIcon->setPixmap(icon);
    picIcon->setAccessibleName(QStringLiteral("Значок программы"));
    const QSize size = icon.deviceIndependentSize().toSize();
    picIcon->setGeometry(ui::twips(240), ui::twips(240), size.width(), size.height());

    const auto label = [&](const char *name, const QString &caption, int left, int top, int width,
                           int height) {
        auto *l = new ui::Label(caption, &client);
        named(l, name);
        ui::setForeColour(l, 0);
        ui::place(l, left, top, width, height);
        return l;
    };
    auto *lblTitle =
        label("lblTitle", QStringLiteral("Работа с Товарно-Транспротными Накладными."), 840, 240, 4425, 480);
    QFont bold = lblTitle->font();
    bold.setBold(true);
    lblTitle->setFont(bold);
    label("lblVersion", QStringLiteral("Версия: 1.0.1"), 1050, 780, 3885, 225);
    c_->lblDescription = label("lblDescription", QString(), 1050, 1125, 3885, 1170);

    // An etched separator: a grey line with a white one under it.
    auto *grey = new QWidget(&client);
    named(grey, "Line1_1");
    grey->setGeometry(ui::twips(90), ui::twips(2445), ui::twips(5654) - ui::twips(90), 1);
    ui::setBackColour(grey, 0x808080);
    auto *white = new QWidget(&client);
    named(white, "Line1_0");
    white->setGeometry(ui::twips(105), ui::twips(2460), ui::twips(5654) - ui::twips(105), 2);
    ui::setBackColour(white, 0xFFFFFF);

    label("lblDisclaimer",
          QStringLiteral("Осторожно: Данный програмный продукт может вызывать привыкание и несознанную "
                         "потребность использовать его как можно дольше...."),
          255, 2625, 3870, 825);

    auto *cmdOK = new QPushButton(QStringLiteral("OK"), &client);
    named(cmdOK, "cmdOK");
    ui::place(cmdOK, 4380, 3120, 1260, 345);
    cmdOK->setDefault(true);
    QObject::connect(cmdOK, &QPushButton::clicked, cmdOK, [this] { cmdOK_Click(); });
    // Escape presses OK as well; the window itself ignores Escape.
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), &client);
    QObject::connect(escape, &QShortcut::activated, cmdOK, &QPushButton::click);
}

void about::dropControls() {
    c_.reset();
}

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
