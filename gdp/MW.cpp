#include "MW.h"

#include "Program.h"

#include <QAction>
#include <QListWidget>

namespace gdp {

struct MW::Controls {
    std::array<QListWidget *, 8> list_m{};
    QAction *m_inp = nullptr;
    QAction *m_graf = nullptr;
};

MW::MW(Program &program) : ui::Form(program.forms()), program_(program) {}
MW::~MW() = default;

Assign MW::Massign(int32_t popul, int32_t gos, int32_t invest, int32_t pr, int32_t pe, int16_t year) {
    return massign(base, ic, popul, gos, invest, pr, pe, year);
}

QListWidget *MW::list_m(int i) {
    window();
    return c_->list_m[size_t(i)];
}
QAction *MW::m_inp() {
    window();
    return c_->m_inp;
}
QAction *MW::m_graf() {
    window();
    return c_->m_graf;
}
void MW::loadBase() {}
bool MW::saveBase() {
    return true;
}
void MW::clearBase() {}
void MW::save_t_Timer() {}
bool MW::mayEnd() {
    return true;
}

ui::WindowDesign MW::design() const {
    return {};
}
void MW::build(QWidget &) {
    c_ = std::make_unique<Controls>();
}
void MW::dropControls() {
    c_.reset();
}
void MW::onLoad() {}
void MW::onUnload() {}

} // namespace gdp
