// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/core/conv.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <fcntl.h>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>

using namespace core;

// Checks conversions between text and numbers, rounding, and small helpers for digits, colours,
// file names and line breaks. Wide ranges of input stand in tables of input and expected result,
// run by one loop that adds the input to the failure message, so a new case is a new row. The
// tests share no state. Those that look for files work in temporary folders of their own, which
// QTemporaryDir removes again.
TEST(LeadingNumber, ReadsTheNumberAtTheStart) {
    // Blanks are skipped wherever they stand, so "5 3 9" reads as 539 and " - 4 2" as -42. D marks
    // an exponent as E does, so "2d-1" is 0.2. An exponent with no digits is dropped, so "1e+" is
    // 1, and text that does not start as a number gives 0.
    const struct {
        const char *text;
        double value;
    } cases[] = {
        {"1 2", 12},
        {"12abc", 12},
        {"3,7", 3},
        {"1.5e2", 150},
        {"", 0},
        {" ", 0},
        {"-", 0},
        {"abc", 0},
        {"-7", -7},
        {"+5", 5},
        {" - 4 2", -42},
        {"1-2", 1},
        {"--5", 0},
        {".5", 0.5},
        {"-.25", -0.25},
        {"1.2.3", 1.2},
        {"2D3", 2000},
        {"2d-1", 0.2},
        {"1e", 1},
        {"1e+", 1},
        {"1E 2", 100},
        {"7.", 7},
        {".", 0},
        {"e5", 0},
        {"12a3", 12},
        {"0012", 12},
        {"5 3 9", 539},
        {"1e+2e3", 100},
        {"\xd0\xb0"
         "5",
         0},
    };
    // The last row holds bytes outside ASCII, so the text has to be read as UTF-8. Its literal is
    // split in two because a hex escape would otherwise take the digit 5 into itself.
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(leadingNumber(QString::fromUtf8(c.text)), c.value) << c.text;
}

TEST(LeadingNumber, HugeAndLongInputsStayDefined) {
    EXPECT_TRUE(std::isinf(leadingNumber(QStringLiteral("1e400"))));
    // The exponent has twenty digits, more than a 64-bit integer holds. If it wrapped round while
    // being read, the result could lose its size; the sign of the number has to survive too.
    EXPECT_LT(leadingNumber(QStringLiteral("-1e99999999999999999999")), 0);
    EXPECT_EQ(leadingNumber(QStringLiteral("1e-400")), 0.0);
    // Here the digits alone leave the range of a double, with no exponent written.
    const QString digits(5000, QLatin1Char('9'));
    EXPECT_TRUE(std::isinf(leadingNumber(digits)));
    // The 1 stands 3001 places after the point, so the value is 1e-3001 times 1e3000, which is
    // 0.1. Neither factor fits a double, so working them out one by one would give 0 or infinity.
    EXPECT_DOUBLE_EQ(
        leadingNumber(QStringLiteral("0.") + QString(3000, QLatin1Char('0')) + QStringLiteral("1e3000")),
        1e-1);
}

