// SPDX-License-Identifier: GPL-3.0-or-later
// The year record, the table arithmetic and the database file, byte by byte.
#include "gdp/core/year_table.h"
#include "shared/tests/testkit.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <cerrno>

namespace gdp {
namespace {

// Stores the record through massign in an empty table, so vvp and nvvp are computed as for any
// stored row: the defaults give 40 + 20 + 30 + 10 = 100 and 100 / 3. The figures run in the order
// of the record's bytes, not in massign's, which starts with the population.
YearRec row(int16_t year, int32_t pr = 40, int32_t invest = 20, int32_t gos = 30, int32_t pe = 10,
            int32_t popul = 3) {
    Base base{};
    int16_t ic = 1;
    EXPECT_TRUE(massign(base, ic, popul, gos, invest, pr, pe, year).ok());
    return base[1];
}

// Encodes consecutive years from first, thirty bytes apiece. pr grows by one with the year, so
// records(1995, 3) holds GDPs of 100, 101 and 102, and a row read from the wrong place shows in
// its figures as well as in its year.
QByteArray records(int first, int count) {
    QByteArray bytes;
    for (int i = 0; i < count; ++i)
        bytes += encode(row(int16_t(first + i), 40 + i, 20, 30, 10, 3));
    return bytes;
}

TEST(YearRecord, TheExampleRowHasItsThirtyBytes) {
    // The fields lie without padding, low byte first: vvp (100 = 0x64), nvvp as a 4-byte float,
    // pr, invest, gos, pe, popul, and last the 2-byte year, 1995 = 0x07CB. Seven fields of four
    // bytes and one of two make thirty.
    const QByteArray expected = QByteArray::fromHex("64000000"
                                                    "55550542"
                                                    "28000000"
                                                    "14000000"
                                                    "1E000000"
                                                    "0A000000"
                                                    "03000000"
                                                    "CB07");
    const YearRec rec = row(1995);
    EXPECT_EQ(encode(rec), expected);
    EXPECT_EQ(decode(expected), rec);
}

TEST(YearRecord, NegativeValuesAndAShortTailDecode) {
    // massign gives vvp = 1 + 2 + 3 - 12 = -6 here. nvvp is then overwritten with -0.5, which no
    // longer agrees with the other fields and must still come back: decode takes the stored value
    // and does not recompute it.
    YearRec rec = row(-3, 1, 2, 3, -12, 7);
    rec.nvvp = -0.5f;
    EXPECT_EQ(decode(encode(rec)), rec);
    // Bytes past the end read as zeros: 29 bytes keep only the low byte of the year.
    EXPECT_EQ(decode(encode(row(1998)).left(29)).year, int16_t(1998 & 0xFF));
    EXPECT_EQ(decode(QByteArray()), YearRec{});
}

TEST(Massign, ComputesGdpAndPerHeadAndTheTexts) {
    Base base{};
    int16_t ic = 1;
    EXPECT_TRUE(massign(base, ic, 3, 30, 20, 40, 10, 1995).ok());
    EXPECT_EQ(ic, 2);
    EXPECT_EQ(base[1].vvp, 100);
    EXPECT_EQ(base[1].nvvp, float(100.0 / 3.0));
    EXPECT_EQ(panelItems(base[1]),
              QStringList({" 1995", " 40", " 20", " 30", " 10", " 3", " 100", " 33.33333"}));
    EXPECT_TRUE(massign(base, ic, 3, 30, 20, 40, -12, 1996).ok());
    EXPECT_EQ(panelItems(base[2])[4], "-12");
    EXPECT_EQ(base[2].vvp, 78);
}

// Figures of a year, each different, reach each its own column, and refuse
// as the figures one by one do.
TEST(Massign, TakesTheFiguresOfAYearEachIntoItsColumn) {
    Base base{};
    int16_t ic = 1;
    EXPECT_TRUE(
        massign(base, ic, Figures{.pr = 1, .invest = 20, .gos = 300, .pe = 4000, .popul = 5}, 1995).ok());
    EXPECT_EQ(ic, 2);
    EXPECT_EQ(base[1], row(1995, 1, 20, 300, 4000, 5));
    EXPECT_EQ(massign(base, ic, Figures{.popul = 0}, 1996).error().code, YearTableError::NoPopulation);
    EXPECT_EQ(ic, 2);
}

TEST(Massign, AFullTableAndAZeroPopulationStoreNothing) {
    Base base{};
    int16_t ic = 1;
    for (int y = 0; y < MaxRows; ++y)
        ASSERT_TRUE(massign(base, ic, 1, 1, 1, 1, 1, int16_t(2000 + y)).ok());
    // Rows 1 to 20 are taken and ic, the next free row, stands at 21. The copy is compared whole
    // after the refused call, so a change to any row would show, not just one to the last.
    const Base full = base;
    EXPECT_EQ(massign(base, ic, 1, 1, 1, 1, 1, 2020).error().code, YearTableError::TableFull);
    EXPECT_EQ(ic, 21);
    EXPECT_EQ(base, full);

    int16_t ic2 = 1;
    Base empty{};
    EXPECT_EQ(massign(empty, ic2, 0, 1, 1, 1, 1, 2000).error().code, YearTableError::NoPopulation);
    EXPECT_EQ(ic2, 1);
    EXPECT_EQ(empty, Base{});
}

TEST(ClearBase, EmptiesTheUsedRowsWithPopulationOne) {
    Base base{};
    int16_t ic = 1;
    EXPECT_TRUE(massign(base, ic, 3, 30, 20, 40, 10, 1995).ok());
    EXPECT_TRUE(massign(base, ic, 3, 30, 20, 40, 10, 1996).ok());
    base[5] = row(2001); // past ic: nothing reads it, and it stays
    clearBase(base, ic);
    EXPECT_EQ(ic, 1);
    EXPECT_EQ(base[1], emptyRecord());
    EXPECT_EQ(base[2], emptyRecord());
    EXPECT_EQ(base[1].popul, 1);
    EXPECT_EQ(base[5], row(2001));
}

class DatabaseFile : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString path() const { return dir.filePath("base.txt"); }
};

TEST_F(DatabaseFile, LoadsAsManyRowsAsTheFileHoldsUpToTwenty) {
    struct Case {
        const char *name;
        QByteArray bytes;
        int rows;
        int16_t ic, yfirst, ylast;
    };
    // A record counts as a row only if its year is not zero. Five stray bytes leave it zero, so
    // the count stays at 3; 29 bytes keep the low byte of 2000 = 0x07D0, so a fourth row counts,
    // with the year 0xD0 = 208. ylast is therefore the year of the last row, not the largest one.
    const Case cases[] = {
        {"zero length", {}, 0, 1, 1990, 2010},
        {"3 records", records(1995, 3), 3, 4, 1995, 1997},
        {"20 records", records(1980, 20), 20, 21, 1980, 1999},
        {"25 records", records(1980, 25), 20, 21, 1980, 1999},
        {"a partial record with no year", records(1995, 3) + QByteArray(5, '\x01'), 3, 4, 1995, 1997},
        {"a partial record with half a year", records(1995, 3) + encode(row(2000)).left(29), 4, 5, 1995,
         int16_t(2000 & 0xFF)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        testkit::writeFile(path(), c.bytes);
        Base base{};
        int16_t ic = 1;
        MM mm;
        const auto loaded = loadBase(path(), base, ic, mm);
        ASSERT_TRUE(loaded.ok());
        EXPECT_EQ(loaded.value(), c.rows);
        EXPECT_EQ(ic, c.ic);
        EXPECT_EQ(mm.yfirst, c.yfirst);
        EXPECT_EQ(mm.ylast, c.ylast);
        // All twenty rows are compared, not just those counted: the five 0x01 bytes have to land
        // in row 4 even though ic stays at 4. Past the end of the data mid returns an empty array,
        // which the padding turns into the thirty zeros of an untouched row.
        for (int r = 1; r <= MaxRows; ++r)
            EXPECT_EQ(encode(base[size_t(r)]),
                      c.bytes.mid((r - 1) * RecordLength, RecordLength).leftJustified(RecordLength, '\0'))
                << "row " << r;
    }
}

TEST_F(DatabaseFile, AnEmptyDatabaseLeavesTheTableCountAndRange) {
    testkit::writeFile(path(), {});
    Base base{};
    int16_t ic = 3;
    base[1] = row(1995);
    base[2] = row(1996);
    MM mm;
    mm.yfirst = 1995;
    mm.ylast = 1996;
    ASSERT_TRUE(loadBase(path(), base, ic, mm).ok());
    EXPECT_EQ(ic, 3);
    EXPECT_EQ(mm.yfirst, 1995);
    EXPECT_EQ(mm.ylast, 1996);
    EXPECT_EQ(base[1], row(1995));
    EXPECT_EQ(base[2], row(1996));
}

// A save writes the table's rows and ends the data after them, whatever the
// file held there; the file never gets shorter, and a load of it gives back
// exactly the rows saved.
TEST_F(DatabaseFile, ASaveEndsTheDataAfterTheRowsAndKeepsTheRest) {
    // A load stops at this record and ignores what follows it, which lets a shorter table be saved
    // without cutting the file.
    const QByteArray end = encode(emptyRecord());
    const auto table = [](int first, int count) {
        Base base{};
        int16_t ic = 1;
        for (int i = 0; i < count; ++i)
            EXPECT_TRUE(massign(base, ic, 2, 1, 1, 1, 1, int16_t(first + i)).ok());
        return std::pair{base, ic};
    };
    const auto bytesOf = [](const std::pair<Base, int16_t> &t) {
        QByteArray bytes;
        for (int r = 1; r < t.second; ++r)
            bytes += encode(t.first[size_t(r)]);
        return bytes;
    };
    // In the first case the file holds 1990 to 1997. The five rows take bytes 0 to 149, the end
    // record replaces 1995 at bytes 150 to 179, and 1996 and 1997 stay from byte 180, so the
    // length remains 240. An end is needed only where the bytes after the rows would read as one
    // more row, which is never so after row 20, where a load stops by itself.
    const struct {
        const char *why;
        QByteArray before;
        int rows;
        QByteArray after; // what follows the rows saved
    } cases[] = {
        {"five rows over eight records: an end, then the last two", records(1990, 8), 5,
         end + records(1990, 8).mid(6 * RecordLength)},
        {"as many rows as the file holds", records(1990, 3), 3, {}},
        {"more rows than the file holds", records(1990, 2), 5, {}},
        {"a file already ended after the rows",
         records(1990, 3) + end + records(1990, 5).mid(4 * RecordLength), 3,
         end + records(1990, 5).mid(4 * RecordLength)},
        {"a last record cut short reads as the end", records(1990, 3) + QByteArray(10, '\x07'), 3,
         QByteArray(10, '\x07')},
        {"twenty rows need no end", records(1960, 25), 20, records(1960, 25).mid(20 * RecordLength)},
        {"no rows over a database: the end alone", records(1990, 2), 0,
         end + records(1990, 2).mid(RecordLength)},
        {"a new file", {}, 2, {}},
    };
    // The cases share one path, so a case with nothing before removes the file left by the
    // previous one; the save then has to create a file, not fill an empty one.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.why);
        if (c.before.isEmpty())
            QFile::remove(path());
        else
            testkit::writeFile(path(), c.before);
        const auto saved = table(2000, c.rows);
        ASSERT_TRUE(saveBase(path(), saved.first, saved.second).ok());
        EXPECT_EQ(testkit::readFile(path()), bytesOf(saved) + c.after);

        Base again{};
        int16_t ic = 1;
        MM mm;
        ASSERT_TRUE(loadBase(path(), again, ic, mm).ok());
        EXPECT_EQ(ic, saved.second);
        for (int r = 1; r < saved.second; ++r)
            EXPECT_EQ(again[size_t(r)], saved.first[size_t(r)]) << "row " << r;
    }
}

TEST_F(DatabaseFile, SavingNoRowsTouchesNoFileThatEndsAlready) {
    // With ic = 1 there is nothing to save, and both files already read as empty: one has no
    // bytes, the other starts with an end record. The time of modification is checked because a
    // rewrite with the same bytes would pass the comparison of contents.
    for (const QByteArray &ended : {QByteArray(), encode(emptyRecord()) + records(1990, 2)}) {
        testkit::writeFile(path(), ended);
        const auto before = QFileInfo(path()).lastModified();
        Base base{};
        EXPECT_TRUE(saveBase(path(), base, 1).ok());
        EXPECT_EQ(testkit::readFile(path()), ended);
        EXPECT_EQ(QFileInfo(path()).lastModified(), before);
    }
    Base base{};
    EXPECT_TRUE(saveBase(dir.filePath("missing.txt"), base, 1).ok());
    EXPECT_FALSE(QFile::exists(dir.filePath("missing.txt")));
}

TEST_F(DatabaseFile, FailuresChangeNeitherMemoryNorFile) {
    Base base{};
    int16_t ic = 1;
    EXPECT_TRUE(massign(base, ic, 3, 30, 20, 40, 10, 1995).ok());
    const Base before = base;

    // A folder where the database should be.
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.txt"));
    MM mm;
    const auto loaded = loadBase(dir.filePath("folder.txt"), base, ic, mm);
    ASSERT_FALSE(loaded.ok());
    EXPECT_EQ(base, before);
    EXPECT_EQ(ic, 2);
    const auto saved = saveBase(dir.filePath("folder.txt"), base, ic);
    ASSERT_FALSE(saved.ok());
    EXPECT_TRUE(saved.error().message.text.contains("folder.txt"));

    // A failing write leaves the old bytes whole.
    testkit::writeFile(path(), records(1990, 4));
    // The lambda is called at once so that the failing writes last only for this save: full is
    // destroyed as it returns, before the file is read back.
    const auto failed = [&] {
        const testkit::FailingWrites full(ENOSPC);
        return saveBase(path(), base, ic);
    }();
    ASSERT_FALSE(failed.ok());
    EXPECT_TRUE(failed.error().message.text.contains("на диске нет места"));
    EXPECT_EQ(testkit::readFile(path()), records(1990, 4));
}

TEST_F(DatabaseFile, ASaveCutOffMidwayLeavesTheOldFile) {
    testkit::writeFile(path(), records(1990, 4));
    // A child whose files may not grow past 45 bytes: the staged copy is cut in
    // the middle of its second record.
    const int code = testkit::runInChild(
        [&] {
            Base base{};
            int16_t ic = 1;
            // Three rows make 90 bytes, so the limit of 45 falls 15 bytes into the second record.
            // -2 marks a failed preparation and keeps it apart from the status of the save, which
            // is expected to be EFBIG.
            for (int y = 2000; y < 2003; ++y)
                if (!massign(base, ic, 2, 1, 1, 1, 1, int16_t(y)).ok()) return -2;
            const auto saved = saveBase(path(), base, ic);
            return testkit::exitStatus(saved);
        },
        45);
    EXPECT_EQ(code, EFBIG);
    EXPECT_EQ(testkit::readFile(path()), records(1990, 4));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"base.txt"});
}

