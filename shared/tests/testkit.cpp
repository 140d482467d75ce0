#include "shared/tests/testkit.h"

#include "shared/core/recordfile.h"
#include "shared/ui/application.h"
#include "shared/ui/form.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTest>
#include <QThreadPool>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <iomanip>

#include <grp.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace core {

void PrintTo(Icon icon, std::ostream *os) {
    static const char *const names[] = {"Icon::None", "Icon::Error", "Icon::Warning", "Icon::Information"};
    *os << names[int(icon)];
}
void PrintTo(Buttons buttons, std::ostream *os) {
    *os << (buttons == Buttons::Ok ? "Buttons::Ok" : "Buttons::YesNo");
}
void PrintTo(Answer answer, std::ostream *os) {
    static const char *const names[] = {"Answer::Ok", "Answer::Yes", "Answer::No"};
    *os << names[int(answer)];
}
void PrintTo(const Message &message, std::ostream *os) {
    PrintTo(message.icon, os);
    *os << " \"" << message.title.toStdString() << "\": \"" << message.text.toStdString() << '"';
}

} // namespace core

namespace testkit {

void type(QWidget *widget, const QString &text) {
    for (QChar ch : text) {
        Qt::Key key = Qt::Key_unknown;
        if (ch == QLatin1Char(' '))
            key = Qt::Key_Space;
        else if (ch.isDigit())
            key = Qt::Key(Qt::Key_0 + ch.digitValue());
        QTest::sendKeyEvent(QTest::Click, widget, key, QString(ch), Qt::NoModifier);
    }
}

void settle() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QString accessibleName(QWidget *control) {
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(control);
    return iface ? iface->text(QAccessible::Name) : QString();
}

bool activate(QWidget &window) {
    QApplication::setActiveWindow(&window);
    return QTest::qWaitForWindowActive(&window);
}

namespace {
int recordLength = 16;
}

int printedRecordLength() {
    return recordLength;
}

void setPrintedRecordLength(int length) {
    recordLength = length;
}

void expectWindowKinds(ui::Form &mainWindow, std::initializer_list<WindowKind> windows) {
    QWindow *main = mainWindow.window().windowHandle();
    ASSERT_NE(main, nullptr);
    for (const WindowKind &w : windows) {
        QWidget &window = w.form.window();
        window.winId();
        EXPECT_EQ(window.windowType(), w.dialog ? Qt::Dialog : Qt::Window) << w.name;
        EXPECT_EQ(window.windowHandle()->transientParent(), w.dialog ? main : nullptr) << w.name;
    }
}

QByteArray readFile(const core::FilePath &path) {
    QFile f;
    const int fd = ::open(path.native().constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return {};
    if (!f.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return {};
    }
    return f.readAll();
}

void writeFile(const core::FilePath &path, const QByteArray &bytes) {
    QFile f;
    const int fd = ::open(path.native().constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) return;
    if (f.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle))
        f.write(bytes);
    else
        ::close(fd);
}

QList<QByteArray> namesIn(const core::FilePath &folder) {
    QList<QByteArray> names;
    if (DIR *d = ::opendir(folder.native().constData())) {
        while (const dirent *entry = ::readdir(d))
            if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
                names.append(entry->d_name);
        ::closedir(d);
    }
    std::sort(names.begin(), names.end());
    return names;
}

FailingWrites::FailingWrites(int error) {
    core::fileSystemHooks().beforeStep = [error](core::Step step) {
        return step == core::Step::Write || step == core::Step::Copy ? error : 0;
    };
}

FailingWrites::~FailingWrites() {
    core::fileSystemHooks().beforeStep = nullptr;
}

bool limitFileSize(long bytes) {
    // As a program started under such a limit: the system's default for the
    // signal (which ends the process), then the programs' own set-up.
    std::signal(SIGXFSZ, SIG_DFL);
    ui::setUpApplication(*qApp);
    const rlimit limit{rlim_t(bytes), RLIM_INFINITY};
    return ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
}

int runInChild(const std::function<int()> &body, long fileSizeLimit) {
    // Qt's pool threads do not survive a fork; with a pool that believes they
    // did, the child would wait for them the first time it paints.
    QThreadPool::globalInstance()->waitForDone();
    const pid_t child = ::fork();
    if (child < 0) return -1;
    if (child == 0) {
        if (fileSizeLimit >= 0 && !limitFileSize(fileSizeLimit)) ::_exit(255);
        ::_exit(body());
    }
    int status = 0;
    if (::waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status) == 255 ? -1 : WEXITSTATUS(status);
}

int exitStatus(const core::ErrorCode &code) {
    if (!code) return 0;
    const auto error = code.as<core::Errno>();
    return error ? static_cast<int>(*error) : 254;
}

int exitStatus(const core::Result<void> &result) {
    return result.ok() ? 0 : exitStatus(result.error().code);
}

int runUnprivileged(const std::function<int()> &body, const QStringList &owned) {
    const uid_t nobody = 65534;
    if (::geteuid() == 0)
        for (const QString &path : owned)
            if (::chown(QFile::encodeName(path).constData(), nobody, nobody) != 0) return -1;
    return runInChild([&] {
        if (::geteuid() == 0 &&
            (::setgroups(0, nullptr) != 0 || ::setgid(nobody) != 0 || ::setuid(nobody) != 0))
            return 255;
        return body();
    });
}

QStringList pathsUnder(const QString &root) {
    QStringList paths = {root};
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        paths << it.next();
    return paths;
}

void restoreModes(const QString &root) {
    ::chmod(QFile::encodeName(root).constData(), 0700);
    QDirIterator it(root, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext())
        ::chmod(QFile::encodeName(it.next()).constData(), 0700);
}

Tree snapshot(const QString &root, bool withModes) {
    Tree tree;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        struct stat st {};
        ::lstat(QFile::encodeName(path).constData(), &st);
        // A pipe or a device is never read: it could block or never end.
        QByteArray entry = S_ISLNK(st.st_mode)
                               ? "<link to " + QFile::encodeName(it.fileInfo().symLinkTarget()) + '>'
                           : S_ISDIR(st.st_mode) ? QByteArrayLiteral("<folder>")
                           : S_ISREG(st.st_mode) ? readFile(path)
                                                 : QByteArrayLiteral("<special>");
        if (withModes) entry.prepend(QByteArray::number(st.st_mode & 07777, 8) + ' ');
        tree[QDir(root).relativeFilePath(path)] = entry;
    }
    return tree;
}

