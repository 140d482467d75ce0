// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/core/tabular.h"
#include "shared/tests/testkit.h"

#include <gtest/gtest.h>

using namespace core;

// Checks how a table is written as tab-separated and comma-separated text and how separated text
// is split back into records. Tables are built in place, passed to tabSeparated or commaSeparated
// and compared with the expected text, while hand-written texts with a semicolon go through
// readSeparated and readRecords. One test joins both directions by reading back what was written.
// Most cases stand in local lists walked by a loop, whose expectations mostly stream the input so
// that a failure names its case.
TEST(Tabular, FieldsThatWouldBreakALineOrAColumnAreQuoted) {
    const struct {
        // The two expectations differ because a field is quoted for its own format's separator:
        // "1,5" stays bare between tabs, and a tab stays bare between commas. Quotes and line ends
        // need quoting in both, with an inner quote doubled.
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
        // A second field follows the tested one, so a separator left unquoted would show as a
        // shifted column.
        const Table table{{QStringLiteral("A"), QStringLiteral("B")}, {{c.field, QStringLiteral("x")}}};
        EXPECT_EQ(tabSeparated(table), QStringLiteral("A\tB\n") + c.tsv + QStringLiteral("\tx\n"))
            << c.field.toStdString();
        // The formats differ in their line ends too: LF after a tab-separated line, CR LF after a
        // comma-separated one.
        EXPECT_EQ(commaSeparated(table), QStringLiteral("A,B\r\n") + c.csv + QStringLiteral(",x\r\n"))
            << c.field.toStdString();
    }
}

TEST(Tabular, WrittenFieldsReadBackAsTheyWere) {
    // This row has six fields under a heading of two, so it also shows that a row's length is kept
    // whatever the heading's. The lone quote is the hardest to read back, being written as four
    // quotes.
    const QStringList awkward = {QStringLiteral("1,5"),
                                 QStringLiteral("a\tb"),
                                 QStringLiteral("5\" труба"),
                                 QStringLiteral("две\r\nстроки"),
                                 QString(),
                                 QStringLiteral("\"")};
    // The second row ends in an empty field, which must come back as a field and not vanish with
    // the line end.
    const Table table{{QStringLiteral("A"), QStringLiteral("B")},
                      {awkward, {QStringLiteral("x"), QString()}}};
    // The reader does not tell a heading from a row, so the heading is expected as the first
    // record.
    const QList<QStringList> records = {table.heading, table.rows[0], table.rows[1]};
    EXPECT_EQ(readSeparated(tabSeparated(table), QLatin1Char('\t')), records);
    EXPECT_EQ(readSeparated(commaSeparated(table), QLatin1Char(',')), records);
}

// An empty text has no records, but an empty line between others is a record with one empty field.
// Blanks around an unquoted field stay, as in " b ".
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

// The plain text is for a spreadsheet of the desktop's language, which takes
// "33.3" for a text where its numbers have a comma; CSV keeps the point.
TEST(Tabular, NumbersTakeTheLocalesDecimalSeparatorInThePlainTextOnly) {
    // The raw cell comes first, then the text expected with a point and with a comma. A number
    // such as ".5" gains its zero in the plain text, while the CSV check below expects the raw
    // cell unchanged.
    const struct {
        QString number, c, russian;
    } cases[] = {
        {"33.33333", "33.33333", "33,33333"},
        {".5", "0.5", "0,5"},
        {"-.5", "-0.5", "-0,5"},
        {"-250", "-250", "-250"},
        {"4.045306E+08", "4.045306E+08", "4,045306E+08"},
        {"1E+15", "1E+15", "1E+15"},
        {"1.5E-07", "1.5E-07", "1,5E-07"},
        {QString(), QString(), QString()},
    };
    const QLocale russian(QLocale::Russian, QLocale::Russia), german(QLocale::German, QLocale::Germany);
    for (const auto &c : cases) {
        // A text column keeps its points; so does the heading.
        const Table table{{QStringLiteral("Товар"), QStringLiteral("Цена.")},
                          {{QStringLiteral("Болт 1.5"), c.number}},
                          {1}};
        // Just the number varies here. The table's last member lists column 1, counted from 0, as
        // numeric, so "Болт 1.5" in column 0 keeps its point in Russian too.
        const auto plain = [](const QString &number) {
            return QStringLiteral("Товар\tЦена.\nБолт 1.5\t") + number + QLatin1Char('\n');
        };
        EXPECT_EQ(tabSeparated(table), plain(c.c)) << c.number.toStdString();
        EXPECT_EQ(tabSeparated(table, QLocale::c()), plain(c.c)) << c.number.toStdString();
        EXPECT_EQ(tabSeparated(table, QLocale(QLocale::English, QLocale::UnitedStates)), plain(c.c))
            << c.number.toStdString();
        EXPECT_EQ(tabSeparated(table, russian), plain(c.russian)) << c.number.toStdString();
        EXPECT_EQ(tabSeparated(table, german), plain(c.russian)) << c.number.toStdString();
        // A comma in a number is no field separator of the CSV, which keeps the point.
        EXPECT_EQ(commaSeparated(table),
                  QStringLiteral("Товар,Цена.\r\nБолт 1.5,") + c.number + QStringLiteral("\r\n"))
            << c.number.toStdString();
    }
}

// A refusal names a line as the user sees it in the text.
TEST(Tabular, ARecordKnowsTheLineItStartsOn) {
    const struct {
        QString text;
        QList<int> lines;
    } cases[] = {
        {QString(), {}},
        {QStringLiteral("a\n\nb"), {1, 2, 3}},
        {QStringLiteral("a\r\nb\rc\n"), {1, 2, 3}},
        // The line ends of a quoted field: CR LF, a lone CR, LF.
        {QStringLiteral("\"a\r\nb\rc\nd\";x\r\ny\r\n"), {1, 5}},
        {QStringLiteral("\"a\n\"\"b\"\"\n\"\nz"), {1, 4}},
    };
    for (const auto &c : cases) {
        QList<int> lines;
        for (const Record &r : readRecords(c.text, QLatin1Char(';')))
            lines << r.line;
        EXPECT_EQ(lines, c.lines) << c.text.toStdString();
        // Both readers must agree on how many records a text has.
        EXPECT_EQ(readSeparated(c.text, QLatin1Char(';')).size(), c.lines.size());
    }
}
