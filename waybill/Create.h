// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The editor: composes a waybill record by record and saves it to a file.

#include "waybill/core/line_changes.h"
#include "waybill/core/waybill_rec.h"

#include "shared/ui/dialogs.h"
#include "shared/ui/form.h"

#include <cstdint>

class QLineEdit;
class QPushButton;

namespace ui {
class Frame;
class Label;
} // namespace ui

namespace waybill {

class Program;
struct Counters;

// The controls of Create, made from its table at each load.
struct CreateControls {
    ui::Frame *Frame1 = nullptr, *Frame2 = nullptr;
    QLineEdit *txt_post = nullptr, *txt_dest = nullptr, *txt_name = nullptr, *txt_quant = nullptr,
              *txt_price = nullptr, *txt_Fname = nullptr;
    ui::Label *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr, *Label5 = nullptr,
              *Label6 = nullptr;
    ui::Label *l_recN = nullptr;
    QPushButton *btn_prev = nullptr, *btn_add = nullptr, *btn_erase = nullptr, *btn_next = nullptr;
};

class Create : public ui::FormOf<CreateControls> {
public:
    explicit Create(Program &program);
    ~Create() override;

    // All of it lives as long as the program; only Load resets the counters.
    Records recs;
    Records saveBuf;
    int recN = 1;        // the record the boxes edit
    int recCount = 1;    // Save writes records 1 to recCount
    int16_t lastRec = 1; // the newest record: stepping enables Add only there
    // What the boxes accepted; StoreRec copies them into recs(recN).
    QString curPost;
    FixedText<20> curDest;
    FixedText<30> curName;
    int16_t curQuant = 0;
    float curPrice = 0;

private:
    const ui::WindowDesign &design() const override;
    ui::Form *owner() const override;
    void build(QWidget &client) override;
    void onLoad() override;

    void txt_post_Change();
    void txt_dest_Change();
    void txt_name_Change();
    void txt_quant_Change();
    void txt_price_Change();
    void btn_add_Click();
    void btn_erase_Click();
    void btn_next_Click();
    void btn_prev_Click();
    void btn_create_Click();
    void txt_Fname_Click();

    LineTexts boxTexts() const;

    Counters counters() const;
    void take(const Counters &counters);
    void StoreRec();
    void keepTyped();
    void clearBoxes();
    void loadBoxes();
    void showCounter();

    Program &program_;
    ui::FileDialog cdiag;
    LineTexts filled_; // what the editor last put in the boxes
};

} // namespace waybill
