// SPDX-License-Identifier: GPL-3.0-or-later
// Files that cannot be read or written, and odd names from the file dialogs,
// through the main window's Open and the editor's Save. A refusal shows one
// error message naming the file, leaves every file as it was and the window's
// memory as it was; a name that can be used touches that file alone.
#include "waybill/Create.h"
#include "waybill/MW.h"

#include "waybill/core/waybill_file.h"

#include "shared/core/recordfile.h"
#include "shared/ui/controls/label.h"
#include "shared/ui/controls/status_bar.h"
#include "waybill/tests/fixture.h"

#include <QAction>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <map>
#include <optional>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace waybill {
namespace {

using testing::recordBytes;

// Every file and folder under root, with the bytes of each file.
using testkit::snapshot;
using testkit::Tree;

using testkit::changes;
using namespace testkit::reason;

// How a case is run: in this process, as an unprivileged user so that file
// permissions hold, or in a child whose files may grow to a given size only.
enum class Run { Here, Unprivileged, SizeLimit };

struct Case {
    const char *id;
    Run run = Run::Here;
    // Makes what the case needs in the chosen folder; returns the answer of the dialog.
    std::function<QString(const QString &chosen)> arrange;
    // Runs after the windows hold their state and before the dialog answers.
    std::function<void(const QString &chosen)> between = {};
    // The reason the message gives; empty when the name is to be used.
    QString reason = {};
    // For a name that is used: the file it makes or reads, relative to the chosen folder.
    QString used = {};
    int limit = 0;   // bytes, for Run::SizeLimit
    int hookErr = 0; // the staged write fails at once with this errno
    int rows = 0;    // what an Open of a used name lists
};

std::ostream &operator<<(std::ostream &os, const Case &c) {
    return os << c.id;
}

QString in(const QString &chosen, const QString &name) {
    return chosen + QLatin1Char('/') + name;
}

QString longName(int units, QChar ch) {
    return QString(units, ch) + QStringLiteral(".dat");
}

// The waybill that the main window opened earlier and the editor's records.
const QByteArray Earlier = recordBytes("Old", "Town", "Nail", 7, 0.25f) +
                           recordBytes("Old", "Town", "Screw", 8, 0.5f) +
                           recordBytes("Old", "Town", "Bolt", 9, 0.75f);

void mkdir(const QString &path) {
    QDir().mkpath(path);
}

class Faults : public testing::VorbelTest, public ::testing::WithParamInterface<Case> {
protected:
    QString root, chosen;

    void SetUp() override {
        VorbelTest::SetUp();
        root = path(QStringLiteral("root"));
        chosen = in(root, QStringLiteral("chosen"));
        mkdir(in(chosen, QStringLiteral("sub")));
        testkit::writeFile(in(chosen, QStringLiteral("earlier.dat")), Earlier);
        testkit::writeFile(in(chosen, QStringLiteral("a.dat")), Earlier.left(76));
        ::alarm(20); // a program that waits on a pipe ends the test rather than hanging it
    }
    void TearDown() override {
        ::alarm(0);
        testkit::restoreModes(root);
        VorbelTest::TearDown();
    }

    // Runs `body` as the case asks; "" when every check held, else what failed.
    QString run(const Case &c, const std::function<QString()> &body) {
        if (c.run == Run::Here) return body();
        const auto checked = [&] {
            const QString failed = body();
            if (!failed.isEmpty()) std::fprintf(stderr, "%s\n", qPrintable(failed));
            return failed.isEmpty() ? 0 : 1;
        };
        int result = -1;
        if (c.run == Run::Unprivileged) {
            result = testkit::runUnprivileged(checked, testkit::pathsUnder(dir.path()));
        } else {
            result = testkit::runInChild(checked);
        }
        return result == 0 ? QString() : QStringLiteral("the checks in the child failed (%1)").arg(result);
    }

    // The main window after a waybill was opened, closed and summed; the
    // editor with two records added and a third being typed.
    void prepare() {
        program->start();
        MW &mw = program->mw();
        dialogs.files.push_back(in(chosen, QStringLiteral("earlier.dat")));
        action("fl002")->trigger();
        action("fl003")->trigger();
        QTest::mouseClick(child<QPushButton>(mw, "btn_sum"), Qt::LeftButton);
        action("fl001")->trigger();
        const auto add = [&](const QString &post, const QString &quant) {
            addRecord(post, QStringLiteral("Москва"), QStringLiteral("Болт М6"), quant,
                      QStringLiteral("12.5"));
        };
        add(QStringLiteral("Завод"), QStringLiteral("100"));
        add(QStringLiteral("Склад"), QStringLiteral("-3"));
        testkit::type(box("txt_post"), QStringLiteral("Третий"));
        dialogs.shown.clear();
    }

