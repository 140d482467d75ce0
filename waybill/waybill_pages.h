// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The printed waybill: on every page the title "Накладная", the file's name
// and the date of printing, and "Страница N из M" at its foot; the table of
// its lines, fitted to the page's width (long texts wrap, none is cut; a
// figure keeps to one line, its column widening for it) and continued on
// further pages under its heading again; the total under the lines' sums and
// two signature lines after the last line, which go to a page with a line
// at least. Money is written in the Russian form ("15 400,75").

#include "waybill/core/waybill_text.h"

#include <QDate>
#include <QString>

class QPagedPaintDevice;

namespace waybill {

struct WaybillPrint {
    QString fileName;
    QDate date;
    WaybillSheet sheet;
};

// Draws every page on the device, whose page layout is set; false when it
// cannot be painted on.
bool paintWaybill(QPagedPaintDevice &device, const WaybillPrint &waybill);

} // namespace waybill
