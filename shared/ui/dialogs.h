// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one place where a program waits for a person: modal message boxes and the
// open and save dialogs. The real dialogs show Qt's; the scripted ones answer
// from a queue and remember what was shown, so tests can stand in for the user.

#include "shared/core/filepath.h"
#include "shared/core/message.h"
#include "shared/core/result.h"

#include <QPointer>
#include <QString>
#include <QStringList>

#include <deque>
#include <functional>
#include <optional>
#include <vector>

class QWidget;

namespace ui {

struct PrintJob; // shared/output/print_job.h

class Dialogs {
public:
    virtual ~Dialogs() = default;
    // Modal; the answer is Yes or No when the box offers both, else OK. Enter
    // gives a question's `byDefault`: No for one that removes or overwrites,
    // so that a Return pressed without reading loses nothing.
    virtual core::Answer messageBox(const core::Message &message, core::Buttons buttons = core::Buttons::Ok,
                                    core::Answer byDefault = core::Answer::Yes) = 0;
    // The chosen file's full path, or nothing when the user cancels. Qt's
    // dialogs hand it over as text, which a name that is not UTF-8 does not
    // survive (FilePath::intact).
    virtual std::optional<core::FilePath> openFile(const core::FilePath &current) = 0;
    virtual std::optional<core::FilePath> saveFile(const core::FilePath &current) = 0;
    // A save dialog that offers file types ("Рисунок PNG (*.png)"); the path
    // and the index of the type the user left chosen, or nothing on cancel.
    struct SaveChoice {
        core::FilePath path;
        int filter = 0;
    };
    virtual std::optional<SaveChoice> saveFileAs(const QString &current, const QStringList &filters) = 0;
    // The save dialog of "Сохранить в PDF", offering PDF files, with `current`
    // proposed; nothing on cancel.
    virtual std::optional<core::FilePath> savePdf(const QString &current) = 0;
    // The print dialog, then the pages on the printer or in the PDF file
    // chosen there; and the print preview, from which the user may print.
    // False when the user cancelled; an error when the job was refused, or
    // when what became of it is not known.
    virtual core::Result<bool> print(const PrintJob &job) = 0;
    virtual core::Result<bool> preview(const PrintJob &job) = 0;
};

// Qt's message box and file dialogs, over the program's active window.
class QtDialogs : public Dialogs {
public:
    core::Answer messageBox(const core::Message &message, core::Buttons buttons = core::Buttons::Ok,
                            core::Answer byDefault = core::Answer::Yes) override;
    std::optional<core::FilePath> openFile(const core::FilePath &current) override;
    std::optional<core::FilePath> saveFile(const core::FilePath &current) override;
    std::optional<SaveChoice> saveFileAs(const QString &current, const QStringList &filters) override;
    std::optional<core::FilePath> savePdf(const QString &current) override;
    // The program's print dialog (print_dialog.h) and its note while a job
    // goes (print_sending.h), over the preview and the print system of the
    // module that the program loads when it first prints (output_module.h);
    // made with the print commands in shared/output/printing.cpp.
    core::Result<bool> print(const PrintJob &job) override;
    core::Result<bool> preview(const PrintJob &job) override;
};

// Answers from queues; an empty queue answers the first button (Yes or OK) for a
// box and cancel for a file dialog.
class ScriptedDialogs : public Dialogs {
public:
    struct Shown : core::Message {
        core::Buttons buttons = core::Buttons::Ok;
        core::Answer byDefault = core::Answer::Ok; // what Enter answers: Ok, or a question's Yes or No
    };
    std::deque<core::Answer> answers;
    std::deque<std::optional<core::FilePath>> files;
    std::vector<Shown> shown;      // every message box, in order
    std::vector<QString> opened;   // "open" or "save" for every file dialog, in order
    std::deque<int> filterAnswers; // the type chosen in each saveFileAs, 0 when empty
    QStringList offered;           // the types the last saveFileAs offered
    std::vector<QString> proposed; // the name each savePdf proposed
    // For each print or preview, in order: nothing cancels it; a path stands
    // for the printer, which writes the pages there as a PDF; empty: cancel.
    std::deque<std::optional<QString>> printers;
    std::vector<PrintJob> printed; // every job given to print or preview

    ScriptedDialogs();
    ~ScriptedDialogs() override;
    core::Answer messageBox(const core::Message &message, core::Buttons buttons = core::Buttons::Ok,
                            core::Answer byDefault = core::Answer::Yes) override;
    std::optional<core::FilePath> openFile(const core::FilePath &current) override;
    std::optional<core::FilePath> saveFile(const core::FilePath &current) override;
    std::optional<SaveChoice> saveFileAs(const QString &current, const QStringList &filters) override;
    // Recorded in `opened` as "pdf", "print" and "preview".
    std::optional<core::FilePath> savePdf(const QString &current) override;
    core::Result<bool> print(const PrintJob &job) override;
    core::Result<bool> preview(const PrintJob &job) override;

private:
    std::optional<core::FilePath> nextFile(const char *kind);
    core::Result<bool> toPrinter(const char *kind, const PrintJob &job);
};

// After a dialog the focus is back where it was: the window that was active
// is made so again and the control that had the focus has it, while both are
// still shown. A platform, or a screen reader, that lets the closing dialog
// take the activation with it would leave the keyboard with nothing to act
// on. QtDialogs keeps one for each dialog it shows.
class FocusReturn {
public:
    FocusReturn();
    ~FocusReturn();
    FocusReturn(const FocusReturn &) = delete;
    FocusReturn &operator=(const FocusReturn &) = delete;

private:
    QPointer<QWidget> window_, control_;
};

// The refusal of a dialog's name that is not intact.
core::Message notHandedOver(const core::FilePath &path);

// A file dialog control: keeps the file name between uses; a cancel leaves it.
// A chosen name that is not intact is refused with a message that says why,
// and counts as a cancel.
class FileDialog {
public:
    explicit FileDialog(Dialogs &dialogs) : dialogs_(dialogs) {}
    core::FilePath FileName;
    bool showOpen(); // false when cancelled or refused
    bool showSave();

private:
    bool take(const std::optional<core::FilePath> &path);
    Dialogs &dialogs_;
};

} // namespace ui
