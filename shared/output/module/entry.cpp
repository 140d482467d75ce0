// SPDX-License-Identifier: GPL-3.0-or-later
// The library the programs load when a command first needs a library that the
// rest of the program does without (see shared/output/output_module.h): the SVG
// drawing here, the print preview in printer.cpp, the print system in
// print_system.cpp.
#include "shared/output/output_module.h"

#include "shared/output/module/printer.h"
#include "shared/output/output_module_iid.h"

#include <QBuffer>
#include <QObject>
#include <QPainter>
#include <QSvgGenerator>
#include <QtPlugin>

namespace {

class Module : public QObject, public ui::OutputModule {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID TRIMEL_OUTPUT_MODULE_IID)
    Q_INTERFACES(ui::OutputModule)

public:
    QByteArray svg(const ui::SvgPage &page, const std::function<void(QPainter &)> &paint) const override {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        QSvgGenerator generator;
        generator.setOutputDevice(&buffer);
        generator.setSize(page.size);
        generator.setViewBox(QRect(QPoint(0, 0), page.size));
        generator.setResolution(page.dpi);
        generator.setTitle(page.title);
        generator.setDescription(page.description);
        QPainter painter(&generator);
        paint(painter);
        painter.end();
        return bytes;
    }
    bool preview(const ui::PrintJob &job, QWidget *parent) const override {
        return ui::previewPages(job, parent);
    }
    ui::QueueList findQueues(ui::PrintErrand &errand) const override { return ui::findQueues(errand); }
    ui::JobOutcome sendJob(const ui::JobOrder &order, ui::PrintErrand &errand) const override {
        return ui::sendJob(order, errand);
    }
};

} // namespace

#include "entry.moc"
