// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/core/command_line.h"

#include <QByteArray>
#include <QStringList>

#include <unistd.h>

#include <cerrno>
#include <vector>

namespace core {

namespace {

// The name of the current folder as the file system has it.
FilePath currentFolder() {
    std::vector<char> buffer(4096);
    // getcwd fails with ERANGE while the buffer is too small for the path and its closing zero, so
    // the buffer doubles until the path fits. Any other failure, such as a folder that has been
    // deleted, gives "/", and a relative name is then taken from there.
    while (!::getcwd(buffer.data(), buffer.size())) {
        if (errno != ERANGE) return FilePath("/");
        buffer.resize(buffer.size() * 2);
    }
    return FilePath::fromNative(QByteArray(buffer.data()));
}

CommandLine refused(const Usage &usage, const QString &what) {
    return {CommandLine::Action::Refuse,
            {},
            usage.program + QStringLiteral(": ") + what + QStringLiteral("\nСправка: ") + usage.program +
                QStringLiteral(" --help\n")};
}

} // namespace

// An unknown option refuses the line at once, even after --help. Without one, --help wins over
// --version, and both win over file names, however many there are.
CommandLine readCommandLine(int argc, const char *const *argv, const Usage &usage) {
    bool help = false, version = false, options = true;
    std::vector<QByteArray> files;
    for (int i = 1; i < argc; ++i) {
        const QByteArray arg(argv[i]);
        // Only the first "--" is a mark; after it another "--" or "-x" is a file name. A lone "-"
        // before it counts as an unknown option.
        if (options && arg == "--") {
            options = false;
        } else if (options && arg.startsWith('-')) {
            if (arg == "--help")
                help = true;
            else if (arg == "--version")
                version = true;
            else
                return refused(usage,
                               QStringLiteral("неизвестный параметр «%1»").arg(QString::fromUtf8(arg)));
        } else {
            // Kept as raw bytes: a file name on Linux need not be valid UTF-8, so text is made
            // from it only for the messages.
            files.push_back(arg);
        }
    }
    if (help) return {CommandLine::Action::Help, {}, {}};
    if (version) return {CommandLine::Action::Version, {}, {}};
    if (files.empty()) return {};
    const FilePath given = FilePath::fromNative(files.front());
    if (usage.file.isEmpty())
        return refused(
            usage, QStringLiteral("лишний аргумент «%1»: программа не открывает файлов").arg(given.shown()));
    if (files.size() > 1)
        return refused(usage, QStringLiteral("лишний аргумент «%1»: программа открывает один файл")
                                  .arg(FilePath::fromNative(files[1]).shown()));
    // An argument can be present yet empty, as when a shell passes "", and such a name must not
    // reach the join with the current folder below.
    if (given.isEmpty()) return refused(usage, QStringLiteral("пустое имя файла"));
    return {CommandLine::Action::Start, given.isAbsolute() ? given : currentFolder() / given, {}};
}

QString usageText(const Usage &usage) {
    const bool takesFile = !usage.file.isEmpty();
    QString text = QStringLiteral("Использование: ") + usage.program +
                   (takesFile ? QStringLiteral(" [ФАЙЛ]\n") : QStringLiteral("\n")) + usage.summary +
                   QStringLiteral("\n\n");
    if (takesFile) {
        text += QStringLiteral("  ФАЙЛ       ") + usage.file + QStringLiteral("\n");
        // Empty parts are skipped, so an empty fileDetail adds no line. The thirteen spaces bring
        // these lines under the description above.
        for (const QString &line : usage.fileDetail.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            text += QStringLiteral("             ") + line + QStringLiteral("\n");
    }
    text += QStringLiteral("  --help     показать эту справку и выйти\n"
                           "  --version  показать версию и выйти\n");
    if (takesFile)
        text += QStringLiteral("  --         дальше только имя файла, даже если оно начинается с «-»\n");
    text += QStringLiteral("\nПодробнее: man ") + usage.program + QStringLiteral("\n");
    return text;
}

QString versionText(const Usage &usage) {
    return usage.program + QStringLiteral(" (Тримель) ") + QStringLiteral(TRIMEL_VERSION) +
           QStringLiteral("\n");
}

} // namespace core
