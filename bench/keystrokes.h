// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One keystroke per iteration into a text box, through its change handler.
// The keys cycle, so that the box comes back to where it started. With `paint`
// the window's pending repaint runs too, as it does before the next key.

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <benchmark/benchmark.h>

#include <vector>

namespace bench {

inline void keystrokes(benchmark::State &state, QLineEdit *box, const std::vector<Qt::Key> &cycle) {
    const bool paint = state.range(0) != 0;
    box->window()->activateWindow();
    box->setFocus();
    QApplication::processEvents();
    size_t next = 0;
    for (auto _ : state) {
        QTest::keyClick(box, cycle[next]);
        next = (next + 1) % cycle.size();
        if (paint) QApplication::processEvents();
    }
}

// The control of that name in a window, or nothing when the window does not
// have it (yet).
template <typename T> T *control(QWidget &window, const char *name) {
    return window.findChild<T *>(QString::fromLatin1(name));
}

} // namespace bench
