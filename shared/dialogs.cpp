/*
 * Puts messages and file choices to the user, either through modal Qt boxes and pickers or from
 * queues of prepared answers that need no screen. Both ways report a cancelled file choice as no
 * value. FileDialog sits on top, passing its current name as the starting point and keeping the
 * name chosen.
 */
#include "dialogs.h"

#include "conv.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>

namespace ui {

namespace {

// Falls back to the first visible top-level window when none is active; with no such window the
// box has no parent.
QWidget *activeWindow() {
    if (QWidget *w = QApplication::activeWindow()) return w;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->isWindow()) return w;
    return nullptr;
}

// Qt's pickers return an empty string on cancel.
std::optional<QString> chosen(const QString &path) {
    if (path.isEmpty()) return std::nullopt;
    return path;
}

} // namespace

int QtDialogs::messageBox(const QString &text, int style, const QString &title) {
    QMessageBox box(activeWindow());
    box.setWindowTitle(title);
    // Keeps Qt from guessing that a text with tags is rich text.
    box.setTextFormat(Qt::PlainText);
    box.setText(core::lineBreaks(text));
    // Bits 4 to 6 of the style pick the icon, the lowest three bits the buttons.
    switch (style & 0x70) {
    case Critical:
        box.setIcon(QMessageBox::Critical);
        break;
    case Question:
        box.setIcon(QMessageBox::Question);
        break;
    case Exclamation:
        box.setIcon(QMessageBox::Warning);
        break;
    case Information:
        box.setIcon(QMessageBox::Information);
        break;
    default:
        break;
    }
    if ((style & 7) == YesNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
        // Escape or closing the box therefore counts as No.
        box.setEscapeButton(QMessageBox::No);
    } else {
        box.setStandardButtons(QMessageBox::Ok);
    }
    box.setWindowModality(Qt::ApplicationModal);
    const int answer = box.exec();
    if ((style & 7) == YesNo) return answer == QMessageBox::Yes ? Yes : No;
    return Ok;
}

std::optional<QString> QtDialogs::openFile(const QString &current) {
    return chosen(QFileDialog::getOpenFileName(activeWindow(), QString(), current));
}

std::optional<QString> QtDialogs::saveFile(const QString &current) {
    return chosen(QFileDialog::getSaveFileName(activeWindow(), QString(), current));
}

// Records the call before answering. With no answers left it agrees: Yes or Ok. A queued answer is
// returned unchecked against the style.
int ScriptedDialogs::messageBox(const QString &text, int style, const QString &title) {
    shown.push_back({text, style, title});
    if (answers.empty()) return (style & 7) == YesNo ? Yes : Ok;
    const int answer = answers.front();
    answers.pop_front();
    return answer;
}

// The request is recorded even when the queue is empty, which reads as a cancel.
std::optional<QString> ScriptedDialogs::nextFile(const char *kind) {
    opened.emplace_back(QString::fromLatin1(kind));
    if (files.empty()) return std::nullopt;
    auto answer = files.front();
    files.pop_front();
    return answer;
}

std::optional<QString> ScriptedDialogs::openFile(const QString &) {
    return nextFile("open");
}
std::optional<QString> ScriptedDialogs::saveFile(const QString &) {
    return nextFile("save");
}

bool FileDialog::showOpen() {
    return take(dialogs_.openFile(FileName));
}
bool FileDialog::showSave() {
    return take(dialogs_.saveFile(FileName));
}

// A cancel leaves FileName as it was.
bool FileDialog::take(const std::optional<QString> &path) {
    if (path) FileName = *path;
    return path.has_value();
}

} // namespace ui
