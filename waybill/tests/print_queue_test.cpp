// SPDX-License-Identifier: GPL-3.0-or-later
// A waybill printed to a real printer queue: a cupsd of the test's own, with
// a cups-pdf queue, which writes what it is sent as a PDF file.

#include "shared/tests/pdf_tools.h"
#include "shared/tests/testkit.h"
#include "shared/ui/printer.h"
#include "shared/ui/printing.h"
#include "waybill/waybill_pages.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <pwd.h>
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

    ~PrintServer() {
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

TEST(PrintQueue, AWaybillPrintedToACupsPdfQueueComesOutWhole) {
    PrintServer server;
    const QString failed = server.start();
    ASSERT_EQ(failed, QString()) << "a print server of the test's own is needed";
    // A queue of its own name; cups-pdf writes what it prints into its spool
    // folder of the user.
    const QString queue = QStringLiteral("trimel-%1").arg(::getpid());
    ASSERT_EQ(run(QStringLiteral("lpadmin"),
                  {QStringLiteral("-p"), queue, QStringLiteral("-v"), QStringLiteral("cups-pdf:/") + queue,
                   QStringLiteral("-P"), QStringLiteral("/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd"),
                   QStringLiteral("-E")}),
              QString());
    const passwd *user = ::getpwuid(::getuid());
    ASSERT_NE(user, nullptr);
    const QDir out(QStringLiteral("/var/spool/cups-pdf/") + QString::fromLocal8Bit(user->pw_name));
    const QDateTime started = QDateTime::currentDateTime().addSecs(-1);

    std::array<QStringList, 5> columns = {
        QStringList{QStringLiteral("Завод"), QStringLiteral("Склад")},
        QStringList{QStringLiteral("Москва"), QStringLiteral("Тула")},
        QStringList{QStringLiteral("Болт М6 «особый»"), QStringLiteral("Шайба")},
        QStringList{QStringLiteral(" 100"), QStringLiteral(" 3")},
        QStringList{QStringLiteral(" 12.5"), QStringLiteral(" .5")}};
    const WaybillPrint pages{queue + QStringLiteral(".dat"), QDate::currentDate(), waybillSheet(columns)};
    const ui::PrintJob job{queue, QPageLayout::Portrait,
                           [&](QPagedPaintDevice &device) { return paintWaybill(device, pages); }};
    QPrinter printer(QPrinter::HighResolution);
    printer.setPrinterName(queue);
    ASSERT_EQ(printer.printerName(), queue);
    const auto printed = ui::printOn(printer, job);
    ASSERT_TRUE(printed.ok()) << printed.error().message.text.toStdString();

    QString written;
    for (int i = 0; i < 600 && written.isEmpty(); ++i) {
        for (const QFileInfo &file : out.entryInfoList({QStringLiteral("*.pdf")}, QDir::Files))
            if (file.lastModified() >= started && file.fileName().contains(queue)) written = file.filePath();
        if (written.isEmpty()) QThread::msleep(50);
    }
    ASSERT_FALSE(written.isEmpty()) << "the queue wrote no PDF into " << out.path().toStdString();
    QThread::msleep(300); // the backend may still be closing it
    // The queue passes the pages through PostScript, which keeps the glyphs
    // but not what characters they are: the page is compared as it looks,
    // with the PDF of the same job.
    EXPECT_EQ(testkit::pdfInfo(written, QStringLiteral("Pages")), QStringLiteral("1"));
    EXPECT_TRUE(testkit::pdfInfo(written, QStringLiteral("Page size")).contains(QStringLiteral("(A4)")));
    const auto own = ui::pdfOf(job, QStringLiteral("Vorbel"));
    ASSERT_TRUE(own.ok());
    const QString reference = server.dir.filePath(QStringLiteral("own.pdf"));
    testkit::writeFile(reference, own.value());
    const QImage printedPage = testkit::pdfPage(written, 60), ownPage = testkit::pdfPage(reference, 60);
    QFile::remove(written);
    ASSERT_FALSE(ownPage.isNull());
    ASSERT_EQ(printedPage.size(), ownPage.size());
    // Ghostscript draws the lines a little heavier: the ink lies in the same
    // place and comes to about as much.
    const auto ink = [](const QImage &page, QRect *bounds) {
        int count = 0;
        for (int y = 0; y < page.height(); ++y)
            for (int x = 0; x < page.width(); ++x)
                if (qGray(page.pixel(x, y)) < 128) {
                    ++count;
                    *bounds |= QRect(x, y, 1, 1);
                }
        return count;
    };
    QRect ownBounds, printedBounds;
    const int ownInk = ink(ownPage, &ownBounds), printedInk = ink(printedPage, &printedBounds);
    EXPECT_GT(ownInk, 1000) << "the page shows the waybill";
    EXPECT_TRUE(printedInk > ownInk / 2 && printedInk < ownInk * 2) << printedInk << " " << ownInk;
    for (const auto &[a, b] : {std::pair{ownBounds.left(), printedBounds.left()},
                               {ownBounds.top(), printedBounds.top()},
                               {ownBounds.right(), printedBounds.right()},
                               {ownBounds.bottom(), printedBounds.bottom()}})
        EXPECT_LE(std::abs(a - b), 3) << a << " " << b;

    // A queue that takes no jobs: the print system's refusal is told.
    ASSERT_EQ(run(QStringLiteral("cupsreject"), {queue}), QString());
    const auto refused = ui::printOn(printer, job);
    ASSERT_FALSE(refused.ok());
    EXPECT_TRUE(refused.error().message.text.contains(queue)) << refused.error().message.text.toStdString();
}

} // namespace
} // namespace waybill
