// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The printed waybill: the title "Накладная", the file's name and the date of
// printing; the table of its lines, fitted to the page's width (long texts
// wrap, none is cut) and continued on further pages under its heading again;
// the total and two signature lines after the last line.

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
