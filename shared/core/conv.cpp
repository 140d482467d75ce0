// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/core/conv.h"

#include <QCoreApplication>
#include <QLocale>
#include <QRegularExpression>

#include <climits>
#include <dirent.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <string>
#include <string_view>

namespace core {

namespace {

// The power of ten of the first significant digit of an unsigned number
// written as digits, a point and an exponent ("0.05e3" -> 1): the digits
// before the point less leading zeros, or the zeros after the point, and the
// exponent. Past a double's range its sign tells too large from too small,
// however long the digits or the exponent.
long long decimalOrder(std::string_view number) {
    constexpr long long Far = 1'000'000'000'000LL; // far past any double, far from overflow
    const std::size_t e = std::min(number.find('e'), number.size());
    const std::string_view mantissa = number.substr(0, e);
    const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
    const std::size_t first = mantissa.find_first_of("123456789");
    if (first == std::string_view::npos) return -Far; // zero
    long long order =
        first < point ? static_cast<long long>(point - first) - 1 : -static_cast<long long>(first - point);
    long long exponent = 0;
    bool negative = false;
    for (char c : number.substr(std::min(e + 1, number.size()))) {
        if (c == '-') negative = true;
        if (c >= '0' && c <= '9') exponent = std::min(exponent * 10 + (c - '0'), Far);
    }
    order += negative ? -exponent : exponent;
    return order;
}

} // namespace

double leadingNumber(const QString &text) {
    std::string s;
    enum { Sign, Int, Frac, ExpSign, Exp } state = Sign;
    for (QChar qc : text) {
        if (qc == QLatin1Char(' ')) continue;
        const char16_t c = qc.unicode();
        const bool digit = c >= u'0' && c <= u'9';
        if (state == Sign && (c == u'+' || c == u'-')) {
            s += char(c);
            state = Int;
        } else if (digit && state != ExpSign) {
            s += char(c);
            if (state == Sign) state = Int;
        } else if (digit) {
            s += char(c);
            state = Exp;
        } else if (c == u'.' && (state == Sign || state == Int)) {
            s += '.';
            state = Frac;
        } else if ((c == u'e' || c == u'E' || c == u'd' || c == u'D') && (state == Int || state == Frac)) {
            s += 'e';
            state = ExpSign;
        } else if ((c == u'+' || c == u'-') && state == ExpSign && s.back() == 'e') {
            s += char(c);
        } else {
            break;
        }
    }
    // Drop what does not complete a number: a dangling exponent mark or sign.
    while (!s.empty() && (s.back() == 'e' || s.back() == '+' || s.back() == '-'))
        s.pop_back();
    const char *first = s.c_str();
    const char *last = first + s.size();
    bool negative = false;
    if (first != last && (*first == '+' || *first == '-')) {
        negative = *first == '-';
        ++first;
    }
    if (first == last || (last - first == 1 && *first == '.')) return 0.0;
    double value = 0.0;
    const auto [ptr, ec] = std::from_chars(first, last, value);
    if (ec == std::errc::result_out_of_range) {
        value = decimalOrder(std::string_view(first, last)) > 0 ? HUGE_VAL : 0.0;
    } else if (ec != std::errc()) {
        value = 0.0;
    }
    (void)ptr;
    return negative ? -value : value;
}

namespace {

// Digits and decimal exponent of |x| rounded to `precision` significant digits,
// trailing zeros removed: 0.5 -> ("5", -1).
struct Decimal {
    std::string digits;
    int exponent = 0;
};

Decimal decimal(double x, int precision) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*e", precision - 1, std::fabs(x));
    Decimal d;
    const char *p = buf;
    for (; *p && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9') d.digits += *p;
    if (*p == 'e') d.exponent = std::atoi(p + 1);
    while (d.digits.size() > 1 && d.digits.back() == '0')
        d.digits.pop_back();
    return d;
}

// The unsigned text of x: fixed form while the exponent lies in [-4, precision),
// else exponent form with a signed exponent of at least two digits.
QString magnitudeText(double x, int precision, QChar point, bool leadingZero) {
    if (std::isnan(x)) return QStringLiteral("NaN");
    if (std::isinf(x)) return QStringLiteral("Inf");
    if (x == 0.0) return QStringLiteral("0");
    const Decimal d = decimal(x, precision);
    const int n = int(d.digits.size());
    std::string out;
    if (d.exponent >= precision || d.exponent < -4) {
        out += d.digits[0];
        if (n > 1) {
            out += '.';
            out += d.digits.substr(1);
        }
        char exp[16];
        std::snprintf(exp, sizeof exp, "E%c%02d", d.exponent < 0 ? '-' : '+', std::abs(d.exponent));
        out += exp;
    } else if (d.exponent < 0) {
        if (leadingZero) out += '0';
        out += '.';
        out += std::string(size_t(-d.exponent - 1), '0');
        out += d.digits;
    } else {
        const int whole = d.exponent + 1;
        out += d.digits.substr(0, size_t(std::min(whole, n)));
        if (whole > n) out += std::string(size_t(whole - n), '0');
        if (n > whole) {
            out += '.';
            out += d.digits.substr(size_t(whole));
        }
    }
    QString text = QString::fromLatin1(out);
    if (point != QLatin1Char('.')) text.replace(QLatin1Char('.'), point);
    return text;
}

QString shown(double x, int precision) {
    const QString m = magnitudeText(x, precision, QLatin1Char('.'), false);
    return (std::signbit(x) && x != 0.0 ? QStringLiteral("-") : QStringLiteral(" ")) + m;
}

QString plain(double x, int precision) {
    const QString point = QLocale::system().decimalPoint();
    const QString m = magnitudeText(x, precision, point.isEmpty() ? QLatin1Char('.') : point.at(0), true);
    return std::signbit(x) && x != 0.0 ? QLatin1Char('-') + m : m;
}

template <typename Int> std::optional<Int> toInt(double x) {
    if (std::isnan(x)) return std::nullopt;
    const double r = std::nearbyint(x); // the default rounding mode: half to even
    if (r < double(std::numeric_limits<Int>::min()) || r > double(std::numeric_limits<Int>::max()))
        return std::nullopt;
    return Int(r);
}

} // namespace

QString numText(double x) {
    return shown(x, 15);
}
QString numText(float x) {
    return shown(double(x), 7);
}
QString plainNumText(double x) {
    return plain(x, 15);
}
QString plainNumText(float x) {
    return plain(double(x), 7);
}

std::optional<int16_t> toInt16(double x) {
    return toInt<int16_t>(x);
}
std::optional<int32_t> toInt32(double x) {
    return toInt<int32_t>(x);
}

double roundTo(double x, int n) {
    if (!std::isfinite(x)) return x;
    const double scale = std::pow(10.0, n);
    const double scaled = x * scale;
    if (!std::isfinite(scaled)) return x;
    return std::nearbyint(scaled) / scale;
}

bool lastIsDigit(const QString &text) {
    return !text.isEmpty() && text.back() >= QLatin1Char('0') && text.back() <= QLatin1Char('9');
}

std::optional<double> typedSignedNumber(const QString &text) {
    if (text == QLatin1String("-")) return 0.0;
    if (!lastIsDigit(text)) return std::nullopt;
    return leadingNumber(text);
}

FilePath appFolder() {
    // The link to the running file names it as the file system does; Qt's
    // own answer is that name decoded.
    char target[PATH_MAX];
    const ssize_t n = ::readlink("/proc/self/exe", target, sizeof target);
    if (n <= 0 || n == ssize_t(sizeof target)) return QCoreApplication::applicationDirPath();
    return FilePath::fromNative(QByteArray(target, n)).folder();
}

namespace {

// A file-name pattern where * stands for any run of characters and ? for one
// character; every other character, brackets too, stands for itself.
QString wildcardExpression(const QString &wildcard) {
    QString expression;
    QString literal;
    for (QChar c : wildcard) {
        if (c != QLatin1Char('*') && c != QLatin1Char('?')) {
            literal += c;
            continue;
        }
        expression += QRegularExpression::escape(literal);
        literal.clear();
        expression += c == QLatin1Char('*') ? QLatin1String(".*") : QLatin1String(".");
    }
    expression += QRegularExpression::escape(literal);
    return QRegularExpression::anchoredPattern(expression);
}

} // namespace

FilePath firstMatch(const FilePath &pattern) {
    const QString wildcard = pattern.fileName().shown();
    if (wildcard.isEmpty()) return {};
    const FilePath folder = pattern.folder();
    DIR *dir = opendir(folder.native().constData());
    if (!dir) return {};
    const QRegularExpression re(wildcardExpression(wildcard),
                                QRegularExpression::CaseInsensitiveOption |
                                    QRegularExpression::DotMatchesEverythingOption);
    FilePath found;
    while (const dirent *entry = readdir(dir)) {
        const FilePath name = FilePath::fromNative(entry->d_name);
        if (re.match(name.shown()).hasMatch() && isFile(folder / name)) {
            found = name;
            break;
        }
    }
    closedir(dir);
    return found;
}

QString lineBreaks(QString text) {
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

} // namespace core
