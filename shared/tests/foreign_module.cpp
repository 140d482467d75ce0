// SPDX-License-Identifier: GPL-3.0-or-later
// An output module that is not the programs' own: built as theirs is, but
// with the interface ID TRIMEL_FOREIGN_IID, as another version of the
// programs, or this version from other headers, would build it. Its code does
// nothing: output_module_test.cpp checks that none of it is ever loaded.
#include "shared/output/output_module.h"

#include <QObject>
#include <QtPlugin>

Q_DECLARE_INTERFACE(ui::OutputModule, TRIMEL_FOREIGN_IID)

namespace {

class Module : public QObject, public ui::OutputModule {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID TRIMEL_FOREIGN_IID)
    Q_INTERFACES(ui::OutputModule)

public:
    QByteArray svg(const ui::SvgPage &, const std::function<void(QPainter &)> &) const override { return {}; }
    bool preview(const ui::PrintJob &, QWidget *) const override { return false; }
    ui::QueueList findQueues(ui::PrintErrand &) const override { return {}; }
    ui::JobOutcome sendJob(const ui::JobOrder &, ui::PrintErrand &) const override { return {}; }
};

} // namespace

#include "foreign_module.moc"
