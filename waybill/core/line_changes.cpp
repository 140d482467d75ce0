// SPDX-License-Identifier: GPL-3.0-or-later
#include "waybill/core/line_changes.h"

#include "waybill/core/totals.h"
#include "waybill/core/waybill_file.h"

#include "shared/core/conv.h"

#include <ostream>

namespace waybill {

// Plans changes to a waybill's lines without writing them. Correcting, adding and removing each
// check the request, then return the full list as it will be, the number of the first record to
// write and the records to write from there. An empty record follows the last line wherever the
// list's end may move, unless the waybill is full. textsOf() and typedLine() carry a line to the
// boxes and back.
std::ostream &operator<<(std::ostream &out, LineError code) {
    return core::printCode(out, code,
                           {{LineError::EndsData, "EndsData"},
                            {LineError::NoSuchLine, "NoSuchLine"},
                            {LineError::Full, "Full"}});
}

namespace {

const QString Correction = QStringLiteral("Исправление строки");
const QString Addition = QStringLiteral("Новая строка");
const QString Removal = QStringLiteral("Удаление строки");

// The code lets a caller tell the refusals apart without reading the text.
core::Error refusal(const QString &text, const QString &title, LineError code) {
    return {{text, core::Icon::Warning, title}, code};
}

core::Error noSuchLine(int line, const QString &title) {
    return refusal(QStringLiteral("Строки %1 в накладной нет.").arg(line), title, LineError::NoSuchLine);
}

// Lines count from 1, so line n is at index n - 1. Check this before indexing: 0 and size + 1 are
// both outside.
bool isLine(const Lines &lines, int line) {
    return line >= 1 && line <= lines.size();
}

// What a field's box shows of it.
template <int W> QString boxText(const FixedText<W> &field) {
    // Drops trailing spaces only; leading and inner ones stay, and a field of spaces alone gives
    // an empty text.
    QString text = field.shown();
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1) == QLatin1Char(' '))
        --end;
    text.truncate(end);
    return text;
}

// Takes off one leading blank at most: " 12" becomes "12", while "-12" stays as it is.
QString withoutBlank(const QString &number) {
    return number.startsWith(QLatin1Char(' ')) ? number.mid(1) : number;
}

} // namespace

core::Result<LineChange> correctLine(const Lines &lines, int line, const WaybillRec &rec) {
    if (!isLine(lines, line)) return noSuchLine(line, Correction);
    if (endsData(rec))
        return refusal(QStringLiteral("Строка не исправлена: количество и цена равны 0.\r\n"
                                      "Запись с количеством 0 и ценой 0 отмечает конец накладной: эта "
                                      "строка и все строки после неё пропали бы."),
                       Correction, LineError::EndsData);
    LineChange change{lines, line, {}};
    // An unchanged line gives a change with no records, so there is nothing to write.
    if (lines.at(line - 1) == rec) return change;
    change.lines[line - 1] = rec;
    change.records = {rec};
    return change;
}

core::Result<LineChange> addLine(const Lines &lines, const WaybillRec &rec) {
    if (!mayAddLine(lines))
        return refusal(QStringLiteral("В накладной уже %1 строк: больше она не вмещает.").arg(MaxRecords),
                       Addition, LineError::Full);
    if (endsData(rec))
        return refusal(QStringLiteral("Строка не добавлена: количество и цена равны 0.\r\n"
                                      "Запись с количеством 0 и ценой 0 отмечает конец накладной: эта "
                                      "строка пропала бы."),
                       Addition, LineError::EndsData);
    LineChange change{lines, int(lines.size()) + 1, {rec}};
    change.lines.append(rec);
    // With 3 lines, the new one is record 4 and an empty record 5 follows. A line that takes the
    // last possible record has no room after it.
    if (change.lines.size() < MaxRecords) change.records.append(WaybillRec());
    return change;
}

core::Result<LineChange> removeLine(const Lines &lines, int line) {
    if (!isLine(lines, line)) return noSuchLine(line, Removal);
    LineChange change{lines, line, {}};
    change.lines.removeAt(line - 1);
    change.records = change.lines.mid(line - 1);
    change.records.append(WaybillRec());
    return change;
}

// An empty list still gives one empty record, at record 1.
LineChange writtenWhole(const Lines &lines) {
    LineChange change{lines, 1, lines};
    if (lines.size() < MaxRecords) change.records.append(WaybillRec());
    return change;
}

bool mayAddLine(const Lines &lines) {
    return lines.size() < MaxRecords;
}

core::Message removalQuestion(const Lines &lines, int line) {
    const QString name = isLine(lines, line) ? boxText(lines.at(line - 1).name) : QString();
    // The name is put in last, so a "%1" inside it is not taken for a place to fill.
    const QString text = name.isEmpty() ? QStringLiteral("Удалить строку %1?").arg(line)
                                        : QStringLiteral("Удалить строку %1 («%2»)?").arg(line).arg(name);
    return {text, core::Icon::Warning, Removal};
}

core::Message changedElsewhereQuestion(const core::FilePath &path) {
    return {QStringLiteral("Файл «%1» изменён другой программой. Записать поверх него?")
                .arg(path.fileName().shown()),
            core::Icon::Warning, QStringLiteral("Сохранение накладной")};
}

LineTexts textsOf(const WaybillRec &line) {
    return {boxText(line.post), boxText(line.dest), boxText(line.name), core::plainNumText(line.quant),
            withoutBlank(core::numText(line.price))};
}

// Takes over just the fields whose text differs from what was shown. The others keep their stored
// value, including trailing spaces the box left out. A changed quantity or price that cannot be
// read as a number becomes 0.
WaybillRec typedLine(const WaybillRec &line, const LineTexts &shown, const LineTexts &typed) {
    WaybillRec rec = line;
    if (typed.post != shown.post) rec.post = typed.post;
    if (typed.dest != shown.dest) rec.dest = typed.dest;
    if (typed.name != shown.name) rec.name = typed.name;
    if (typed.quant != shown.quant) rec.quant = typedQuantity(typed.quant).value_or(0);
    if (typed.price != shown.price) rec.price = typedPrice(typed.price).value_or(0);
    return rec;
}

// For a caller that did not keep the shown texts: they are worked out again from the line itself.
WaybillRec typedLine(const WaybillRec &line, const LineTexts &typed) {
    return typedLine(line, textsOf(line), typed);
}

} // namespace waybill
