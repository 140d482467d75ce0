#pragma once
// The about window: what the program is, its version and who made it.

#include "shared/ui/form.h"

#include <memory>

namespace waybill {

class Program;

class about : public ui::Form {
public:
    explicit about(Program &program);
    ~about() override;

private:
    struct Controls;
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
