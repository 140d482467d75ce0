// SPDX-License-Identifier: GPL-3.0-or-later
// A waybill printed to a real printer queue: a cupsd of the test's own, with
// a cups-pdf queue, which writes what it is sent as a PDF file; and the same
// server stopped (SIGSTOP) while the program prints, as a print system that
// does not answer.

#include "shared/output/module/print_system.h"
#include "shared/output/module/printer.h"
#include "shared/output/print_dialog.h"
#include "shared/output/print_sending.h"
#include "shared/output/printing.h"
#include "shared/tests/pdf_tools.h"
#include "shared/tests/testkit.h"
#include "waybill/waybill_pages.h"

#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QPainter>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

#include <atomic>
#include <functional>

#include <pwd.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace waybill {
namespace {

// cupsd with its configuration, spool and socket in a folder of its own.
class PrintServer {
public:
    QTemporaryDir dir{QStringLiteral("/tmp/trimel-cups-XXXXXX")};
    QString socket = dir.filePath(QStringLiteral("cups.sock"));
    QProcess cupsd;

    QString start() {
        for (const char *sub : {"etc", "spool", "tmp", "cache", "state", "log"})
            QDir(dir.path()).mkdir(QString::fromLatin1(sub));
        // The filters run as the print system's user: they pass through the
        // folder and write their temporary files in tmp/.
        ::chmod(QFile::encodeName(dir.path()).constData(), 0755);
        ::chmod(QFile::encodeName(dir.filePath(QStringLiteral("tmp"))).constData(), 01777);
        testkit::writeFile(
            dir.filePath(QStringLiteral("etc/cupsd.conf")),
            ("Listen " + socket.toUtf8() +
             "\nBrowsing Off\nDefaultAuthType None\n"
             "<Location />\nOrder allow,deny\nAllow all\n</Location>\n"
             "<Policy default>\n<Limit All>\nOrder allow,deny\nAllow all\n</Limit>\n</Policy>\n"));
        QByteArray files;
        const QByteArray root = dir.path().toUtf8();
        files += "ServerRoot " + root + "/etc\nRequestRoot " + root + "/spool\nTempDir " + root + "/tmp\n";
        files +=
            "CacheDir " + root + "/cache\nStateDir " + root + "/state\nErrorLog " + root + "/log/error_log\n";
        files +=
            "AccessLog " + root + "/log/access_log\nPageLog " + root + "/log/page_log\nSandboxing Relaxed\n";
        testkit::writeFile(dir.filePath(QStringLiteral("etc/cups-files.conf")), files);
        cupsd.start(QStringLiteral("/usr/sbin/cupsd"),
                    {QStringLiteral("-f"), QStringLiteral("-c"),
                     dir.filePath(QStringLiteral("etc/cupsd.conf")), QStringLiteral("-s"),
                     dir.filePath(QStringLiteral("etc/cups-files.conf"))});
        if (!cupsd.waitForStarted(5000)) return QStringLiteral("cupsd did not start: ") + cupsd.errorString();
        for (int i = 0; i < 100 && !QFileInfo::exists(socket); ++i)
            QThread::msleep(50);
        if (!QFileInfo::exists(socket))
            return QStringLiteral("cupsd opened no socket: ") +
                   QString::fromUtf8(cupsd.readAllStandardError()) +
                   QString::fromUtf8(
                       testkit::readFile(dir.filePath(QStringLiteral("log/error_log"))).right(2000));
        qputenv("CUPS_SERVER", socket.toUtf8());
        return {};
    }

    void stop() { ::kill(pid_t(cupsd.processId()), SIGSTOP); }
    void resume() { ::kill(pid_t(cupsd.processId()), SIGCONT); }

