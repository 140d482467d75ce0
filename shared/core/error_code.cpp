// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/core/error_code.h"

#include <cstring>
#include <ostream>

namespace core {

std::ostream &operator<<(std::ostream &out, Errno code) {
    // Null for a number that is no known errno, which then prints as the number itself.
    const char *name = ::strerrorname_np(static_cast<int>(code));
    out << "Errno{";
    if (name)
        out << name;
    else
        out << static_cast<int>(code);
    return out << '}';
}

std::ostream &operator<<(std::ostream &out, const ErrorCode &code) {
    // An empty code has a null print_, so it must return before the call.
    if (!code) return out << "no code";
    code.print_(out, code.value_);
    return out;
}

} // namespace core
