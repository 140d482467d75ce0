// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a program tells the person at it in a modal box: the text, the icon and
// the title, the buttons offered and the answer chosen. Plain values, so that
// the core can say what a refusal looks like and tests can compare it whole.

#include <QString>

namespace core {

enum class Icon { None, Error, Warning, Information };

enum class Buttons { Ok, YesNo };

enum class Answer { Ok, Yes, No };

struct Message {
    QString text; // CR LF and a lone CR break lines
    Icon icon = Icon::None;
    QString title;
    bool operator==(const Message &) const = default;
};

} // namespace core
