// SPDX-License-Identifier: GPL-3.0-or-later
// A saved waybill's lines corrected, added and removed: the records each
// change writes, and the file that then reads as the new lines.
#include "waybill/core/line_changes.h"
#include "waybill/core/waybill_file.h"

#include "waybill/tests/fixture.h"

#include <optional>

namespace waybill {
namespace {

using testing::boltRecord;
using testing::recordBytes;

// Supplier and destination are the same for each line, so two lines differ only in the name and
// numbers a case gives. The defaults of 1 and 1 keep a line from being taken for the end of the
// data, which quantity 0 together with price 0 marks.
WaybillRec line(const char *name, int16_t quant = 1, float price = 1) {
    WaybillRec rec;
    rec.post = QStringLiteral("Завод");
    rec.dest = QStringLiteral("Москва");
    rec.name = QString::fromUtf8(name);
    rec.quant = quant;
    rec.price = price;
    return rec;
}

// X differs from the others in its numbers as well as its name, so a correction that took over
// only part of the record would show. These stand above Changes because its entries copy them
// while it is being built, and objects in one source file are initialised from top to bottom.
const WaybillRec A = line("A"), B = line("B"), C = line("C"), X = line("X", 7, 2.5f);
// Expected after the last line wherever fewer than twenty lines are left.
const WaybillRec End; // all zeros

Lines numbered(int n) {
    Lines lines;
    for (int i = 1; i <= n; ++i)
        lines.append(line(QByteArray::number(i).constData(), int16_t(i)));
    return lines;
}

// The change a case should make.
using Expected = LineChange;

// Compares the three parts of a change: the lines as they then stand, the number of the first
// record to write, counted from 1, and the records written from there on. A failed ASSERT returns
// from this helper only, which is enough to keep the lines below from reading a result that holds
// an error.
void expectChange(const core::Result<LineChange> &change, const Expected &expected) {
    ASSERT_TRUE(change.ok()) << change.error().message.text.toStdString();
    EXPECT_EQ(change->lines, expected.lines);
    EXPECT_EQ(change->first, expected.first);
    EXPECT_EQ(change->records, expected.records);
}

// The text that opens each entry of the table goes to the base, testkit::Case.
struct Change : testkit::Case {
    // A function rather than a ready result, so the change is worked out inside the test that
    // checks it and not while the table is built.
    std::function<core::Result<LineChange>()> make;
    std::optional<Expected> expected; // nothing: refused with `error`
    LineError error = LineError::EndsData;
};

// An expected change reads as lines, first record, records to write. Cases with std::nullopt name
// the LineError they must be refused with.
const Change Changes[] = {
    {"CorrectionOfTheMiddleLine",
     [] {
         // A correction replaces one record in place. The number of lines stays the same, so the
         // end mark is not written again.
         return correctLine({A, B, C}, 2, X);
     },
     Expected{{A, X, C}, 2, {X}}},
    {"CorrectionOfTheFirstLine",
     [] {
         return correctLine({A, B, C}, 1, X);
     },
     Expected{{X, B, C}, 1, {X}}},
    {"CorrectionOfTheLastLine",
     [] {
         return correctLine({A, B, C}, 3, X);
     },
     Expected{{A, B, X}, 3, {X}}},
    {"CorrectionToTheSameWritesNothing",
     [] {
         return correctLine({A, B, C}, 2, B);
     },
     Expected{{A, B, C}, 2, {}}},
    {"CorrectionToQuantity0AtAPriceIsALine",
     [] {
         // Only both numbers at 0 end the data. Quantity 0 at price 5, or quantity 5 at price 0 in
         // the next case, is still a line.
         return correctLine({A, B}, 1, line("A", 0, 5));
     },
     Expected{{line("A", 0, 5), B}, 1, {line("A", 0, 5)}}},
    {"CorrectionToPrice0ForAQuantityIsALine",
     [] {
         return correctLine({A, B}, 2, line("B", 5, 0));
     },
     Expected{{A, line("B", 5, 0)}, 2, {line("B", 5, 0)}}},
    {"CorrectionTo0And0IsRefused",
     [] {
         return correctLine({A, B, C}, 1, line("A", 0, 0));
     },
     std::nullopt, LineError::EndsData},
    {"CorrectionOfNoLine",
     [] {
         // Line numbers run from 1 to the number of lines, so with two lines both 3 and 0 are
         // refused.
         return correctLine({A, B}, 3, X);
     },
     std::nullopt, LineError::NoSuchLine},
    {"CorrectionOfLine0",
     [] {
         return correctLine({A, B}, 0, X);
     },
     std::nullopt, LineError::NoSuchLine},

    {"AdditionWritesTheEndAfterIt",
     [] {
         // The new line takes record 3, where the end mark stood, so a new mark must follow in
         // record 4. Without it, whatever an older waybill left there would be read as further
         // lines.
         return addLine({A, B}, X);
     },
     Expected{{A, B, X}, 3, {X, End}}},
    {"AdditionToAnEmptyWaybill", [] { return addLine({}, X); }, Expected{{X}, 1, {X, End}}},
    {"TheTwentiethLineHasNoEndAfterIt", [] { return addLine(numbered(19), X); },
     Expected{numbered(19) << X, 20, {X}}},
    {"AdditionPastTwentyIsRefused", [] { return addLine(numbered(20), X); }, std::nullopt, LineError::Full},
    {"AdditionOf0And0IsRefused", [] { return addLine({A}, line("X", 0, 0)); }, std::nullopt,
     LineError::EndsData},

    {"RemovalMovesTheLaterLinesUp",
     [] {
         // Writing starts at the line removed: B goes to record 1, C to record 2, and the mark to
         // record 3, where C stood. Without the mark C would be read twice.
         return removeLine({A, B, C}, 1);
     },
     Expected{{B, C}, 1, {B, C, End}}},
    {"RemovalOfAMiddleLine",
     [] {
         return removeLine({A, B, C}, 2);
     },
     Expected{{A, C}, 2, {C, End}}},
    {"RemovalOfTheLastLine",
     [] {
         // No later line has to move, so the mark alone goes over the line removed.
         return removeLine({A, B, C}, 3);
     },
     Expected{{A, B}, 3, {End}}},
    {"RemovalOfTheOnlyLine", [] { return removeLine({A}, 1); }, Expected{{}, 1, {End}}},
    {"RemovalFromTwentyEndsAtTheTwentieth", [] { return removeLine(numbered(20), 1); },
     Expected{numbered(20).mid(1), 1, numbered(20).mid(1) << End}},
    {"RemovalOfNoLine",
     [] {
         return removeLine({A, B}, 3);
     },
     std::nullopt, LineError::NoSuchLine},
};

// The instantiation below puts its own name in front, so these cases run as the suite
// Changes/LineChanges, apart from the plain tests named LineChanges.
class LineChanges : public ::testing::TestWithParam<Change> {};

TEST_P(LineChanges, WriteWhatChangesOrAreRefused) {
    const Change &c = GetParam();
    const auto change = c.make();
    if (c.expected) {
        expectChange(change, *c.expected);
    } else {
        ASSERT_FALSE(change.ok());
        EXPECT_EQ(change.error().code, core::ErrorCode(c.error));
        EXPECT_EQ(change.error().message.icon, core::Icon::Warning);
    }
}

INSTANTIATE_TEST_SUITE_P(Changes, LineChanges, ::testing::ValuesIn(Changes), testkit::caseName);

TEST(LineChanges, WrittenWholeTheLinesEndWhereTheyDo) {
    // The whole list goes out from record 1 with the mark after it. An empty list is the mark
    // alone, and twenty lines fill the waybill, so no mark follows them.
    expectChange(writtenWhole({A, B}), {{A, B}, 1, {A, B, End}});
    expectChange(writtenWhole({}), {{}, 1, {End}});
    expectChange(writtenWhole(numbered(20)), {numbered(20), 1, numbered(20)});
}

// The correction's message is compared in full, the addition's by its title and the start of its
// text.
TEST(LineChanges, TheRefusalOf0And0SaysWhy) {
    const auto corrected = correctLine({A, B}, 1, line("A", 0, 0));
    ASSERT_FALSE(corrected.ok());
    EXPECT_EQ(corrected.error().message,
              (core::Message{QStringLiteral("Строка не исправлена: количество и цена равны 0.\r\n"
                                            "Запись с количеством 0 и ценой 0 отмечает конец накладной: эта "
                                            "строка и все строки после неё пропали бы."),
                             core::Icon::Warning, QStringLiteral("Исправление строки")}));
    const auto added = addLine({A}, line("X", 0, 0));
    ASSERT_FALSE(added.ok());
    EXPECT_EQ(added.error().message.title, QStringLiteral("Новая строка"));
    EXPECT_TRUE(added.error().message.text.startsWith(QStringLiteral("Строка не добавлена")));
}

// Each change written over a file in which an older, longer waybill left
// two records after the end of the data, as the editor's Save leaves them.
TEST(LineChanges, TheFileThenReadsAsTheNewLinesAndKeepsItsLength) {
    // With these two the file holds six records: A, B, C, the end mark, Old4 and Old5. The longest
    // reach below is the addition, which writes records 4 and 5, so each change stays inside the
    // file and its length must not alter.
    const QByteArray tail = recordBytes("Old4", "", "Old4", 4, 4) + recordBytes("Old5", "", "Old5", 5, 5);
    const struct {
        const char *what;
        core::Result<LineChange> change;
    } cases[] = {
        {"a correction", correctLine({A, B, C}, 2, X)}, {"an addition", addLine({A, B, C}, X)},
        {"a removal", removeLine({A, B, C}, 1)},        {"the last line removed", removeLine({A, B, C}, 3)},
        {"the lines written whole", writtenWhole({X})},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("w.dat"));
        QByteArray before;
        for (const WaybillRec &rec : {A, B, C, End})
            before += encodeRecord(rec).value();
        before += tail;
        testkit::writeFile(file, before);
        // Checked first, because the next line reads the change through the result.
        ASSERT_TRUE(c.change.ok());
        ASSERT_TRUE(writeRecords(file, c.change->first, c.change->records).ok());

        const QByteArray after = testkit::readFile(file);
        EXPECT_EQ(after.size(), before.size());
        const qsizetype from = (c.change->first - 1) * RecordLength;
        const qsizetype to = from + c.change->records.size() * RecordLength;
        EXPECT_EQ(after.left(from), before.left(from));
        EXPECT_EQ(after.mid(to), before.mid(to));
        // Reading the file back shows that the mark stands in the right place: the count read
        // stops there, and recs is numbered from 1.
        Records readBuf, recs;
        const auto read = readWaybill(core::FilePath(file), readBuf, recs);
        ASSERT_TRUE(read.ok());
        Lines lines;
        for (int r = 1; r <= read.value(); ++r)
            lines.append(recs(r));
        EXPECT_EQ(lines, c.change->lines);
    }
}

// Blanks before the product's name are kept in the question and those after it dropped. A name
// that is empty, whether blanks or code 0, leaves out the brackets too.
TEST(LineChanges, TheRemovalQuestionNamesTheLineAndItsProduct) {
    const struct {
        Lines lines;
        int line;
        QString text;
    } cases[] = {
        {{A, B, boltRecord()}, 3, QStringLiteral("Удалить строку 3 («Болт М6»)?")},
        {{line("  ООО «Ёж»  ")}, 1, QStringLiteral("Удалить строку 1 («  ООО «Ёж»»)?")},
        {{line("")}, 1, QStringLiteral("Удалить строку 1?")},
        {{WaybillRec{{}, {}, {}, 1, 1}}, 1, QStringLiteral("Удалить строку 1?")}, // a product never typed
    };
    for (const auto &c : cases) {
        const core::Message question = removalQuestion(c.lines, c.line);
        EXPECT_EQ(question.text, c.text);
        EXPECT_EQ(question.title, QStringLiteral("Удаление строки"));
        EXPECT_EQ(question.icon, core::Icon::Warning);
    }
}

// Only the file's name is shown, not its folder.
TEST(LineChanges, TheOverwriteQuestionNamesTheFile) {
    EXPECT_EQ(changedElsewhereQuestion(core::FilePath("/tmp/накладные/w.dat")).text,
              QStringLiteral("Файл «w.dat» изменён другой программой. Записать поверх него?"));
}

TEST(LineTexts, ShowTheFieldsWithoutTheirPaddingAndTheNumbersAsListed) {
    WaybillRec zeroCoded; // as the editor stores a field never typed into
    zeroCoded.post = QStringLiteral("Склад");
    zeroCoded.quant = -5;
    zeroCoded.price = -0.5f;
    const struct {
        WaybillRec rec;
        LineTexts texts;
    } cases[] = {
        {boltRecord(), {"Завод", "Москва", "Болт М6", "100", "12.5"}},
        {zeroCoded, {"Склад", "", "", "-5", "-.5"}},
        {line("  с отступом  ", 3, 0.5f), {"Завод", "Москва", "  с отступом", "3", ".5"}},
        {line("x", 1, 1234567.875f), {"Завод", "Москва", "x", "1", "1234568"}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(textsOf(c.rec), c.texts) << c.texts.name.toStdString();
}

// A text equal to the one shown leaves its field as stored; only a changed text is read. That
// keeps the price at 1234567.875 behind the shown 1234568, and the destination at code 0 behind an
// empty box.
TEST(LineTexts, ABoxLeftAloneKeepsItsFieldAsStored) {
    WaybillRec stored = line("x", 1, 1234567.875f);
    stored.dest = FixedText<20>(); // code 0
    const LineTexts shown = textsOf(stored);
    EXPECT_EQ(typedLine(stored, shown), stored);

    // `type` edits the box texts and `expect` makes the matching edit to the record. The
    // comparison is of texts, not values: "1234568" equals what was shown and changes nothing,
    // while "1234568 " with a blank after it counts as typed and stores the rounded price.
    const struct {
        const char *what;
        void (*type)(LineTexts &);
        void (*expect)(WaybillRec &);
    } cases[] = {
        {"a new price", [](LineTexts &t) { t.price = QStringLiteral("13"); },
         [](WaybillRec &r) { r.price = 13; }},
        {"the price typed as shown is the rounded one",
         [](LineTexts &t) { t.price = QStringLiteral("1234568"); }, [](WaybillRec &) {}},
        {"the price typed again", [](LineTexts &t) { t.price = QStringLiteral("1234568 "); },
         [](WaybillRec &r) { r.price = 1234568; }},
        {"a return of goods", [](LineTexts &t) { t.quant = QStringLiteral("-3"); },
         [](WaybillRec &r) { r.quant = -3; }},
        {"a quantity emptied", [](LineTexts &t) { t.quant.clear(); }, [](WaybillRec &r) { r.quant = 0; }},
        {"a destination typed into a field of code 0", [](LineTexts &t) { t.dest = QStringLiteral("Тверь"); },
         [](WaybillRec &r) { r.dest = QStringLiteral("Тверь"); }},
        {"a supplier emptied becomes blanks", [](LineTexts &t) { t.post.clear(); },
         [](WaybillRec &r) { r.post = QString(); }},
        {"a product longer", [](LineTexts &t) { t.name = QStringLiteral("xy"); },
         [](WaybillRec &r) { r.name = QStringLiteral("xy"); }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts again from the shown texts and the stored record, so one box differs
        // and the other fields must come through untouched.
        LineTexts typed = shown;
        c.type(typed);
        WaybillRec expected = stored;
        c.expect(expected);
        EXPECT_EQ(typedLine(stored, typed), expected);
    }
}

} // namespace
} // namespace waybill