    ~PrintServer() {
        resume();
        cupsd.terminate();
        cupsd.waitForFinished(5000);
    }
};

QString run(const QString &program, const QStringList &arguments) {
    QProcess p;
    p.start(program, arguments);
    p.waitForFinished(30000);
    return p.exitCode() == 0 ? QString()
                             : program + QStringLiteral(": ") + QString::fromUtf8(p.readAllStandardError());
}

// The page the queue printed looks as the PDF of the same job: the queue
// passes the pages through PostScript, which keeps the glyphs but not what
// characters they are.
void expectSamePage(const QString &written, const ui::PrintJob &job, const QString &folder) {
    EXPECT_EQ(testkit::pdfInfo(written, QStringLiteral("Pages")), QStringLiteral("1"));
    EXPECT_TRUE(testkit::pdfInfo(written, QStringLiteral("Page size")).contains(QStringLiteral("(A4)")));
    const auto own = ui::pdfOf(job, QStringLiteral("Vorbel"));
    ASSERT_TRUE(own.ok());
    const QString reference = folder + QStringLiteral("/own.pdf");
    testkit::writeFile(reference, own.value());
    const QImage printedPage = testkit::pdfPage(written, 60);
    QImage ownPage = testkit::pdfPage(reference, 60);
    QFile::remove(written);
    // The paper is upright: a page lying on its side is turned a quarter to
    // the left onto it (as it was when Qt's printer sent the pages).
    if (job.orientation == QPageLayout::Landscape) ownPage = ownPage.transformed(QTransform().rotate(-90));
    ASSERT_FALSE(ownPage.isNull());
    ASSERT_EQ(printedPage.size(), ownPage.size());
    // Ghostscript draws the lines a little heavier: the ink lies in the same
    // place and comes to about as much.
    const auto ink = [](const QImage &page, QRect *bounds, std::array<int, 4> *quarters = nullptr) {
        int count = 0;
        for (int y = 0; y < page.height(); ++y)
            for (int x = 0; x < page.width(); ++x)
                if (qGray(page.pixel(x, y)) < 128) {
                    ++count;
                    *bounds |= QRect(x, y, 1, 1);
                    if (quarters) ++(*quarters)[size_t(2 * (2 * y / page.height()) + 2 * x / page.width())];
                }
        return count;
    };
    QRect ownBounds, printedBounds;
    std::array<int, 4> ownQuarters{}, printedQuarters{};
    const int ownInk = ink(ownPage, &ownBounds, &ownQuarters),
              printedInk = ink(printedPage, &printedBounds, &printedQuarters);
    for (size_t q = 0; q < 4; ++q)
        EXPECT_LE(std::abs(ownQuarters[q] - printedQuarters[q]),
                  std::max(ownQuarters[q], printedQuarters[q]) / 2 + 100)
            << "quarter " << q << ": " << ownQuarters[q] << " " << printedQuarters[q];
    EXPECT_GT(ownInk, 1000) << "the page shows the job";
    EXPECT_TRUE(printedInk > ownInk / 2 && printedInk < ownInk * 2) << printedInk << " " << ownInk;
    for (const auto &[a, b] : {std::pair{ownBounds.left(), printedBounds.left()},
                               {ownBounds.top(), printedBounds.top()},
                               {ownBounds.right(), printedBounds.right()},
                               {ownBounds.bottom(), printedBounds.bottom()}})
        EXPECT_LE(std::abs(a - b), 3) << a << " " << b;
}

class PrintQueue : public ::testing::Test {
protected:
    PrintServer server;
    // A queue of its own name; cups-pdf writes what it prints into its spool
    // folder of the user.
    const QString queue = QStringLiteral("trimel-%1").arg(::getpid());
    QDir out;

    void SetUp() override {
        const QString failed = server.start();
        ASSERT_EQ(failed, QString()) << "a print server of the test's own is needed";
        ASSERT_EQ(run(QStringLiteral("lpadmin"),
                      {QStringLiteral("-p"), queue, QStringLiteral("-v"),
                       QStringLiteral("cups-pdf:/") + queue, QStringLiteral("-P"),
                       QStringLiteral("/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd"), QStringLiteral("-E")}),
                  QString());
        const passwd *user = ::getpwuid(::getuid());
        ASSERT_NE(user, nullptr);
        out.setPath(QStringLiteral("/var/spool/cups-pdf/") + QString::fromLocal8Bit(user->pw_name));
    }

