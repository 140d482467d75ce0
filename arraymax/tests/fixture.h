// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The array-maximum program on a temporary folder with scripted dialogs, its
// window shown and active, and what the tests read off the window.

#include "arraymax/MW.h"
#include "arraymax/program.h"
#include "shared/tests/testkit.h"
#include "shared/ui/dialogs.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdint>

namespace arraymax::testing {

// The indicator's colours: a box that holds a number, and one that does not.
inline constexpr uint32_t Grey = 0x00C0C0C0;
inline constexpr uint32_t Red = 0x000000FF;
// The line under the array that counts its elements.
inline const QString CountLine = QStringLiteral("\r\nКоличество введённых элементов = ");

class PellixProgram : public ::testing::Test {
protected:
    QTemporaryDir dir;
    ui::ScriptedDialogs dialogs;
    Program program{dir.path(), dialogs};
    int ends = 0;

    PellixProgram() {
        program.forms().onLastUnload = [this] { ++ends; };
        program.start();
        EXPECT_TRUE(testkit::activate(program.mw().window()));
    }
    ~PellixProgram() override {
        program.mw().unload();
        testkit::settle();
    }

    QWidget &window() { return program.mw().window(); }
    // The control of that name; a test fails when there is none.
    template <typename T = QWidget> T *get(const char *name) {
        T *w = window().findChild<T *>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
};

} // namespace arraymax::testing
