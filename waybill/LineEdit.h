// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A line of the waybill shown in the main window corrected, or a new line
// added after the last: the editor's five boxes with their captions and
// rules, and OK and Cancel. OK writes the line to the waybill's file at once.
// The dialog blocks the other windows while it is open, so that the waybill
// cannot change under it.

#include "waybill/core/line_changes.h"

#include "shared/ui/form.h"

class QLineEdit;
class QPushButton;

namespace ui {
class Frame;
class Label;
} // namespace ui

namespace waybill {

class Program;
enum class LineBox;

// The controls of LineEdit, made from its table at each load.
struct LineEditControls {
    ui::Frame *Frame1 = nullptr;
    ui::Label *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr, *Label5 = nullptr;
    QLineEdit *txt_post = nullptr, *txt_dest = nullptr, *txt_name = nullptr, *txt_quant = nullptr,
              *txt_price = nullptr;
    QPushButton *btn_ok = nullptr, *btn_cancel = nullptr;
};

class LineEdit : public ui::FormOf<LineEditControls> {
public:
    explicit LineEdit(Program &program);
    ~LineEdit() override;

    // Opens on line `line` (from 1) of the waybill shown, its fields in the
    // boxes; the box of column `column` (0 the supplier to 4 the price) takes
    // the focus, its text selected.
    void correct(int line, int column = 0);
    // Opens on a new line after the last, its boxes empty.
    void add();

    int line = 0;        // the line corrected, or the number the new line takes
    bool adding = false; // a new line rather than a correction

private:
    const ui::WindowDesign &design() const override;
    ui::Form *owner() const override;
    void build(QWidget &client) override;

    void txt_post_Change();
    void txt_dest_Change();
    void txt_name_Change();
    void txt_quant_Change();
    void txt_price_Change();
    void btn_ok_Click();
    void btn_cancel_Click();

    void keep(QLineEdit *box, LineBox which);
    void open(const QString &caption, const LineTexts &texts, int column);
    LineTexts boxTexts() const;

    Program &program_;
    WaybillRec start_; // the line as the dialog opened on it
};

} // namespace waybill
