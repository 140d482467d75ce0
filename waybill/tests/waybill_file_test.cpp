// SPDX-License-Identifier: GPL-3.0-or-later
#include "waybill/core/codepage.h"
#include "waybill/core/totals.h"
#include "waybill/core/waybill_file.h"

#include "waybill/tests/fixture.h"

#include <cerrno>
#include <cfloat>
#include <cmath>

namespace waybill {
namespace {

using testing::numberedRecords;
using testing::recordBytes;

using testing::boltRecord;

// Pins down how a waybill is stored, totalled and typed. The record tests fix the 76-byte layout
// and the code page 1251 conversion under it. The file tests then read and write whole files of
// such records, comparing the bytes on disk and the caller's buffers after success and after
// failure. The last tests need no file: they check the rounding to float behind the totals, and
// which texts the quantity and price boxes keep.
QByteArray hex(const char *text) {
    return QByteArray::fromHex(text);
}

// Two texts of 20 bytes and one of 30, each filled with blanks, then a two-byte quantity and a
// four-byte float, both little-endian: 6400 is 100 and 00004841 is 0x41480000, or 12.5.
TEST(WaybillRecord, StoresTheBoltExampleByteForByte) {
    const QByteArray expected = hex("C7E0E2EEE4") + QByteArray(15, ' ') + hex("CCEEF1EAE2E0") +
                                QByteArray(14, ' ') + hex("C1EEEBF220CC36") + QByteArray(23, ' ') +
                                hex("6400") + hex("00004841");
    const auto bytes = encodeRecord(boltRecord());
    ASSERT_TRUE(bytes.ok());
    EXPECT_EQ(bytes.value(), expected);
    const WaybillRec back = decodeRecord(expected);
    EXPECT_EQ(back, boltRecord());
    // The blanks that fill a field belong to its text: six letters and 14 blanks.
    EXPECT_EQ(back.dest.text(), QStringLiteral("Москва") + QString(14, QLatin1Char(' ')));
}

TEST(WaybillRecord, FieldsNeverAssignedAreStoredAsZeroBytes) {
    WaybillRec rec;
    rec.post = QStringLiteral("A");
    rec.quant = 1;
    const QByteArray bytes = encodeRecord(rec).value();
    EXPECT_EQ(bytes.left(20), QByteArray("A") + QByteArray(19, ' '));
    // Bytes 20 to 69 are the destination and the name. Neither was assigned, so they hold zeros
    // where an assigned field holds blanks.
    EXPECT_EQ(bytes.mid(20, 50), QByteArray(50, '\0'));
    EXPECT_EQ(decodeRecord(bytes).dest.shown(), QString());
}

TEST(WaybillRecord, FixedTextsAreCutOrFilledWithBlanks) {
    FixedText<5> t;
    EXPECT_EQ(t.text(), QString(5, QChar(0)));
    t = QStringLiteral("abcdefg");
    EXPECT_EQ(t.text(), QStringLiteral("abcde"));
    // Assigning a null string still counts as assigning: the zeros of a new field turn into
    // blanks.
    t = QString();
    EXPECT_EQ(t.text(), QStringLiteral("     "));
}

TEST(Cp1251, EveryByteDecodesToACharacterThatEncodesBack) {
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all += char(b);
    const QString text = fromCp1251(all);
    ASSERT_EQ(text.size(), 256);
    // Windows-1251 assigns no character to 0x98, so it decodes to the control character of the
    // same number; otherwise the byte would be lost on the way back.
    EXPECT_EQ(text.at(0x98).unicode(), 0x98);
    const Cp1251 back = toCp1251(text);
    ASSERT_TRUE(back.ok());
    EXPECT_EQ(back.bytes, all);
}

TEST(Cp1251, NoCharacterIsStoredAsAByteThatReadsBackAsAnother) {
    // Goes through each single UTF-16 unit, lone surrogates included. The conversion may refuse a
    // character but not swap it for a lookalike or a question mark, which would read back as
    // something else.
    for (char32_t u = 0; u < 0x10000; ++u) {
        const QString one{QChar(char16_t(u))};
        const Cp1251 bytes = toCp1251(one);
        if (bytes.ok()) {
            ASSERT_EQ(fromCp1251(bytes.bytes), one) << std::hex << unsigned(u);
        }
    }
    EXPECT_FALSE(toCp1251(QStringLiteral("中")).ok());
    EXPECT_EQ(toCp1251(QStringLiteral("ab🚚")).unstorable, 2);
}

struct ReadCase {
    const char *what;
    QByteArray file;
    int records;
};

class ReadingAWaybill : public testing::VorbelTest, public ::testing::WithParamInterface<ReadCase> {};

TEST_P(ReadingAWaybill, StopsAtTheEndMarkerOrRecord20) {
    const QString file = path(QStringLiteral("w.dat"));
    testkit::writeFile(file, GetParam().file);
    Records readBuf, recs;
    const auto read = readWaybill(file, readBuf, recs);
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(read.value(), GetParam().records);
    for (int r = 1; r <= GetParam().records; ++r)
        EXPECT_FALSE(endsData(recs(r))) << r;
    // Records count from 1. The one after the last read must be blank; after a full waybill there
    // is none to look at.
    if (GetParam().records < MaxRecords) {
        EXPECT_EQ(recs(GetParam().records + 1), WaybillRec());
    }
}

const QByteArray zeroMarker = recordBytes("", "", "", 0, 0.0f);

// A marker hides whatever follows it, and reading stops at 20 records even if the file holds more.
// In quantZero a zero quantity or a zero price alone doesn't end the data. In hundredBytes the 24
// bytes after the first record are no whole record and aren't counted.
INSTANTIATE_TEST_SUITE_P(
    Files, ReadingAWaybill,
    ::testing::Values(
        ReadCase{"empty", QByteArray(), 0}, ReadCase{"markerFirst", zeroMarker + numberedRecords(2), 0},
        ReadCase{"three", numberedRecords(3), 3}, ReadCase{"twentyFive", numberedRecords(25), 20},
        ReadCase{"markerSecond", numberedRecords(1) + zeroMarker + numberedRecords(1), 1},
        ReadCase{"quantZero", recordBytes("a", "", "", 0, 5.0f) + recordBytes("b", "", "", 5, 0.0f), 2},
        ReadCase{"hundredBytes", numberedRecords(2).left(100), 1}),
    [](const auto &info) { return std::string(info.param.what); });

// A plain test on the parameterised fixture: it has no parameter, so it must not call GetParam().
TEST_F(ReadingAWaybill, OfAMissingFileCreatesItEmpty) {
    Records readBuf, recs;
    const QString file = path(QStringLiteral("new.dat"));
    EXPECT_EQ(readWaybill(file, readBuf, recs).value(), 0);
    EXPECT_TRUE(QFileInfo(file).isFile());
    EXPECT_EQ(QFileInfo(file).size(), 0);
}

TEST_F(ReadingAWaybill, OfAFolderFailsAndChangesNoRecord) {
    Records readBuf, recs;
    // Filled beforehand, so that a failed read that cleared or replaced the records would show.
    recs(1) = boltRecord();
    const Records before = recs;
    const auto read = readWaybill(dir.path(), readBuf, recs);
    ASSERT_FALSE(read.ok());
    EXPECT_EQ(read.error().code, core::Errno{EISDIR});
    EXPECT_EQ(recs, before);
    EXPECT_EQ(readBuf, Records());
}

class WritingAWaybill : public testing::VorbelTest {
protected:
    Records recs, saveBuf;
    QString file = path(QStringLiteral("w.dat"));
    void SetUp() override {
        VorbelTest::SetUp();
        recs(1) = boltRecord();
        recs(2) = boltRecord();
        recs(2).quant = -3;
    }
};

// Two records replace the first 152 of 380 bytes. The file is neither shortened nor given an end
// marker, so reading it again still finds five records.
TEST_F(WritingAWaybill, OverALongerOneChangesItsFirstRecordsOnly) {
    const QByteArray old = numberedRecords(5);
    testkit::writeFile(file, old);
    ASSERT_TRUE(writeWaybill(file, 2, recs, saveBuf).ok());
    const QByteArray now = testkit::readFile(file);
    ASSERT_EQ(now.size(), old.size());
    EXPECT_EQ(now.left(76), encodeRecord(recs(1)).value());
    EXPECT_EQ(now.mid(76, 76), encodeRecord(recs(2)).value());
    EXPECT_EQ(now.mid(152), old.mid(152));
    EXPECT_EQ(saveBuf(2), recs(2));
    Records readBuf, read;
    EXPECT_EQ(readWaybill(file, readBuf, read).value(), 5);
}

TEST_F(WritingAWaybill, WithAnUnstorableCharacterWritesNothing) {
    // Record 1 could be stored, yet no file may appear: one bad character in a later record
    // refuses the whole waybill.
    recs(2).name = QStringLiteral("Гайка 🔩");
    const auto written = writeWaybill(file, 2, recs, saveBuf);
    ASSERT_FALSE(written.ok());
    EXPECT_EQ(written.error().code, WaybillFileError::UnstorableCharacter);
    // The record, the field and the character refused.
    EXPECT_EQ(written.error().message,
              (core::Message{QStringLiteral("Запись 2, поле «Название товара»: знак «🔩» нельзя сохранить в "
                                            "кодировке Windows-1251.\r\nНакладная не записана."),
                             core::Icon::Warning, QStringLiteral("Сохранение накладной")}));
    EXPECT_FALSE(QFileInfo::exists(file));
    EXPECT_EQ(saveBuf, Records());
}

TEST_F(WritingAWaybill, ThatFailsLeavesTheOldFileWhole) {
    const QByteArray old = numberedRecords(3);
    testkit::writeFile(file, old);
    // The writes fail only while the lambda runs, so the checks below use the file normally.
    const auto written = [&] {
        const testkit::FailingWrites full(ENOSPC);
        return writeWaybill(file, 2, recs, saveBuf);
    }();
    ASSERT_FALSE(written.ok());
    EXPECT_EQ(written.error().code, core::Errno{ENOSPC});
    EXPECT_EQ(testkit::readFile(file), old);
    EXPECT_EQ(saveBuf, Records());
    // No temporary file may stay behind either.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("w.dat")});
}

TEST(Totals, SinglesRoundToNearestAndRefuseWhatLiesBeyond) {
    EXPECT_EQ(toSingle(12.5), 12.5f);
    EXPECT_EQ(toSingle(0.1), 0.1f);
    EXPECT_EQ(toSingle(double(FLT_MAX)), FLT_MAX);
    // The excess is about 3.4e29, far less than half a unit in the last place, about 1.01e31.
    EXPECT_EQ(toSingle(-double(FLT_MAX) * (1 + 1e-9)), -FLT_MAX); // still rounds down to the largest
    EXPECT_FALSE(toSingle(1e39));
    EXPECT_FALSE(toSingle(-HUGE_VAL));
}

TEST(Totals, SumsTheRowsAsShownAndRefusesAnOverflow) {
    EXPECT_EQ(sumOfRows({}, {}).value(), 0.0f);
    // The rows come as the texts listed, leading blank included: 100 × 12.5 + 3 × 0.5 = 1251.5.
    EXPECT_EQ(sumOfRows({" 100", " 3"}, {" 12.5", " .5"}).value(), 1251.5f);
    EXPECT_FALSE(sumOfRows({" 2", " 2"}, {" 3E+38", " 3E+38"}).ok());
}

// Exactly half a unit past the largest float is a tie that rounds to even, and
// the even neighbour is infinity; just below it, the largest float is kept.
TEST(Totals, HalfAUnitPastTheLargestFloatIsBeyondTheRange) {
    const double half = std::ldexp(1.0, 103); // FLT_MAX's last place is 2^104
    const double tie = double(FLT_MAX) + half;
    EXPECT_FALSE(toSingle(tie));
    EXPECT_FALSE(toSingle(-tie));
    EXPECT_EQ(toSingle(std::nextafter(tie, 0.0)), FLT_MAX);
    EXPECT_EQ(toSingle(-std::nextafter(tie, 0.0)), -FLT_MAX);
    // As a total: the largest float, then a row worth half a unit more.
    const QStringList quant{" 1", " 1"};
    // The second row is 2^103, which brings the total exactly to the tie; 1.01E+31 below stays
    // just short of it.
    EXPECT_FALSE(sumOfRows(quant, {" 3.4028234663852886E+38", " 1.0141204801825835E+31"}).ok());
    EXPECT_EQ(sumOfRows(quant, {" 3.4028234663852886E+38", " 1.01E+31"}).value(), FLT_MAX);
}

TEST(Totals, TheSumThatLeavesTheFloatRangeIsAWarning) {
    const auto refused = sumOfRows({" 2", " 2"}, {" 3E+38", " 3E+38"});
    ASSERT_FALSE(refused.ok());
    EXPECT_EQ(
        refused.error().message,
        (core::Message{QStringLiteral("Общая сумма выходит за пределы допустимых значений и не может быть "
                                      "показана."),
                       core::Icon::Warning, QStringLiteral("Суммирование")}));
}

// Halves round to even, so 1.5 and 2.5 both give 2. The range applies to the number, not its
// length: 1e4 fits, while 4e4 is 40000, above 32767. A lone minus counts as 0 so that a negative
// number can be begun, but an empty text has no value.
TEST(EditorBoxes, QuantityKeepsFourCharactersEndingInASixteenBitNumberOrALoneMinus) {
    const struct {
        const char *typed;
        std::optional<int16_t> kept;
    } cases[] = {
        {"0", 0},
        {"100", 100},
        {"9999", 9999},
        {"-999", -999},
        {"1.5", 2},
        {"2.5", 2},
        {"1e4", 10000},
        {"4e4", std::nullopt},
        {"12345", std::nullopt},
        {"12a", std::nullopt},
        {"12 ", std::nullopt},
        {"-", 0},
        {"-5", -5},
        {"--", std::nullopt},
        {" -", std::nullopt},
        {"5-", std::nullopt},
        {"-1e4", -10000},
        {"-4e4", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(typedQuantity(QString::fromUtf8(c.typed)), c.kept) << c.typed;
}

// Unlike a quantity, a price is read as far as it makes a number: "12,5" stops at the comma and
// gives 12, while "abc" and an empty text give 0. Eleven characters are refused whatever their
// value, and 1e39 is refused because no float holds it.
TEST(EditorBoxes, PriceKeepsTenCharactersWhoseNumberIsAFloat) {
    const struct {
        const char *typed;
        std::optional<float> kept;
    } cases[] = {
        {"", 0.0f},
        {"12.5", 12.5f},
        {"0.1", 0.1f},
        {"12,5", 12.0f},
        {"abc", 0.0f},
        {"1234567890", 1234567890.0f},
        {"12345678901", std::nullopt},
        {"3e38", 3e38f},
        {"1e39", std::nullopt},
        {"-1e39", std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(typedPrice(QString::fromUtf8(c.typed)), c.kept) << c.typed;
}

} // namespace
} // namespace waybill
