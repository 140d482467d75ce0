// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Helpers for tests that drive real widgets on the offscreen platform.

#include "shared/core/filepath.h"
#include "shared/core/message.h"
#include "shared/core/result.h"

#include <QByteArray>
#include <QModelIndex>
#include <QPalette>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>

#include <array>
#include <chrono>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <ostream>
#include <random>
#include <span>
#include <string>
#include <vector>

#include <Qt>

class QAbstractItemView;
class QHeaderView;
class QMenu;
class QWidget;

namespace ui {
class Form;
}

// Readable texts in failure messages.
inline void PrintTo(const QString &text, std::ostream *os) {
    *os << '"' << text.toStdString() << '"';
}

// Bytes in failure messages: their count, then one record per line in hex,
// numbered from 1 (records of testkit::printedRecordLength() bytes).
void PrintTo(const QByteArray &bytes, std::ostream *os);

namespace core {
inline void PrintTo(const FilePath &path, std::ostream *os) {
    *os << '"' << path.native().toStdString() << '"';
}
// A message box's icon, buttons and answer by name in failure messages.
void PrintTo(Icon icon, std::ostream *os);
void PrintTo(Buttons buttons, std::ostream *os);
void PrintTo(Answer answer, std::ostream *os);
void PrintTo(const Message &message, std::ostream *os);
} // namespace core

