// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the random-use tests of the programs share: one random source, the
// window each step goes to, the answers the scripted dialogs give that step,
// and the rule every message box keeps.

#include "shared/tests/testkit.h"
#include "shared/ui/dialogs.h"

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <functional>
#include <initializer_list>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace testkit {

class RandomSteps {
public:
    // A window that steps go to: its name in the report, its share of the
    // steps in hundredths, and one random action on it that says what it did.
    struct Window {
        const char *name;
        int share;
        std::function<QString()> step;
    };

    explicit RandomSteps(uint32_t seed) : rng_(seed) {}

    // The dialogs the steps answer, the windows (their shares add up to
    // 100) and the files a file dialog may be answered with.
    void setUp(ui::ScriptedDialogs &dialogs, std::vector<Window> windows, QStringList files);

    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
    std::mt19937 &rng() { return rng_; }

    // One step on a window chosen by its share: a button answer queued for its
    // message boxes a third of the time and a file answer half of the time,
    // the window's action, the events it caused, `after` with the window's
    // index, then the queues emptied. Returns what the action did.
    QString step(const std::function<void(size_t window)> &after = {});

    // The messages shown since the last call that break the rule: each has a
    // title, a text and an icon, and only one with an `asking` icon offers
    // more than OK. Forgets them.
    QStringList wrongMessages(core::Icon asking) { return wrongMessages({asking}); }
    QStringList wrongMessages(std::initializer_list<core::Icon> asking);

    // "N steps on MW, N on Create, N on about".
    QString counts() const;

private:
    std::mt19937 rng_;
    ui::ScriptedDialogs *dialogs_ = nullptr;
    std::vector<Window> windows_;
    std::vector<int> steps_;
    QStringList files_;
};

// A program's random use from one seed: `steps` steps of a `Use(seed)`, its
// rules checked after each (Use has step, broken and counts). Fails with the
// step that broke one and the last `keep` steps before it; prints how many
// steps each window took.
template <class Use> void expectRandomUse(uint32_t seed, int steps, int keep) {
    Use run(seed);
    const QString failed = randomRun(
        steps, keep, [&] { return run.step(); }, [&] { return run.broken(); });
    EXPECT_TRUE(failed.isEmpty()) << "seed " << seed << ", " << failed.toStdString();
    std::printf("random use: %s\n", qPrintable(run.counts()));
}

// Names the cases of a random-use test after their seeds: "seed20241222".
std::string seedName(const ::testing::TestParamInfo<uint32_t> &info);

// The random-use test of a program: one case per seed, each a run of `steps`
// steps of `Use` that reports the last `keep` steps before a broken invariant.
#define TRIMEL_RANDOM_USE_TESTS(Use, steps, keep, ...)                                                       \
    class RandomUseTest : public ::testing::TestWithParam<uint32_t> {};                                      \
    TEST_P(RandomUseTest, EveryWindowKeepsItsInvariants) {                                                   \
        testkit::expectRandomUse<Use>(GetParam(), steps, keep);                                              \
    }                                                                                                        \
    INSTANTIATE_TEST_SUITE_P(Seeds, RandomUseTest, ::testing::Values(__VA_ARGS__), testkit::seedName)

} // namespace testkit