// Past the range of a double, the size of the number decides: its digits
// before the point (leading zeros not counted), the zeros after the point and
// the written exponent together, whatever the exponent's sign.
TEST(LeadingNumber, PastTheRangeTheSizeOfTheNumberDecides) {
    // 400 zeros pass the range of a double on either side, so a row is finite and not zero only
    // when the exponent makes up for them: 1 and 400 zeros with e-95 is 1e305, and 1 at the 401st
    // place with e402 is 10.
    const QString zeros(400, QLatin1Char('0'));
    const struct {
        QString text;
        double value;
    } cases[] = {
        {"1" + zeros + "e-1", HUGE_VAL},   // 1E+399
        {"-1" + zeros + "e-1", -HUGE_VAL}, //
        {"1" + zeros + "e-90", HUGE_VAL},  // 1E+310
        {"1" + zeros + "e-95", 1e305},     // in range
        {"1" + zeros + "e-400", 1},        //
        {"0." + zeros + "1", 0},           // 1E-401
        {"-0." + zeros + "1", 0},          //
        {"0." + zeros + "1e+5", 0},        // 1E-396
        {"0." + zeros + "1e402", 10},      //
        {"0." + zeros + "25e+401", 2.5},   //
        {zeros + "1e-330", 0},             // leading zeros are no digits
        {zeros + "1.5e308", 1.5e308},      //
        {zeros + "." + zeros + "1e-1", 0}, //
        {"1" + zeros + "." + zeros + "e-1", HUGE_VAL},
        {"0." + zeros + "e99999", 0}, // no digit but zeros: zero
        {"1e400", HUGE_VAL},
        {"-1e400", -HUGE_VAL},
        {"1e-400", 0},
        {"1e99999999999999999999", HUGE_VAL},
        {"1e-99999999999999999999", 0},
        {"0." + zeros + "1e99999999999999999999", HUGE_VAL},
        {"1" + zeros + "e-99999999999999999999", 0},
    };
    for (const auto &c : cases) {
        const double v = leadingNumber(c.text);
        // Infinity is compared exactly, because EXPECT_DOUBLE_EQ allows a few units in the last
        // place and would take the largest finite double for it.
        if (std::isinf(c.value))
            EXPECT_EQ(v, c.value) << c.text.left(8).toStdString() << "…" << c.text.right(8).toStdString();
        else
            EXPECT_DOUBLE_EQ(v, c.value)
                << c.text.left(8).toStdString() << "…" << c.text.right(8).toStdString();
    }
}

TEST(NumText, ShowsNumbersAsTheProgramsDo) {
    // A blank stands where a minus would, and the zero before the point is left out. Fifteen
    // significant digits are kept, so 0.1 + 0.2 shows as " .3". A whole number of sixteen digits,
    // such as 1e15, goes over to the E form; on the small side 0.0001 is still plain and 0.00001
    // is not.
    const struct {
        double value;
        const char *text;
    } doubles[] = {
        {7, " 7"},
        {0.5, " .5"},
        {-7, "-7"},
        {-0.5, "-.5"},
        {0, " 0"},
        {-0.0, " 0"},
        {1234.5, " 1234.5"},
        {0.0001, " .0001"},
        {0.00001, " 1E-05"},
        {0.000015, " 1.5E-05"},
        {123456789012345, " 123456789012345"},
        {999999999999999, " 999999999999999"},
        {1e15, " 1E+15"},
        {1234567890123456, " 1.23456789012346E+15"},
        {0.1 + 0.2, " .3"},
        {1.0 / 3, " .333333333333333"},
        {-2.5e-20, "-2.5E-20"},
        {1e300, " 1E+300"},
    };
    for (const auto &c : doubles)
        EXPECT_EQ(numText(c.value), QString::fromLatin1(c.text)) << c.value;

    // The values must stay float to be shown with seven digits: 100.0 / 3 widened to double would
    // show the noise after the seventh. 9999999 is the last whole number shown plain, and 10000000
    // becomes 1E+07.
    const struct {
        float value;
        const char *text;
    } singles[] = {
        {float(100.0 / 3), " 33.33333"}, {0.5f, " .5"},           {-12.25f, "-12.25"},
        {1234567.f, " 1234567"},         {9999999.f, " 9999999"}, {10000000.f, " 1E+07"},
        {12345678.f, " 1.234568E+07"},   {0.1f, " .1"},           {float(2.0 / 3), " .6666667"},
    };
    for (const auto &c : singles)
        EXPECT_EQ(numText(c.value), QString::fromLatin1(c.text)) << c.value;

    // Integers keep all their digits and do not go over to the E form, even with the nineteen
    // digits of the last case.
    EXPECT_EQ(numText(int16_t(1995)), QStringLiteral(" 1995"));
    EXPECT_EQ(numText(int32_t(-12)), QStringLiteral("-12"));
    EXPECT_EQ(numText(int32_t(2147483647)), QStringLiteral(" 2147483647"));
    EXPECT_EQ(numText(int64_t(1234567890123456789)), QStringLiteral(" 1234567890123456789"));
}

