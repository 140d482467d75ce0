// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/core/known_file.h"
#include "shared/tests/testkit.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace {

// What happens to a remembered file before the next write asks about it.
struct Meanwhile : testkit::Case {
    std::function<void(const QString &file)> happen;
    bool changed;
};

const Meanwhile Cases[] = {
    {"Nothing", [](const QString &) {}, false},
    {"AnotherProgramWritesIt", [](const QString &f) { testkit::writeFile(f, "abcdef"); }, true},
    {"AnotherProgramReplacesIt",
     [](const QString &f) {
         testkit::writeFile(f + ".new", "xyz");
         QFile::remove(f);
         QFile::rename(f + ".new", f);
     },
     true},
    // Nothing to overwrite: the write makes the file again, or reports what stands there.
    {"ItIsRemoved", [](const QString &f) { QFile::remove(f); }, false},
    {"AFolderTakesItsPlace",
     [](const QString &f) {
         QFile::remove(f);
         QDir().mkdir(f);
     },
     false},
};

class KnownFileTest : public ::testing::TestWithParam<Meanwhile> {};

TEST_P(KnownFileTest, TellsWhetherSomeoneElseChangedIt) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("w.dat"));
    testkit::writeFile(file, "abc");
    core::KnownFile known;
    known.remember(file);
    GetParam().happen(file);
    EXPECT_EQ(known.changedElsewhere(file), GetParam().changed);
    // Another name was never read: nothing to compare it with.
    EXPECT_FALSE(known.changedElsewhere(dir.filePath(QStringLiteral("other.dat"))));
    // What this program writes next it remembers again.
    known.remember(file);
    EXPECT_FALSE(known.changedElsewhere(file));
}

INSTANTIATE_TEST_SUITE_P(Cases, KnownFileTest, ::testing::ValuesIn(Cases), testkit::caseName);

TEST(KnownFile, NothingRememberedIsNeverChanged) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("w.dat"));
    testkit::writeFile(file, "abc");
    EXPECT_FALSE(core::KnownFile().changedElsewhere(file));
}

} // namespace
