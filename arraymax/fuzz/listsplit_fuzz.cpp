// SPDX-License-Identifier: GPL-3.0-or-later
// Any text as the list box may hold it, through the list split and the list
// reading: the pieces put back together give the text again (its white space
// as blanks), a list is taken
// whole (at most 255 values, each the rounded number of its piece) or refused
// with a warning and nothing taken, the blank that End appends changes nothing,
// and the values written out as a list read back to the same values and the
// same text.
#include "arraymax/core/array_input.h"
#include "shared/core/conv.h"
#include "shared/fuzz/fuzzkit.h"

#include <QStringList>

#include <cstdint>

using namespace arraymax;
using fuzzkit::check;

namespace {

QString written(const std::vector<int16_t> &values) {
    QStringList texts;
    for (int16_t v : values)
        texts << QString::number(v);
    return texts.join(QLatin1Char(' '));
}

// The text with every kind of white space written as one blank, and a CR LF
// line break as one blank too.
QString withBlanks(QString text) {
    text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    for (QChar &c : text)
        if (c.isSpace()) c = QLatin1Char(' ');
    return text;
}

void checkPieces(const QString &typed, const std::vector<QString> &pieces) {
    const QLatin1Char blank(' ');
    const QString text = withBlanks(typed);
    QStringList joined;
    for (const QString &piece : pieces) {
        check(withBlanks(piece) == piece && !piece.contains(blank));
        joined << piece;
    }
    const QString back = joined.join(blank) + (text.endsWith(blank) ? QString(blank) : QString());
    check(back == text);
    check(qsizetype(pieces.size()) == text.count(blank) + (text.isEmpty() || text.endsWith(blank) ? 0 : 1));
}

void checkReading(const std::vector<QString> &pieces, const core::Result<std::vector<int16_t>> &r) {
    if (!r.ok()) {
        check(r.error().message.text.contains(QStringLiteral("Список не прочитан")));
        bool outOfRange = false;
        for (const QString &piece : pieces)
            outOfRange = outOfRange || !core::toInt16(core::leadingNumber(piece));
        check(pieces.size() > std::size_t(Capacity) || outOfRange);
        return;
    }
    const std::vector<int16_t> &values = r.value();
    check(values.size() == pieces.size() && values.size() <= std::size_t(Capacity));
    for (std::size_t k = 0; k < pieces.size(); ++k)
        check(core::toInt16(core::leadingNumber(pieces[k])) == values[k]);
}

// What End makes of the values: an empty list keeps the array as it was.
void checkTaken(const std::vector<int16_t> &values) {
    ElemArray elems;
    elems.add(7);
    elems.takeList(values);
    const int count = values.empty() ? 1 : int(values.size());
    check(elems.count() == count && elems.nextIdx() >= 1 && elems.nextIdx() <= Capacity + 1);
    QString shown;
    for (int i = 1; i <= count; ++i)
        shown += core::numText(values.empty() ? int16_t(7) : values[std::size_t(i - 1)]);
    check(arrayShown(elems) ==
          shown + QStringLiteral("\r\nКоличество введённых элементов = ") + core::numText(count));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const int len = int(text.size());
    const std::vector<QString> pieces = listPieces(text);
    checkPieces(text, pieces);

    const auto r = readList(text, len);
    checkReading(pieces, r);
    const auto ended = readList(text + QLatin1Char(' '), len);
    check(ended.ok() == r.ok() &&
          (r.ok() ? ended.value() == r.value() : ended.error().message == r.error().message));
    if (!r.ok()) return 0;

    checkTaken(r.value());
    const QString out = written(r.value());
    const auto again = readList(out, int(out.size()));
    check(again.ok() && again.value() == r.value());
    check(written(again.value()) == out);
    return 0;
}
