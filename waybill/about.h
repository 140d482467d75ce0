// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The about window: what the program is, its version and who made it.

#include "shared/ui/form.h"

#include <memory>

class QLabel;
class QPushButton;

namespace ui {
class Label;
}

namespace waybill {

class Program;

class about : public ui::Form {
public:
    explicit about(Program &program);
    ~about() override;

    // The controls, made from the window's table at each load.
    struct Controls {
        QLabel *picIcon = nullptr;
        ui::Label *lblDescription = nullptr;
        QPushButton *cmdOK = nullptr;
    };
    Controls &controls(); // loads the window when needed

private:
    const ui::WindowDesign &design() const override;
    ui::Form *owner() const override;
    void build(QWidget &client) override;
    void dropControls() override;
    void onLoad() override;
    void cmdOK_Click();

    Program &program_;
    std::unique_ptr<Controls> c_;
};

} // namespace waybill
