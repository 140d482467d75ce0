// SPDX-License-Identifier: GPL-3.0-or-later
#include "gdp/MW.h"

#include "gdp/core/row_changes.h"
#include "gdp/program.h"
#include "gdp/table_copy.h"
#include "gdp/table_print.h"
#include "gdp/table_steps.h"
#include "shared/core/conv.h"
#include "shared/ui/context_menu.h"
#include "shared/ui/controls/accessible_name.h"
#include "shared/ui/controls/announce.h"
#include "shared/ui/controls/button.h"
#include "shared/ui/controls/columns.h"
#include "shared/ui/controls/frame.h"
#include "shared/ui/controls/label.h"
#include "shared/ui/design.h"
#include "shared/ui/dialogs.h"
#include "shared/ui/file_drop.h"
#include "shared/ui/fonts.h"
#include "shared/ui/pictures.h"
#include "shared/ui/twips.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QUndoStack>

namespace gdp {

namespace {

constexpr const char *CaptionText = "ВВП - динамика структуры.";
const QString Caption = QString::fromUtf8(CaptionText);
const QString Separator = QStringLiteral("\\_____/");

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

MW::MW(Program &program)
    : FormOf(program.forms()), program_(program), history_(std::make_unique<QUndoStack>()) {}
MW::~MW() = default;

const ui::WindowDesign &MW::design() const {
    static constexpr ui::WindowDesign Design{
        .caption = CaptionText,
        .border = ui::Border::FixedDialog,
        .showInTaskbar = false,
        .hasMenu = true,
        .left = 885,
        .top = 1290,
        .width = 9660,
        .height = 5340,
        .clientSize = true,
        .icon = ":/gdp/images/mw_icon.pam",
    };
    return Design;
}

void MW::build(QWidget &client) {
    using enum ui::Kind;
    using ui::NoColour, ui::on;
    // The window has no default button: Enter in the table presses nothing.
    // clang-format off
    static constexpr ui::ControlDesign Design[] = {
        // name, kind, container, caption, place, font, fore, back, notes, value, picture, event
        {KEPT(btn_lshow), Button, nullptr, nullptr, {6180, 60, 195, 5115}, {}, NoColour, NoColour,
            ui::Graphical, 0, ":/gdp/images/mw_lshow_back.pam", on<&MW::btn_lshow_Click>},
        {KEPT(fr2), Frame, nullptr, "Легенда.", {6420, 0, 3195, 5235}},
        {KEPT(legend), Label, KEPT(fr2), "Легенда", {120, 240, 3015, 4695}, ui::SansSerifBold, NoColour,
            NoColour, ui::Centred},
        {"cd_1", FileDialog, nullptr, nullptr, {}},
        {KEPT(fr1), Frame, nullptr, "Динамика ВВП", {60, 0, 6075, 5235}},
        {"save_t", Timer, KEPT(fr1), nullptr, {}, {}, NoColour, NoColour, 0, 60000, nullptr, on<&MW::save_t_Timer>},
        {KEPT(list_m), Columns, KEPT(fr1), nullptr, {60, 180, 740, 4935}},
    };
    static constexpr ui::MenuDesign Menus[] = {
        // name, caption, menu, shortcut, notes, event
        {KEPT(file), "File", nullptr},
        {KEPT(new_), "Новый", KEPT(file), Qt::CTRL | Qt::Key_N, 0, on<&MW::new_Click>},
        {KEPT(open), "Открыть", KEPT(file), Qt::CTRL | Qt::Key_O, 0, on<&MW::open_Click>},
        {KEPT(save), "Сохранить", KEPT(file), Qt::CTRL | Qt::Key_S, 0, on<&MW::save_Click>},
        {KEPT(close), "Закрыть", KEPT(file), Qt::CTRL | Qt::Key_X, 0, on<&MW::close_Click>},
        {"sep1", "-", KEPT(file)},
        {KEPT(windows), "Окна", KEPT(file)},
        // A checkable item toggles itself when clicked; the handlers set the mark.
        {KEPT(m_inp), "Меню ввода", KEPT(windows), Qt::CTRL | Qt::Key_I, ui::Checkable, on<&MW::m_inp_Click>},
        {KEPT(m_graf), "График", KEPT(windows), Qt::CTRL | Qt::Key_G, ui::Checkable, on<&MW::m_graf_Click>},
        {"sep2", "-", KEPT(file)},
        {KEPT(exit), "Выход", KEPT(file), Qt::CTRL | Qt::Key_F4, 0, on<&MW::exit_Click>},
        {KEPT(about), "About", nullptr},
        {KEPT(ab001), "Про  авторов", KEPT(about), Qt::Key_F1, ui::AboutAuthors},
    };
    // clang-format on
    makeControls(program_.dialogs());
    ui::BuiltControls made = ui::buildControls(Design, client, *this, *c_);
    ui::buildMenus(Menus, *menuBar(), *this, program_.dialogs(), made, *c_);
    Controls &c = *c_;

    describeLegendButton(c.btn_lshow, true);
    // One widget paints the eight columns; it spans them all from the place of list_m(0).
    c.list_m->resize(ui::twips(740 * 7) + ui::twips(740), c.list_m->height());
    c.list_m->setFont(columnFont());
    c.list_m->addColumn(0, ui::twips(740), ColumnNames[0]);
    // A figure read down its column says which year it is of.
    c.list_m->describeItem = [panel = c.list_m](int column, int row) {
        return column > 0 && row >= 2 ? panel->text(0, row).trimmed() + QStringLiteral(" год") : QString();
    };
    // A database dropped on the window opens as Open opens the one chosen.
    ui::takeDroppedFiles(*client.window(), [this](const core::FilePath &file) { openDatabase(file); });
}

// The close button does what Exit does.
void MW::onCloseButton() {
    exit_Click();
}

void MW::onLoad() {
    setNewDatabaseYears(program_.mm(), program_.thisYear());
    lshow = true;
    saved = true;
    autoload = false;
    ic = 1;
    forgetHistory();

    // A database handed over on the command line opens in place of the
    // folder's; when it cannot be read, the start goes on as without it.
    const core::FilePath given = program_.handedOver();
    if (given.isEmpty()) lookForDatabase();

    createColumns();
    addHeaders(false);
    c_->legend->setCaption(legendText());
    if (!given.isEmpty()) {
        Fname = c_->cd_1.FileName = given;
        setDatabaseCaption();
        autoload = true;
        open_Click();
        if (Fname.isEmpty()) lookForDatabase();
    }
    if (autoload) open_Click();
}

void MW::lookForDatabase() {
    const core::FilePath found = core::firstMatch(program_.folder() / QStringLiteral("*.txt"));
    if (found.isEmpty()) {
        program_.wdiag().controls().lb_quote->setCaption(firstStartGreeting());
        hide();
        program_.wdiag().show();
    } else {
        Fname = found;
        setDatabaseCaption();
        autoload = true;
    }
}

void MW::onUnload() {
    // The input and graph windows work on this window's table and menu: they go with it.
    program_.inp().unload();
    program_.graph().unload();
    program_.rowEdit().unload();
    program_.structure().unload();
}

void MW::createColumns() {
    // Each 740 twips right of the one before; they scroll as one, so a row always reads across.
    for (int i = 1; i < 8; ++i)
        c_->list_m->addColumn(ui::twips(740 * i), ui::twips(740), ColumnNames[i]);
    addTableCopy(*c_->list_m->parentWidget(), program_, *c_->list_m);
    addTablePrint(*c_->list_m->parentWidget(), program_, *c_->list_m);
    // The shares and growths of the table, in a window of their own.
    ui::addContextMenu(*c_->list_m->parentWidget(), {c_->list_m},
                       {{QStringLiteral("Структура ВВП…"), QKeySequence(Qt::CTRL | Qt::Key_T),
                         [] { return true; }, [this] { program_.structure().open(); }}});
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
    setCaption(Caption + QStringLiteral("  - (") + bareName(Fname).shown() + QLatin1Char(')'));
}

QAction *MW::menuItem(const QString &name) {
    window();
    for (QAction *a : {c_->new_, c_->open, c_->save, c_->close, c_->m_inp, c_->m_graf, c_->exit, c_->ab001})
        if (a->objectName() == name) return a;
    return nullptr;
}

// Each operation is tried on a copy of the table first: a refused one is no
// step, and leaves the steps that can be done again as they were.
core::Result<void> MW::Massign(int32_t popul, int32_t gos, int32_t invest, int32_t pr, int32_t pe,
                               int16_t year) {
    window();
    Base trial = base;
    int16_t next = ic;
    if (auto tried = massign(trial, next, popul, gos, invest, pr, pe, year); !tried.ok()) return tried;
    push(new AppendYear(table(), {year, {pr, invest, gos, pe, popul}}));
    appendRow(base[size_t(ic - 1)]);
    return {};
}

core::Result<void> MW::Massign(const Figures &f, int16_t year) {
    return Massign(f.popul, f.gos, f.invest, f.pr, f.pe, year);
}

core::Result<void> MW::replaceRow(int row, const Figures &figures) {
    window();
    Base trial = base;
    if (auto tried = gdp::replaceRow(trial, ic, row, figures); !tried.ok()) return tried;
    push(new CorrectRow(table(), row, figures));
    const QStringList items = panelItems(base[size_t(row)]);
    for (int i = 0; i < 8; ++i)
        c_->list_m->setText(i, row + 1, items[i]);
    return {};
}

void MW::removeLastRow() {
    window();
    if (ic <= 1) return;
    push(new RemoveLastYear(table()));
    for (int i = 0; i < 8; ++i)
        c_->list_m->truncate(i, ic + 1);
}

TableRef MW::table() {
    return {base, ic, program_.mm()};
}

void MW::push(QUndoCommand *step) {
    if (step_ && !step_->begun) {
        history_->beginMacro(step_->name);
        step_->begun = true;
    }
    history_->push(step);
    // The structure window shows each change at once, the changes of a Step
    // together when it ends.
    if (!step_) program_.structure().follow();
}

MW::Step::Step(MW &mw, const QString &name) : mw_(mw), outer_(!mw.step_) {
    const MM &mm = mw.program_.mm();
    if (outer_) mw.step_ = OpenStep{name, mm.yfirst, mm.ylast};
}

MW::Step::~Step() {
    if (!outer_) return;
    MM &mm = mw_.program_.mm();
    const OpenStep &open = *mw_.step_;
    if (mm.yfirst != open.yfirst || mm.ylast != open.ylast)
        mw_.push(new MoveYearRange(mm, open.yfirst, open.ylast));
    const bool begun = open.begun;
    if (begun) mw_.history_->endMacro();
    mw_.step_.reset();
    if (begun) mw_.program_.structure().follow();
}

void MW::undo() {
    retrace(true);
}

void MW::redo() {
    retrace(false);
}

// The keys change the table where the focus is not: a screen reader hears what they did.
void MW::retrace(bool back) {
    if (!(back ? history_->canUndo() : history_->canRedo())) return;
    const QString step = back ? history_->undoText() : history_->redoText();
    if (back)
        history_->undo();
    else
        history_->redo();
    showTable();
    tableChanged();
    program_.structure().follow();
    ui::announce(window(), (back ? QStringLiteral("Отменено: ") : QStringLiteral("Повторено: ")) + step);
}

bool MW::changed() const {
    return !history_->isClean();
}

void MW::forgetHistory(bool unsaved) {
    history_->clear();
    if (unsaved) history_->resetClean();
}

void MW::tableChanged() {
    if (program_.graph().isLoaded()) {
        copySeries(base, ic, program_.mm());
        program_.graph().redraw();
    }
    program_.inp().followTable();
}

bool MW::loadBase() {
    window();
    const core::FilePath path = databasePath(program_.folder(), Fname);
    const auto loaded = gdp::loadBase(path, base, ic, program_.mm());
    if (!loaded.ok()) {
        program_.dialogs().messageBox(loaded.error().message);
        return false;
    }
    rememberFile(path);
    // The panel shows the table; an empty database leaves both as they were.
    if (loaded.value() > 0) {
        showTable();
        forgetHistory();
        program_.structure().follow();
    }
    return true;
}

bool MW::saveBase() {
    // An empty table is written, as the end of the data, only when a change
    // emptied it: a database that New named or an empty one opened keeps its
    // records.
    if (ic > 1 || changed()) {
        const auto target = savePath(program_.folder(), Fname);
        if (!target.ok()) {
            program_.dialogs().messageBox(target.error().message);
            return false;
        }
        const core::FilePath &path = target.value();
        if (known_.changedElsewhere(path) &&
            program_.dialogs().messageBox({QStringLiteral("Файл базы «%1» изменён другой программой.\r\n"
                                                          "Записать поверх него таблицу этого окна?")
                                               .arg(bareName(path).shown()),
                                           core::Icon::Warning, QStringLiteral("Сохранение")},
                                          core::Buttons::YesNo, core::Answer::No) != core::Answer::Yes)
            return false;
        if (const auto saved = gdp::saveBase(path, base, ic); !saved.ok()) {
            program_.dialogs().messageBox(saved.error().message);
            return false;
        }
        rememberFile(path);
    }
    saved = true;
    history_->setClean();
    return true;
}

void MW::rememberFile(const core::FilePath &path) {
    known_.remember(path);
}

void MW::clearBase() {
    gdp::clearBase(base, ic);
    forgetHistory();
}

bool MW::askToSave() {
    return program_.dialogs().messageBox(
               {QStringLiteral("Ваши действия могли изменить базу.\r\nВы хотите её сохранить ?"),
                core::Icon::Warning, QStringLiteral("Сохранение")},
               core::Buttons::YesNo) != core::Answer::Yes ||
           saveBase();
}

bool MW::savePrompt() {
    return saved || askToSave();
}

bool MW::mayEnd() {
    if (!changed()) return true;
    if (!Fname.isEmpty()) return askToSave();
    // Rows typed after Close have no database to go to: ending loses them.
    // No keeps the program, where New makes a database that takes them.
    return program_.dialogs().messageBox({QStringLiteral("Данные не сохранены в базу. Выйти без сохранения?"),
                                          core::Icon::Warning, QStringLiteral("Выход")},
                                         core::Buttons::YesNo, core::Answer::No) == core::Answer::Yes;
}

void MW::new_Click() {
    if (!savePrompt()) return;
    // Rows still in the table go into the new database and keep their years;
    // its history starts here, and what was not saved stays unsaved.
    forgetHistory(changed());
    if (ic <= 1) setNewDatabaseYears(program_.mm(), program_.thisYear());
    program_.wdiag().controls().lb_quote->setCaption(newGreeting());
    hide();
    program_.wdiag().show();
}

void MW::open_Click() {
    openDatabase(std::nullopt);
}

void MW::openDatabase(const std::optional<core::FilePath> &dropped) {
    const bool atStart = autoload;
    const core::FilePath oldName = Fname;
    const QString oldCaption = caption();
    const bool oldSave = c_->save->isEnabled();
    if (!atStart) {
        // The file's rows take the table's place: rows added since the last
        // load or save are offered for saving even before the minute's mark.
        if (!(changed() ? askToSave() : savePrompt())) return;
        if (dropped)
            c_->cd_1.FileName = *dropped;
        else if (!c_->cd_1.showOpen())
            return;
        Fname = c_->cd_1.FileName;
    }
    autoload = false;
    c_->save->setEnabled(true);
    setDatabaseCaption();
    if (!loadBase()) {
        // What could not be read is not the database: a later save must not land in it.
        Fname = atStart ? core::FilePath() : oldName;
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
    program_.structure().follow();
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
    c_->btn_lshow->setPicture(ui::picture(lshow ? QStringLiteral(":/gdp/images/mw_lshow_back.pam")
                                                : QStringLiteral(":/gdp/images/mw_lshow.pam")));
    describeLegendButton(c_->btn_lshow, lshow);
    setWidthTwips(lshow ? 9750 : 6500);
}

void MW::save_t_Timer() {
    if (!Fname.isEmpty()) saved = false;
}

} // namespace gdp
