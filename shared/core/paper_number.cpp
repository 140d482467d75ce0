// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/core/paper_number.h"

#include <QRegularExpression>

#include <algorithm>

namespace core {

namespace {

// Adds one unit in the last place of a run of decimal digits; true when it
// carries out of the first.
bool increment(QString &digits) {
    for (qsizetype i = digits.size() - 1; i >= 0; --i) {
        if (digits[i] != QLatin1Char('9')) {
            digits[i] = QChar(digits[i].unicode() + 1);
            return false;
        }
        digits[i] = QLatin1Char('0');
    }
    return true;
}

// Whether a run of decimal digits holds any but zeros.
bool anyNonZero(QStringView digits) {
    return std::any_of(digits.begin(), digits.end(), [](QChar d) { return d != QLatin1Char('0'); });
}

QString grouped(const QString &whole) {
    QString out;
    for (qsizetype i = 0; i < whole.size(); ++i) {
        if (i > 0 && (whole.size() - i) % 3 == 0) out += GroupSeparator;
        out += whole[i];
    }
    return out;
}

} // namespace

QString paperNumber(const QString &listed, int least, int most) {
    static const QRegularExpression number(
        QStringLiteral("^\\s*([-+]?)(\\d*)(?:\\.(\\d*))?(?:[eEdD]([-+]?\\d+))?\\s*$"));
    const QRegularExpressionMatch m = number.match(listed);
    if (!m.hasMatch() || (m.capturedLength(2) == 0 && m.capturedLength(3) == 0)) return listed;
    most = std::max(most, 0);
    least = std::clamp(least, 0, most);

    // The digits with the place of the point among them, moved by the exponent.
    QString digits = m.captured(2) + m.captured(3);
    bool fits = true;
    const long long exponent = m.capturedLength(4) ? m.captured(4).toLongLong(&fits) : 0;
    // A figure a 32-bit float or a double can hold has an exponent of a few hundred.
    if (!fits || exponent < -400 || exponent > 400) return listed;
    long long point = m.capturedLength(2) + exponent;
    if (point < 0) {
        digits.prepend(QString(qsizetype(-point), QLatin1Char('0')));
        point = 0;
    }
    if (point > digits.size()) digits.append(QString(qsizetype(point - digits.size()), QLatin1Char('0')));
    QString whole = digits.left(qsizetype(point));
    QString fraction = digits.mid(qsizetype(point));

    if (fraction.size() > most) {
        const QString rest = fraction.mid(most);
        fraction.truncate(most);
        const QChar first = rest[0];
        const bool beyondHalf = anyNonZero(QStringView(rest).mid(1));
        const QChar last =
            fraction.isEmpty() ? (whole.isEmpty() ? QLatin1Char('0') : whole.back()) : fraction.back();
        const bool odd = (last.unicode() - '0') % 2 == 1;
        if (first > QLatin1Char('5') || (first == QLatin1Char('5') && (beyondHalf || odd))) {
            if (increment(fraction) && increment(whole)) whole.prepend(QLatin1Char('1'));
        }
    }
    while (fraction.size() > least && fraction.endsWith(QLatin1Char('0')))
        fraction.chop(1);
    fraction.append(QString(least - fraction.size(), QLatin1Char('0')));
    while (whole.size() > 1 && whole.startsWith(QLatin1Char('0')))
        whole.remove(0, 1);
    if (whole.isEmpty()) whole = QStringLiteral("0");

    const bool zero = !anyNonZero(whole) && !anyNonZero(fraction);
    QString out = m.captured(1) == QLatin1String("-") && !zero ? QStringLiteral("-") : QString();
    out += grouped(whole);
    if (!fraction.isEmpty()) out += QLatin1Char(',') + fraction;
    return out;
}

} // namespace core
