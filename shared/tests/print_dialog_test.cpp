// SPDX-License-Identifier: GPL-3.0-or-later
// The print dialog over print systems that answer as the cases say, and the
// boxes that tell what became of a job.
#include "shared/output/print_dialog.h"
#include "shared/output/print_sending.h"
#include "shared/output/printing.h"
#include "shared/tests/testkit.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

#include <thread>

namespace ui {
namespace {

// Checks the wording of the message made from a job's outcome, and the print dialog as worked
// through its own widgets. A Finder lambda stands in for the print system, so a test decides
// whether the printer list comes at once, late, or not before the search is stopped. Message boxes
// go to scripted dialogs, which give queued answers and record what was shown. The tests of
// printing to a file first point HOME at a temporary folder, because the path proposed depends on
// it.
struct MessageCase : testkit::Case {
    JobOutcome outcome;
    const char *text; // nullptr: nothing to tell
    core::Icon icon = core::Icon::Error;
};

class JobMessage : public ::testing::TestWithParam<MessageCase> {};

TEST_P(JobMessage, SaysWhatIsKnownInRussianWithOneFullStop) {
    const MessageCase &c = GetParam();
    const auto message = jobMessage(c.outcome, QStringLiteral("Накладная n.dat"), QStringLiteral("Laser"));
    // An accepted job must give no message at all, not an empty one. The return keeps the checks
    // below from reading a message that is not there.
    if (!c.text) {
        EXPECT_FALSE(message);
        return;
    }
    ASSERT_TRUE(message);
    EXPECT_EQ(message->text, QString::fromUtf8(c.text));
    EXPECT_EQ(message->icon, c.icon);
    EXPECT_EQ(message->title, QStringLiteral("Печать"));
    // Outside the names quoted, no word of libcups's English, and one full
    // stop at the end.
    QString words = message->text;
    // The names go first because "Laser" and "n.dat" are Latin and would fail the letter check.
    // The pattern stops at the first closing quote, so two names in one sentence are cut out
    // separately and the words between them are still checked.
    words.remove(QRegularExpression(QStringLiteral("«[^»]*»")));
    words.remove(QStringLiteral("PDF"));
    // Only a code of exactly four upper-case digits is cut out. "0x041b" or "0x41B" would stay,
    // and its "x" would fail the check below.
    words.remove(QRegularExpression(QStringLiteral("0x[0-9A-F]{4}")));
    EXPECT_FALSE(words.contains(QRegularExpression(QStringLiteral("[A-Za-z]")))) << words.toStdString();
    // Two stops would appear if a reason that ends in its own stop were set into a sentence that
    // adds another.
    EXPECT_TRUE(message->text.endsWith(QLatin1Char('.')) && !message->text.endsWith(QStringLiteral("..")));
}

// The texts spell out the document and printer names that the test passes to jobMessage, so both
// places must change together. They are literals, so the cases can keep the bare pointers.
const char *refusedBecause(int status) {
    switch (status) {
    case 0x0400:
        return "Принтер «Laser» не принял задание «Накладная n.dat»: система печати не приняла запрос "
               "программы.";
    case 0x0403:
        return "Принтер «Laser» не принял задание «Накладная n.dat»: нет права печатать на этом принтере.";
    case 0x0406:
        return "Принтер «Laser» не принял задание «Накладная n.dat»: такого принтера нет.";
    case 0x040A:
        return "Принтер «Laser» не принял задание «Накладная n.dat»: принтер не печатает документы PDF.";
    case 0x0502:
        return "Принтер «Laser» не принял задание «Накладная n.dat»: система печати сейчас недоступна.";
    case 0x0506:
        return "Принтер «Laser» не принял задание «Накладная n.dat»: принтер сейчас не принимает задания.";
    case 0x0507:
        return "Принтер «Laser» не принял задание «Накладная n.dat»: принтер занят.";
    // The code is written into the text and not taken from status, so 0x041B is the one unlisted
    // status this branch fits. A case for another one needs its own text.
    default:
        return "Принтер «Laser» не принял задание «Накладная n.dat»: система печати ответила отказом (код "
               "0x041B).";
    }
}

// The two NotSent cases differ only in the last flag of the outcome: false expects the text about
// failing to reach the print system, true the one about getting no answer. The unconfirmed job is
// the one case with a warning icon, since its pages may still be printed.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, JobMessage,
    ::testing::Values(
        MessageCase{"Accepted", {JobFate::Accepted, 0, true}, nullptr},
        MessageCase{"BadRequest", {JobFate::Refused, 0x0400, true}, refusedBecause(0x0400)},
        MessageCase{"NotAuthorized", {JobFate::Refused, 0x0403, true}, refusedBecause(0x0403)},
        MessageCase{"NoSuchPrinter", {JobFate::Refused, 0x0406, true}, refusedBecause(0x0406)},
        MessageCase{"NoPdf", {JobFate::Refused, 0x040A, true}, refusedBecause(0x040A)},
        MessageCase{"Unavailable", {JobFate::Refused, 0x0502, true}, refusedBecause(0x0502)},
        MessageCase{"NotAccepting", {JobFate::Refused, 0x0506, true}, refusedBecause(0x0506)},
        MessageCase{"Busy", {JobFate::Refused, 0x0507, true}, refusedBecause(0x0507)},
        MessageCase{"AnyOtherCode", {JobFate::Refused, 0x041B, true}, refusedBecause(0x041B)},
        MessageCase{
            "NoServer",
            {JobFate::NotSent, 0, false},
            "Не удалось связаться с системой печати: задание «Накладная n.dat» не отправлено на принтер "
            "«Laser»."},
        MessageCase{
            "SilentBeforeThePages",
            {JobFate::NotSent, 0, true},
            "Система печати не ответила: задание «Накладная n.dat» не отправлено на принтер «Laser»."},
        MessageCase{
            "SilentAfterThePages",
            {JobFate::Unconfirmed, 0, true},
            "Система печати не подтвердила задание «Накладная n.dat» для принтера «Laser»: задание может всё "
            "же быть напечатано. Прежде чем печатать его снова, загляните в очередь принтера.",
            core::Icon::Warning}),
    testkit::caseName);

// A page of nothing, for the dialog's title and names.
PrintJob job(const QString &documentName = QString()) {
    return {QStringLiteral("График ВВП"), QPageLayout::Landscape, [](QPagedPaintDevice &) { return true; },
            documentName};
}

// The order of the members matters. The scripted dialogs are made before the window that is given
// them and destroyed after it, and the widget pointers are looked up once the window exists. The
// window owns those widgets, and a renamed object would leave a null pointer here.
struct Dialog {
    ScriptedDialogs dialogs;
    PrintDialog window;
    QComboBox *printer = window.findChild<QComboBox *>(QStringLiteral("printer"));
    QLabel *status = window.findChild<QLabel *>(QStringLiteral("printerStatus"));
    QLineEdit *file = window.findChild<QLineEdit *>(QStringLiteral("printFile"));
    QSpinBox *copies = window.findChild<QSpinBox *>(QStringLiteral("copies"));
    QPushButton *print = window.findChild<QPushButton *>(QStringLiteral("print"));

