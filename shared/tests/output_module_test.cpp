// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/output/output_module.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <dlfcn.h>

#include <gtest/gtest.h>

namespace {

// Whether the library at `path` is in the process, its code run.
bool loaded(const QString &path) {
    void *handle = dlopen(QFile::encodeName(path).constData(), RTLD_LAZY | RTLD_NOLOAD);
    if (handle) dlclose(handle);
    return handle != nullptr;
}

// What lies where the programs look for their output module and is not the
// module built with them is refused with the message of a missing module,
// naming the file and what is wrong with it (no file, or a module of another
// build and the ID it has). None of its code is loaded: nothing it holds is
// known to fit the program.
TEST(OutputModuleLoader, RefusesWhatIsNotTheProgramsOwnModuleBeforeAnyOfItsCodeRuns) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString text = dir.filePath(QStringLiteral("libtrimel_output.so"));
    QFile file(text);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a library\n");
    file.close();
    const struct {
        const char *what;
        QString path;
        QString shows = {};
    } cases[] = {
        {"no file", dir.filePath(QStringLiteral("lib/libtrimel_output.so")), QStringLiteral("Нет файла")},
        {"a folder", dir.path(), QStringLiteral("Нет файла")},
        {"a text", text},
        {"the library of the programs before the module was a Qt plugin",
         QStringLiteral(TRIMEL_FORMER_MODULE)},
        {"the module of an older version", QStringLiteral(TRIMEL_OLDER_MODULE),
         QStringLiteral(TRIMEL_OLDER_IID)},
        {"a module of this version built from other headers", QStringLiteral(TRIMEL_OTHER_MODULE),
         QStringLiteral(TRIMEL_OTHER_IID)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const auto module = ui::loadOutputModule(c.path);
        EXPECT_FALSE(module.ok());
        if (module.ok()) continue;
        const core::Message &message = module.error().message;
        EXPECT_TRUE(message.text.startsWith(
            QStringLiteral("Не удалось загрузить модуль печати и записи рисунков программы:\r\n")))
            << message.text.toStdString();
        EXPECT_TRUE(message.text.contains(QFileInfo(c.path).fileName())) << message.text.toStdString();
        EXPECT_TRUE(message.text.contains(c.shows)) << message.text.toStdString();
        EXPECT_EQ(message.icon, core::Icon::Error);
        EXPECT_FALSE(loaded(c.path));
    }
}

} // namespace
