#pragma once
// The GDP program: its windows, the module they share and the program folder
// where its databases live.

#include "gdp/Inp.h"
#include "gdp/MW.h"
#include "gdp/RowEdit.h"
#include "gdp/Wdiag.h"
#include "gdp/core/MM.h"
#include "gdp/graf.h"
#include "shared/ui/dialogs.h"
#include "shared/ui/form.h"

#include <QString>

namespace gdp {

class Program {
public:
    Program(core::FilePath folder, ui::Dialogs &dialogs);
    Program(const Program &) = delete;
    Program &operator=(const Program &) = delete;

    // Loads the main window, which shows itself or the new-database dialog.
    void start();

    ui::FormSet &forms() { return forms_; }
    ui::Dialogs &dialogs() { return dialogs_; }
    const core::FilePath &folder() const { return folder_; }
    MM &mm() { return mm_; }
    MW &mw() { return mw_; }
    Wdiag &wdiag() { return wdiag_; }
    Inp &inp() { return inp_; }
    RowEdit &rowEdit() { return rowEdit_; }
    graf &graph() { return graph_; }

private:
    ui::FormSet forms_;
    ui::Dialogs &dialogs_;
    core::FilePath folder_;
    MM mm_;
    MW mw_;
    Wdiag wdiag_;
    Inp inp_;
    RowEdit rowEdit_;
    graf graph_;
};

} // namespace gdp
