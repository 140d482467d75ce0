// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The GDP program: its windows, the module they share and the program folder
// where its databases live.

#include "gdp/GdpStructure.h"
#include "gdp/Inp.h"
#include "gdp/MW.h"
#include "gdp/RowEdit.h"
#include "gdp/Wdiag.h"
#include "gdp/core/MM.h"
#include "gdp/graf.h"
#include "shared/ui/dialogs.h"
#include "shared/ui/program.h"

#include <QString>

#include <optional>

namespace gdp {

class Program : public ui::Program {
public:
    Program(core::FilePath folder, ui::Dialogs &dialogs);

    MM &mm() { return mm_; }
    MW &mw() { return mw_; }
    Wdiag &wdiag() { return wdiag_; }
    Inp &inp() { return inp_; }
    RowEdit &rowEdit() { return rowEdit_; }
    graf &graph() { return graph_; }
    GdpStructure &structure() { return structure_; }

    // This year by the clock: a new database offers the years up to it.
    // Tests set the year they need.
    int thisYear() const;
    void setThisYear(int year) { thisYear_ = year; }

private:
    // Shows itself or the new-database dialog.
    ui::Form &mainWindow() override { return mw_; }
    MM mm_;
    MW mw_;
    Wdiag wdiag_;
    Inp inp_;
    RowEdit rowEdit_;
    graf graph_;
    GdpStructure structure_;
    std::optional<int> thisYear_;
};

} // namespace gdp
