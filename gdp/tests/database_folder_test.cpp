// SPDX-License-Identifier: GPL-3.0-or-later
// Where the databases go: beside a copy that is not installed, in the user's
// data folder for an installed one, and a message when that folder cannot be
// made.
#include "gdp/core/database_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cctype>
#include <ostream>

#include <gtest/gtest.h>

namespace gdp {
namespace {

// Paths in a case are relative to a fresh temporary folder; "@" stands for it.
struct Case {
    const char *name;
    bool installed;    // the prefix holds the install's mark
    const char *xdg;   // $XDG_DATA_HOME
    const char *home;  // $HOME
    const char *want;  // the folder chosen, empty when an error is wanted
    const char *error; // a piece of the message
};

const Case Cases[] = {
    {"portable", false, "@/xdg", "@/home", "@/prefix/bin", ""},
    {"portable without a home", false, "", "", "@/prefix/bin", ""},
    {"installed with XDG_DATA_HOME", true, "@/xdg", "@/home", "@/xdg/trimel/Dunvar", ""},
    {"installed without XDG_DATA_HOME", true, "", "@/home", "@/home/.local/share/trimel/Dunvar", ""},
    {"a relative XDG_DATA_HOME is ignored", true, "xdg", "@/home", "@/home/.local/share/trimel/Dunvar", ""},
    {"XDG_DATA_HOME with a trailing slash", true, "@/xdg/", "@/home", "@/xdg/trimel/Dunvar", ""},
    {"a file where the folder would go", true, "@/file/data", "@/home", "",
     "Не удалось создать папку для баз данных:\n@/file/data/trimel/Dunvar"},
    {"a file in place of the folder itself", true, "@/xdg2", "@/home", "",
     "Не удалось создать папку для баз данных:\n@/xdg2/trimel/Dunvar"},
    {"installed without a home", true, "", "", "", "Не найдена домашняя папка"},
};

void PrintTo(const Case &c, std::ostream *os) {
    *os << c.name;
}

class DatabaseFolderTest : public ::testing::TestWithParam<Case> {
protected:
    QTemporaryDir root;
    QString at(const char *path) const {
        return QString::fromUtf8(path).replace(QLatin1Char('@'), root.path());
    }
    static void touch(const QString &path) {
        QDir().mkpath(QFileInfo(path).path());
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
};

TEST_P(DatabaseFolderTest, ChoosesAndMakesTheFolder) {
    const Case &c = GetParam();
    const QString bin = at("@/prefix/bin");
    QDir().mkpath(bin);
    if (c.installed) touch(QDir(bin).filePath(InstalledMark));
    touch(at("@/file"));
    touch(at("@/xdg2/trimel/Dunvar"));

    const auto got = databaseFolder(bin, {at(c.xdg), at(c.home)});

    if (*c.want) {
        ASSERT_TRUE(got.ok()) << got.error().message.text.toStdString();
        EXPECT_EQ(QDir::cleanPath(got.value().shown()), QDir::cleanPath(at(c.want)));
        EXPECT_TRUE(core::isFolder(got.value()));
    } else {
        ASSERT_FALSE(got.ok());
        EXPECT_TRUE(got.error().message.text.contains(at(c.error))) << got.error().message.text.toStdString();
    }
    if (!c.installed) {
        EXPECT_FALSE(QFileInfo::exists(at("@/home/.local"))) << "a portable copy writes nothing in the home";
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, DatabaseFolderTest, ::testing::ValuesIn(Cases),
                         [](const ::testing::TestParamInfo<Case> &info) {
                             std::string name;
                             for (const char *p = info.param.name; *p; ++p)
                                 name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                             return name;
                         });

// A second start finds the folder the first one made, and the databases in it.
TEST(DatabaseFolder, ASecondStartKeepsWhatTheFirstMade) {
    QTemporaryDir root;
    const QString bin = root.filePath(QStringLiteral("prefix/bin"));
    QDir().mkpath(bin);
    QDir().mkpath(QDir(bin).filePath(QStringLiteral("../share/trimel")));
    QFile mark(QDir(bin).filePath(InstalledMark));
    ASSERT_TRUE(mark.open(QIODevice::WriteOnly));
    const UserFolders user{{}, root.filePath(QStringLiteral("home"))};

    const core::Result<core::FilePath> first = databaseFolder(bin, user);
    ASSERT_TRUE(first.ok());
    QFile db(first.value().shown() + QStringLiteral("/base.txt"));
    ASSERT_TRUE(db.open(QIODevice::WriteOnly));
    ASSERT_EQ(db.write("0123456789"), 10);
    db.close();

    const core::Result<core::FilePath> second = databaseFolder(bin, user);
    ASSERT_TRUE(second.ok());
    EXPECT_EQ(second.value(), first.value());
    EXPECT_EQ(QFileInfo(second.value().shown() + QStringLiteral("/base.txt")).size(), 10);
}

// A data folder whose name is not UTF-8 is made and used under its own bytes.
TEST(DatabaseFolder, AFolderNamedInBytesKeepsItsBytes) {
    QTemporaryDir root;
    const QString bin = root.filePath(QStringLiteral("prefix/bin"));
    QDir().mkpath(QDir(bin).filePath(QStringLiteral("../share/trimel")));
    QFile mark(QDir(bin).filePath(InstalledMark));
    ASSERT_TRUE(mark.open(QIODevice::WriteOnly));
    const core::FilePath named = core::FilePath(root.path()) / core::FilePath::fromNative("h\xe9");
    const struct {
        UserFolders user;
        core::FilePath want;
    } cases[] = {{{{}, named}, named / core::FilePath(".local/share/trimel/Dunvar")},
                 {{named / core::FilePath("./data/"), {}}, named / core::FilePath("data/trimel/Dunvar")}};
    for (const auto &c : cases) {
        const auto got = databaseFolder(bin, c.user);
        ASSERT_TRUE(got.ok()) << got.error().message.text.toStdString();
        EXPECT_EQ(got.value(), c.want);
        EXPECT_TRUE(core::isFolder(c.want));
    }
}

} // namespace
} // namespace gdp
