// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Why an operation failed, for the code and the tests that ask rather than
// read the message. Each domain names its own reasons in an enum class of its
// own; a failing system call gives its errno as an Errno.

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <ostream>
#include <type_traits>
#include <utility>

namespace core {

// The domain of an enum of reasons, declared beside the enum as
//   constexpr core::ErrorDomain errorDomain(RecordFileError) { return "RecordFileError"; }
// Its number is worked out from the name as the program is compiled, so a
// code made in a library loaded at run time (libtrimel_output.so, whose
// symbols are its own) is of the same domain as the program's. The names of
// a program's domains differ.
class ErrorDomain {
public:
    consteval ErrorDomain(const char *name) : name_(name), id_(numberOf(name)) {}
    constexpr const char *name() const { return name_; }
    constexpr std::uint64_t id() const { return id_; }

private:
    // FNV-1a: a number of 64 bits for each name, never 0, which stands for
    // no domain.
    static consteval std::uint64_t numberOf(const char *name) {
        std::uint64_t hash = 0xcbf29ce484222325u;
        for (; *name; ++name)
            hash = (hash ^ std::uint8_t(*name)) * 0x100000001b3u;
        return hash ? hash : 1;
    }
    const char *name_;
    std::uint64_t id_;
};

// The enums that name their domain.
template <typename E>
concept ErrorEnum = std::is_enum_v<E> && requires(E code) {
    { errorDomain(code) } -> std::same_as<ErrorDomain>;
};

// The domain of E, known as it is compiled.
template <ErrorEnum E> inline constexpr ErrorDomain domainOf = errorDomain(E{});

// The errno of a failing system call.
enum class Errno : int {};
constexpr ErrorDomain errorDomain(Errno) {
    return "Errno";
}
std::ostream &operator<<(std::ostream &out, Errno code); // Errno{ENOENT}

// Nothing, or one value of one domain's enum. The value keeps its enum's
// domain: codes of two domains never compare equal, and a code prints by its
// name through the operator<< that each domain's enum has beside it.
class ErrorCode {
public:
    ErrorCode() = default;
    template <ErrorEnum E>
    ErrorCode(E code) : domain_(domainOf<E>.id()), value_(static_cast<int>(code)), print_(&printAs<E>) {}

    explicit operator bool() const { return domain_ != 0; }
    // The value when it is one of E.
    template <ErrorEnum E> std::optional<E> as() const {
        if (domain_ != domainOf<E>.id()) return std::nullopt;
        return static_cast<E>(value_);
    }

    friend bool operator==(const ErrorCode &a, const ErrorCode &b) {
        return a.domain_ == b.domain_ && a.value_ == b.value_;
    }
    friend std::ostream &operator<<(std::ostream &out, const ErrorCode &code);

private:
    template <typename E> static void printAs(std::ostream &out, int value) { out << static_cast<E>(value); }

    std::uint64_t domain_ = 0;
    int value_ = 0;
    // Only prints: a code made elsewhere points into the code of its maker,
    // which stays loaded.
    void (*print_)(std::ostream &, int) = nullptr;
};

// Prints a domain's code by its name, "RecordFileError::IsPipe", or by its
// number when the value has no name: each domain's operator<< lists its names.
template <ErrorEnum E>
std::ostream &printCode(std::ostream &out, E code, std::initializer_list<std::pair<E, const char *>> names) {
    const char *domain = domainOf<E>.name();
    for (const auto &[value, name] : names)
        if (value == code) return out << domain << "::" << name;
    return out << domain << '{' << static_cast<int>(code) << '}';
}

} // namespace core
