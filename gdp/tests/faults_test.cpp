// SPDX-License-Identifier: GPL-3.0-or-later
// Files that cannot be opened, read or written, and odd names from the open
// dialog and the new-database dialog, through the windows. A refusal shows
// one error message naming the file, leaves every file and folder as it was
// and the windows' memory as it was, and reports no success.
#include "gdp/tests/gdp_fixture.h"
#include "shared/ui/controls/click_edit.h"

#include <QAction>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>

#include <map>
#include <sys/stat.h>
#include <unistd.h>

namespace gdp::testing {
namespace {

using testkit::changes;
using testkit::Tree;
using namespace testkit::reason;

// The folder tree with each entry's mode: a failed save must not change a mode either.
Tree snapshot(const QString &root) {
    return testkit::snapshot(root, true);
}

enum class Action { Open, Save, Start, Create };
enum class Run { Here, Unprivileged };

void makePipe(const QString &path) {
    QFile::remove(path);
    ::mkfifo(QFile::encodeName(path).constData(), 0666);
}

// 300 bytes of name: more than a file name may hold.
const QString LongName = QString(150, QChar(0x0416)) + ".txt";

struct Case {
    const char *id;
    Action action;
    Run run;
    // Prepares the folders; returns the dialog's answer (Open) or the typed name (Create).
    std::function<QString(const QString &home, const QString &chosen)> arrange;
    QString reason;
    // What the message must name: the answer itself, or this name when set.
    QString named = {};
};

std::ostream &operator<<(std::ostream &os, const Case &c) {
    return os << c.id;
}

void mode(const QString &path, int bits) {
    ::chmod(QFile::encodeName(path).constData(), mode_t(bits));
}

// The program folder holds gdp.txt; the open dialog points into a folder
// beside it that holds another database, a subfolder and a folder named like
// a database.
const Case Cases[] = {
    {"open_a_folder", Action::Open, Run::Here,
     [](const QString &, const QString &chosen) { return chosen + "/folder.txt"; }, Folder},
    {"open_the_parent_folder", Action::Open, Run::Here,
     [](const QString &, const QString &chosen) { return chosen + "/sub/.."; }, Folder},
    {"open_unreadable", Action::Open, Run::Unprivileged,
     [](const QString &, const QString &chosen) {
         mode(chosen + "/other.txt", 0);
         return chosen + "/other.txt";
     },
     Denied},
    {"open_in_an_unreadable_folder", Action::Open, Run::Unprivileged,
     [](const QString &, const QString &chosen) {
         mode(chosen + "/sub", 0);
         return chosen + "/sub/x.txt";
     },
     Denied},
    {"open_a_vanished_file", Action::Open, Run::Here,
     [](const QString &, const QString &chosen) {
         QFile::remove(chosen + "/other.txt");
         return chosen + "/other.txt";
     },
     NotFound},
    {"open_a_wildcard", Action::Open, Run::Here,
     [](const QString &, const QString &chosen) { return chosen + "/*.txt"; }, NotFound},
    {"open_a_name_that_climbs_out", Action::Open, Run::Here,
     [](const QString &, const QString &) { return QStringLiteral("../outside.txt"); }, NotFound},
    {"open_through_a_file", Action::Open, Run::Here,
     [](const QString &, const QString &chosen) { return chosen + "/other.txt/x.txt"; }, NotAFolder},
    {"open_a_long_name", Action::Open, Run::Here,
     [](const QString &, const QString &chosen) { return chosen + "/" + LongName; }, TooLong},

    {"save_over_a_read_only_file", Action::Save, Run::Unprivileged,
     [](const QString &home, const QString &) {
         mode(home + "/gdp.txt", 0444);
         return QString();
     },
     Denied, "gdp.txt"},

    {"open_a_pipe", Action::Open, Run::Here,
     [](const QString &, const QString &chosen) {
         makePipe(chosen + "/pipe.txt");
         return chosen + "/pipe.txt";
     },
     Pipe},
    {"open_a_device", Action::Open, Run::Here, [](const QString &, const QString &) { return "/dev/zero"; },
     Device},
    {"save_over_a_pipe", Action::Save, Run::Here,
     [](const QString &home, const QString &) {
         makePipe(home + "/gdp.txt");
         return QString();
     },
     Pipe, "gdp.txt"},

    {"start_on_an_unreadable_database", Action::Start, Run::Unprivileged,
     [](const QString &home, const QString &) {
         mode(home + "/gdp.txt", 0);
         return QString();
     },
     Denied, "gdp.txt"},

    {"create_in_a_read_only_folder", Action::Create, Run::Unprivileged,
     [](const QString &home, const QString &) {
         mode(home, 0555);
         return QStringLiteral("new");
     },
     Denied, "new.txt"},
    {"create_over_a_pipe", Action::Create, Run::Here,
     [](const QString &home, const QString &) {
         makePipe(home + "/pipe.txt");
         return QStringLiteral("pipe");
     },
     Pipe, "pipe.txt"},
    {"create_a_long_name", Action::Create, Run::Here,
     [](const QString &, const QString &) { return QString(150, QChar(0x0416)); }, TooLong},
    {"create_over_a_folder", Action::Create, Run::Here,
     [](const QString &home, const QString &) {
         QDir(home).mkdir("base.txt");
         return QStringLiteral("base");
     },
     Folder, "base.txt"},
};

// What the main window holds that a refused command must leave alone.
struct Memory {
    QList<QByteArray> rows;
    int ic = 0;
    QList<QStringList> panel;
    QString Fname, caption;
    bool saved = false, saveEnabled = false, shown = false;
    bool operator==(const Memory &) const = default;
};

class Faults : public GdpProgram, public ::testing::WithParamInterface<Case> {
protected:
    QString chosen;

