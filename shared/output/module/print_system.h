// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The print system (CUPS) as a thread of its own sees it. A print server that
// does not answer keeps libcups waiting for a minute at a time, so nothing
// here runs on the window's thread: the window starts an errand on a thread,
// shows what it waits for, and may stop waiting at any moment. Each wait of
// an errand lasts a tenth of a second and is renewed only while the errand is
// wanted, so a stopped errand ends soon after, by itself.
//
// The types are plain C++ and header-only, shared by the programs and the
// output module; findQueues and sendJob live in the module (they link libcups)
// and the programs reach them through OutputModule.

#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace ui {

// What the window and the thread of one errand share.
class PrintErrand {
public:
    using Clock = std::chrono::steady_clock;

    // The window: stop waiting. True when the pages of a job had already
    // started on their way (then nobody knows whether the job will print).
    bool stop() {
        std::lock_guard lock(mutex_);
        stopped_ = true;
        std::atomic_ref<int>(connectCancel_).store(1);
        return pagesSent_;
    }
    bool stopped() const {
        std::lock_guard lock(mutex_);
        return stopped_;
    }
    // The thread: the pages go now; false when the window stopped first.
    bool sendPages() {
        std::lock_guard lock(mutex_);
        if (!stopped_) pagesSent_ = true;
        return pagesSent_;
    }

    // The thread: how long the next step may wait for the print system.
    void allow(std::chrono::milliseconds time) {
        std::lock_guard lock(mutex_);
        deadline_ = Clock::now() + time;
    }
    // Asked at each tenth of a second of silence: go on waiting? A no is
    // remembered, so that the thread can tell a silent print system from
    // one that answered no.
    bool keepWaiting() {
        std::lock_guard lock(mutex_);
        if (stopped_ || Clock::now() >= deadline_) gaveUp_ = true;
        return !gaveUp_;
    }
    bool gaveUp() const {
        std::lock_guard lock(mutex_);
        return gaveUp_;
    }
    // libcups polls this while it connects; 1 stops it.
    int *connectCancel() { return &connectCancel_; }

private:
    mutable std::mutex mutex_;
    bool stopped_ = false, pagesSent_ = false, gaveUp_ = false;
    Clock::time_point deadline_ = Clock::now() + std::chrono::minutes(1);
    alignas(std::atomic_ref<int>::required_alignment) int connectCancel_ = 0;
};

struct PrintQueue {
    std::string name; // the queue, or "queue/instance"
    std::string info; // its description in the print system, often empty
    bool isDefault = false;
};

struct QueueList {
    bool answered = false; // false: the print system did not answer in time, or was not reached
    std::vector<PrintQueue> queues;
};

struct JobOrder {
    std::string queue, title;
    int copies = 1;
    std::string pdf; // the pages, as a PDF file
    // Run on the errand's thread right before the pages go, and once they are
    // all written, right before the end of the document (tests stop the print
    // server at the first and cancel after the second).
    std::function<void()> beforePages, afterPages;
};

enum class JobFate {
    Accepted,    // the queue took the job
    Refused,     // the print system said no: nothing prints
    NotSent,     // no answer came before the pages would go: nothing prints
    Unconfirmed, // the pages went and no answer came: the job may still print
};

struct JobOutcome {
    JobFate fate = JobFate::NotSent;
    int status = 0;      // the print system's status of a refusal (IPP)
    bool reached = true; // false: no connection to the print system at all
};

// The queues the print system offers (as the desktop's print dialogs list
// them), the user's default marked. Blocks until the answer, the errand's
// stop or a minute of silence.
QueueList findQueues(PrintErrand &errand);

// Sends the job to its queue: the job, then its pages as one PDF document.
// Blocks like findQueues, for each step.
JobOutcome sendJob(const JobOrder &order, PrintErrand &errand);

} // namespace ui
