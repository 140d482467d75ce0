// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One line item of a waybill, and the fixed-width texts it is made of.

#include <QString>

#include <array>
#include <cstdint>

namespace waybill {

// A text of exactly W characters. An assigned text is cut to W characters or
// filled with blanks; a text never assigned holds W characters of code 0. The
// fill belongs to the text: text() gives all W characters.
template <int W> class FixedText {
public:
    FixedText() : text_(W, QChar(0)) {}
    FixedText(const QString &text) { *this = text; }
    FixedText &operator=(const QString &text) {
        text_ = text.left(W).leftJustified(W, QLatin1Char(' '));
        return *this;
    }

    // The characters as stored, taken as they are (a decoded file field).
    static FixedText stored(const QString &chars) {
        FixedText t;
        t.text_ = chars.left(W).leftJustified(W, QChar(0));
        return t;
    }

    const QString &text() const { return text_; }

    // What a text box or list shows of it: everything before the first code 0.
    QString shown() const {
        const qsizetype end = text_.indexOf(QChar(0));
        return end < 0 ? text_ : text_.left(end);
    }

    bool operator==(const FixedText &) const = default;

private:
    QString text_;
};

struct WaybillRec {
    FixedText<20> post; // supplier
    FixedText<20> dest; // destination
    FixedText<30> name; // product
    int16_t quant = 0;  // pieces
    float price = 0;    // unit price

    bool operator==(const WaybillRec &) const = default;
};

inline constexpr int MaxRecords = 20;

// Records 1 to 20, numbered as in the file: recs(1) is the first.
class Records {
public:
    WaybillRec &operator()(int r) { return items_.at(size_t(r - 1)); }
    const WaybillRec &operator()(int r) const { return items_.at(size_t(r - 1)); }
    bool operator==(const Records &) const = default;

private:
    std::array<WaybillRec, MaxRecords> items_{};
};

} // namespace waybill