    void SetUp() override {
        home = dir.filePath("program");
        chosen = dir.filePath("chosen");
        QDir().mkpath(home);
        QDir().mkpath(chosen + "/sub");
        QDir().mkpath(chosen + "/folder.txt");
        testkit::writeFile(path("gdp.txt"), records(2000, 3));
        testkit::writeFile(chosen + "/other.txt", records(1990, 5));
        // A program that waits on a pipe ends the test rather than hanging it.
        ::alarm(20);
    }
    void TearDown() override {
        ::alarm(0);
        testkit::restoreModes(dir.path());
    }

    Memory memory() {
        Memory m;
        for (int r = 1; r <= MaxRows; ++r)
            m.rows << encode(mw().base[size_t(r)]);
        m.ic = mw().ic;
        for (int i = 0; i < 8; ++i)
            m.panel << column(i);
        m.Fname = mw().Fname.shown();
        m.caption = mw().caption();
        m.saved = mw().saved;
        m.saveEnabled = mw().menuItem("save")->isEnabled();
        m.shown = mw().isVisible();
        return m;
    }

    // The one error message of the refusal, or what was wrong with the messages.
    QString refusal(const QString &reason, const QString &named) const {
        std::vector<ui::ScriptedDialogs::Shown> errors;
        for (const auto &s : dialogs.shown)
            if (s.icon != core::Icon::Warning || s.buttons != core::Buttons::YesNo) errors.push_back(s);
        if (errors.size() != 1)
            return QStringLiteral("%1 messages besides the save prompt").arg(errors.size());
        const auto &e = errors[0];
        if (e.icon != core::Icon::Error || e.buttons != core::Buttons::Ok || e.title != "Ошибка")
            return "not an error box: " + e.title;
        if (!e.text.contains(reason) || !e.text.contains(named)) return "message: " + e.text;
        return {};
    }

    // The action on windows in the state it needs; "" when every check held.
    QString act(const Case &c, const QString &answer) {
        QStringList wrong;
        const auto expect = [&](bool ok, const QString &what) {
            if (!ok) wrong << what;
        };
        if (c.action == Action::Start) {
            start();
            expect(mw().isVisible() && !program->wdiag().isLoaded(), "the main window is not shown alone");
            expect(mw().Fname.isEmpty() && mw().caption() == Caption,
                   "a database is named: " + mw().caption());
            expect(mw().ic == 1 && column(0).size() == 2, "rows shown");
        } else if (c.action == Action::Create) {
            const Memory before = memory();
            Wdiag &w = program->wdiag();
            QTest::mouseClick(w.controls().txt_fname, Qt::LeftButton);
            testkit::type(w.controls().txt_fname, answer);
            w.controls().btn_yes->click();
            testkit::settle();
            expect(w.isVisible() && w.controls().txt_fname->text() == answer,
                   "the dialog went or lost the name");
            expect(memory() == before, "the main window changed");
        } else {
            const Memory before = memory();
            dialogs.answers = {core::Answer::No};
            if (c.action == Action::Open) dialogs.files = {answer};
            mw().menuItem(c.action == Action::Open ? "open" : "save")->trigger();
            testkit::settle();
            expect(memory() == before, "the main window changed");
        }
        const QString message = refusal(c.reason, c.named.isEmpty() ? answer : c.named);
        expect(message.isEmpty(), message);
        return wrong.join("; ");
    }
};

TEST_P(Faults, AreRefusedAndLoseNothing) {
    const Case &c = GetParam();
    if (c.action != Action::Start) {
        start();
        // A row appended since the load, and a tick: the table differs from the file.
        EXPECT_TRUE(mw().Massign(3, 30, 20, 40, 10, 2003).ok());
        mw().save_t_Timer();
        if (c.action == Action::Create) {
            mw().menuItem("new")->trigger();
            ASSERT_TRUE(program->wdiag().isVisible());
            dialogs.shown.clear();
        }
    }
    const QString answer = c.arrange(home, chosen);
    const Tree before = snapshot(dir.path());

    QString wrong;
    if (c.run == Run::Here) {
        wrong = act(c, answer);
    } else {
        const QStringList owned = testkit::pathsUnder(dir.path());
        const int code = testkit::runUnprivileged(
            [&] {
                const QString failed = act(c, answer);
                if (!failed.isEmpty()) std::fprintf(stderr, "%s\n", qPrintable(failed));
                return failed.isEmpty() ? 0 : 1;
            },
            owned);
        if (code == -1) GTEST_SKIP() << "could not run as an unprivileged user";
        if (code != 0) wrong = "the checks failed as an unprivileged user (see above)";
    }
    EXPECT_EQ(wrong.toStdString(), "");
    // The owner changed for the unprivileged run; the bytes and modes may not.
    EXPECT_EQ(changes(before, snapshot(dir.path())).toStdString(), "");
}

INSTANTIATE_TEST_SUITE_P(Dunvar, Faults, ::testing::ValuesIn(Cases),
                         [](const auto &info) { return std::string(info.param.id); });

} // namespace
} // namespace gdp::testing
