// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The figure boxes that the input window and the correction of a row share:
// five boxes for one year's figures, each beside its label, the variables
// they fill, and the live previews of GDP and GDP per head.

#include "gdp/core/add_plan.h"
#include "gdp/core/input_rules.h"
#include "shared/ui/form.h"

#include <QString>

#include <cstdint>
#include <initializer_list>

class QLineEdit;
class QWidget;

namespace ui {
class Dialogs;
class Label;
} // namespace ui

namespace gdp {

// A box's change: a text that the box's rule does not keep gives way to the
// box's reset text (which runs the change again); the variable takes the number.
void takeFigure(QLineEdit *box, int32_t &variable, FigureBox rule);
// A figure into its box, whole: a box that types four characters is widened
// to a longer stored figure until the user's text fits the four again.
void showFigure(QLineEdit *box, int32_t value);
// After a change: a box widened for a stored figure types four characters
// again once its text fits them.
void fitFigureLength(QLineEdit *box);
// The previews' captions for the figures. A GDP beyond 32 bits (pasted
// exponents) or a population of 0 has no value to show.
void showGdp(ui::Label *vvp, ui::Label *nvvp, const Figures &figures);
// The previews change beside the box being typed in: each box describes them
// to a screen reader, which is told of them once the typing pauses.
void tellPreviews(std::initializer_list<QLineEdit *> boxes, const ui::Label *vvp, const ui::Label *nvvp);
// The box, named by its label.
void dressFigureBox(QLineEdit *box, ui::Label *label);
// A paste longer than the box's four characters is refused whole, and a
// message with the window's title says so.
void refuseLongPaste(QLineEdit *box, ui::Dialogs &dialogs, const QString &title);

// A window whose controls C hold the figure boxes txt_potr, txt_invest,
// txt_gos, txt_pure and txt_nas beside the labels lab0 to lab4, and the
// previews lb_vvp and lb_nvvp.
template <class C> class FigureWindow : public ui::FormOf<C> {
public:
    using ui::FormOf<C>::FormOf;

    int32_t ipr = 0, iinvest = 0, igos = 0, ipe = 0, ipopul = 1;

protected:
    // After the controls are built: the boxes named and white, the component
    // boxes refusing long pastes.
    void dressFigureBoxes(ui::Dialogs &dialogs, const QString &title) {
        C &c = *this->c_;
        for (QLineEdit *box : {c.txt_potr, c.txt_invest, c.txt_gos, c.txt_pure})
            refuseLongPaste(box, dialogs, title);
        const std::pair<QLineEdit *, ui::Label *> named[] = {{c.txt_potr, c.lab0},
                                                             {c.txt_invest, c.lab1},
                                                             {c.txt_gos, c.lab2},
                                                             {c.txt_pure, c.lab3},
                                                             {c.txt_nas, c.lab4}};
        for (const auto &[box, label] : named)
            dressFigureBox(box, label);
    }

    void txt_potr_Change() { change(this->c_->txt_potr, ipr, FigureBox::Component); }
    void txt_invest_Change() { change(this->c_->txt_invest, iinvest, FigureBox::Component); }
    void txt_gos_Change() { change(this->c_->txt_gos, igos, FigureBox::Component); }
    void txt_pure_Change() { change(this->c_->txt_pure, ipe, FigureBox::NetExports); }
    void txt_nas_Change() { change(this->c_->txt_nas, ipopul, FigureBox::Population); }

    // The figures as the boxes' last changes left them.
    Figures figures() const { return {ipr, iinvest, igos, ipe, ipopul}; }
    void showVvp() {
        C &c = *this->c_;
        showGdp(c.lb_vvp, c.lb_nvvp, figures());
        tellPreviews({c.txt_potr, c.txt_invest, c.txt_gos, c.txt_pure, c.txt_nas}, c.lb_vvp, c.lb_nvvp);
    }

private:
    void change(QLineEdit *box, int32_t &variable, FigureBox rule) {
        takeFigure(box, variable, rule);
        if (rule != FigureBox::Population) fitFigureLength(box);
        showVvp();
    }
};

} // namespace gdp
