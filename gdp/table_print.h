// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The GDP table and its graph on paper or in a PDF: "Печать…" (also Ctrl+P),
// "Предварительный просмотр…" and "Сохранить в PDF…" on the columns, disabled
// while the table is empty; and "Печать…" of the graph alone on the picture.

#include <QString>

class QWidget;

namespace ui {
class Columns;
class PictureBox;
} // namespace ui

namespace gdp {

class MW;
class Program;

// The database's file name as a page heads it ("base.txt"), and without its
// extension as the PDF file of a page is named after it ("base"); empty
// while there is no database.
QString databaseName(const MW &mw);
QString databaseStem(const MW &mw);

void addTablePrint(QWidget &owner, Program &program, ui::Columns &columns);
void addGraphPrint(QWidget &owner, Program &program, ui::PictureBox &picture);

} // namespace gdp
