/*
 * Chooses the folder for the databases. Without the install mark, the program's own folder is
 * returned as it is and nothing is created. With it, the user's data home is worked out from the
 * environment values and a subfolder is made there. Either failure comes back as an error holding
 * the text for the user.
 */
#include "gdp/core/DatabaseFolder.h"

#include <QDir>
#include <QFileInfo>

namespace gdp {

namespace {

// $XDG_DATA_HOME when it names an absolute folder (a relative one is to be
// ignored), else ~/.local/share; empty when neither can be told.
QString userDataHome(const UserFolders &user) {
    if (!user.xdgDataHome.isEmpty() && QDir::isAbsolutePath(user.xdgDataHome))
        return QDir::cleanPath(user.xdgDataHome);
    if (user.home.isEmpty() || !QDir::isAbsolutePath(user.home)) return {};
    return QDir::cleanPath(user.home + QStringLiteral("/.local/share"));
}

core::Error noFolder(const QString &text) {
    return {{text, core::Icon::Error, QStringLiteral("Ошибка")}};
}

} // namespace

core::Result<QString> databaseFolder(const QString &programFolder, const UserFolders &user) {
    if (!QFileInfo::exists(QDir(programFolder).filePath(InstalledMark))) return programFolder;
    const QString dataHome = userDataHome(user);
    if (dataHome.isEmpty())
        return noFolder(QStringLiteral("Не найдена домашняя папка пользователя (HOME), и в ней нельзя "
                                       "создать папку для баз данных."));
    const QString folder = dataHome + QStringLiteral("/trimel/Dunvar");
    // mkpath also succeeds when the folder already exists, so later starts pass here too. The
    // second test asks the file system again that the path really is a folder.
    if (!QDir().mkpath(folder) || !QFileInfo(folder).isDir())
        return noFolder(QStringLiteral("Не удалось создать папку для баз данных:\n%1\n"
                                       "Проверьте, что она доступна для записи.")
                            .arg(QDir::toNativeSeparators(folder)));
    return folder;
}

} // namespace gdp
