// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/ui/dialogs.h"

#include "shared/core/conv.h"
#include "shared/output/print_job.h"

#include <QApplication>
#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>

namespace ui {

namespace {

// Puts modal questions and file choices behind one interface with two implementations: one runs
// Qt's dialogs, the other pops prepared answers from queues and records what it was asked. A file
// choice travels as an optional path in which nullopt means cancel, and FileDialog::take decides
// whether it replaces the remembered name. Each QtDialogs method here creates its FocusReturn
// before the dialog, so that it is destroyed last and restores the focus once the dialog is gone.
QWidget *activeWindow() {
    if (QWidget *w = QApplication::activeWindow()) return w;
    // With no window of the program active, a visible top-level one serves as parent; if there is
    // none either, the dialog opens without a parent.
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->isWindow()) return w;
    return nullptr;
}

// A text taller than the screen would push the box's buttons off it: a text
// that needs more than two thirds of the screen's height scrolls inside the
// box in that height, which leaves room for the title, the buttons and a
// task bar.
void fitToScreen(QMessageBox &box) {
    // This is the object name Qt gives the label internally. If the label or the grid is not found
    // as expected, the box keeps its ordinary layout.
    auto *label = box.findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
    auto *grid = qobject_cast<QGridLayout *>(box.layout());
    if (!label || !grid || grid->indexOf(label) < 0) return;
    const QSize screen = box.screen()->availableGeometry().size();
    // With 1080 available pixels the limit is 720: a text 720 high stays as it is, one of 721
    // scrolls.
    const int room = screen.height() * 2 / 3;
    const QSize text = label->sizeHint();
    if (text.height() <= room) return;
    int row = 0, column = 0, rows = 0, columns = 0;
    // The cell has to be read before removeWidget(), after which the grid no longer knows the
    // label's place.
    grid->getItemPosition(grid->indexOf(label), &row, &column, &rows, &columns);
    grid->removeWidget(label);
    auto *area = new QScrollArea(&box);
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    // The scroll area takes ownership of the label here, and the box owns the area.
    area->setWidget(label);
    // The scroll bar's width is added so that the bar does not take its space from the text.
    const int width = text.width() + area->verticalScrollBar()->sizeHint().width();
    area->setMinimumSize(std::min(width, screen.width() * 2 / 3), room);
    grid->addWidget(area, row, column, rows, columns);
}

std::optional<core::FilePath> chosen(const QString &path) {
    if (path.isEmpty()) return std::nullopt;
    return core::FilePath(path);
}

} // namespace

// Both pointers are taken now, before a dialog can move the focus. As QPointers they turn null if
// their widget is deleted while the dialog is open.
FocusReturn::FocusReturn() : window_(activeWindow()), control_(QApplication::focusWidget()) {}

FocusReturn::~FocusReturn() {
    if (!window_ || !window_->isVisible()) return;
    window_->activateWindow();
    // While the dialog was up the control may have been hidden, disabled or moved to another
    // window; then only the window is activated.
    if (control_ && control_->window() == window_ && control_->isVisible() && control_->isEnabled())
        control_->setFocus(Qt::ActiveWindowFocusReason);
}

core::Message notHandedOver(const core::FilePath &path) {
    return {QStringLiteral("Имя «%1», выбранное в диалоге, нельзя передать программе без искажений: в имени "
                           "файла или папки есть знаки не в кодировке UTF-8, и диалог показывает их как "
                           "«\uFFFD».\r\nПереименуйте файл или папку так, чтобы в имени были только обычные "
                           "буквы, цифры и знаки, или выберите другое имя.")
                .arg(path.shown()),
            core::Icon::Warning, QStringLiteral("Имя файла")};
}

core::Answer QtDialogs::messageBox(const core::Message &message, core::Buttons buttons,
                                   core::Answer byDefault) {
    const FocusReturn back;
    QMessageBox box(activeWindow());
    box.setWindowTitle(message.title);
    // Plain text keeps characters such as "<" in a message or file name from being read as markup.
    box.setTextFormat(Qt::PlainText);
    box.setText(core::lineBreaks(message.text));
    switch (message.icon) {
    case core::Icon::Error:
        box.setIcon(QMessageBox::Critical);
        break;
    case core::Icon::Warning:
        box.setIcon(QMessageBox::Warning);
        break;
    case core::Icon::Information:
        box.setIcon(QMessageBox::Information);
        break;
    case core::Icon::None:
        break;
    }
    const bool question = buttons == core::Buttons::YesNo;
    if (question) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(byDefault == core::Answer::No ? QMessageBox::No : QMessageBox::Yes);
        // Escape, or closing the box, answers No even when Enter would answer Yes.
        box.setEscapeButton(QMessageBox::No);
    } else {
        box.setStandardButtons(QMessageBox::Ok);
    }
    // This measures the label, so the text must already be set.
    fitToScreen(box);
    box.setWindowModality(Qt::ApplicationModal);
    const int answer = box.exec();
    if (question) return answer == QMessageBox::Yes ? core::Answer::Yes : core::Answer::No;
    return core::Answer::Ok;
}

std::optional<core::FilePath> QtDialogs::openFile(const core::FilePath &current) {
    const FocusReturn back;
    return chosen(QFileDialog::getOpenFileName(activeWindow(), QString(), current.shown()));
}