namespace testkit {

// The record length that byte strings print with; a test binary of one file
// format sets its own (16 until then).
int printedRecordLength();
void setPrintedRecordLength(int length);

// Types a text key by key, Cyrillic included.
void type(QWidget *widget, const QString &text);

// Lets posted events (deferred deletes, queued signals) run.
void settle();

// While it lives, a dialog that runs modally (a message box, a file or print
// dialog) and is still open after `patience` fails the test that runs and is
// closed: a box that a fault brings up where no test answers it would
// otherwise wait for a click for ever. The tests' main keeps one.
class ForgottenBoxes {
public:
    explicit ForgottenBoxes(std::chrono::milliseconds patience);
    ~ForgottenBoxes();
    ForgottenBoxes(const ForgottenBoxes &) = delete;
    ForgottenBoxes &operator=(const ForgottenBoxes &) = delete;

private:
    class Watch;
    std::unique_ptr<Watch> watch_;
};

// What a screen reader says a control is called.
QString accessibleName(QWidget *control);

// What the window last told a screen reader as news (ui::announce), once it
// has been told within `waitMs`; "" when nothing was.
QString toldAsNews(QWidget &window, int waitMs = 0);

// What a desktop is told of a window: a normal window of its own, or a dialog
// kept above the main window.
struct WindowKind {
    const char *name;
    ui::Form &form;
    bool dialog;
};
// Loads each window and checks its type, the window it stays above, and its
// role to a screen reader: a frame for the main window, else a dialog.
void expectWindowKinds(ui::Form &mainWindow, std::initializer_list<WindowKind> windows);

// While it lives, the application has the colours of a dark desktop style
// (those of Adwaita-Dark); windows open when it begins and ends see the
// desktop's colours switch.
struct DarkDesktop {
    DarkDesktop();
    ~DarkDesktop();
    DarkDesktop(const DarkDesktop &) = delete;
    DarkDesktop &operator=(const DarkDesktop &) = delete;

private:
    QPalette saved_;
};

// Every text shown in the window, each label, caption, option, check box,
// button and filled box, as the window paints it: the contrast ratio of the
// text's pixels over the pixels the same place shows without the text. Lists
// the controls whose text reads below `least` ("name 1.21"), empty if none.
QString unreadableTexts(QWidget &window, double least);

// The colours each control of the window shows, one line a control: its
// palette's colours in each group and whether it fills its ground. Two
// windows built from one design show the same colours when their lines are
// the same.
QStringList windowColours(QWidget &window);
// What differs between two windowColours, a line a control that differs:
// its name and each colour that differs, "opened | switched"; empty when
// nothing does.
QString colourDifferences(const QStringList &opened, const QStringList &switched);

// Opens a program's windows anew, ending the one it opened before, and
// returns them, each in the state the test shows it in.
using OpenWindows = std::function<std::vector<ui::Form *>()>;
// The desktop turns dark while the windows that `open` opened are shown, and
// light again: each time every text of theirs reads, and every control shows
// the colours it shows in the same window opened on the new desktop.
void expectSwitchedAsOpened(const OpenWindows &open);

// The labels of a window whose caption does not fit their designed box: a
// caption that wraps onto a line below the box, or runs past its side, is
// cut. Each with what its caption needs in the room it has, measured as
// cutTexts measures a label ("lab1 \"Год\" 40x13 in 30x13").
QStringList cutCaptions(QWidget &window);
// Every text shown in the window that its control does not hold, as the style
// lays the control out: each label, frame caption, option, check box, button
// and text box, each item of a list box or of columns, and each menu of the
// window's bar that the bar folds away for want of room. Lists them
// ("name \"text\" 62x13 in 57x15": what the text needs, in the room it has),
// empty if none.
QString cutTexts(QWidget &window);

// The controls of the window drawn in a face other than the designed one
// ("name DejaVu Sans"), and the application's font if it is another; empty if
// none.
QString otherFaces(QWidget &window);

// Waits, up to a second, until the window's picture stops changing: some
// styles (Adwaita) fade a control in over a quarter of a second once it is
// enabled, and a picture taken meanwhile shows it half disabled.
void stillPicture(QWidget &window);

// What is wrong with the looks of the window's texts, empty when nothing is:
// cutTexts, otherFaces and unreadableTexts at the readable contrast, joined.
QString lookFaults(QWidget &window);

// What is wrong with the looks of a message box that shows `message` as the
// programs show their boxes (ui::QtDialogs), with `buttons` and Enter on
// `byDefault`: lookFaults of the box, which is then closed with No or OK.
QString boxFaults(const core::Message &message, core::Buttons buttons,
                  core::Answer byDefault = core::Answer::Yes);

// What is wrong with the looks of an open menu, empty when nothing is: its
// face, if not the designed one, and each enabled item whose caption or
// shortcut reads below the readable contrast on the item's ground
// ("Печать… 3.10", "Ctrl+Z 2.40"), and each shortcut that reads less well
// than its caption when its item is the chosen one ("Ctrl+Z 1.25 chosen").
QString menuFaults(QMenu &menu);

// The headings of a header that it shows, each with its section's place in
// the header; and the cells of a view that show a text, each with its place
// in the view.
struct HeadingText {
    int section;
    QString text;
    QRect place;
};
QList<HeadingText> headingTexts(const QHeaderView &header);
struct CellText {
    QModelIndex index;
    QString text;
    QRect place;
};
QList<CellText> cellTexts(const QAbstractItemView &view);

// The desktop font, in points, that a run was started under: what the run's
// qt6ct settings name (CTest gives it as TRIMEL_DESKTOP_POINTS), 0 for none.
double desktopPoints();
// How much a window of this run is grown: the desktop font's points over the
// designed ones, at least 1, times the scale factor the run was started with.
double expectedGrowth();

// The context menu that a right click at `at` opens on `target`, null when
// none opened.
QMenu *contextMenu(QWidget *target, QPoint at = QPoint(5, 5));
// Clicks the item of an open menu that has that text; false when it has none.
bool chooseItem(QMenu *menu, const QString &text);
// The items of a menu: "-" for a line, " (off)" after a disabled item's text.
QStringList menuItems(QMenu *menu);
// The printing items that follow a line at the end of a context menu.
QStringList printItems(bool enabled);

// Makes the window the active one, as a click on it would; false when the
// platform did not activate it.
bool activate(QWidget &window);

// Drags what a file manager drags for `urls` onto the window and drops it
// there, then lets what the drop started run; false when the window refused
// the drag.
bool drop(QWidget &window, const QList<QUrl> &urls);

// Byte for byte, under the name's bytes.
QByteArray readFile(const core::FilePath &path);
void writeFile(const core::FilePath &path, const QByteArray &bytes);
// The names in a folder as the file system holds them, sorted.
QList<QByteArray> namesIn(const core::FilePath &folder);

// While it lives, every write of a record file fails with `error` (ENOSPC, EIO...).
struct FailingWrites {
    explicit FailingWrites(int error);
    ~FailingWrites();
    FailingWrites(const FailingWrites &) = delete;
    FailingWrites &operator=(const FailingWrites &) = delete;
};

// From now on the n-th step (from 1) of a file's write fails with `error`,
// or, when error is 0, ends the process there, as a crash or a power cut
// would (for forked children); counts the steps in `seen`.
void failAt(int n, int error, int &seen);

// From now on this process may not grow a file past `bytes`. For forked
// children. The signal such a write raises is first given back its default
// (ending the process) and the programs' set-up run again, so a write beyond
// fails with EFBIG only if the programs themselves see to it.
bool limitFileSize(long bytes);

// Runs `body` in a forked child and returns its result, or -1 when it could
// not run; with a fileSizeLimit of 0 or more, under limitFileSize.
int runInChild(const std::function<int()> &body, long fileSizeLimit = -1);

// Runs `body` in a forked child as an unprivileged user (nobody), so that file
// permissions stop it even when the tests run as root; `owned` paths are given
// to that user first. Returns the child's result, or -1 when it could not run.
int runUnprivileged(const std::function<int()> &body, const QStringList &owned = {});

// What a child of runInChild tells of a failure by its exit status: 0 for
// none, the errno of a failing system call, 254 for a code of any other kind.
int exitStatus(const core::ErrorCode &code);
int exitStatus(const core::Result<void> &result);

// The root and every file and folder under it, for runUnprivileged's `owned`.
QStringList pathsUnder(const QString &root);
// Gives the root and every folder under it back mode 0700, so that a test's
// folder can be removed after a case took its permissions away.
void restoreModes(const QString &root);

// Every file and folder under root by its relative name: the bytes of each
// file ("<folder>" for a folder, "<link to PATH>" for a symbolic link,
// "<special>" for a pipe, socket or device), led by its mode in octal when
// withModes.
using Tree = std::map<QString, QByteArray>;
Tree snapshot(const QString &root, bool withModes = false);

// What differs between two snapshots ("created a, changed b"), empty if nothing.
QString changes(const Tree &before, const Tree &after);

// A case of a parameterised test: its name names the test and stands for the
// case in failure messages. A table of cases lists the name first, unbraced
// ({"Three", 3, false}): the name converts, so no compiler asks for braces
// round it.
struct Case {
    constexpr Case(const char *name) : name(name) {}
    const char *name;
};
inline std::ostream &operator<<(std::ostream &os, const Case &c) {
    return os << c.name;
}

// The reasons a file message gives for what the system refused.
namespace reason {
inline const QString Denied = QStringLiteral("нет доступа");
inline const QString Folder = QStringLiteral("на этом месте находится папка, а не файл");
inline const QString NotFound = QStringLiteral("файл или папка не найдены");
inline const QString NotAFolder = QStringLiteral("часть пути не является папкой");
inline const QString TooLong = QStringLiteral("слишком длинное имя файла");
inline const QString TooBig = QStringLiteral("файл слишком велик");
inline const QString Pipe = QStringLiteral("это именованный канал, а не обычный файл");
inline const QString Device = QStringLiteral("это устройство, а не обычный файл");
} // namespace reason

// What stands under a name that no program can open as a file: nothing, a
// folder or a named pipe, made at `path` by each case.
struct NotAFile : Case {
    void (*make)(const QString &path);
};
extern const std::array<NotAFile, 3> NotFiles;

// Names each case of a parameterised test after its `name`.
inline constexpr auto caseName = [](const auto &info) { return std::string(info.param.name); };

// The editing keys a person presses in a text box besides the characters.
inline constexpr std::array<Qt::Key, 11> EditKeys = {
    Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Left,   Qt::Key_Right, Qt::Key_Home, Qt::Key_End,
    Qt::Key_Tab,       Qt::Key_Return, Qt::Key_Escape, Qt::Key_Up,    Qt::Key_Down};

// One random edit of a text box, for the random-use tests: up to maxTyped
// characters from `keys` typed, one of the `special` keys, or a paste of one of
// `pastes` over the selection or the whole text. Returns what was done, for the
// trace that replays a failure.
QString randomEdit(QWidget *box, const QString &what, std::mt19937 &rng, const QString &keys,
                   std::span<const Qt::Key> special, const QStringList &pastes, int maxTyped);

// Runs `step` up to `steps` times, checking `broken` after each. Empty when
// nothing broke; else the step's number, what broke, and the last `keep` steps.
QString randomRun(int steps, int keep, const std::function<QString()> &step,
                  const std::function<QString()> &broken);

} // namespace testkit