TEST(PlainNumText, HasNoBlankAndTheRegionalSeparator) {
    EXPECT_EQ(plainNumText(0.0), QStringLiteral("0"));
    EXPECT_EQ(plainNumText(int32_t(42)), QStringLiteral("42"));
    EXPECT_EQ(plainNumText(-3.0), QStringLiteral("-3"));
    // The separator is asked of the system, so the test holds under a comma as well as a point.
    // Unlike numText, plainNumText keeps the zero before it.
    const QString point = QLocale::system().decimalPoint();
    EXPECT_EQ(plainNumText(2.5f), QStringLiteral("2") + point + QStringLiteral("5"));
    EXPECT_EQ(plainNumText(0.25), QStringLiteral("0") + point + QStringLiteral("25"));
}

TEST(ToInt, RoundsHalfToEvenInsideTheRange) {
    // The range is judged after rounding. 32767.5 goes to the even 32768 and is out, while
    // -32768.5 goes to the even -32768 and is still in. NaN and the infinities give no value.
    const struct {
        double x;
        std::optional<int16_t> expected;
    } cases16[] = {
        {2.5, 2},
        {3.5, 4},
        {-2.5, -2},
        {-3.5, -4},
        {0.001, 0},
        {32767, 32767},
        {32767.4, 32767},
        {32767.5, std::nullopt},
        {-32768.5, -32768},
        {-32768.6, std::nullopt},
        {1e10, std::nullopt},
        {std::nan(""), std::nullopt},
        {HUGE_VAL, std::nullopt},
        {-HUGE_VAL, std::nullopt},
    };
    for (const auto &c : cases16)
        EXPECT_EQ(toInt16(c.x), c.expected) << c.x;

    // The same edges for 32 bits: 2147483647.5 rounds up to 2147483648 and is out, and
    // -2147483648.5 rounds to the lowest value and is in.
    EXPECT_EQ(toInt32(2147483647.4), 2147483647);
    EXPECT_EQ(toInt32(2147483647.5), std::nullopt);
    EXPECT_EQ(toInt32(-2147483648.5), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(toInt32(-2147483649.0), std::nullopt);
    EXPECT_EQ(toInt32(0.5), 0);
    EXPECT_EQ(toInt32(1.5), 2);
}

TEST(RoundTo, RoundsHalfToEven) {
    EXPECT_EQ(roundTo(2.5, 0), 2);
    EXPECT_EQ(roundTo(3.5, 0), 4);
    // The result may be a negative zero, which compares equal to 0.
    EXPECT_EQ(roundTo(-0.5, 0), 0);
    // 1.25 is exact in binary and so a true half, which goes to the even 1.2. For 1.35 the even
    // neighbour is 1.4.
    EXPECT_DOUBLE_EQ(roundTo(1.25, 1), 1.2);
    EXPECT_DOUBLE_EQ(roundTo(1.35, 1), 1.4);
    EXPECT_DOUBLE_EQ(roundTo(123.456, 2), 123.46);
    // Scaling by a power of ten and back must leave an infinity as it is.
    EXPECT_TRUE(std::isinf(roundTo(HUGE_VAL, 2)));
}

TEST(LastIsDigit, LooksAtTheLastCharacterOnly) {
    EXPECT_TRUE(lastIsDigit(QStringLiteral("a7")));
    EXPECT_TRUE(lastIsDigit(QStringLiteral("0")));
    EXPECT_FALSE(lastIsDigit(QStringLiteral("12a")));
    EXPECT_FALSE(lastIsDigit(QStringLiteral("12 ")));
    EXPECT_FALSE(lastIsDigit(QString()));
    EXPECT_FALSE(lastIsDigit(QStringLiteral("٣"))); // a digit, but not 0 to 9
}

TEST(RgbColour, PacksRedLowest) {
    EXPECT_EQ(rgbColour(255, 0, 0), 0x0000FFu);
    EXPECT_EQ(rgbColour(0, 255, 0), 0x00FF00u);
    // Red is the lowest byte, green the next and blue the third, so 1, 2, 3 gives 0x030201.
    EXPECT_EQ(rgbColour(1, 2, 3), 1u + 256u * 2 + 65536u * 3);
}

TEST(FirstMatch, FindsFilesByWildcardIgnoringCase) {
    QTemporaryDir dir;
    const QString d = dir.path();
    EXPECT_EQ(firstMatch(d + QStringLiteral("/*.txt")), QString());
    QDir(d).mkdir(QStringLiteral("folder.txt")); // folders never match
    // The pattern has to cover the whole name, so ".txt" in the middle is no match. Opening for
    // writing creates the empty file, and the temporary QFile closes it at once.
    QFile(d + QStringLiteral("/notes.txt.bak")).open(QIODevice::WriteOnly);
    EXPECT_EQ(firstMatch(d + QStringLiteral("/*.txt")), QString());
    QFile(d + QStringLiteral("/BASE.TXT")).open(QIODevice::WriteOnly);
    // The answer is the name without its folder, spelt as on disk and not as in the pattern.
    EXPECT_EQ(firstMatch(d + QStringLiteral("/*.txt")), QStringLiteral("BASE.TXT"));
    EXPECT_EQ(firstMatch(d + QStringLiteral("/b?se.*")), QStringLiteral("BASE.TXT"));
    EXPECT_EQ(firstMatch(d + QStringLiteral("/base.txt")), QStringLiteral("BASE.TXT"));
    EXPECT_EQ(firstMatch(d + QStringLiteral("/other.txt")), QString());
    EXPECT_EQ(firstMatch(d + QStringLiteral("/missing/*.txt")), QString());
    EXPECT_EQ(firstMatch(QString()), QString());
}

// A name that is not UTF-8 matches as it shows (one U+FFFD for the byte) and
// comes back as its bytes, in a folder named so too.
TEST(FirstMatch, GivesTheNameAsTheFolderHoldsIt) {
    QTemporaryDir dir;
    const FilePath folder = FilePath(dir.path()) / FilePath::fromNative("d\xe9");
    // The folder is made from its raw bytes, since the name is not valid UTF-8. The later checks
    // need it, so a failure ends the test here.
    ASSERT_EQ(::mkdir(folder.native().constData(), 0755), 0);
    const FilePath name = FilePath::fromNative("caf\xe9.txt");
    ::close(::open((folder / name).native().constData(), O_CREAT | O_WRONLY, 0644));
    for (const char *pattern : {"*.txt", "caf?.txt", "CAF?.TXT"})
        EXPECT_EQ(firstMatch(folder / FilePath(pattern)), name) << pattern;
    // The odd byte counts as a character of the name, so a pattern that leaves it out does not
    // match.
    EXPECT_EQ(firstMatch(folder / FilePath("caf.txt")), FilePath());
}

// Brackets, braces and backslashes are characters of a name like any other.
TEST(FirstMatch, OnlyTheStarAndTheQuestionMarkAreWildcards) {
    const struct {
        const char *file;
        const char *pattern;
        bool matches;
    } cases[] = {
        {"[ab].txt", "[ab].txt", true}, {"a.txt", "[ab].txt", false},   {"[!a].txt", "[!a].txt", true},
        {"b.txt", "[!a].txt", false},   {"x[1].txt", "x[?].txt", true}, {"x1.txt", "x[?].txt", false},
        {"{a,b}.txt", "{a,b}.*", true}, {"a.txt", "{a,b}.*", false},    {"a+b (2).txt", "a+b (?)*", true},
        {"a\\b.txt", "a\\b.txt", true}, {"ab.txt", "a\\b.txt", false},  {"^$.txt", "^$.*", true},
    };
    for (const auto &c : cases) {
        // Each row gets a new folder, so a file of an earlier row cannot answer for it.
        QTemporaryDir dir;
        QFile(dir.path() + '/' + QString::fromUtf8(c.file)).open(QIODevice::WriteOnly);
        EXPECT_EQ(firstMatch(dir.path() + '/' + QString::fromUtf8(c.pattern)),
                  c.matches ? QString::fromUtf8(c.file) : QString())
            << c.file << " against " << c.pattern;
    }
}

TEST(LineBreaks, CrLfAndLoneCrBreak) {
    // A CR and LF pair is one break, not two.
    EXPECT_EQ(lineBreaks(QStringLiteral("a\r\nb\rc\nd")), QStringLiteral("a\nb\nc\nd"));
}
