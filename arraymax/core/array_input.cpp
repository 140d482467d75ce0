// SPDX-License-Identifier: GPL-3.0-or-later
#include "arraymax/core/array_input.h"

#include "shared/core/conv.h"

#include <optional>

namespace arraymax {

void ElemArray::add(int16_t v) {
    // A full array has nextIdx_ at 256, one past the last place, where at() would throw. The value
    // is dropped without telling the caller, so readElement refuses with a warning first.
    if (full()) return;
    elems_.at(std::size_t(nextIdx_)) = v;
    ++nextIdx_;
}

void ElemArray::takeList(const std::vector<int16_t> &values) {
    // The return on an empty list is what lets End in one-by-one entry keep the elements added so
    // far.
    if (values.empty() || values.size() > std::size_t(Capacity)) return;
    for (std::size_t k = 0; k < values.size(); ++k)
        elems_.at(k + 1) = values[k];
    // Older elements past the new list stay in their places but stop counting: after 1 2 30 4, the
    // list 8 9 sets this to 3.
    nextIdx_ = int(values.size()) + 1;
}

void ElemArray::clear() {
    elems_.fill(0);
    nextIdx_ = 1;
}

namespace {

std::optional<int16_t> fieldValue(const QString &field) {
    return core::toInt16(core::leadingNumber(field));
}

// A typed field as a warning quotes it; a pasted run of digits may be very long.
QString quoted(const QString &field) {
    constexpr int Shown = 40;
    return field.size() <= Shown ? field : field.left(Shown) + QStringLiteral("…");
}

QString outOfRange(const QString &field) {
    return QStringLiteral("Значение %1 не помещается в элемент массива: допустимы целые числа от -32768 "
                          "до 32767.")
        .arg(quoted(field));
}

// The fuzz check looks for the opening words of this sentence in a refused list's message, so the
// two must change together.
const QString NotRead = QStringLiteral("\r\nСписок не прочитан, исправьте его.");

core::Error refusal(const QString &text) {
    return {warning(text)};
}

} // namespace

core::Message warning(const QString &text) {
    return {text, core::Icon::Warning, QStringLiteral("Внимание")};
}

core::Result<int16_t> readElement(const QString &text, const ElemArray &elems) {
    if (elems.full())
        return refusal(
            QStringLiteral("В массиве уже %1 элементов, больше он не вмещает. Элемент не добавлен.")
                .arg(Capacity));
    const std::optional<int16_t> v = fieldValue(text);
    if (!v) return refusal(outOfRange(text));
    return *v;
}

bool partsValues(QChar c) {
    return c.isSpace();
}

bool elementBoxKeeps(const QString &text) {
    constexpr qsizetype Digits = 5;
    if (text == u"-") return true;
    // Length is limited here, not value: 40000 is kept and only readElement refuses it. -32768
    // passes with six characters because of its minus.
    return core::lastIsDigit(text) && text.size() <= Digits + (text.startsWith(u'-') ? 1 : 0);
}

bool listBoxKeeps(const QString &text) {
    if (text.isEmpty()) return false;
    // A minus is kept where it starts a value: at the start or after a blank.
    if (text.back() == u'-') return text.size() == 1 || partsValues(text.at(text.size() - 2));
    return partsValues(text.back()) || core::lastIsDigit(text);
}

std::vector<QString> listPieces(const QString &text) {
    std::vector<QString> pieces;
    qsizetype i = 0;
    while (i < text.size()) {
        qsizetype blank = i;
        while (blank < text.size() && !partsValues(text.at(blank)))
            ++blank;
        pieces.push_back(text.mid(i, blank - i));
        const bool crLf = blank + 1 < text.size() && text.at(blank) == QLatin1Char('\r') &&
                          text.at(blank + 1) == QLatin1Char('\n');
        // With no blank left, this puts i past the end and stops the loop. For "4 " it lands
        // exactly on the end, so no empty piece follows the 4.
        i = blank + (crLf ? 2 : 1);
    }
    return pieces;
}

core::Result<std::vector<int16_t>> readList(const QString &listText, int listLen) {
    // End appends a blank to the kept text without raising the length. Cutting here keeps that
    // blank out; otherwise an empty list would read as one 0 and replace the array.
    const std::vector<QString> pieces = listPieces(listText.left(listLen));
    if (pieces.size() > std::size_t(Capacity))
        return refusal(QStringLiteral("В списке %1 значений, а массив вмещает не больше %2.")
                           .arg(pieces.size())
                           .arg(Capacity) +
                       NotRead);
    std::vector<int16_t> values;
    for (const QString &piece : pieces) {
        const std::optional<int16_t> v = fieldValue(piece);
        if (!v) return refusal(outOfRange(piece) + NotRead);
        values.push_back(*v);
    }
    return values;
}

QString arrayShown(const ElemArray &elems) {
    QString shown;
    for (int i = 1; i < elems.nextIdx(); ++i)
        shown += core::numText(elems.at(i));
    return shown + QStringLiteral("\r\nКоличество введённых элементов = ") + core::numText(elems.count());
}

} // namespace arraymax
