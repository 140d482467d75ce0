// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/output/module/print_system.h"

#include <cups/cups.h>

#include <algorithm>
#include <string_view>

namespace ui {

namespace {

constexpr auto Minute = std::chrono::minutes(1);

// libcups asks for a password on the terminal the program was started from;
// a window program has none to offer, so a queue that wants one refuses.
const char *noPassword(const char *, http_t *, const char *, const char *, void *) {
    return nullptr;
}

int keepWaiting(http_t *, void *errand) {
    return static_cast<PrintErrand *>(errand)->keepWaiting() ? 1 : 0;
}

// A connection of the errand's own to the print server the user's settings
// name: libcups's shared one waits a minute at a time, this one a tenth of a
// second, asking the errand each time.
class Connection {
public:
    explicit Connection(PrintErrand &errand) {
        cupsSetPasswordCB2(&noPassword, nullptr); // for this thread only
        errand.allow(Minute);
        http_ = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, 30000,
                             errand.connectCancel());
        if (http_) httpSetTimeout(http_, 0.1, &keepWaiting, &errand);
    }
    ~Connection() {
        if (http_) httpClose(http_);
    }
    Connection(const Connection &) = delete;
    Connection &operator=(const Connection &) = delete;
    http_t *get() const { return http_; }
    // Whether the last request got an answer, yes or no, rather than silence
    // or a broken connection.
    bool answered(const PrintErrand &errand) const { return !errand.gaveUp() && httpError(http_) == 0; }

private:
    http_t *http_ = nullptr;
};

struct Dest {
    cups_dest_t *dest = nullptr;
    cups_dinfo_t *info = nullptr;
    ~Dest() {
        if (info) cupsFreeDestInfo(info);
        if (dest) cupsFreeDests(1, dest);
    }
};

struct Options {
    int count = 0;
    cups_option_t *list = nullptr;
    ~Options() { cupsFreeOptions(count, list); }
};

bool failed(ipp_status_t status) {
    return status >= IPP_STATUS_ERROR_BAD_REQUEST;
}

JobOutcome silence(JobFate fate) {
    return {fate, 0, true};
}

JobOutcome refusal(ipp_status_t status) {
    return {JobFate::Refused, int(status), true};
}

} // namespace

QueueList findQueues(PrintErrand &errand) {
    Connection http(errand);
    if (!http.get()) return {};
    cups_dest_t *dests = nullptr;
    const int count = cupsGetDests2(http.get(), &dests);
    QueueList list;
    list.answered = count > 0 || http.answered(errand);
    for (int i = 0; i < count; ++i) {
        const cups_dest_t &d = dests[i];
        // A queue set up without a description has its name as one.
        const char *info = cupsGetOption("printer-info", d.num_options, d.options);
        list.queues.push_back({d.instance ? std::string(d.name) + '/' + d.instance : std::string(d.name),
                               info && std::string_view(info) != d.name ? info : "", d.is_default != 0});
    }
    cupsFreeDests(count, dests);
    return list;
}

JobOutcome sendJob(const JobOrder &order, PrintErrand &errand) {
    Connection http(errand);
    if (!http.get()) return {JobFate::NotSent, 0, false};
    const auto slash = order.queue.find('/');
    const std::string name = order.queue.substr(0, slash),
                      instance = slash == std::string::npos ? std::string() : order.queue.substr(slash + 1);
    Dest to;
    to.dest = cupsGetNamedDest(http.get(), name.c_str(), instance.empty() ? nullptr : instance.c_str());
    if (!to.dest) return http.answered(errand) ? refusal(cupsLastError()) : silence(JobFate::NotSent);
    if (errand.stopped()) return silence(JobFate::NotSent);
    errand.allow(Minute);
    to.info = cupsCopyDestInfo(http.get(), to.dest);
    if (!to.info) return http.answered(errand) ? refusal(cupsLastError()) : silence(JobFate::NotSent);

    Options options;
    if (order.copies > 1)
        options.count = cupsAddOption("copies", std::to_string(order.copies).c_str(), 0, &options.list);
    if (errand.stopped()) return silence(JobFate::NotSent);
    errand.allow(Minute);
    int job = 0;
    const ipp_status_t created = cupsCreateDestJob(http.get(), to.dest, to.info, &job, order.title.c_str(),
                                                   options.count, options.list);
    if (failed(created) || job <= 0)
        return http.answered(errand) ? refusal(created) : silence(JobFate::NotSent);

    // From here on the print server may have the pages, whatever it says.
    if (!errand.sendPages()) return silence(JobFate::NotSent);
    if (order.beforePages) order.beforePages();
    errand.allow(Minute);
    if (cupsStartDestDocument(http.get(), to.dest, to.info, job, order.title.c_str(), CUPS_FORMAT_PDF, 0,
                              nullptr, 1) != HTTP_STATUS_CONTINUE)
        return silence(JobFate::Unconfirmed);
    constexpr size_t Chunk = 64 * 1024;
    for (size_t at = 0; at < order.pdf.size(); at += Chunk) {
        errand.allow(Minute);
        if (errand.stopped() ||
            cupsWriteRequestData(http.get(), order.pdf.data() + at, std::min(Chunk, order.pdf.size() - at)) !=
                HTTP_STATUS_CONTINUE)
            return silence(JobFate::Unconfirmed);
    }
    if (order.afterPages) order.afterPages();
    errand.allow(Minute);
    const ipp_status_t finished = cupsFinishDestDocument(http.get(), to.dest, to.info);
    if (!failed(finished)) return {JobFate::Accepted, 0, true};
    return http.answered(errand) ? refusal(finished) : silence(JobFate::Unconfirmed);
}

} // namespace ui
