// SPDX-License-Identifier: GPL-3.0-or-later
// A library built as libtrimel_output.so is, with its symbols hidden, that
// makes error codes of its own for error_code_test.cpp to compare.
#include "shared/core/recordfile.h"

#include <QtGlobal>

#include <cerrno>

extern "C" Q_DECL_EXPORT void trimelProbeCodes(core::ErrorCode *system, core::ErrorCode *file) {
    *system = core::Errno{EIO};
    *file = core::RecordFileError::IsPipe;
}
