// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one window of the array-maximum program: the array is typed one element
// at a time or as one list of values separated by blanks, shown when entry
// ends, and searched for its maximum.

#include "arraymax/core/array_input.h"
#include "shared/ui/form.h"

#include <QString>

#include <cstdint>

class QGroupBox;
class QMenu;
class QPushButton;
class QRadioButton;
class QTextEdit;

namespace ui {
class Label;
class Shape;
class WholePasteEdit;
} // namespace ui

namespace arraymax {

class Program;

// The controls of MW, made from its table at each load.
struct MWControls {
    ui::Label *l_One = nullptr, *l_All = nullptr;
    QRadioButton *sel_One = nullptr, *sel_All = nullptr;
    ui::WholePasteEdit *txt_One = nullptr, *txt_All = nullptr;
    QPushButton *btn_Add = nullptr, *btn_End = nullptr, *btn_Max = nullptr, *btn_Clear = nullptr;
    QTextEdit *txt_Array = nullptr;
    ui::Shape *war = nullptr;
    QGroupBox *Frame1 = nullptr, *Frame2 = nullptr, *Frame3 = nullptr, *Frame4 = nullptr;
    ui::Label *Label2 = nullptr;
    QMenu *ab01 = nullptr;
};

class MW : public ui::FormOf<MWControls> {
public:
    explicit MW(Program &program);
    ~MW() override;

    // The text of txt_Array with CR LF between its lines.
    QString arrayText();
    // Where the next element goes: the number of elements plus 1.
    int nextIdx() const { return elems.nextIdx(); }

protected:
    const ui::WindowDesign &design() const override;
    void build(QWidget &client) override;
    void onLoad() override;

private:
    void setArrayText(const QString &text);
    void warn(const QString &text);
    void pasteRefused();

    void sel_One_Click();
    void sel_All_Click();
    void txt_One_Change();
    void txt_All_Change();
    void btn_Add_Click();
    void btn_End_Click();
    void btn_Max_Click();
    void btn_Clear_Click();

    Program &program_;
    ElemArray elems;
    int16_t entryMode = 1; // 1 one by one, 2 the whole list
    QString listText;      // txt_All as its last change left it
    int16_t listLen = 0;
};

} // namespace arraymax
