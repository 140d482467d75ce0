// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/output/output_module.h"

#include <QCoreApplication>
#include <QLibrary>

namespace ui {

namespace {

core::Result<const OutputModule *> load() {
    QLibrary library(outputModulePath());
    const auto entry = reinterpret_cast<decltype(&trimelOutputModule)>(library.resolve("trimelOutputModule"));
    const OutputModule *module = entry ? entry() : nullptr;
    if (!module)
        return core::Error{
            {QStringLiteral("Не удалось загрузить модуль печати и записи рисунков программы:\r\n%1")
                 .arg(library.errorString()),
             core::Icon::Error, QString()}};
    return module; // the library stays loaded: QLibrary unloads only when asked to
}

} // namespace

QString outputModulePath() {
    return QCoreApplication::applicationDirPath() +
           QStringLiteral("/../" TRIMEL_MODULE_DIR "/libtrimel_output.so");
}

core::Result<const OutputModule *> outputModule() {
    static const core::Result<const OutputModule *> loaded = load();
    return loaded;
}

} // namespace ui
