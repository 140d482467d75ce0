// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The about window: what the program is, its version and who made it.

#include "shared/ui/form.h"

class QLabel;
class QPushButton;

namespace ui {
class Label;
}

namespace waybill {

class Program;

// The controls of about, made from its table at each load.
struct aboutControls {
    QLabel *picIcon = nullptr;
    ui::Label *lblDescription = nullptr;
    QPushButton *cmdOK = nullptr;
};

class about : public ui::FormOf<aboutControls> {
public:
    explicit about(Program &program);
    ~about() override;

private:
    const ui::WindowDesign &design() const override;
    ui::Form *owner() const override;
    void build(QWidget &client) override;
    void onLoad() override;
    void cmdOK_Click();

    Program &program_;
};

} // namespace waybill