    // A server that died (killed from outside, say) explains the failures
    // that follow from it.
    void TearDown() override {
        if (server.cupsd.state() != QProcess::Running)
            ADD_FAILURE() << "the print server ended during the test: "
                          << testkit::readFile(server.dir.filePath(QStringLiteral("log/error_log")))
                                 .right(2000)
                                 .toStdString();
    }

    ui::PrintJob job(const QString &title) const {
        std::array<QStringList, 5> columns = {
            QStringList{QStringLiteral("Завод"), QStringLiteral("Склад")},
            QStringList{QStringLiteral("Москва"), QStringLiteral("Тула")},
            QStringList{QStringLiteral("Болт М6 «особый»"), QStringLiteral("Шайба")},
            QStringList{QStringLiteral(" 100"), QStringLiteral(" 3")},
            QStringList{QStringLiteral(" 12.5"), QStringLiteral(" .5")}};
        const WaybillPrint pages{title + QStringLiteral(".dat"), QDate::currentDate(), waybillSheet(columns)};
        return {title, QPageLayout::Portrait,
                [pages](QPagedPaintDevice &device) { return paintWaybill(device, pages); }};
    }

    // The PDF that the queue wrote for a job of that title since `since`,
    // waiting for it up to `seconds` (cups-pdf runs Ghostscript, slow on a busy
    // machine); empty when none came.
    QString printed(const QString &title, const QDateTime &since, int seconds = 120) const {
        for (QElapsedTimer t; !t.isValid() || t.elapsed() < seconds * 1000;) {
            if (!t.isValid()) t.start();
            for (const QFileInfo &file : out.entryInfoList({QStringLiteral("*.pdf")}, QDir::Files))
                if (file.lastModified() >= since && file.fileName().contains(title)) {
                    QThread::msleep(300); // the backend may still be closing it
                    return file.filePath();
                }
            QThread::msleep(50);
        }
        return {};
    }

