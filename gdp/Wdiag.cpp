#include "Wdiag.h"

#include "Program.h"

namespace gdp {

struct Wdiag::Controls {};

Wdiag::Wdiag(Program &program) : ui::Form(program.forms()), program_(program) {}
Wdiag::~Wdiag() = default;
ui::Label *Wdiag::lb_quote() {
    return nullptr;
}
QLineEdit *Wdiag::txt_fname() {
    return nullptr;
}
QPushButton *Wdiag::btn_yes() {
    return nullptr;
}
QPushButton *Wdiag::btn_no() {
    return nullptr;
}
ui::WindowDesign Wdiag::design() const {
    return {};
}
void Wdiag::build(QWidget &) {}
void Wdiag::dropControls() {}

} // namespace gdp