    QAction *action(const char *name) { return child<QAction>(program->mw(), name); }
    QLineEdit *box(const char *name) { return child<QLineEdit>(program->create(), name); }
    void click(const char *name) {
        QTest::mouseClick(child<QPushButton>(program->create(), name), Qt::LeftButton);
    }

    // What may not change in the main window.
    struct MainState {
        Records recs, readBuf;
        std::vector<QStringList> columns;
        QString status, total;
        bool openEnabled;
        bool operator==(const MainState &) const = default;
    };
    MainState mainState() {
        MW &mw = program->mw();
        MainState s{mw.recs,
                    mw.readBuf,
                    {},
                    child<ui::StatusBar>(mw, "stb")->panelText(),
                    child<ui::Label>(mw, "l_summ")->caption(),
                    action("fl002")->isEnabled()};
        for (const char *name : {"post_list", "dest_list", "name_list", "quant_list", "price_list"}) {
            QStringList items;
            const auto *list = child<QListWidget>(mw, name);
            for (int i = 0; i < list->count(); ++i)
                items << list->item(i)->text();
            s.columns.push_back(items);
        }
        return s;
    }

    // What may not change in the editor.
    struct EditorState {
        Records recs, saveBuf;
        int recN, recCount, lastRec;
        QString curPost, curDest, curName;
        int curQuant;
        float curPrice;
        QStringList boxes;
        QString counter;
        bool operator==(const EditorState &) const = default;
    };
    EditorState editorState() {
        Create &ed = program->create();
        EditorState s{ed.recs,
                      ed.saveBuf,
                      ed.recN,
                      ed.recCount,
                      ed.lastRec,
                      ed.curPost,
                      ed.curDest.text(),
                      ed.curName.text(),
                      ed.curQuant,
                      ed.curPrice,
                      {},
                      child<ui::Label>(ed, "l_recN")->caption()};
        for (const char *name : {"txt_post", "txt_dest", "txt_name", "txt_quant", "txt_price", "txt_Fname"})
            s.boxes << box(name)->text();
        return s;
    }

    // One error message about the file, or none when the name is used.
    QString checkMessage(const Case &c, const QString &answer) {
        if (c.reason.isEmpty())
            return dialogs.shown.empty() ? QString() : QStringLiteral("a message: ") + dialogs.shown[0].text;
        if (dialogs.shown.size() != 1) return QStringLiteral("%1 messages").arg(dialogs.shown.size());
        const auto &m = dialogs.shown[0];
        if (m.icon != core::Icon::Error || m.buttons != core::Buttons::Ok ||
            m.title != QStringLiteral("Ошибка"))
            return QStringLiteral("style or title");
        if (!m.text.contains(QStringLiteral("«%1»").arg(answer)) || !m.text.contains(c.reason))
            return QStringLiteral("message: ") + m.text;
        return {};
    }

    // Prepares both windows, answers the dialog with the case's name and
    // checks the outcome: the tree under root as expected, the message, memory.
    void runOpen(const Case &c) { runCase(c, true); }
    void runSave(const Case &c) { runCase(c, false); }

    void runCase(const Case &c, bool open) {
        const QString answer = c.arrange(chosen);
        Tree before;
        const bool here = c.run == Run::Here;
        const auto body = [&]() -> QString {
            prepare();
            if (c.between) c.between(chosen);
            if (here) before = snapshot(root);
            const MainState main = mainState();
            const EditorState editor = editorState();
            dialogs.files.push_back(answer);
            if (open) {
                action("fl002")->trigger();
            } else {
                std::optional<testkit::FailingWrites> failing;
                if (c.hookErr) failing.emplace(c.hookErr);
                if (c.run == Run::SizeLimit) testkit::limitFileSize(c.limit);
                click("btn_create");
            }
            if (const QString m = checkMessage(c, answer); !m.isEmpty()) return m;
            if (!c.reason.isEmpty() || answer.isEmpty()) {
                if (!(mainState() == main)) return QStringLiteral("the main window changed");
                if (!(editorState() == editor)) return QStringLiteral("the editor changed");
                return {};
            }
            if (open) {
                const MainState now = mainState();
                if (now.openEnabled || now.columns[4].size() != c.rows) return QStringLiteral("not listed");
            } else {
                EditorState expected = editor;
                for (int r = 1; r <= editor.recCount; ++r)
                    expected.saveBuf(r) = editor.recs(r);
                if (!(editorState() == expected)) return QStringLiteral("the editor changed");
            }
            return {};
        };
        if (!here) before = snapshot(root);
        ASSERT_EQ(run(c, body), QString());
        if (!here && c.between) FAIL() << "cases that change files between steps run here";

        Tree expected = before;
        if (!c.reason.isEmpty() || c.used.isEmpty()) {
            EXPECT_EQ(changes(before, snapshot(root)), QString());
            return;
        }
        const QString used = QDir(root).relativeFilePath(QDir::cleanPath(in(chosen, c.used)));
        if (open) {
            if (!expected.count(used)) expected[used] = QByteArray();
        } else {
            expected[used] = savedBytes();
        }
        EXPECT_EQ(changes(expected, snapshot(root)), QString());
    }

