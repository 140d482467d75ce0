// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The correction of one row of the table: its year shown, its five figures in
// boxes that keep what the input window's boxes keep, the same previews of
// GDP and GDP per head, and OK and Cancel. It blocks the other windows while
// it is open, so that the row cannot change under it.

#include "gdp/figure_boxes.h"

#include <cstdint>

class QLineEdit;
class QPushButton;

namespace ui {
class Frame;
class Label;
} // namespace ui

namespace gdp {

class Program;

// The controls of RowEdit, made from its table at each load.
struct RowEditControls {
    ui::Frame *fr1 = nullptr;
    ui::Label *lab0 = nullptr, *lab1 = nullptr, *lab2 = nullptr, *lab3 = nullptr, *lab4 = nullptr;
    QLineEdit *txt_potr = nullptr, *txt_invest = nullptr, *txt_gos = nullptr, *txt_pure = nullptr;
    QLineEdit *txt_nas = nullptr;
    ui::Label *lb_year = nullptr, *lb_vvp = nullptr, *lb_nvvp = nullptr;
    QPushButton *btn_ok = nullptr, *btn_cancel = nullptr;
};

class RowEdit : public FigureWindow<RowEditControls> {
public:
    explicit RowEdit(Program &program);
    ~RowEdit() override;

    // Opens on table row `row` (from 1), its figures in the boxes.
    void open(int row);

    int row = 0;

protected:
    const ui::WindowDesign &design() const override;
    ui::Form *owner() const override;
    void build(QWidget &client) override;

private:
    void btn_ok_Click();
    void btn_cancel_Click();

    Program &program_;
};

} // namespace gdp
