#include "Inp.h"

#include "Program.h"

namespace gdp {

struct Inp::Controls {};

Inp::Inp(Program &program) : ui::Form(program.forms()), program_(program) {}
Inp::~Inp() = default;
ui::WindowDesign Inp::design() const {
    return {};
}
void Inp::build(QWidget &) {}
void Inp::dropControls() {}
void Inp::onLoad() {}

} // namespace gdp