std::optional<core::FilePath> QtDialogs::saveFile(const core::FilePath &current) {
    const FocusReturn back;
    return chosen(QFileDialog::getSaveFileName(activeWindow(), QString(), current.shown()));
}

namespace {

// The suffix a file type's pattern names: "png" for "Рисунок PNG (*.png)".
QString suffixOf(const QString &filter) {
    // Only the first pattern counts: "(*.jpg *.jpeg)" gives "jpg".
    const qsizetype star = filter.indexOf(QLatin1String("*."));
    if (star < 0) return {};
    const qsizetype end = filter.indexOf(QRegularExpression(QStringLiteral("[ );]")), star);
    // In "Рисунок PNG (*.png)" star is 13 and end is 18, so 3 characters are taken from 15: "png".
    // Without a closing character, -1 takes the rest.
    return filter.mid(star + 2, end < 0 ? -1 : end - star - 2);
}

} // namespace

std::optional<Dialogs::SaveChoice> QtDialogs::saveFileAs(const QString &current, const QStringList &filters) {
    const FocusReturn back;
    QFileDialog dialog(activeWindow());
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters(filters);
    // A name typed without a suffix gets that of the type chosen.
    dialog.setDefaultSuffix(suffixOf(filters.value(0)));
    // Without this, a name typed after switching the type would still get the first type's suffix.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&dialog](const QString &filter) { dialog.setDefaultSuffix(suffixOf(filter)); });
    if (!current.isEmpty()) dialog.selectFile(current);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    const QString path = dialog.selectedFiles().constFirst();
    if (path.isEmpty()) return std::nullopt;
    // indexOf() gives -1 for a filter that is not in the list; the caller then gets 0.
    return SaveChoice{core::FilePath(path),
                      int(std::max<qsizetype>(0, filters.indexOf(dialog.selectedNameFilter())))};
}

std::optional<core::FilePath> QtDialogs::savePdf(const QString &current) {
    const FocusReturn back;
    QFileDialog dialog(activeWindow(), QStringLiteral("Сохранить в PDF"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters({QStringLiteral("Документ PDF (*.pdf)")});
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    if (!current.isEmpty()) dialog.selectFile(current);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return chosen(dialog.selectedFiles().constFirst());
}

// Defined here because the header only declares PrintJob, while the vector of printed jobs needs
// the complete type.
ScriptedDialogs::ScriptedDialogs() = default;
ScriptedDialogs::~ScriptedDialogs() = default;

core::Answer ScriptedDialogs::messageBox(const core::Message &message, core::Buttons buttons,
                                         core::Answer byDefault) {
    const bool question = buttons == core::Buttons::YesNo;
    // Recorded before any answer is taken. A plain OK box is stored with Ok, whatever byDefault
    // was passed.
    shown.push_back({message, buttons, question ? byDefault : core::Answer::Ok});
    // byDefault plays no part: with an empty queue, even a question whose default is No is
    // answered Yes.
    if (answers.empty()) return buttons == core::Buttons::YesNo ? core::Answer::Yes : core::Answer::Ok;
    const core::Answer answer = answers.front();
    answers.pop_front();
    return answer;
}

// The kind is recorded even when the result is a cancel. A queued nullopt is a cancel that uses up
// its entry, while an empty queue cancels every time.
std::optional<core::FilePath> ScriptedDialogs::nextFile(const char *kind) {
    opened.emplace_back(QString::fromLatin1(kind));
    if (files.empty()) return std::nullopt;
    auto answer = files.front();
    files.pop_front();
    return answer;
}

std::optional<core::FilePath> ScriptedDialogs::openFile(const core::FilePath &) {
    return nextFile("open");
}
std::optional<core::FilePath> ScriptedDialogs::saveFile(const core::FilePath &) {
    return nextFile("save");
}
std::optional<Dialogs::SaveChoice> ScriptedDialogs::saveFileAs(const QString &, const QStringList &filters) {
    offered = filters;
    const int filter = filterAnswers.empty() ? 0 : filterAnswers.front();
    // The type is consumed before the path is known, so a cancelled call uses up its entry too:
    // with 1 and nullopt queued, the call returns nothing and the 1 is gone.
    if (!filterAnswers.empty()) filterAnswers.pop_front();
    const auto path = nextFile("save");
    if (!path) return std::nullopt;
    return SaveChoice{*path, filter};
}

std::optional<core::FilePath> ScriptedDialogs::savePdf(const QString &current) {
    proposed.push_back(current);
    return nextFile("pdf");
}

// FileName is both the proposal shown and the place where the choice ends up.
bool FileDialog::showOpen() {
    return take(dialogs_.openFile(FileName));
}
bool FileDialog::showSave() {
    return take(dialogs_.saveFile(FileName));
}

bool FileDialog::take(const std::optional<core::FilePath> &path) {
    if (!path) return false;
    if (!path->intact()) {
        // The refusal goes through the same Dialogs object, so with the scripted one it appears in
        // `shown` and takes the next queued answer, if there is one.
        dialogs_.messageBox(notHandedOver(*path));
        return false;
    }
    // Reached only with an intact path; a cancel or a refusal leaves the earlier name in place.
    FileName = *path;
    return true;
}

} // namespace ui