    core::Result<bool> send(const ui::PrintJob &job, std::function<void()> beforePages = {},
                            std::function<void()> afterPages = {}) {
        const auto pdf = ui::pdfOf(job, QStringLiteral("Vorbel"));
        if (!pdf.ok()) return pdf.error();
        ui::JobOrder order;
        order.queue = queue.toStdString();
        order.title = job.title.toStdString();
        order.pdf = pdf.value().toStdString();
        order.beforePages = std::move(beforePages);
        order.afterPages = std::move(afterPages);
        return ui::sendWithNote(ui::sendJob, std::move(order), job.title, nullptr);
    }
};

// What goes on while the print waits: a timer of the window's thread counts
// its ticks, and after `after` ms `then` runs with the note over the window.
// Should the print never come back, a watchdog cancels it and fails the test.
struct WhileWaiting {
    int ticks = 0;
    QTimer tick, watchdog;
    WhileWaiting(int after, std::function<void(QProgressDialog *note)> then) {
        QObject::connect(&tick, &QTimer::timeout, [this] { ++ticks; });
        tick.start(20);
        QTimer::singleShot(
            after, [then] { then(qobject_cast<QProgressDialog *>(QApplication::activeModalWidget())); });
        watchdog.setSingleShot(true);
        QObject::connect(&watchdog, &QTimer::timeout, [] {
            ADD_FAILURE() << "the print did not come back after a cancel";
            if (QWidget *modal = QApplication::activeModalWidget()) modal->close();
        });
        watchdog.start(60000);
    }
};

void cancel(QProgressDialog *note, int *ticksSeen, const WhileWaiting &waiting) {
    ASSERT_NE(note, nullptr) << "a note stands over the window while the print waits";
    EXPECT_TRUE(note->isVisible());
    EXPECT_EQ(note->findChild<QPushButton *>()->text(), QStringLiteral("Отмена"));
    *ticksSeen = waiting.ticks;
    QTest::keyClick(note, Qt::Key_Escape);
}

TEST_F(PrintQueue, AWaybillPrintedToACupsPdfQueueComesOutWhole) {
    const QDateTime started = QDateTime::currentDateTime().addSecs(-1);
    const ui::PrintJob waybill = job(queue);
    const auto sent = ui::printTo(waybill, ui::PrintChoice{queue, 1, std::nullopt}, ui::sendJob, nullptr);
    ASSERT_TRUE(sent.ok()) << sent.error().message.text.toStdString();
    EXPECT_TRUE(sent.value());

    const QString written = printed(queue, started);
    ASSERT_FALSE(written.isEmpty()) << "the queue wrote no PDF into " << out.path().toStdString();
    expectSamePage(written, waybill, server.dir.path());

    // A queue that takes no jobs: the print system's refusal is told, in
    // its words turned into the program's.
    ASSERT_EQ(run(QStringLiteral("cupsreject"), {queue}), QString());
    const auto refused = ui::printTo(waybill, ui::PrintChoice{queue, 1, std::nullopt}, ui::sendJob, nullptr);
    ASSERT_FALSE(refused.ok());
    EXPECT_EQ(refused.error().message.text,
              QStringLiteral("Принтер «%1» не принял задание «%1»: принтер сейчас не принимает задания.")
                  .arg(queue));
}

// A page lying on its side (the graph's) comes out as the PDF has it.
TEST_F(PrintQueue, ALandscapePageComesOutAsThePdfHasIt) {
    const QDateTime started = QDateTime::currentDateTime().addSecs(-1);
    const ui::PrintJob sideways{queue, QPageLayout::Landscape, [](QPagedPaintDevice &device) {
                                    QPainter painter(&device);
                                    const QRect page(0, 0, device.width(), device.height());
                                    painter.setPen(QPen(Qt::black, device.width() / 300));
                                    painter.drawRect(page.adjusted(0, 0, -1, -1));
                                    painter.fillRect(QRect(0, 0, page.width() / 4, page.height() / 3),
                                                     Qt::black);
                                    return true;
                                }};
    const auto sent = ui::printTo(sideways, ui::PrintChoice{queue, 1, std::nullopt}, ui::sendJob, nullptr);
    ASSERT_TRUE(sent.ok()) << sent.error().message.text.toStdString();
    const QString written = printed(queue, started);
    ASSERT_FALSE(written.isEmpty());
    expectSamePage(written, sideways, server.dir.path());
}

// The print server stops before the job reaches it: the window goes on
// answering under the note, Escape cancels at once, and since the pages never
// went the cancel needs no words. Nothing prints when the server comes back.
TEST_F(PrintQueue, AStoppedServerLeavesTheWindowAnsweringAndACancelEndsThePrint) {
    const QDateTime started = QDateTime::currentDateTime().addSecs(-1);
    server.stop();
    int ticksSeen = 0;
    QElapsedTimer sinceCancel;
    WhileWaiting waiting(1500, [&](QProgressDialog *note) {
        cancel(note, &ticksSeen, waiting);
        sinceCancel.start();
    });
    const auto sent = send(job(queue));
    const qint64 cancelToReturn = sinceCancel.elapsed();
    ASSERT_TRUE(sent.ok()) << sent.error().message.text.toStdString();
    EXPECT_FALSE(sent.value());
    EXPECT_GT(ticksSeen, 10) << "the window's timer fired while the print waited";
    RecordProperty("cancel_to_return_ms", int(cancelToReturn));
    server.resume();
    EXPECT_EQ(printed(queue, started, 5), QString());
}

// The server stops right as the pages go: after a cancel nobody knows whether
// the job will print, and the box says so. It does print when the server
// comes back, so a second print would have made two copies.
TEST_F(PrintQueue, PagesSentToAStoppedServerMayStillPrintAndTheBoxSaysSo) {
    const QDateTime started = QDateTime::currentDateTime().addSecs(-1);
    int ticksSeen = 0;
    // The cancel comes once every page is written, the end of the document
    // right after: the stopped server then holds the whole job, which a busy
    // machine would otherwise not always have sent by a fixed time.
    std::atomic<bool> pagesOut = false;
    WhileWaiting *waits = nullptr;
    std::function<void(QProgressDialog *)> cancelOnceWritten = [&](QProgressDialog *note) {
        QTimer::singleShot(pagesOut ? 1000 : 50, [&, note, ready = bool(pagesOut)] {
            if (ready)
                cancel(note, &ticksSeen, *waits);
            else
                cancelOnceWritten(note);
        });
    };
    WhileWaiting waiting(3000, cancelOnceWritten);
    waits = &waiting;
    const auto sent = send(
        job(queue), [this] { server.stop(); }, [&pagesOut] { pagesOut = true; });
    ASSERT_FALSE(sent.ok());
    EXPECT_EQ(
        sent.error().message.text,
        QStringLiteral("Система печати не подтвердила задание «%1» для принтера «%1»: задание может всё "
                       "же быть напечатано. Прежде чем печатать его снова, загляните в очередь принтера.")
            .arg(queue));
    EXPECT_EQ(sent.error().message.icon, core::Icon::Warning);
    EXPECT_GT(ticksSeen, 10);
    server.resume();
    const QString written = printed(queue, started);
    EXPECT_FALSE(written.isEmpty()) << "the job printed after all";
    QFile::remove(written);
}

// The preview opens at once with the server stopped: it draws the pages for
// the screen alone and never asks the print system.
TEST_F(PrintQueue, ThePreviewOpensWithTheServerStopped) {
    server.stop();
    bool shown = false;
    int ticks = 0;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, [&] { ++ticks; });
    tick.start(20);
    QTimer::singleShot(1000, [&] {
        QWidget *preview = QApplication::activeModalWidget();
        shown = preview && preview->objectName() == QStringLiteral("printPreview") && preview->isVisible();
        if (preview) QTest::keyClick(preview, Qt::Key_Escape);
    });
    EXPECT_FALSE(ui::previewPages(job(queue), nullptr));
    EXPECT_TRUE(shown);
    EXPECT_GT(ticks, 10);
}

