// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/output/output_module.h"

#include "shared/output/output_module_iid.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonObject>
#include <QPluginLoader>

namespace ui {

namespace {

core::Error refused(const QString &why) {
    return core::Error{
        {QStringLiteral("Не удалось загрузить модуль печати и записи рисунков программы:\r\n%1").arg(why),
         core::Icon::Error, QString()}};
}

QString otherBuild(const QString &path, const QString &iid) {
    return QStringLiteral("Файл %1 — модуль другой сборки программы («%2»), а этой нужен «%3».")
        .arg(QDir::toNativeSeparators(path), iid, QStringLiteral(TRIMEL_OUTPUT_MODULE_IID));
}

} // namespace

QString outputModulePath() {
    return QCoreApplication::applicationDirPath() +
           QStringLiteral("/../" TRIMEL_MODULE_DIR "/libtrimel_output.so");
}

core::Result<const OutputModule *> loadOutputModule(const QString &path) {
    // Qt's loader would look for a file that is not there in Qt's own plugin
    // folders, and then tell no more than an unknown error.
    if (!QFileInfo(path).isFile())
        return refused(QStringLiteral("Нет файла %1.").arg(QDir::toNativeSeparators(path)));
    QPluginLoader loader(path);
    // Read from the file, not from the library's code: none of a library that
    // is not the program's own runs.
    const QJsonObject about = loader.metaData();
    if (about.isEmpty())
        return refused(QStringLiteral("Файл %1 — не модуль программы (%2).")
                           .arg(QDir::toNativeSeparators(path), loader.errorString()));
    const QString iid = about.value(QLatin1String("IID")).toString();
    if (iid != QLatin1String(TRIMEL_OUTPUT_MODULE_IID)) return refused(otherBuild(path, iid));
    QObject *plugin = loader.instance();
    const OutputModule *module = qobject_cast<OutputModule *>(plugin);
    // What the system's loader says (a library the module needs is missing,
    // say) is its own English text: it stands in brackets after the program's.
    if (!module)
        return refused(plugin ? otherBuild(path, iid)
                              : QStringLiteral("Файл %1 не загружается (%2).")
                                    .arg(QDir::toNativeSeparators(path), loader.errorString()));
    return module; // Qt keeps a plugin loaded until the program ends
}

core::Result<const OutputModule *> outputModule() {
    static const core::Result<const OutputModule *> loaded = loadOutputModule(outputModulePath());
    return loaded;
}

} // namespace ui
