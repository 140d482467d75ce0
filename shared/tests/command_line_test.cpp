// SPDX-License-Identifier: GPL-3.0-or-later
// The command line: what each program is asked, read before any display is
// opened; and the programs themselves answering --help, --version and what
// they do not take with no display to open.
#include "shared/core/command_line.h"
#include "shared/tests/testkit.h"

#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

#include <vector>

namespace {

using core::CommandLine;
using Action = CommandLine::Action;

// Checks the reading of arguments on two levels. The first tests call the reading and text
// functions in this process and compare the action, file, complaint and help text with what is
// expected. The last test starts the built programs as processes of their own, with no display to
// reach, and compares the exit status and the start of both output streams. Each level has a table
// whose rows become separately named tests, so a new case is a new row.
const core::Usage Opens{
    QStringLiteral("Vorbel"), QStringLiteral("Накладные."), QStringLiteral("накладная"), {}};
// The empty third text is what marks a program that opens no file: a file name is then refused and
// the help leaves out its line.
const core::Usage OpensNone{QStringLiteral("Pellix"), QStringLiteral("Массив."), {}, {}};

// Puts a program name in front, as argv[0] has it. The name is "Vorbel" for either usage, so a
// complaint that starts with "Pellix" took its name from the usage and not from the arguments. The
// vector is a copy, which leaves the table's row as it was.
CommandLine read(std::vector<const char *> args, const core::Usage &usage = Opens) {
    args.insert(args.begin(), "Vorbel");
    return core::readCommandLine(int(args.size()), args.data(), usage);
}

struct Line : testkit::Case {
    std::vector<const char *> args;
    Action action;
    const char *file;      // the file handed over, from "/" or after the current folder
    const char *complaint; // its first line
    // Picks the usage, Opens or OpensNone. It stands last with a default so that most rows can
    // leave it out.
    bool opensFiles = true;
};

// The rows also fix which argument wins: --help beats --version even when it comes second, but an
// unknown option before --help is still refused. With help the file name is dropped. After the
// first "--" everything is a name, even "-w.dat" or another "--".
const Line Lines[] = {
    {"Nothing", {}, Action::Start, "", ""},
    {"AnAbsoluteFile", {"/srv/w.dat"}, Action::Start, "/srv/w.dat", ""},
    {"ARelativeFileFromTheCurrentFolder", {"a/w.dat"}, Action::Start, "./a/w.dat", ""},
    {"AFileAfterTheEndOfOptions", {"--", "-w.dat"}, Action::Start, "./-w.dat", ""},
    {"ASecondEndOfOptionsIsAFile", {"--", "--"}, Action::Start, "./--", ""},
    {"ACommandIsOnlyAName", {"$(rm -rf ~);w"}, Action::Start, "./$(rm -rf ~);w", ""},
    {"Help", {"--help"}, Action::Help, "", ""},
    {"HelpWithAFile", {"w.dat", "--help"}, Action::Help, "", ""},
    {"Version", {"--version"}, Action::Version, "", ""},
    {"HelpBeforeVersion", {"--version", "--help"}, Action::Help, "", ""},
    {"AnUnknownOption", {"-x"}, Action::Refuse, "", "Vorbel: неизвестный параметр «-x»"},
    {"AnUnknownLongOption",
     {"--helpme", "--help"},
     Action::Refuse,
     "",
     "Vorbel: неизвестный параметр «--helpme»"},
    {"QtsOwnOption", {"-style", "Fusion"}, Action::Refuse, "", "Vorbel: неизвестный параметр «-style»"},
    {"ALoneDash", {"-"}, Action::Refuse, "", "Vorbel: неизвестный параметр «-»"},
    {"TwoFiles",
     {"a", "b"},
     Action::Refuse,
     "",
     "Vorbel: лишний аргумент «b»: программа открывает один файл"},
    {"AnEmptyName", {""}, Action::Refuse, "", "Vorbel: пустое имя файла"},
    {"AFileToAProgramThatOpensNone",
     {"a"},
     Action::Refuse,
     "",
     "Pellix: лишний аргумент «a»: программа не открывает файлов",
     false},
    {"HelpOfAProgramThatOpensNone", {"--help"}, Action::Help, "", "", false},
};

class ReadLine : public ::testing::TestWithParam<Line> {};

TEST_P(ReadLine, SaysWhatTheProgramIsAsked) {
    const Line &c = GetParam();
    const CommandLine line = read(c.args, c.opensFiles ? Opens : OpensNone);
    EXPECT_EQ(line.action, c.action);
    QString file = QString::fromUtf8(c.file);
    // Only the dot is cut off: "./a/w.dat" becomes the current folder followed by "/a/w.dat". The
    // folder is asked for at run time because the table cannot know it.
    if (file.startsWith(QLatin1String("./"))) file = QDir::currentPath() + file.mid(1);
    EXPECT_EQ(line.file.shown(), file);
    EXPECT_EQ(line.complaint.section(QLatin1Char('\n'), 0, 0), QString::fromUtf8(c.complaint));
    if (c.action == Action::Refuse) {
        // The table holds just the first line of a complaint; the closing line, which points to
        // --help, is the same for each refusal but for the program's name.
        EXPECT_TRUE(line.complaint.endsWith(
            QStringLiteral("\nСправка: %1 --help\n")
                .arg(c.opensFiles ? QStringLiteral("Vorbel") : QStringLiteral("Pellix"))))
            << line.complaint.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Arguments, ReadLine, ::testing::ValuesIn(Lines), testkit::caseName);

// A name that is not UTF-8 is handed over as its bytes.
TEST(CommandLineTest, AFileKeepsTheBytesOfItsName) {
    // The bytes FF and FE occur nowhere in valid UTF-8, so a name that passed through a QString on
    // its way would come back changed.
    const CommandLine line = read({"/tmp/\xff\xfe.dat"});
    ASSERT_EQ(line.action, Action::Start);
    EXPECT_EQ(line.file.native(), QByteArray("/tmp/\xff\xfe.dat"));
}

TEST(CommandLineTest, TheUsageNamesTheFileOnlyOfAProgramThatOpensOne) {
    const core::Usage vorbel{QStringLiteral("Vorbel"), QStringLiteral("Накладные."),
                             QStringLiteral("накладная"), QStringLiteral("первая строка\nвторая")};
    const QString text = core::usageText(vorbel);
    EXPECT_TRUE(text.startsWith(QStringLiteral("Использование: Vorbel [ФАЙЛ]\nНакладные.\n")))
        << text.toStdString();
    // Further lines about the file are indented by 13 places, 2 + 4 + 7, so that they stand under
    // the word "накладная".
    EXPECT_TRUE(text.contains(
        QStringLiteral("  ФАЙЛ       накладная\n             первая строка\n             вторая\n")))
        << text.toStdString();
    const QString none = core::usageText(OpensNone);
    EXPECT_TRUE(none.startsWith(QStringLiteral("Использование: Pellix\n"))) << none.toStdString();
    EXPECT_FALSE(none.contains(QStringLiteral("ФАЙЛ")));
    // The line about "--" is left out too, as there is no file name that it could let through.
    EXPECT_FALSE(none.contains(QStringLiteral("  --  ")));
    for (const QString &t : {text, none}) {
        EXPECT_TRUE(t.contains(QStringLiteral("--help")) && t.contains(QStringLiteral("--version")));
    }
    EXPECT_EQ(core::versionText(OpensNone), QStringLiteral("Pellix (Тримель) 1.0.1\n"));
}

// The programs themselves, with no display to open: had one tried, the
// platform named would end it with "could not connect to display".
struct Started : testkit::Case {
    const char *program;
    QStringList args;
    // 0 when help or version was asked for, 2 when the arguments were refused.
    int status;
    // An empty text here or in err means that the stream must stay empty, not that anything will
    // do.
    const char *out; // what standard output starts with
    const char *err; // what standard error starts with
};

// Vorbel's "-platform offscreen" is an option that Qt would take for itself; the refusal shows
// that the arguments are judged before Qt gets them.
const Started Runs[] = {
    {"DunvarHelp", "Dunvar", {"--help"}, 0, "Использование: Dunvar [ФАЙЛ]\n", ""},
    {"VorbelHelp", "Vorbel", {"--help"}, 0, "Использование: Vorbel [ФАЙЛ]\n", ""},
    {"PellixHelp", "Pellix", {"--help"}, 0, "Использование: Pellix\n", ""},
    {"DunvarVersion", "Dunvar", {"--version"}, 0, "Dunvar (Тримель) 1.0.1\n", ""},
    {"VorbelVersion", "Vorbel", {"--version"}, 0, "Vorbel (Тримель) 1.0.1\n", ""},
    {"PellixVersion", "Pellix", {"--version"}, 0, "Pellix (Тримель) 1.0.1\n", ""},
    {"DunvarUnknown", "Dunvar", {"--open"}, 2, "", "Dunvar: неизвестный параметр «--open»\n"},
    {"VorbelUnknown",
     "Vorbel",
     {"-platform", "offscreen"},
     2,
     "",
     "Vorbel: неизвестный параметр «-platform»\n"},
    {"PellixAFile", "Pellix", {"a.txt"}, 2, "", "Pellix: лишний аргумент «a.txt»"},
};

class Program : public ::testing::TestWithParam<Started> {};

TEST_P(Program, AnswersWithoutADisplay) {
    const Started &r = GetParam();
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(QString::fromLatin1(name));
    // The xcb platform cannot start without an X display. A value such as "offscreen", inherited
    // from the test run, would need none and would hide a program that opens its display too
    // early.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(TRIMEL_PROGRAM_DIR "/") + QString::fromLatin1(r.program), r.args);
    // A program that went on to its window or hung would not end by itself; the limit of 30
    // seconds turns that into a failure.
    ASSERT_TRUE(process.waitForFinished(30000)) << process.errorString().toStdString();
    const QString out = QString::fromUtf8(process.readAllStandardOutput());
    const QString err = QString::fromUtf8(process.readAllStandardError());
    // The exit code means something only after a normal exit, so a crash is told apart from a
    // wrong status.
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), r.status) << err.toStdString();
    const QString expectedOut = QString::fromUtf8(r.out), expectedErr = QString::fromUtf8(r.err);
    // Compares only as many characters as the table gives. With an empty expected text this holds
    // for any output, which is why the next check compares emptiness as well.
    EXPECT_EQ(out.left(expectedOut.size()), expectedOut);
    EXPECT_EQ(out.isEmpty(), expectedOut.isEmpty()) << out.toStdString();
    EXPECT_EQ(err.left(expectedErr.size()), expectedErr);
    EXPECT_EQ(err.isEmpty(), expectedErr.isEmpty()) << err.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Runs, Program, ::testing::ValuesIn(Runs), testkit::caseName);

} // namespace