    explicit Dialog(PrintDialog::Finder find, const PrintJob &printed = job())
        : window(printed, std::move(find), dialogs) {
        window.show();
    }
    // The entry is found by its text because its index depends on how many printers are listed.
    void chooseFile() { printer->setCurrentIndex(printer->findText(QStringLiteral("Печать в файл (PDF)"))); }
};

struct ListCase : testkit::Case {
    QueueList list;
    QStringList items;   // what the list offers, in order
    const char *current; // what is chosen
    // Expected of the print button and of the copies box alike.
    bool printable;
    const char *status;
};

class PrintDialogList : public ::testing::TestWithParam<ListCase> {};

TEST_P(PrintDialogList, OffersWhatThePrintSystemAnswered) {
    const ListCase &c = GetParam();
    // The list is captured by value, so the finder needs nothing from the case however late it
    // runs.
    Dialog dialog([list = c.list](PrintErrand &) { return list; });
    // The constructor returns while the search is still on, so the test runs the event loop until
    // the placeholder is replaced.
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return dialog.printer->currentText() != QStringLiteral("Поиск принтеров…"); }));
    QStringList items;
    // An entry without text, as a combo box separator has, is no choice and is left out of the
    // comparison.
    for (int i = 0; i < dialog.printer->count(); ++i)
        if (!dialog.printer->itemText(i).isEmpty()) items << dialog.printer->itemText(i);
    EXPECT_EQ(items, c.items);
    EXPECT_EQ(dialog.printer->currentText(), QString::fromUtf8(c.current));
    EXPECT_EQ(dialog.print->isEnabled(), c.printable);
    EXPECT_EQ(dialog.copies->isEnabled(), c.printable);
    EXPECT_FALSE(dialog.file->isEnabled());
    EXPECT_EQ(dialog.status->text(), QString::fromUtf8(c.status));
}

