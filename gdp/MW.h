// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window of the GDP program: the table of years in eight columns,
// the File and About menus, the legend panel and the 60-second save timer.

#include "gdp/core/year_table.h"
#include "shared/core/known_file.h"
#include "shared/ui/dialogs.h"
#include "shared/ui/form.h"

#include <QString>

#include <memory>
#include <optional>

class QAction;
class QMenu;
class QUndoCommand;
class QUndoStack;

namespace ui {
class Button;
class Columns;
class Frame;
class Label;
} // namespace ui

namespace gdp {

class Program;
struct TableRef;

// The controls of MW, made from its table at each load.
struct MWControls {
    explicit MWControls(ui::Dialogs &dialogs) : cd_1(dialogs) {}
    ui::Button *btn_lshow = nullptr;
    ui::Frame *fr1 = nullptr, *fr2 = nullptr;
    ui::Label *legend = nullptr;
    ui::FileDialog cd_1;
    ui::Columns *list_m = nullptr; // its columns 0 to 7 are list_m(0) to list_m(7)
    QMenu *file = nullptr, *windows = nullptr, *about = nullptr;
    QAction *new_ = nullptr, *open = nullptr, *save = nullptr, *close = nullptr;
    QAction *m_inp = nullptr, *m_graf = nullptr, *exit = nullptr, *ab001 = nullptr;
};

class MW : public ui::FormOf<MWControls> {
public:
    explicit MW(Program &program);
    ~MW() override;

    // The table: rows 1 to ic - 1 hold the years in order.
    Base base{};
    int16_t ic = 1;
    core::FilePath Fname; // a bare name in the program folder, a full path, or "" with no database
    bool saved = true;
    bool lshow = true;
    bool autoload = false;

    // Appends a year to the table and the panel. Nothing happens with a full
    // table or a population of 0; the result says which.
    core::Result<void> Massign(int32_t popul, int32_t gos, int32_t invest, int32_t pr, int32_t pe,
                               int16_t year);
    core::Result<void> Massign(const Figures &figures, int16_t year);

    // A paste's or a correction's new figures for row `row`, and the removal
    // of the last row. The panel shows them at once; like an Add, each is a
    // change that Exit offers to save.
    core::Result<void> replaceRow(int row, const Figures &figures);
    void removeLastRow();
    // After a change other than an Add, and after every undo and redo: an
    // open graph draws the table again and an open input window offers the
    // years after its last row.
    void tableChanged();

    // Each of the three operations above is a step of the table's history,
    // which Undo takes back and Redo does again. While a Step lives, they
    // make one step together, named `name`, the year range's change with
    // them: an Add with the years it fills, a whole paste. A Step made
    // while another lives joins that one.
    class Step {
    public:
        Step(MW &mw, const QString &name);
        ~Step();
        Step(const Step &) = delete;
        Step &operator=(const Step &) = delete;

    private:
        MW &mw_;
        bool outer_;
    };
    // The table as it was before the last step, or after the step undone
    // last; the panel shows it and the other windows follow it as after any
    // change. Nothing happens with no step to take back or do again.
    void undo();
    void redo();
    const QUndoStack &history() const { return *history_; }
    // The table differs from what was last loaded or saved: Exit offers to save it.
    bool changed() const;

    // Any item of the menus by its name ("new", "open", "save", ...).
    QAction *menuItem(const QString &name);

    // Both report a failure with a message and return false; nothing changes then.
    bool loadBase();
    bool saveBase();
    void clearBase();

    // The caption naming the database Fname.
    void setDatabaseCaption();

    // Notes the database file as it is now on disk, after this program read,
    // wrote or created it: a save asks before it overwrites what another
    // program changed since.
    void rememberFile(const core::FilePath &path);

    // The timer's tick, every 60 seconds.
    void save_t_Timer();

    // Before the program ends: offers to save rows appended since the last
    // load or save, or, with no database to save them to, asks whether to end
    // without them. False keeps the program running (No to that question, or
    // a save asked for that failed).
    bool mayEnd();

protected:
    const ui::WindowDesign &design() const override;
    void build(QWidget &client) override;
    void onLoad() override;
    void onUnload() override;
    void onCloseButton() override;

private:
    // At start: the first database of the folder, or the new-database dialog.
    void lookForDatabase();
    // Open, with the dialog's choice or the file dropped on the window.
    void openDatabase(const std::optional<core::FilePath> &dropped);
    void createColumns();
    void addHeaders(bool atClose);
    void appendRow(const YearRec &rec);
    void showTable();  // the panel's rows become those of the table
    bool savePrompt(); // false when Yes was chosen and the save failed
    bool askToSave();  // the save question; false when Yes was chosen and the save failed

    void new_Click();
    void open_Click();
    void save_Click();
    void close_Click();
    void m_inp_Click();
    void m_graf_Click();
    void exit_Click();
    void btn_lshow_Click();

    TableRef table();
    void push(QUndoCommand *step);
    void retrace(bool back); // an undo (back) or a redo, shown and told
    // The history starts again from a table that is no longer what was last
    // loaded or saved when `unsaved`.
    void forgetHistory(bool unsaved = false);

    Program &program_;
    std::unique_ptr<QUndoStack> history_; // clean at the table last loaded or saved
    struct OpenStep {
        QString name;
        int16_t yfirst = 0, ylast = 0; // the year range when it began
        bool begun = false;            // an operation joined it
    };
    std::optional<OpenStep> step_;
    core::KnownFile known_; // the database file as this program last saw it
};

} // namespace gdp
