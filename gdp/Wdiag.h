#pragma once
// The dialog that names a new database and creates it, empty, in the program folder.

#include "shared/ui/form.h"

#include <memory>

namespace ui {
class Label;
}
class QLineEdit;
class QPushButton;

namespace gdp {

class Program;

class Wdiag : public ui::Form {
public:
    explicit Wdiag(Program &program);
    ~Wdiag() override;

    ui::Label *lb_quote();
    QLineEdit *txt_fname();
    QPushButton *btn_yes();
    QPushButton *btn_no();

protected:
    const ui::WindowDesign &design() const override;
    void build(QWidget &client) override;
    void dropControls() override;
    void onCloseButton() override;

private:
    struct Controls;
    void txt_fname_Click();
    void btn_yes_Click();
    void btn_no_Click();

    Program &program_;
    std::unique_ptr<Controls> c_;
};

} // namespace gdp
