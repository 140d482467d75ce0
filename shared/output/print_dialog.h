// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The print dialog: where the pages go (a printer of the print system, or a
// PDF file) and how many copies. It opens at once and learns the printers
// while it is open, on a thread of its own, so a print system that does not
// answer leaves it waiting for the list, never the window; printing to a file
// needs no print system at all.

#include "shared/output/errand.h"
#include "shared/output/module/print_system.h"
#include "shared/ui/dialogs.h"

#include <QDialog>

#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace ui {

struct PrintChoice {
    QString queue;                      // the printer, when `file` is empty
    int copies = 1;                     // of a job for a printer
    std::optional<core::FilePath> file; // a PDF file
};

class PrintDialog : public QDialog {
public:
    using Finder = std::function<QueueList(PrintErrand &)>;
    // `dialogs` answers the file dialog of "Обзор…" and the questions.
    PrintDialog(const PrintJob &job, Finder find, Dialogs &dialogs, QWidget *parent = nullptr);
    ~PrintDialog() override;
    // What the user chose; complete once the dialog is accepted.
    const PrintChoice &choice() const { return choice_; }
    void accept() override;

private:
    void found(const QueueList &list);
    void targetChosen();
    void showStatus(const QString &text);
    void browse();
    bool toFile() const;

    Dialogs &dialogs_;
    PrintChoice choice_;
    QComboBox *target_;
    QLabel *status_;
    QLineEdit *file_;
    QPushButton *browse_, *print_;
    QSpinBox *copies_;
    std::unique_ptr<Errand<QueueList>> search_;
};

} // namespace ui