    // The editor's three records, as prepare() leaves them.
    QByteArray savedBytes() {
        Records recs;
        recs(1).post = QStringLiteral("Завод");
        recs(2).post = QStringLiteral("Склад");
        for (int r = 1; r <= 2; ++r) {
            recs(r).dest = QStringLiteral("Москва");
            recs(r).name = QStringLiteral("Болт М6");
            recs(r).price = 12.5f;
        }
        recs(1).quant = 100;
        recs(2).quant = -3; // a return of goods
        QByteArray bytes;
        for (int r = 1; r <= 3; ++r)
            bytes += encodeRecord(recs(r)).value();
        return bytes;
    }
};

const auto named = [](QString name) { return [name](const QString &chosen) { return in(chosen, name); }; };
const auto chmodded = [](const char *name, const char *target, mode_t mode) {
    return [=](const QString &chosen) {
        ::chmod(QFile::encodeName(in(chosen, target)).constData(), mode);
        return in(chosen, name);
    };
};
const auto removeFile = [](const QString &chosen) {
    QFile::remove(in(chosen, QStringLiteral("earlier.dat")));
};

// Cases for both dialogs: a name the user may give in either.
std::vector<Case> badNames() {
    const auto listed = [](Case c, int rows) {
        c.rows = rows;
        return c;
    };
    std::vector<Case> cases = {
        {"MissingFolder", Run::Here, named("missing/w.dat"), {}, NotFound},
        {"ExistingFolder", Run::Here, named("sub"), {}, Folder},
        {"DotDot", Run::Here, named(".."), {}, Folder},
        {"DotDotOfMissingFolder", Run::Here, named("missing/../w.dat"), {}, NotFound},
        {"UnderAFile", Run::Here, named("earlier.dat/w.dat"), {}, NotAFolder},
        {"TrailingSeparator", Run::Here, named("earlier.dat/"), {}, NotAFolder},
        {"LongLatin", Run::Here, named(longName(252, QLatin1Char('x'))), {}, TooLong},
        {"LongCyrillic", Run::Here, named(longName(126, QChar(0x0436))), {}, TooLong},
        {"LongPath",
         Run::Here,
         named(QStringLiteral("a/").repeated(2100) + QStringLiteral("w.dat")),
         {},
         TooLong},
        listed({"DotDotBack", Run::Here, named("sub/../earlier.dat"), {}, {}, QStringLiteral("earlier.dat")},
               3),
        {"Star", Run::Here, named("*.dat"), {}, {}, QStringLiteral("*.dat")},
        {"Question", Run::Here, named("?.dat"), {}, {}, QStringLiteral("?.dat")},
        {"Brackets", Run::Here, named("[ae]*.dat"), {}, {}, QStringLiteral("[ae]*.dat")},
        {"Backslash", Run::Here, named("sub\\w.dat"), {}, {}, QStringLiteral("sub\\w.dat")},
        {"DenyingFolder", Run::Unprivileged, chmodded("sub/w.dat", "sub", 0600), {}, Denied},
        {"ReadOnlyFolder", Run::Unprivileged, chmodded("new.dat", ".", 0555), {}, Denied},
        {"UnreadableFile", Run::Unprivileged, chmodded("earlier.dat", "earlier.dat", 0200), {}, Denied},
        {"Pipe",
         Run::Here,
         [](const QString &chosen) {
             ::mkfifo(QFile::encodeName(in(chosen, QStringLiteral("pipe.dat"))).constData(), 0666);
             return in(chosen, QStringLiteral("pipe.dat"));
         },
         {},
         Pipe},
        {"Device",
         Run::Here,
         [](const QString &chosen) {
             // A device of the test's own where one can be made, so that a fault
             // could never replace the system's.
             const QString node = in(chosen, QStringLiteral("null.dat"));
             return ::mknod(QFile::encodeName(node).constData(), S_IFCHR | 0666, makedev(1, 3)) == 0
                        ? node
                        : QStringLiteral("/dev/zero");
         },
         {},
         Device},
        listed({"Link",
                Run::Here,
                [](const QString &chosen) {
                    QFile::link(in(chosen, QStringLiteral("earlier.dat")),
                                in(chosen, QStringLiteral("link.dat")));
                    return in(chosen, QStringLiteral("link.dat"));
                },
                {},
                {},
                QStringLiteral("earlier.dat")},
               3),
        {"DanglingLink",
         Run::Here,
         [](const QString &chosen) {
             QFile::link(in(chosen, QStringLiteral("target.dat")), in(chosen, QStringLiteral("link.dat")));
             return in(chosen, QStringLiteral("link.dat"));
         },
         {},
         {},
         QStringLiteral("target.dat")},
        {"FolderInPlaceOfTheFile", Run::Here, named("earlier.dat"),
         [](const QString &chosen) {
             QFile::remove(in(chosen, QStringLiteral("earlier.dat")));
             mkdir(in(chosen, QStringLiteral("earlier.dat/inner")));
         },
         Folder},
    };
    return cases;
}

std::vector<Case> openCases() {
    std::vector<Case> cases = badNames();
    cases.push_back({"EmptyName", Run::Here, [](const QString &) { return QString(); }});
    Case readOnly{"ReadOnlyFile",
                  Run::Unprivileged,
                  chmodded("earlier.dat", "earlier.dat", 0444),
                  {},
                  {},
                  QStringLiteral("earlier.dat")};
    readOnly.rows = 3;
    cases.push_back(readOnly);
    return cases;
}

std::vector<Case> saveCases() {
    std::vector<Case> cases = badNames();
    const auto earlier = named("earlier.dat");
    const std::vector<Case> more = {
        {"EmptyName", Run::Here, [](const QString &) { return QString(); }, {}, NotFound},
        {"ReadOnlyFile", Run::Unprivileged, chmodded("earlier.dat", "earlier.dat", 0444), {}, Denied},
        {"ReadOnlyFolderOverAFile",
         Run::Unprivileged,
         chmodded("earlier.dat", ".", 0555),
         {},
         {},
         QStringLiteral("earlier.dat")},
        {"DeletedAfterOpen", Run::Here, earlier, removeFile, {}, QStringLiteral("earlier.dat")},
        {"FolderDeletedBeforeSave", Run::Here, named("gone/w.dat"),
         [](const QString &chosen) { QDir(in(chosen, QStringLiteral("gone"))).removeRecursively(); },
         NotFound},
        {"DiskFull", Run::Here, earlier, {}, QStringLiteral("на диске нет места"), {}, 0, ENOSPC},
        {"DeviceFails", Run::Here, earlier, {}, QStringLiteral("ошибка ввода-вывода"), {}, 0, EIO},
        {"SizeLimit0", Run::SizeLimit, earlier, {}, TooBig, {}, 0},
        {"SizeLimit1", Run::SizeLimit, earlier, {}, TooBig, {}, 1},
        {"SizeLimit76", Run::SizeLimit, earlier, {}, TooBig, {}, 76},
        {"SizeLimit150", Run::SizeLimit, earlier, {}, TooBig, {}, 150},
        {"SizeLimit227", Run::SizeLimit, earlier, {}, TooBig, {}, 227},
    };
    cases.insert(cases.end(), more.begin(), more.end());
    return cases;
}

class OpenFaults : public Faults {};
class SaveFaults : public Faults {
protected:
    void SetUp() override {
        Faults::SetUp();
        mkdir(in(chosen, QStringLiteral("gone")));
    }
};

TEST_P(OpenFaults, Open) {
    runOpen(GetParam());
}

TEST_P(SaveFaults, Save) {
    runSave(GetParam());
}

const auto caseName = [](const ::testing::TestParamInfo<Case> &info) { return std::string(info.param.id); };
INSTANTIATE_TEST_SUITE_P(Names, OpenFaults, ::testing::ValuesIn(openCases()), caseName);
INSTANTIATE_TEST_SUITE_P(Names, SaveFaults, ::testing::ValuesIn(saveCases()), caseName);

} // namespace
} // namespace waybill