// In the first case "laser" is second in the list, but its true flag makes it the one chosen, and
// its description becomes the status. With no flag set the first queue, "office", is chosen.
// {true, {}} is an answer that names no printers, {false, {}} is no answer, and each has its own
// placeholder and status.
INSTANTIATE_TEST_SUITE_P(
    Answers, PrintDialogList,
    ::testing::Values(
        ListCase{
            "TheDefaultChosen",
            {true, {{"office", "", false}, {"laser", "Лазерный, 2 этаж", true}, {"laser/duplex", "", false}}},
            {"office", "laser", "laser/duplex", "Печать в файл (PDF)"},
            "laser",
            true,
            "Лазерный, 2 этаж"},
        ListCase{"NoDefaultTheFirst",
                 {true, {{"office", "", false}, {"laser", "", false}}},
                 {"office", "laser", "Печать в файл (PDF)"},
                 "office",
                 true,
                 ""},
        ListCase{"NoPrinters",
                 {true, {}},
                 {"Принтеров нет", "Печать в файл (PDF)"},
                 "Принтеров нет",
                 false,
                 "Система печати не предлагает ни одного принтера."},
        ListCase{"NoAnswer",
                 {false, {}},
                 {"Принтеры не найдены", "Печать в файл (PDF)"},
                 "Принтеры не найдены",
                 false,
                 "Система печати не ответила."}),
    testkit::caseName);

// A print system that never answers: the dialog waits for the list and lets
// the user print to a file meanwhile; closing it stops the search.
TEST(PrintDialog, WaitsForTheListWithoutTheWindowAndStopsTheSearchWhenClosed) {
    // Shared with the finder, which may still be running when the block below has ended and the
    // dialog is gone.
    auto stopped = std::make_shared<std::atomic<bool>>(false);
    {
        Dialog dialog([stopped](PrintErrand &errand) {
            // The finder ends only because it keeps asking keepWaiting, which turns false when the
            // dialog closes.
            while (errand.keepWaiting())
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            *stopped = true;
            return QueueList{};
        });
        // Getting past this wait shows that the endless finder does not hold up the window's own
        // thread.
        QTest::qWait(200);
        EXPECT_EQ(dialog.printer->currentText(), QStringLiteral("Поиск принтеров…"));
        EXPECT_FALSE(dialog.print->isEnabled());
        dialog.chooseFile();
        EXPECT_TRUE(dialog.print->isEnabled());
        EXPECT_TRUE(dialog.file->isEnabled());
        EXPECT_FALSE(dialog.copies->isEnabled());
        EXPECT_FALSE(*stopped);
    }
    // The finder may be in the middle of a sleep when the dialog goes, so the flag is waited for,
    // not read at once.
    EXPECT_TRUE(QTest::qWaitFor([&] { return stopped->load(); }));
}

// Printers that come after the user chose a file leave the file chosen.
TEST(PrintDialog, ALateListKeepsTheFileChosen) {
    // Holds the answer back until the file entry is chosen, so the order does not hang on timing.
    auto release = std::make_shared<std::atomic<bool>>(false);
    Dialog dialog([release](PrintErrand &) {
        while (!*release)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return QueueList{true, {{"laser", "", true}}};
    });
    dialog.chooseFile();
    *release = true;
    // Waits for the entry to be listed, not for the current text, which must not change. "laser"
    // is flagged as the default, so it would be chosen here if the user's choice were not
    // respected.
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialog.printer->findText(QStringLiteral("laser")) >= 0; }));
    EXPECT_EQ(dialog.printer->currentText(), QStringLiteral("Печать в файл (PDF)"));
    EXPECT_TRUE(dialog.file->isEnabled());
}

// Where a print to a file goes: the document's name, in the documents
// folder, or in the home folder when there is none; never a bare folder.
class PrintToFile : public ::testing::Test {
protected:
    QTemporaryDir home;
    // Read while the fixture is being built, before SetUp changes either variable.
    QByteArray oldHome = qgetenv("HOME"), oldConfig = qgetenv("XDG_CONFIG_HOME");
    void SetUp() override {
        qputenv("HOME", QFile::encodeName(home.path()));
        // A configuration folder set outside could place the documents folder outside the
        // temporary home.
        qunsetenv("XDG_CONFIG_HOME");
    }
    void TearDown() override {
        qputenv("HOME", oldHome);
        if (!oldConfig.isEmpty()) qputenv("XDG_CONFIG_HOME", oldConfig);
    }
    QString at(const QString &name) const { return home.filePath(name); }
};

