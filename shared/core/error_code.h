// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Why an operation failed, for the code and the tests that ask rather than
// read the message. Each domain names its own reasons in an enum class of its
// own; a failing system call gives its errno as an Errno.

#include <initializer_list>
#include <optional>
#include <ostream>
#include <type_traits>
#include <utility>

namespace core {

// The errno of a failing system call.
enum class Errno : int {};
std::ostream &operator<<(std::ostream &out, Errno code); // Errno{ENOENT}

// Nothing, or one value of one domain's enum. The value keeps its enum's
// type: codes of two domains never compare equal, and a code prints by its
// name through the operator<< that each domain's enum has beside it.
class ErrorCode {
public:
    ErrorCode() = default;
    template <typename E>
    requires std::is_enum_v<E> ErrorCode(E code) : domain_(&domainOf<E>), value_(static_cast<int>(code)) {}

    explicit operator bool() const { return domain_ != nullptr; }
    // The value when it is one of E.
    template <typename E> std::optional<E> as() const {
        if (domain_ != &domainOf<E>) return std::nullopt;
        return static_cast<E>(value_);
    }

    friend bool operator==(const ErrorCode &a, const ErrorCode &b) {
        return a.domain_ == b.domain_ && a.value_ == b.value_;
    }
    friend std::ostream &operator<<(std::ostream &out, const ErrorCode &code);

private:
    // One for each enum: its address tells the enum, and it prints the enum's values.
    struct Domain {
        void (*print)(std::ostream &, int);
    };
    template <typename E> static void printAs(std::ostream &out, int value) { out << static_cast<E>(value); }
    template <typename E> static constexpr Domain domainOf{&printAs<E>};

    const Domain *domain_ = nullptr;
    int value_ = 0;
};

// Prints a domain's code by its name, "RecordFileError::IsPipe", or by its
// number when the value has no name: each domain's operator<< lists its names.
template <class E>
std::ostream &printCode(std::ostream &out, const char *domain, E code,
                        std::initializer_list<std::pair<E, const char *>> names) {
    for (const auto &[value, name] : names)
        if (value == code) return out << domain << "::" << name;
    return out << domain << '{' << static_cast<int>(code) << '}';
}

} // namespace core
