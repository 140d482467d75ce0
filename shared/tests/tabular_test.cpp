// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/core/tabular.h"
#include "shared/tests/testkit.h"

#include <gtest/gtest.h>

using namespace core;

// These tests pin both directions of the table text format: what the writers put out and what the
// reader takes in. The first one fixes the exact output, with tabs and LF on one side and commas
// and CRLF on the other. The next feeds written text back through readSeparated, and a third gives
// the reader text that no writer made. The last two cover a table with only a heading and the
// trimming of a shown number.
TEST(Tabular, FieldsThatWouldBreakALineOrAColumnAreQuoted) {
    const struct {
        QString field, tsv, csv;
    } cases[] = {
        {QStringLiteral("Болт М6"), QStringLiteral("Болт М6"), QStringLiteral("Болт М6")},
        {QStringLiteral("1,5"), QStringLiteral("1,5"), QStringLiteral("\"1,5\"")},
        {QStringLiteral("a\tb"), QStringLiteral("\"a\tb\""), QStringLiteral("a\tb")},
        {QStringLiteral("5\" труба"), QStringLiteral("\"5\"\" труба\""), QStringLiteral("\"5\"\" труба\"")},
        {QStringLiteral("две\nстроки"), QStringLiteral("\"две\nстроки\""), QStringLiteral("\"две\nстроки\"")},
        {QStringLiteral("cr\r"), QStringLiteral("\"cr\r\""), QStringLiteral("\"cr\r\"")},
        {QString(), QString(), QString()},
    };
    for (const auto &c : cases) {
        // The field stands first with a plain "x" after it, so a missing quote would also shift or
        // split what follows. The tab is quoted only in the tab form and the comma only in the
        // comma form.
        const Table table{{QStringLiteral("A"), QStringLiteral("B")}, {{c.field, QStringLiteral("x")}}};
        EXPECT_EQ(tabSeparated(table), QStringLiteral("A\tB\n") + c.tsv + QStringLiteral("\tx\n"))
            << c.field.toStdString();
        EXPECT_EQ(commaSeparated(table), QStringLiteral("A,B\r\n") + c.csv + QStringLiteral(",x\r\n"))
            << c.field.toStdString();
    }
}

// The heading comes back as the first record, so it is put in front of the rows for the
// comparison. The first row has six fields under a two-column heading and must keep them all; the
// second ends in an empty field, which must not be lost.
TEST(Tabular, WrittenFieldsReadBackAsTheyWere) {
    const QStringList awkward = {QStringLiteral("1,5"),
                                 QStringLiteral("a\tb"),
                                 QStringLiteral("5\" труба"),
                                 QStringLiteral("две\r\nстроки"),
                                 QString(),
                                 QStringLiteral("\"")};
    const Table table{{QStringLiteral("A"), QStringLiteral("B")},
                      {awkward, {QStringLiteral("x"), QString()}}};
    const QList<QStringList> records = {table.heading, table.rows[0], table.rows[1]};
    EXPECT_EQ(readSeparated(tabSeparated(table), QLatin1Char('\t')), records);
    EXPECT_EQ(readSeparated(commaSeparated(table), QLatin1Char(',')), records);
}

// Text "a\n\n b \n" gives three records: the empty line between counts as a record of one empty
// field, the blanks around b stay, and the final line end starts no fourth record. Empty text
// gives no record at all.
TEST(Tabular, LinesEndAnyWayAndOnlyALastLineEndIsDropped) {
    const struct {
        QString text;
        QList<QStringList> records;
    } cases[] = {
        {QString(), {}},
        {QStringLiteral("a;b"), {{"a", "b"}}},
        {QStringLiteral("a;b\r1;2\r"), {{"a", "b"}, {"1", "2"}}},
        {QStringLiteral("a\n\n b \n"), {{"a"}, {""}, {" b "}}},
        // A quote inside a field is a character; one opening a field after blanks quotes it.
        {QStringLiteral("5\"; \"x;y\"\n"), {{"5\"", "x;y"}}},
        // A quote left open runs to the end.
        {QStringLiteral("\"a;b\nc"), {{"a;b\nc"}}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(readSeparated(c.text, QLatin1Char(';')), c.records) << c.text.toStdString();
}

TEST(Tabular, ATableWithoutRowsIsItsHeading) {
    const Table table{{QStringLiteral("ГОД"), QStringLiteral("ВВП(1)")}, {}};
    EXPECT_EQ(tabSeparated(table), QStringLiteral("ГОД\tВВП(1)\n"));
    EXPECT_EQ(commaSeparated(table), QStringLiteral("ГОД,ВВП(1)\r\n"));
}

// One leading blank at most goes: "  7" keeps its second one and becomes " 7".
TEST(Tabular, ANumberLosesOnlyTheBlankThatLeadsIt) {
    const struct {
        QString shown, bare;
    } cases[] = {{QStringLiteral(" 100"), QStringLiteral("100")},
                 {QStringLiteral("-5"), QStringLiteral("-5")},
                 {QStringLiteral(" .5"), QStringLiteral(".5")},
                 {QStringLiteral("  7"), QStringLiteral(" 7")},
                 {QString(), QString()},
                 {QStringLiteral("1.5E+07"), QStringLiteral("1.5E+07")}};
    for (const auto &c : cases)
        EXPECT_EQ(bareNumber(c.shown), c.bare) << c.shown.toStdString();
}
