#pragma once
// The main window: opens a waybill into five columns, totals it, and leads to
// the editor and the about window.

#include "waybill/core/WaybillRec.h"

#include "shared/ui/dialogs.h"
#include "shared/ui/form.h"

#include <memory>

namespace waybill {

class Program;

class MW : public ui::Form {
public:
    explicit MW(Program &program);
    ~MW() override;

    // Filled by Open; nothing else uses them.
    Records recs;
    Records readBuf;

private:
    struct Controls;
    const ui::WindowDesign &design() const override;
    void build(QWidget &client) override;
    void dropControls() override;

    void fl001_Click(); // New
    void fl002_Click(); // Open
    void fl003_Click(); // Close
    void fl005_Click(); // Exit
    void ab002_Click(); // About
    void btn_sum_Click();
    void appendRow(const WaybillRec &rec);

    Program &program_;
    ui::FileDialog ComDiag; // its file name is "" exactly while no waybill is shown
    std::unique_ptr<Controls> c_;
};

} // namespace waybill
