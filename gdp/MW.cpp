#include "gdp/MW.h"

#include "gdp/Program.h"
#include "gdp/widgets.h"
#include "shared/core/conv.h"
#include "shared/ui/about_authors.h"
#include "shared/ui/columns.h"
#include "shared/ui/dialogs.h"
#include "shared/ui/frame.h"
#include "shared/ui/pictures.h"
#include "shared/ui/toolkit.h"

#include <QAction>
#include <QFileInfo>
#include <QGroupBox>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

namespace gdp {

namespace {

const QString Caption = QStringLiteral("ВВП - динамика структуры.");
const QString Separator = QStringLiteral("\\_____/");
const QString Title = QStringLiteral("Ошибка");

const QStringList LoadHeaders = {QStringLiteral("   ГОД"), QStringLiteral("    ПР"), QStringLiteral("   ВИР"),
                                 QStringLiteral("     Г"), QStringLiteral("    ЧЭ"), QStringLiteral("   НАС"),
                                 QStringLiteral("   ВВП"), QStringLiteral(" ВВП(1)")};

QString legendText() {
    const QStringList lines = {
        QStringLiteral("ГОД - наблюдаемый период;"),
        QStringLiteral("ПР - Потребительские Расходы;"),
        QStringLiteral("ВИР - Валовые Инвестиционные Расходы фирм;"),
        QStringLiteral("Г - Госзакупки товаров и услуг;"),
        QStringLiteral("ЧЭ - расходы, связанные с осуществлением внешнеэкономической деятельности (Чистый "
                       "Экспорт);"),
        QStringLiteral("НАС - всё Население госсударства, которое было официально зарегистрировано на тот "
                       "период времени;"),
        QStringLiteral("ВВП - Валовой Внутренний Продукт - рассчитывается исходя из расходов экономических "
                       "субъектов(ПР,ВИР,Г,ЧЭ);"),
        QStringLiteral("ВВП(1) - аналогично ВВП, но рассчёт ведётся на душу населения.")};
    return QStringLiteral("\r\n") + lines.join(QStringLiteral("\r\n"));
}

// What each column holds, for a screen reader: the headers are abbreviations.
const QStringList ColumnNames = {QStringLiteral("ГОД - наблюдаемый период"),
                                 QStringLiteral("ПР - Потребительские Расходы"),
                                 QStringLiteral("ВИР - Валовые Инвестиционные Расходы фирм"),
                                 QStringLiteral("Г - Госзакупки товаров и услуг"),
                                 QStringLiteral("ЧЭ - Чистый Экспорт"),
                                 QStringLiteral("НАС - Население"),
                                 QStringLiteral("ВВП - Валовой Внутренний Продукт"),
                                 QStringLiteral("ВВП(1) - ВВП на душу населения")};

// The legend button shows a picture only; its name and tip say what a click does.
void describeLegendButton(QPushButton *button, bool shown) {
    ui::describe(button, shown ? QStringLiteral("Скрыть легенду") : QStringLiteral("Показать легенду"));
}

// The columns are as narrow as the designed dialog font made them; the font
// that stands in for it is wider, so it is drawn a little condensed to keep a
// seven-digit GDP per head whole.
QFont columnFont() {
    QFont font = ui::sansSerif(8.25);
    font.setStretch(86);
    return font;
}

QString firstStartGreeting() {
    return QStringLiteral("Данная программа запускается впервые.\r\nВы хотите создать новую базу ?");
}

QString newGreeting() {
    return QStringLiteral("Вы создаёте новый файл.\r\nЗадайте ему имя.");
}

} // namespace

struct MW::Controls {
    explicit Controls(ui::Dialogs &dialogs) : cd_1(dialogs) {}
    PictureButton *btn_lshow = nullptr;
    QGroupBox *fr2 = nullptr;
    ui::Label *legend = nullptr;
    ui::FileDialog cd_1;
    QGroupBox *fr1 = nullptr;
    QTimer *save_t = nullptr;
    ui::Columns *list_m = nullptr; // the columns list_m(0) to list_m(7)
    QAction *new_ = nullptr, *open = nullptr, *save = nullptr, *close = nullptr;
    QAction *m_inp = nullptr, *m_graf = nullptr, *exit = nullptr, *ab001 = nullptr;
};

MW::MW(Program &program) : ui::Form(program.forms()), program_(program) {}
MW::~MW() = default;

ui::WindowDesign MW::design() const {
    ui::WindowDesign d;
    d.caption = Caption;
    d.border = ui::Border::FixedDialog;
    d.showInTaskbar = false;
    d.hasMenu = true;
    d.left = 885;
    d.top = 1290;
    d.width = 9660;
    d.height = 5340;
    d.clientSize = true;
    d.icon = ui::icon(QStringLiteral(":/gdp/images/mw_icon.png"));
    return d;
}

void MW::build(QWidget &client) {
    c_ = std::make_unique<Controls>(program_.dialogs());
    Controls &c = *c_;
    c.btn_lshow =
        new PictureButton(QString(), ui::picture(QStringLiteral(":/gdp/images/mw_lshow_back.png")), &client);
    c.btn_lshow->setObjectName(QStringLiteral("btn_lshow"));
    ui::place(c.btn_lshow, 6180, 60, 195, 5115);
    describeLegendButton(c.btn_lshow, true);
    QObject::connect(c.btn_lshow, &QPushButton::clicked, c.btn_lshow, [this] { btn_lshow_Click(); });

    c.fr2 = new ui::Frame(QStringLiteral("Легенда."), &client);
    ui::place(c.fr2, 6420, 0, 3195, 5235);
    c.legend = new ui::Label(QStringLiteral("Легенда"), c.fr2);
    c.legend->setObjectName(QStringLiteral("legend"));
    c.legend->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    c.legend->setFont(ui::sansSerif(8.25, true));
    ui::place(c.legend, 120, 240, 3015, 4695);

    c.fr1 = new ui::Frame(QStringLiteral("Динамика ВВП"), &client);
    ui::place(c.fr1, 60, 0, 6075, 5235);
    c.save_t = new QTimer(c.fr1);
    c.save_t->setInterval(60000);
    QObject::connect(c.save_t, &QTimer::timeout, c.fr1, [this] { save_t_Timer(); });
    c.save_t->start();

    // One widget paints the eight columns; it spans them all from the place of list_m(0).
    c.list_m = new ui::Columns(c.fr1);
    c.list_m->setObjectName(QStringLiteral("list_m"));
    c.list_m->setGeometry(ui::twips(60), ui::twips(180), ui::twips(740 * 7) + ui::twips(740),
                          ui::twips(4935));
    c.list_m->setFont(columnFont());
    c.list_m->addColumn(0, ui::twips(740), ColumnNames[0]);

    buildMenus();
}

// The close button does what Exit does.
void MW::onCloseButton() {
    exit_Click();
}

void MW::buildMenus() {
    Controls &c = *c_;
    auto item = [](QMenu *menu, const char *name, const QString &caption, const QKeySequence &key) {
        QAction *a = menu->addAction(caption);
        a->setObjectName(QString::fromLatin1(name));
        a->setShortcut(key);
        return a;
    };
    QMenu *file = menuBar()->addMenu(QStringLiteral("File"));
    file->setObjectName(QStringLiteral("file"));
    c.new_ = item(file, "new", QStringLiteral("Новый"), QKeySequence(Qt::CTRL | Qt::Key_N));
    c.open = item(file, "open", QStringLiteral("Открыть"), QKeySequence(Qt::CTRL | Qt::Key_O));
    c.save = item(file, "save", QStringLiteral("Сохранить"), QKeySequence(Qt::CTRL | Qt::Key_S));
    c.close = item(file, "close", QStringLiteral("Закрыть"), QKeySequence(Qt::CTRL | Qt::Key_X));
    file->addSeparator();
    QMenu *windows = file->addMenu(QStringLiteral("Окна"));
    windows->setObjectName(QStringLiteral("windows"));
    c.m_inp = item(windows, "m_inp", QStringLiteral("Меню ввода"), QKeySequence(Qt::CTRL | Qt::Key_I));
    c.m_graf = item(windows, "m_graf", QStringLiteral("График"), QKeySequence(Qt::CTRL | Qt::Key_G));
    c.m_inp->setCheckable(true);
    c.m_graf->setCheckable(true);
    file->addSeparator();
    c.exit = item(file, "exit", QStringLiteral("Выход"), QKeySequence(Qt::CTRL | Qt::Key_F4));
    QMenu *about = menuBar()->addMenu(QStringLiteral("About"));
    about->setObjectName(QStringLiteral("about"));
    c.ab001 = ui::addAboutAuthors(about, QStringLiteral("Про  авторов"), program_.dialogs());

    // A checkable item toggles itself when clicked; the handlers set the mark.
    auto on = [this](QAction *a, void (MW::*handler)()) {
        QObject::connect(a, &QAction::triggered, a, [this, handler] { (this->*handler)(); });
    };
    on(c.new_, &MW::new_Click);
    on(c.open, &MW::open_Click);
    on(c.save, &MW::save_Click);
    on(c.close, &MW::close_Click);
    on(c.m_inp, &MW::m_inp_Click);
    on(c.m_graf, &MW::m_graf_Click);
    on(c.exit, &MW::exit_Click);
}

void MW::dropControls() {
    c_.reset();
}

void MW::onLoad() {
    program_.mm().yfirst = 1990;
    program_.mm().ylast = 2010;
    lshow = true;
    saved = true;
    autoload = false;
    ic = 1;
    appended_ = false;

    const QString found = core::firstMatch(program_.folder() + QStringLiteral("/*.txt"));
    if (found.isEmpty()) {
        program_.wdiag().lb_quote()->setCaption(firstStartGreeting());
        hide();
        program_.wdiag().show();
    } else {
        Fname = found;
        setDatabaseCaption();
        autoload = true;
    }

    createColumns();
    addHeaders(false);
    c_->legend->setCaption(legendText());
    if (autoload) open_Click();
}

void MW::onUnload() {
    // The input and graph windows work on this window's table and menu: they go with it.
    program_.inp().unload();
    program_.graph().unload();
}

void MW::createColumns() {
    // Each 740 twips right of the one before; they scroll as one, so a row always reads across.
    for (int i = 1; i < 8; ++i)
        c_->list_m->addColumn(ui::twips(740 * i), ui::twips(740), ColumnNames[i]);
}

void MW::addHeaders(bool atClose) {
    for (int i = 0; i < 8; ++i) {
        c_->list_m->addItem(i, atClose && i == 7 ? QStringLiteral("ВВП(1)") : LoadHeaders[i]);
        c_->list_m->addItem(i, Separator);
    }
}

void MW::showTable() {
    for (int i = 0; i < 8; ++i)
        c_->list_m->truncate(i, 2);
    for (int r = 1; r < ic; ++r)
        appendRow(base[size_t(r)]);
}

void MW::appendRow(const YearRec &rec) {
    const QStringList items = panelItems(rec);
    for (int i = 0; i < 8; ++i)
        c_->list_m->addItem(i, items[i]);
}

void MW::setDatabaseCaption() {
    setCaption(Caption + QStringLiteral("  - (") + bareName(Fname) + QLatin1Char(')'));
}

ui::Columns *MW::list_m() {
    window();
    return c_->list_m;
}

QAction *MW::m_inp() {
    window();
    return c_->m_inp;
}

QAction *MW::m_graf() {
    window();
    return c_->m_graf;
}

QAction *MW::menuItem(const QString &name) {
    window();
    for (QAction *a : {c_->new_, c_->open, c_->save, c_->close, c_->m_inp, c_->m_graf, c_->exit, c_->ab001})
        if (a->objectName() == name) return a;
    return nullptr;
}

Assign MW::Massign(int32_t popul, int32_t gos, int32_t invest, int32_t pr, int32_t pe, int16_t year) {
    window();
    const Assign result = massign(base, ic, popul, gos, invest, pr, pe, year);
    if (result == Assign::Stored) {
        appendRow(base[size_t(ic - 1)]);
        appended_ = true;
    }
    return result;
}

bool MW::loadBase() {
    window();
    const QString path = databasePath(program_.folder(), Fname);
    const auto loaded = gdp::loadBase(path, base, ic, program_.mm());
    if (!loaded.ok()) {
        program_.dialogs().messageBox(loaded.error->message(), ui::Critical, Title);
        return false;
    }
    rememberFile(path);
    // The panel shows the table; an empty database leaves both as they were.
    if (*loaded.value > 0) {
        showTable();
        appended_ = false;
    }
    return true;
}

bool MW::saveBase() {
    if (ic > 1) {
        if (Fname.isEmpty()) {
            program_.dialogs().messageBox(
                QStringLiteral("База не открыта: создайте новую (Новый) или откройте её (Открыть)."),
                ui::Exclamation, Title);
            return false;
        }
        const QString path = databasePath(program_.folder(), bareName(Fname));
        if (changedElsewhere(path) &&
            program_.dialogs().messageBox(QStringLiteral("Файл базы «%1» изменён другой программой.\r\n"
                                                         "Записать поверх него таблицу этого окна?")
                                              .arg(bareName(path)),
                                          ui::YesNo | ui::Exclamation,
                                          QStringLiteral("Сохранение")) != ui::Yes)
            return false;
        if (const auto error = gdp::saveBase(path, base, ic)) {
            program_.dialogs().messageBox(error->message(), ui::Critical, Title);
            return false;
        }
        rememberFile(path);
    }
    saved = true;
    appended_ = false;
    return true;
}

void MW::rememberFile(const QString &path) {
    knownPath_ = path;
    known_ = core::stampOf(path);
}

// Only a file that is still there and still a file can have been changed by
// someone: anything else the save reports by itself.
bool MW::changedElsewhere(const QString &path) const {
    if (path != knownPath_ || !known_) return false;
    const auto now = core::stampOf(path);
    return now && QFileInfo(path).isFile() && !(*now == *known_);
}

void MW::clearBase() {
    gdp::clearBase(base, ic);
    appended_ = false;
}

bool MW::askToSave() {
    return program_.dialogs().messageBox(
               QStringLiteral("Ваши действия могли изменить базу.\r\nВы хотите её сохранить ?"),
               ui::YesNo | ui::Exclamation, QStringLiteral("Сохранение")) != ui::Yes ||
           saveBase();
}

bool MW::savePrompt() {
    return saved || askToSave();
}

bool MW::mayEnd() {
    if (!appended_) return true;
    if (!Fname.isEmpty()) return askToSave();
    // Rows typed after Close have no database to go to: ending loses them.
    // No keeps the program, where New makes a database that takes them.
    return program_.dialogs().messageBox(QStringLiteral("Данные не сохранены в базу. Выйти без сохранения?"),
                                         ui::YesNo | ui::Exclamation, QStringLiteral("Выход")) == ui::Yes;
}

void MW::new_Click() {
    if (!savePrompt()) return;
    // Rows still in the table go into the new database and keep their years.
    if (ic <= 1) {
        program_.mm().yfirst = 1990;
        program_.mm().ylast = 2010;
    }
    program_.wdiag().lb_quote()->setCaption(newGreeting());
    hide();
    program_.wdiag().show();
}

void MW::open_Click() {
    const bool atStart = autoload;
    const QString oldName = Fname;
    const QString oldCaption = caption();
    const bool oldSave = c_->save->isEnabled();
    if (!atStart) {
        if (!savePrompt() || !c_->cd_1.showOpen()) return;
        Fname = c_->cd_1.FileName;
    }
    autoload = false;
    c_->save->setEnabled(true);
    setDatabaseCaption();
    if (!loadBase()) {
        // What could not be read is not the database: a later save must not land in it.
        Fname = atStart ? QString() : oldName;
        setCaption(atStart ? Caption : oldCaption);
        c_->save->setEnabled(oldSave);
    }
}

void MW::save_Click() {
    saveBase();
}

void MW::close_Click() {
    for (int i = 0; i < 8; ++i)
        c_->list_m->clear(i);
    addHeaders(true);
    clearBase();
    setCaption(Caption);
    Fname.clear();
    c_->save->setEnabled(false);
}

void MW::m_inp_Click() {
    program_.inp().show();
    c_->m_inp->setChecked(true);
}

void MW::m_graf_Click() {
    graf &graph = program_.graph();
    const bool open = graph.isLoaded();
    copySeries(base, ic, program_.mm());
    c_->m_graf->setChecked(true);
    graph.show();
    // Showing an open window again paints nothing: the new series are drawn now.
    if (open) graph.redraw();
}

void MW::exit_Click() {
    if (mayEnd()) unload();
}

void MW::btn_lshow_Click() {
    c_->list_m->focusOn(0);
    lshow = !lshow;
    c_->btn_lshow->setPicture(ui::picture(lshow ? QStringLiteral(":/gdp/images/mw_lshow_back.png")
                                                : QStringLiteral(":/gdp/images/mw_lshow.png")));
    describeLegendButton(c_->btn_lshow, lshow);
    setWidthTwips(lshow ? 9750 : 6500);
}

void MW::save_t_Timer() {
    if (!Fname.isEmpty()) saved = false;
}

} // namespace gdp