QString changes(const Tree &before, const Tree &after) {
    QStringList found;
    for (const auto &[name, bytes] : after) {
        const auto old = before.find(name);
        if (old == before.end())
            found << QStringLiteral("created ") + name;
        else if (old->second != bytes)
            found << QStringLiteral("changed ") + name;
    }
    for (const auto &[name, bytes] : before)
        if (!after.count(name)) found << QStringLiteral("removed ") + name;
    return found.join(QStringLiteral(", "));
}

QString randomEdit(QWidget *box, const QString &what, std::mt19937 &rng, const QString &keys,
                   std::span<const Qt::Key> special, const QStringList &pastes, int maxTyped) {
    const auto pick = [&rng](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
    const int roll = pick(10);
    if (roll < 5) {
        QString text;
        for (int n = 1 + pick(maxTyped); n > 0; --n)
            text += keys.at(pick(int(keys.size())));
        type(box, text);
        return what + QStringLiteral(" typed ") + text;
    }
    if (roll < 8) {
        const Qt::Key key = special[size_t(pick(int(special.size())))];
        QTest::keyClick(box, key);
        return what + QStringLiteral(" key %1").arg(int(key));
    }
    const QString text = pastes.at(pick(int(pastes.size())));
    QApplication::clipboard()->setText(text);
    if (pick(2)) QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    return what + QStringLiteral(" pasted ") + text.left(20);
}

QString randomRun(int steps, int keep, const std::function<QString()> &step,
                  const std::function<QString()> &broken) {
    QStringList last;
    for (int i = 1; i <= steps; ++i) {
        last << step();
        if (last.size() > keep) last.removeFirst();
        if (const QString wrong = broken(); !wrong.isEmpty())
            return QStringLiteral("step %1: %2\n  after: %3")
                .arg(i)
                .arg(wrong, last.join(QStringLiteral(" | ")));
    }
    return {};
}

} // namespace testkit

void PrintTo(const QByteArray &bytes, std::ostream *os) {
    const int length = testkit::printedRecordLength();
    *os << bytes.size() << " bytes";
    for (qsizetype at = 0; at < bytes.size(); at += length)
        *os << "\n  " << std::setw(3) << at / length + 1 << ": "
            << bytes.mid(at, length).toHex(' ').toStdString();
}
