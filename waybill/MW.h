// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window: opens a waybill into five columns, totals it, and leads to
// the editor and the about window.

#include "waybill/core/line_changes.h"
#include "waybill/core/waybill_rec.h"

#include "shared/core/known_file.h"
#include "shared/ui/dialogs.h"
#include "shared/ui/form.h"

#include <array>

class QAction;
class QListWidget;
class QMenu;

namespace ui {
class Frame;
class Label;
class StatusBar;
} // namespace ui

namespace waybill {

class Program;

// The controls of MW, made from its table at each load.
struct MWControls {
    ui::StatusBar *stb = nullptr;
    ui::Frame *Frame1 = nullptr, *Frame2 = nullptr;
    QListWidget *post_list = nullptr, *dest_list = nullptr, *name_list = nullptr, *quant_list = nullptr,
                *price_list = nullptr;
    ui::Label *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr, *Label5 = nullptr;
    ui::Label *l_summ = nullptr;
    QMenu *fl01 = nullptr, *ab01 = nullptr;
    QAction *fl002 = nullptr;

    // The five columns, supplier to price.
    std::array<QListWidget *, 5> columns() const {
        return {post_list, dest_list, name_list, quant_list, price_list};
    }
};

class MW : public ui::FormOf<MWControls> {
public:
    explicit MW(Program &program);
    ~MW() override;

    // Filled by Open, and recs by a change of the lines.
    Records recs;
    Records readBuf;

    // Whether a waybill is shown, and its lines as its file held them when
    // this window last read or wrote it.
    bool waybillShown() const;
    Lines lines();

    // Writes a change of the lines into the waybill's file and shows the
    // lines as the file then holds them; a total that Sum shows is worked out
    // again. When another program has written the file since, it asks first:
    // Yes writes the changed lines whole, No writes nothing and shows the file
    // as it now is. False when the write failed, which it reports: the change
    // is still to be made, and the window shows what it showed.
    bool writeChange(const LineChange &change);
    // A waybill handed over on the command line or dropped on the window,
    // read as Open reads the one chosen; it takes the place of a waybill
    // shown. One that cannot be read is reported and changes nothing.
    void openFile(const core::FilePath &file);

private:
    const ui::WindowDesign &design() const override;
    void build(QWidget &client) override;

    void fl001_Click(); // New
    void fl002_Click(); // Open
    void fl003_Click(); // Close
    void fl005_Click(); // Exit
    void ab002_Click(); // About
    void btn_sum_Click();
    void appendRow(const WaybillRec &rec);
    void showLines(const Lines &lines);
    void showFile();
    void listRecords(int count); // records 1 to count of recs, and the state of a waybill shown

    Program &program_;
    ui::FileDialog ComDiag; // its file name is "" exactly while no waybill is shown
    core::KnownFile known_; // the waybill's file as this window last read or wrote it
};

} // namespace waybill
