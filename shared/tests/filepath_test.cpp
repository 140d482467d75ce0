// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/core/filepath.h"
#include "shared/tests/testkit.h"

#include <QString>

#include <gtest/gtest.h>

namespace core {
namespace {

// A name cut at its last "/": a name in the root lies in "/", a bare name in
// ".", and the bytes of both halves stay as the name had them.
TEST(FilePath, AFolderAndAFileNameOfAnyName) {
    const struct {
        FilePath path;
        FilePath folder, fileName;
    } cases[] = {
        {"/home/u/base.txt", "/home/u", "base.txt"},
        {"/base.txt", "/", "base.txt"},
        {"base.txt", ".", "base.txt"},
        {"data/base.txt", "data", "base.txt"},
        {"/", "/", ""},
        {"data/", "data", ""},
        {FilePath::fromNative("/d\xe9/caf\xe9.txt"), FilePath::fromNative("/d\xe9"),
         FilePath::fromNative("caf\xe9.txt")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.path.native().toStdString());
        EXPECT_EQ(c.path.folder(), c.folder);
        EXPECT_EQ(c.path.fileName(), c.fileName);
    }
    // What cannot be decoded is shown as U+FFFD, the bytes kept.
    EXPECT_EQ(FilePath::fromNative("/d\xe9/a").folder().shown(), QStringLiteral("/d\uFFFD"));
}

// A text that cannot stand for the bytes of a name is not intact, and
// neither is any name made from it: its folder, its file name, or a join of
// it with another, on either side.
TEST(FilePath, ANameFromTextThatNamesNoFileStaysNotIntact) {
    const FilePath good("/home/u"), badText(QStringLiteral("caf\uFFFD.txt")),
        lone(QString(QChar(0xD800)) + QStringLiteral(".txt")), bytes = FilePath::fromNative("caf\xe9.txt");
    const struct {
        const char *name;
        FilePath path;
        bool intact;
    } cases[] = {
        {"good", good, true},
        {"bytes", bytes, true},
        {"replacement", badText, false},
        {"lone surrogate", lone, false},
        {"good / bytes", good / bytes, true},
        {"good / bad", good / badText, false},
        {"bad / good", badText / good, false},
        {"folder of bad", (good / badText).folder(), false},
        {"name of bad", (good / badText).fileName(), false},
        {"folder of bare bad", badText.folder(), false},
        {"name of bare bad", badText.fileName(), false},
        {"name of good", (good / bytes).fileName(), true},
    };
    for (const auto &c : cases)
        EXPECT_EQ(c.path.intact(), c.intact) << c.name;
}

} // namespace
} // namespace core
