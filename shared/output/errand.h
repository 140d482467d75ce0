// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Work that may wait on another program for minutes (the print system), run
// on a thread of its own so that the window goes on answering. The result
// comes back to the window's thread as a call of `done`; the window may stop
// waiting at any moment (stop(), or the errand's end), and then nothing comes
// back: the thread ends by itself once what it waits on lets it go, owning
// everything it touches.

#include "shared/output/module/print_system.h"

#include <QMetaObject>
#include <QObject>

#include <functional>
#include <memory>
#include <mutex>
#include <thread>

namespace ui {

template <class Result> class Errand {
public:
    Errand(std::function<Result(PrintErrand &)> work, std::function<void(Result)> done)
        : shared_(std::make_shared<Shared>()), done_(std::move(done)) {
        shared_->receiver = &receiver_;
        std::thread([this, shared = shared_, work = std::move(work)] {
            Result result = work(shared->errand);
            std::lock_guard lock(shared->mutex);
            if (!shared->receiver) return;
            QMetaObject::invokeMethod(
                shared->receiver,
                [this, shared, result = std::move(result)] {
                    if (shared->receiver) finished(result);
                },
                Qt::QueuedConnection);
        }).detach();
    }
    ~Errand() { stop(); }
    Errand(const Errand &) = delete;
    Errand &operator=(const Errand &) = delete;

    // Stops waiting; true when the pages of a job were already on their way.
    bool stop() {
        forget();
        return shared_->errand.stop();
    }

private:
    struct Shared {
        std::mutex mutex;
        QObject *receiver = nullptr; // null once the window stopped waiting
        PrintErrand errand;
    };
    // Nothing more comes back from the thread.
    void forget() {
        std::lock_guard lock(shared_->mutex);
        shared_->receiver = nullptr;
    }
    void finished(const Result &result) {
        forget();
        done_(result);
    }
    std::shared_ptr<Shared> shared_;
    QObject receiver_; // lives on the window's thread: the result is posted to it
    std::function<void(Result)> done_;
};

} // namespace ui
