// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/tests/random_use.h"

#include "shared/tests/testkit.h"

#include <algorithm>
#include <array>

namespace testkit {

// Drives random steps over a program's windows, with the choices made here drawn from one seeded
// generator. setUp has to come before any step, since step reads the first window without checking
// that there is one. The dialogs are kept by pointer and must live as long as the steps go on.
void RandomSteps::setUp(ui::ScriptedDialogs &dialogs, std::vector<Window> windows, QStringList files) {
    dialogs_ = &dialogs;
    windows_ = std::move(windows);
    steps_.assign(windows_.size(), 0);
    files_ = std::move(files);
}

QString RandomSteps::step(const std::function<void(size_t window)> &after) {
    const int roll = pick(100);
    size_t w = 0;
    // Walks the running sum of the shares: with 70, 20 and 10, a roll of 75 passes 70, stops below
    // 90 and gives window 1. The last window takes what is left if the shares fall short of 100.
    for (int until = windows_[0].share; roll >= until && w + 1 < windows_.size();)
        until += windows_[++w].share;
    ++steps_[w];
    if (pick(3) == 0)
        dialogs_->answers.push_back(
            std::array{core::Answer::Ok, core::Answer::Yes, core::Answer::No}[size_t(pick(3))]);
    if (pick(2) == 0) {
        // A cancel as often as each of the files.
        const int k = pick(int(files_.size()) + 1);
        dialogs_->files.push_back(k == 0 ? std::nullopt
                                         : std::optional<core::FilePath>(core::FilePath(files_[k - 1])));
    }
    const QString done = windows_[w].step();
    settle();
    if (after) after(w);
    // An answer the action did not use must not be left to answer a box in a later step.
    dialogs_->answers.clear();
    dialogs_->files.clear();
    return done;
}

QStringList RandomSteps::wrongMessages(std::initializer_list<core::Icon> asking) {
    QStringList wrong;
    for (const auto &m : dialogs_->shown)
        if (m.title.isEmpty() || m.text.isEmpty() || m.icon == core::Icon::None ||
            (m.buttons != core::Buttons::Ok &&
             std::find(asking.begin(), asking.end(), m.icon) == asking.end()))
            wrong << QStringLiteral("message %1 %2 %3").arg(int(m.icon)).arg(int(m.buttons)).arg(m.text);
    dialogs_->shown.clear();
    return wrong;
}

QString RandomSteps::counts() const {
    QStringList parts;
    for (size_t w = 0; w < windows_.size(); ++w)
        parts << QStringLiteral("%1%2 on %3")
                     .arg(steps_[w])
                     .arg(w == 0 ? QStringLiteral(" steps") : QString())
                     .arg(QString::fromLatin1(windows_[w].name));
    return parts.join(QStringLiteral(", "));
}

std::string seedName(const ::testing::TestParamInfo<uint32_t> &info) {
    return "seed" + std::to_string(info.param);
}

} // namespace testkit
