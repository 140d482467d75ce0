// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The structure of GDP on paper or in a PDF, one A4 page: the title, the
// database's name and the date of printing; the table of shares and growths
// under its headings; the picture of the structure window below it, in
// vector form, as the window draws it.

#include "gdp/report_pages.h"
#include "shared/core/tabular.h"

#include <QDate>
#include <QString>

class QPagedPaintDevice;

namespace gdp {

struct StructurePage {
    QString name; // of the database
    QDate date;
    core::Table table;
    GraphPicture picture;
};

bool paintStructure(QPagedPaintDevice &device, const StructurePage &page);

} // namespace gdp
