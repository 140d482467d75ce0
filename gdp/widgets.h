// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the GDP windows do to their boxes beyond the shared toolkit.

#include <QLineEdit>

namespace gdp {

// Sets a box's text from a handler. The caret goes to the start of the text,
// where the platform the programs were made for put it. In the box the user is
// typing in, the text is also selected: it is a fallback (the population's 1,
// the step's 10) that the next key replaces, where a letter typed before it
// would pass the box's test of its last character.
void setBoxText(QLineEdit *box, const QString &text);

} // namespace gdp
