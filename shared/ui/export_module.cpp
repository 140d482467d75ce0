// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/ui/export_module.h"

#include <QCoreApplication>
#include <QLibrary>

namespace ui {

namespace {

// Beside the programs' folder as it is installed (bin/ and lib/ARCH/trimel/), and
// as it is built, where the tests' folder lies beside bin/ as well.
QString libraryPath() {
    return QCoreApplication::applicationDirPath() + QStringLiteral("/../" TRIMEL_MODULE_DIR "/libtrimel_export.so");
}

core::Result<const ExportModule *> load() {
    QLibrary library(libraryPath());
    const auto entry = reinterpret_cast<decltype(&trimelExportModule)>(library.resolve("trimelExportModule"));
    const ExportModule *module = entry ? entry() : nullptr;
    if (!module)
        return core::Error{{QStringLiteral("Не удалось загрузить модуль записи рисунков программы:\r\n%1")
                                .arg(library.errorString()),
                            core::Icon::Error, QString()}};
    return module; // the library stays loaded: QLibrary unloads only when asked to
}

} // namespace

core::Result<const ExportModule *> exportModule() {
    static const core::Result<const ExportModule *> loaded = load();
    return loaded;
}

} // namespace ui
