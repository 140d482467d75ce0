// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The graph window: the five money series drawn over the years on img_main,
// with the canvas settings below it. Every change of a setting redraws at once.

#include "shared/ui/form.h"

#include <cstdint>

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace ui {
class Frame;
class Label;
class PictureBox;
} // namespace ui

namespace gdp {

class Program;
struct Canvas;
struct GraphPicture;

// The controls of graf, made from its table at each load.
struct grafControls {
    ui::PictureBox *img_main = nullptr;
    ui::Frame *fr1 = nullptr;
    QLineEdit *txt_xscale = nullptr, *txt_yscale = nullptr, *txt_size = nullptr, *txt_ystep = nullptr;
    QCheckBox *ch_filled = nullptr;
    QPushButton *ch_legend = nullptr;
    ui::Label *lb0 = nullptr, *lb1 = nullptr, *lb2 = nullptr, *lb3 = nullptr;
    QPushButton *btn_OK = nullptr;
};

class graf : public ui::FormOf<grafControls> {
public:
    explicit graf(Program &program);
    ~graf() override;

    int16_t picW = 0, picH = 0; // size of img_main in pixels, taken at load
    int16_t xscale = 30;        // pixels per year
    int16_t yscale = 22;        // pixels per y step
    int16_t ystep = 500;        // value of one y step, never 0
    int16_t csize = 5;          // radius of the point circles
    bool filled = false;
    bool legendOn = false;
    bool noData = false; // the table was empty at load: the window goes at once

    // Draws the whole graph again from the settings and the module's series.
    void redraw();

    // The picture as this window draws it, for printing; while the window is
    // closed, with its defaults and the series of the table shown.
    GraphPicture picture() const;

protected:
    const ui::WindowDesign &design() const override;
    ui::Form *owner() const override;
    void build(QWidget &client) override;
    void onLoad() override;
    void onActivate() override;

private:
    Canvas canvas() const;
    void paint();
    void fitScales();
    void clearMenuMark();

    void txt_xscale_Change();
    void txt_yscale_Change();
    void txt_size_Change();
    void txt_ystep_Change();
    void ch_filled_Click();
    void ch_legend_Click();
    void btn_OK_Click();

    Program &program_;
};

} // namespace gdp