TEST_F(DatabaseFile, AWritableDatabaseInAFolderThatTakesNoNewFilesIsSavedInPlace) {
    testkit::writeFile(path(), records(1990, 2));
    // As an unprivileged user, so that the folder's permissions really hold.
    const int code = testkit::runUnprivileged(
        [&] {
            // The owner may list and enter the folder but not write to it, so no copy can be
            // staged beside the database, while the file itself still opens for writing.
            QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner);
            Base base{};
            int16_t ic = 1;
            if (!massign(base, ic, 3, 30, 20, 40, 10, 1995).ok()) return -2;
            const auto saved = saveBase(path(), base, ic);
            return testkit::exitStatus(saved);
        },
        {dir.path(), path()});
    // Restored before the skip below can leave the test, since the temporary folder cannot be
    // emptied without write permission.
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    if (code == -1) GTEST_SKIP() << "could not run as an unprivileged user";
    EXPECT_EQ(code, 0);
    EXPECT_EQ(testkit::readFile(path()), encode(row(1995)) + encode(emptyRecord()));
}

TEST(BaseName, ASaveGoesToTheDatabaseInTheFolderOrIsRefusedWithoutOne) {
    const QString folder = QStringLiteral("/home/u/Dunvar");
    EXPECT_EQ(savePath(folder, "base.txt").value(), folder + "/base.txt");
    EXPECT_EQ(savePath(folder, "/elsewhere/base.txt").value(), folder + "/base.txt");
    const auto refused = savePath(folder, QString());
    ASSERT_FALSE(refused.ok());
    EXPECT_EQ(
        refused.error().message,
        (core::Message{QStringLiteral("База не открыта: создайте новую (Новый) или откройте её (Открыть)."),
                       core::Icon::Warning, QStringLiteral("Ошибка")}));
}

TEST(BaseName, RefusesNamesThatLeaveTheFolderOrAreNoFileNames) {
    const QString folder = QStringLiteral("/home/u/Dunvar");
    for (const char *bad : {"a/b", "..\\x", "c:d", "*", "a?", "", "   ", ".", "..", "a\tb"})
        EXPECT_FALSE(newBasePath(folder, QString::fromUtf8(bad)).ok()) << bad;
    // The extension is added whatever the name ends with, so base.txt becomes base.txt.txt. A
    // space inside a name and Cyrillic letters are allowed, while a name of spaces alone is
    // refused above.
    for (const char *good : {"base", "база 2024", "base.txt", "a.b"})
        EXPECT_EQ(newBasePath(folder, QString::fromUtf8(good)).value(),
                  folder + "/" + QString::fromUtf8(good) + ".txt")
            << good;
}

} // namespace
} // namespace gdp
