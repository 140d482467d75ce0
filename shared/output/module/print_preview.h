// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The print preview: the job's pages as they will come out, to zoom in and out
// of, and "Печать…", which closes the preview for the print dialog. The pages
// are drawn on a printer that only draws (no print system behind it), so the
// preview opens whatever state the print system is in.

#include <QDialog>

class QPrinter;
class QPrintPreviewWidget;

namespace ui {

struct PrintJob;

class PrintPreview : public QDialog {
public:
    PrintPreview(const PrintJob &job, QPrinter &printer, QWidget *parent = nullptr);

private:
    QPrintPreviewWidget *pages_;
};

} // namespace ui
