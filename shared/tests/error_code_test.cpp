// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/core/recordfile.h"
#include "shared/tests/testkit.h"

#include <QLibrary>

#include <cerrno>

#include <gtest/gtest.h>

namespace {

// A code that a library loaded at run time made, with symbols of its own, is
// the code the program makes: it compares equal, reads as its enum, and
// gives the program's reason and name.
TEST(ErrorCodes, KeepTheirDomainInALibraryWithHiddenSymbols) {
    QLibrary library(QStringLiteral(TRIMEL_CODE_PROBE));
    const auto made =
        reinterpret_cast<void (*)(core::ErrorCode *, core::ErrorCode *)>(library.resolve("trimelProbeCodes"));
    ASSERT_NE(made, nullptr) << library.errorString().toStdString();
    core::ErrorCode system, file;
    made(&system, &file);

    EXPECT_EQ(system, core::ErrorCode(core::Errno{EIO}));
    EXPECT_EQ(system.as<core::Errno>(), core::Errno{EIO});
    EXPECT_EQ(core::reasonText(system), core::reasonText(core::Errno{EIO}));
    EXPECT_EQ(::testing::PrintToString(system), "Errno{EIO}");

    EXPECT_EQ(file, core::ErrorCode(core::RecordFileError::IsPipe));
    EXPECT_EQ(file.as<core::RecordFileError>(), core::RecordFileError::IsPipe);
    EXPECT_EQ(file.as<core::Errno>(), std::nullopt);
    EXPECT_EQ(core::reasonText(file), testkit::reason::Pipe);
    EXPECT_EQ(::testing::PrintToString(file), "RecordFileError::IsPipe");

    // The same number in another domain is another code.
    EXPECT_NE(file, core::ErrorCode(core::Errno{static_cast<int>(core::RecordFileError::IsPipe)}));
}

// Two domains never share a number, nor is either "no domain".
static_assert(core::domainOf<core::Errno>.id() != core::domainOf<core::RecordFileError>.id());
static_assert(core::domainOf<core::Errno>.id() != 0 && core::domainOf<core::RecordFileError>.id() != 0);
// The number is the name's alone, whoever compiles it.
static_assert(core::ErrorDomain("Errno").id() == core::domainOf<core::Errno>.id());

} // namespace
