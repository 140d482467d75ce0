// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The structure of GDP year by year, beside the main window's table: a bar
// per year stacked from the shares of ПР, ВИР, Г and ЧЭ above, and below it
// the table of those shares and of the growth of GDP and GDP per head. It
// follows every change of the main window's table at once, and offers the
// copy, the picture and the printing commands of the other windows.

#include "gdp/core/structure.h"
#include "shared/ui/form.h"

class QPushButton;
class QTableWidget;

namespace ui {
class Frame;
class PictureBox;
} // namespace ui

namespace gdp {

class Program;
struct GraphPicture;

// The controls of GdpStructure, made from its table at each load.
struct GdpStructureControls {
    ui::PictureBox *img_main = nullptr;
    ui::Frame *fr1 = nullptr;
    QTableWidget *tbl_shares = nullptr;
    QPushButton *btn_OK = nullptr;
};

class GdpStructure : public ui::FormOf<GdpStructureControls> {
public:
    explicit GdpStructure(Program &program);
    ~GdpStructure() override;

    // "Структура ВВП…": shows the window, or brings it to the front.
    void open();
    // After every change of the main window's table: an open window shows
    // the table of now; a closed one stays unmade.
    void follow();

    // The rows of the main window's table as the window shows them.
    QList<YearStructure> rows() const;
    // The picture as the window draws it, for printing.
    GraphPicture picture() const;

protected:
    const ui::WindowDesign &design() const override;
    ui::Form *owner() const override;
    void build(QWidget &client) override;
    void onLoad() override;

private:
    BarCanvas canvas() const;
    void showRows();
    void addCommands(QWidget &client);
    QString documentName() const;
    void btn_OK_Click();

    Program &program_;
};

} // namespace gdp
