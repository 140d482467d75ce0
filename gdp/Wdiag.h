// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The dialog that names a new database and creates it, empty, in the program folder.

#include "shared/ui/form.h"

namespace ui {
class ClickEdit;
class Frame;
class Label;
} // namespace ui
class QLineEdit;
class QPushButton;

namespace gdp {

class Program;

// The controls of Wdiag, made from its table at each load.
struct WdiagControls {
    ui::Frame *Frame1 = nullptr;
    ui::Label *lb_quote = nullptr, *Label1 = nullptr;
    ui::ClickEdit *txt_fname = nullptr;
    QPushButton *btn_yes = nullptr;
    QPushButton *btn_no = nullptr;
};

class Wdiag : public ui::FormOf<WdiagControls> {
public:
    explicit Wdiag(Program &program);
    ~Wdiag() override;

protected:
    const ui::WindowDesign &design() const override;
    void build(QWidget &client) override;
    void onCloseButton() override;

private:
    void txt_fname_Click();
    void btn_yes_Click();
    void btn_no_Click();

    Program &program_;
};

} // namespace gdp
