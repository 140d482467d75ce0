// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/output/print_sending.h"

#include "shared/output/printing.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QProgressDialog>

namespace ui {

namespace {

// Why the print system refused, by its status (IPP's codes).
QString reason(int status) {
    switch (status) {
    case 0x0400:
        return QStringLiteral("система печати не приняла запрос программы");
    case 0x0401:
    case 0x0402:
    case 0x0403:
        return QStringLiteral("нет права печатать на этом принтере");
    case 0x0406:
        return QStringLiteral("такого принтера нет");
    case 0x040A:
        return QStringLiteral("принтер не печатает документы PDF");
    case 0x0502:
        return QStringLiteral("система печати сейчас недоступна");
    case 0x0506:
        return QStringLiteral("принтер сейчас не принимает задания");
    case 0x0507:
        return QStringLiteral("принтер занят");
    default:
        // Four hexadecimal digits, padded with zeros: 0x050b is told as 0x050B. Only the digits go
        // through toUpper(), so the "x" stays small.
        return QStringLiteral("система печати ответила отказом (код 0x%1)")
            .arg(QStringLiteral("%1").arg(status, 4, 16, QLatin1Char('0')).toUpper());
    }
}

} // namespace

std::optional<core::Message> jobMessage(const JobOutcome &outcome, const QString &title,
                                        const QString &queue) {
    switch (outcome.fate) {
    case JobFate::Accepted:
        return std::nullopt;
    case JobFate::Refused:
        // One arg() call fills all the places at once, so a "%1" inside a title or a queue's name
        // is not taken for a place to fill.
        return printMessage(QStringLiteral("Принтер «%1» не принял задание «%2»: %3.")
                                .arg(queue, title, reason(outcome.status)));
    case JobFate::NotSent:
        // Two cases of a job that did not go: no connection at all, or a connection without an
        // answer.
        if (!outcome.reached)
            return printMessage(
                QStringLiteral("Не удалось связаться с системой печати: задание «%1» не отправлено на "
                               "принтер «%2».")
                    .arg(title, queue));
        return printMessage(
            QStringLiteral("Система печати не ответила: задание «%1» не отправлено на принтер «%2».")
                .arg(title, queue));
    case JobFate::Unconfirmed:
        return printMessage(
            QStringLiteral("Система печати не подтвердила задание «%1» для принтера «%2»: задание может "
                           "всё же быть напечатано. Прежде чем печатать его снова, загляните в очередь "
                           "принтера.")
                .arg(title, queue),
            core::Icon::Warning);
    }
    return std::nullopt;
}

core::Result<bool> sendWithNote(const JobSender &send, JobOrder order, const QString &title,
                                QWidget *parent) {
    // Taken now, because order is moved into the errand below and its strings cannot be relied on
    // after that.
    const QString queue = QString::fromStdString(order.queue);
    // The range from 0 to 0 makes a busy bar without a percentage, as the progress of the sending
    // is not known.
    QProgressDialog note(QStringLiteral("Задание «%1» передаётся на принтер «%2»…").arg(title, queue),
                         QStringLiteral("Отмена"), 0, 0, parent);
    note.setObjectName(QStringLiteral("printNote"));
    note.setWindowTitle(QStringLiteral("Печать"));
    note.setWindowModality(Qt::ApplicationModal);
    note.setAutoReset(false);
    note.setAutoClose(false);
    note.setMinimumDuration(0);

    QEventLoop waiting;
    std::optional<JobOutcome> outcome;
    bool cancelled = false;
    // Declared after the loop and the outcome, which its callback holds by reference, and
    // therefore destroyed before them.
    Errand<JobOutcome> errand([send, order = std::move(order)](PrintErrand &e) { return send(order, e); },
                              [&](JobOutcome answer) {
                                  outcome = answer;
                                  waiting.quit();
                              });
    const auto cancel = [&] {
        // An answer that came first stands. This also lets canceled and rejected both arrive for
        // one cancel: the second changes nothing.
        if (outcome) return;
        cancelled = true;
        // stop() settles what the cancel means. True gives Unconfirmed, which ends in a warning
        // that the job may still print; false gives NotSent, which returns false without a
        // message.
        outcome = JobOutcome{errand.stop() ? JobFate::Unconfirmed : JobFate::NotSent, 0, true};
        waiting.quit();
    };
    QObject::connect(&note, &QProgressDialog::canceled, &note, cancel);
    QObject::connect(&note, &QDialog::rejected, &note, cancel);
    note.show();
    // With an outcome already there the loop must not start: a quit() called before exec() is
    // lost, and the wait would have nothing left to end it.
    if (!outcome) waiting.exec();
    note.hide();
    if (outcome->fate == JobFate::Accepted) return true;
    if (cancelled && outcome->fate == JobFate::NotSent) return false;
    // jobMessage() is empty only for Accepted among the fates it lists, and that one has returned
    // above.
    return core::Error{*jobMessage(*outcome, title, queue)};
}

core::Result<bool> printTo(const PrintJob &job, const PrintChoice &choice, const JobSender &send,
                           QWidget *parent) {
    if (choice.file) {
        const auto written = writePdf(job, QCoreApplication::applicationName(), *choice.file);
        if (!written.ok()) return written.error();
        return true;
    }
    // The pages are made here, before the note appears; a job that cannot be drawn never reaches
    // the sender.
    const auto pdf = pdfOf(job, QCoreApplication::applicationName());
    if (!pdf.ok()) return pdf.error();
    JobOrder order;
    order.queue = choice.queue.toStdString();
    order.title = job.title.toStdString();
    order.copies = choice.copies;
    order.pdf = pdf.value().toStdString();
    return sendWithNote(send, std::move(order), job.title, parent);
}

} // namespace ui
