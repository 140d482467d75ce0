// SPDX-License-Identifier: GPL-3.0-or-later
#include "arraymax/core/array_input.h"

#include <gtest/gtest.h>

using namespace arraymax;

namespace {

QString repeated(const QString &piece, int times) {
    QString text;
    for (int i = 0; i < times; ++i)
        text += piece;
    return text;
}

// Each blank ends an element instead of separating two, so Capacity copies of "1 " give exactly
// Capacity values and one more "1" is already too many. A single bad piece refuses the whole list:
// "1 32768 2" yields nothing, though 1 and 2 are in range.
TEST(ReadList, TakesAListWholeOrNotAtAll) {
    const struct {
        QString list;
        std::size_t taken; // values taken, or 0 when refused
        const char *named; // what the warning must name; "": no warning
    } cases[] = {
        {repeated("1 ", Capacity), std::size_t(Capacity), ""},
        {repeated("1 ", Capacity) + "1", 0, "256"},
        {repeated(" ", Capacity + 1), 0, "256"}, // empty pieces are elements too
        {"-32768 32767", 2, ""},
        {"1 32768 2", 0, "32768"},
        {"-32769", 0, "-32769"},
        {"1e9", 0, "1e9"},
    };
    for (const auto &c : cases) {
        const auto r = readList(c.list, int(c.list.size()));
        // value() is read only on success and a refusal counts as 0, so the size alone can't tell
        // a refusal from an empty success; the next check on ok() does.
        EXPECT_EQ(r.ok() ? r.value().size() : 0, c.taken) << c.list.left(20).toStdString();
        EXPECT_EQ(r.ok(), c.taken > 0);
        const QString warning = r.ok() ? QString() : r.error().message.text;
        if (*c.named)
            EXPECT_TRUE(warning.contains(QString::fromLatin1(c.named))) << warning.toStdString();
        else
            EXPECT_TRUE(warning.isEmpty()) << warning.toStdString();
    }
}

// A "-" that starts a number is kept while its digits are typed: alone in the
// one-by-one box, at the start of the list or after a blank in it.
TEST(EntryBoxes, KeepWhatEndsInADigitAndTheListABlankToo) {
    // Only the end of the text decides, so "a1" passes in both boxes. The one-by-one box also
    // limits length: five digits pass and six don't, with a leading "-" not counted, so "-12345"
    // stays but "1-2345" does not.
    const struct {
        const char *typed;
        bool element, list;
    } cases[] = {
        {"7", true, true},        {"-12", true, true},      {"12345", true, true},    {"123456", false, true},
        {"1 2", true, true},      {"1 ", false, true},      {"1\t", false, true},     {"1\r\n", false, true},
        {"1\u00A0", false, true}, {"1a", false, false},     {"a1", true, true},       {"1.", false, false},
        {"", false, false},       {"\u0661", false, false}, // an Arabic-Indic one is no digit here
        {"-", true, true},        {"-12345", true, true},   {"-123456", false, true}, {"1-2345", false, true},
        {"5 -", false, true},     {"5\t-", false, true},    {"5-", false, false},     {"--", false, false},
        {"5 --", false, false},   {"5 -3", true, true},     {"12-", false, false},
    };
    for (const auto &c : cases) {
        // The no-break space and the Arabic-Indic digit take two bytes each in UTF-8; read as
        // Latin-1 they would become other characters.
        const QString text = QString::fromUtf8(c.typed);
        EXPECT_EQ(elementBoxKeeps(text), c.element) << c.typed;
        EXPECT_EQ(listBoxKeeps(text), c.list) << c.typed;
    }
}

TEST(ReadElement, RefusesValuesOutOfRangeAndAFullArray) {
    const ElemArray empty;
    // Empty text is not an error here: it reads as the element 0.
    EXPECT_EQ(readElement("", empty).value(), 0);
    EXPECT_EQ(readElement("-32768", empty).value(), -32768);
    EXPECT_EQ(readElement("32767", empty).value(), 32767);
    EXPECT_FALSE(readElement("32768", empty).ok());

    ElemArray full;
    for (int i = 0; i < Capacity; ++i)
        full.add(int16_t(i));
    EXPECT_TRUE(full.full());
    // "1" is in range, so only the full array can cause this refusal.
    EXPECT_FALSE(readElement("1", full).ok());
    // Adding to a full array leaves the count at Capacity.
    full.add(7);
    EXPECT_EQ(full.count(), Capacity);
}

} // namespace
