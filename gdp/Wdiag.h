// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The dialog that names a new database and creates it, empty, in the program folder.

#include "shared/ui/form.h"

#include <memory>

namespace ui {
class ClickEdit;
class Label;
} // namespace ui
class QLineEdit;
class QPushButton;

namespace gdp {

class Program;

class Wdiag : public ui::Form {
public:
    explicit Wdiag(Program &program);
    ~Wdiag() override;

    // The controls, made from the window's table at each load.
    struct Controls {
        ui::Label *lb_quote = nullptr, *Label1 = nullptr;
        ui::ClickEdit *txt_fname = nullptr;
        QPushButton *btn_yes = nullptr;
        QPushButton *btn_no = nullptr;
    };

    Controls &controls(); // loads the window when needed

protected:
    const ui::WindowDesign &design() const override;
    void build(QWidget &client) override;
    void dropControls() override;
    void onCloseButton() override;

private:
    void txt_fname_Click();
    void btn_yes_Click();
    void btn_no_Click();

    Program &program_;
    std::unique_ptr<Controls> c_;
};

} // namespace gdp