// The print dialog opens at once with the server stopped: it waits for the
// list of printers, offers printing to a file meanwhile, and lists the
// printers (the default chosen) once the server answers.
TEST_F(PrintQueue, ThePrintDialogOpensWithTheServerStoppedAndListsThePrintersLater) {
    ASSERT_EQ(run(QStringLiteral("lpadmin"), {QStringLiteral("-d"), queue}), QString());
    server.stop();
    ui::ScriptedDialogs dialogs;
    ui::PrintDialog dialog(job(queue), ui::findQueues, dialogs);
    dialog.show();
    auto *printer = dialog.findChild<QComboBox *>(QStringLiteral("printer"));
    auto *print = dialog.findChild<QPushButton *>(QStringLiteral("print"));
    ASSERT_NE(printer, nullptr);
    int ticks = 0;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, [&] { ++ticks; });
    tick.start(20);
    QTest::qWait(1000);
    EXPECT_GT(ticks, 10);
    EXPECT_EQ(printer->currentText(), QStringLiteral("Поиск принтеров…"));
    EXPECT_FALSE(print->isEnabled());
    EXPECT_EQ(printer->itemText(printer->count() - 1), QStringLiteral("Печать в файл (PDF)"));

    server.resume();
    EXPECT_TRUE(QTest::qWaitFor([&] { return printer->findText(queue) >= 0; }, 20000));
    EXPECT_EQ(printer->currentText(), queue);
    EXPECT_TRUE(print->isEnabled());
    // The queue has no description of its own: none is shown under its name.
    EXPECT_EQ(dialog.findChild<QLabel *>(QStringLiteral("printerStatus"))->text(), QString());
}

} // namespace
} // namespace waybill