TEST_F(PrintToFile, ProposesTheDocumentsNameInTheDocumentsFolderOrHome) {
    const PrintDialog::Finder none = [](PrintErrand &) { return QueueList{true, {}}; };
    EXPECT_EQ(Dialog(none, job(QStringLiteral("base"))).file->text(), at(QStringLiteral("base.pdf")));
    // Made between two dialogs: the same document must go from base.pdf in the home folder to
    // Documents/base.pdf, so the folder has to be looked up anew for each dialog.
    ASSERT_TRUE(QDir(home.path()).mkdir(QStringLiteral("Documents")));
    EXPECT_EQ(Dialog(none, job(QStringLiteral("base"))).file->text(),
              at(QStringLiteral("Documents/base.pdf")));
    // Without a document name the job's title names the file.
    EXPECT_EQ(Dialog(none, job()).file->text(), at(QStringLiteral("Documents/График ВВП.pdf")));
}

struct FileCase : testkit::Case {
    const char *typed;   // relative to the home folder, or absolute when it starts with "/"
    const char *chosen;  // the file taken, relative to home; nullptr: the dialog stays open
    const char *message; // the box shown, if any (its start)
    bool existingFile = false;
    // Queued in every case, though only a question about replacing a file uses it.
    core::Answer answer = core::Answer::Yes;
};

// The fixture already derives from Test, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class PrintToFileName : public PrintToFile, public ::testing::WithParamInterface<FileCase> {};

TEST_P(PrintToFileName, IsTakenAsAPdfFileOrRefusedWithTheDialogOpen) {
    const FileCase &c = GetParam();
    // Makes Documents as well, so a bare name has that folder to go to.
    ASSERT_TRUE(QDir(home.path()).mkpath(QStringLiteral("Documents/folder.pdf")));
    if (c.existingFile) testkit::writeFile(at(QStringLiteral("Documents/old.pdf")), "old");
    Dialog dialog([](PrintErrand &) { return QueueList{true, {}}; });
    dialog.dialogs.answers.push_back(c.answer);
    dialog.chooseFile();
    const QString typed = QString::fromUtf8(c.typed);
    // A leading "/" stands for the temporary home, whose path is not known when the cases are
    // written.
    dialog.file->setText(typed.startsWith('/') ? home.path() + typed : typed);
    dialog.print->click();
    EXPECT_EQ(dialog.window.result() == QDialog::Accepted, c.chosen != nullptr);
    if (c.chosen) {
        ASSERT_TRUE(dialog.window.choice().file);
        EXPECT_EQ(dialog.window.choice().file->shown(), at(QString::fromUtf8(c.chosen)));
    }
    if (c.message) {
        ASSERT_EQ(dialog.dialogs.shown.size(), 1u);
        // Only the start is compared, as the rest may quote a path that changes with each run.
        EXPECT_TRUE(dialog.dialogs.shown[0].text.startsWith(QString::fromUtf8(c.message)))
            << dialog.dialogs.shown[0].text.toStdString();
    } else {
        EXPECT_TRUE(dialog.dialogs.shown.empty());
    }
    // Even after a Yes the old file keeps its content: the dialog only chooses the path and writes
    // nothing.
    EXPECT_EQ(testkit::readFile(at(QStringLiteral("Documents/old.pdf"))), c.existingFile ? "old" : "");
}

// The suffix is matched without regard to case, and another suffix is added to, not replaced.
// "old" becomes old.pdf before the check for an existing file, so it brings up the question. Two
// spaces count as no name.
INSTANTIATE_TEST_SUITE_P(
    Names, PrintToFileName,
    ::testing::Values(
        FileCase{"ANameAloneGoesToTheDocuments", "report", "Documents/report.pdf", nullptr},
        FileCase{"ASuffixIsKept", "/Documents/report.PDF", "Documents/report.PDF", nullptr},
        FileCase{"OtherSuffixesGetPdf", "/Documents/report.txt", "Documents/report.txt.pdf", nullptr},
        FileCase{"AFileThereIsReplacedOnYes", "old", "Documents/old.pdf", "Файл «", true, core::Answer::Yes},
        FileCase{"AFileThereStaysOnNo", "old.pdf", nullptr, "Файл «", true, core::Answer::No},
        FileCase{"AFolderIsRefused", "/Documents/folder.pdf", nullptr, "«"},
        FileCase{"NoNameIsRefused", "  ", nullptr, "Укажите имя файла PDF."}),
    testkit::caseName);

} // namespace
} // namespace ui
