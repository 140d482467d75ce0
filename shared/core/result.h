// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What an operation that can fail gives back: its value, or the error that
// stopped it, with the message that tells the user.

#include "shared/core/error_code.h"
#include "shared/core/message.h"

#include <optional>
#include <utility>
#include <variant>

namespace core {

struct Error {
    Message message;  // the box that reports it
    ErrorCode code{}; // why, for the code that asks; none when only the message matters
};

template <typename T> class [[nodiscard]] Result {
public:
    Result(T value) : v_(std::in_place_index<0>, std::move(value)) {}
    Result(Error error) : v_(std::in_place_index<1>, std::move(error)) {}

    bool ok() const { return v_.index() == 0; }
    // Only when ok(), and error() only when not: the other throws. A result
    // about to go gives its value away, so no reference outlives it.
    const T &value() const & { return std::get<0>(v_); }
    T value() && { return std::get<0>(std::move(v_)); }
    const T &operator*() const { return value(); }
    const T *operator->() const { return &value(); }
    const Error &error() const { return std::get<1>(v_); }

private:
    std::variant<T, Error> v_;
};

template <> class [[nodiscard]] Result<void> {
public:
    Result() = default;
    Result(Error error) : error_(std::move(error)) {}

    bool ok() const { return !error_; }
    const Error &error() const { return error_.value(); }

private:
    std::optional<Error> error_;
};

} // namespace core
