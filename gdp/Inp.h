// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The input window: five boxes for one year's figures, a live preview of GDP
// and GDP per head, the list of years to add, and the Add, Clear and OK buttons.

#include "gdp/figure_boxes.h"

#include <QString>

#include <cstdint>

class QLineEdit;
class QPushButton;

namespace ui {
class ComboBox;
class Frame;
class Label;
} // namespace ui

namespace gdp {

class Program;

// The controls of Inp, made from its table at each load.
struct InpControls {
    ui::Frame *fr1 = nullptr;
    ui::Label *lab0 = nullptr, *lab1 = nullptr, *lab2 = nullptr, *lab3 = nullptr, *lab4 = nullptr,
              *lab5 = nullptr;
    QLineEdit *txt_potr = nullptr, *txt_invest = nullptr, *txt_gos = nullptr, *txt_pure = nullptr;
    QLineEdit *txt_nas = nullptr;
    ui::ComboBox *combo_year = nullptr;
    ui::Label *lb_vvp = nullptr, *lb_nvvp = nullptr;
    QPushButton *btn_add = nullptr, *btn_clr = nullptr, *btn_OK = nullptr;
};

class Inp : public FigureWindow<InpControls> {
public:
    explicit Inp(Program &program);
    ~Inp() override;

    // The table changed through the main window (a paste, a removal): an open
    // window's list offers the years after the table's last row again.
    void followTable();

    // prevYear and firstAdd are the window's designed variables: written by an Add, read by nothing.
    int16_t iyear = 0, prevYear = 0, listLeft = 22;
    bool firstAdd = true;

protected:
    const ui::WindowDesign &design() const override;
    ui::Form *owner() const override;
    void build(QWidget &client) override;
    void onLoad() override;

private:
    // The list offers the range's years after `after`; those skipped count
    // against listLeft as years already added would.
    void fillYearList(int after);
    void shrinkYearList(int index);
    void btn_add_Click();
    void btn_clr_Click();
    void btn_OK_Click();

    Program &program_;
};

} // namespace gdp
