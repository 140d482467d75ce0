// SPDX-License-Identifier: GPL-3.0-or-later
#include "gdp/core/database_folder.h"

#include <QDir>

#include <cerrno>
#include <sys/stat.h>

namespace gdp {

namespace {

// The path without "." parts, ".." parts that can go, and doubled slashes,
// byte for byte: Latin-1 carries every byte through QDir's text unchanged.
core::FilePath cleanPath(const core::FilePath &path) {
    return core::FilePath::fromNative(QDir::cleanPath(QString::fromLatin1(path.native())).toLatin1());
}

// $XDG_DATA_HOME when it names an absolute folder (a relative one is to be
// ignored), else ~/.local/share; empty when neither can be told.
core::FilePath userDataHome(const UserFolders &user) {
    if (user.xdgDataHome.isAbsolute()) return user.xdgDataHome;
    if (!user.home.isAbsolute()) return {};
    return user.home / QStringLiteral(".local/share");
}

// Makes the folder and those above it that are missing.
bool makeFolders(const core::FilePath &folder) {
    const QByteArray &path = folder.native();
    for (qsizetype slash = path.indexOf('/', 1);; slash = path.indexOf('/', slash + 1)) {
        const QByteArray part = slash < 0 ? path : path.left(slash);
        if (::mkdir(part.constData(), 0777) != 0 && errno != EEXIST) return false;
        if (slash < 0) return core::isFolder(folder);
    }
}

core::Error noFolder(const QString &text) {
    return {{text, core::Icon::Error, QStringLiteral("Ошибка")}};
}

} // namespace

core::Result<core::FilePath> databaseFolder(const core::FilePath &programFolder, const UserFolders &user) {
    struct stat st {};
    if (::stat((programFolder / InstalledMark).native().constData(), &st) != 0) return programFolder;
    const core::FilePath dataHome = userDataHome(user);
    if (dataHome.isEmpty())
        return noFolder(QStringLiteral("Не найдена домашняя папка пользователя (HOME), и в ней нельзя "
                                       "создать папку для баз данных."));
    const core::FilePath folder = cleanPath(dataHome / QStringLiteral("trimel/Dunvar"));
    if (!makeFolders(folder))
        return noFolder(QStringLiteral("Не удалось создать папку для баз данных:\n%1\n"
                                       "Проверьте, что она доступна для записи.")
                            .arg(QDir::toNativeSeparators(folder.shown())));
    return folder;
}

} // namespace gdp
