/*
 * Checks how typed text becomes 16-bit array elements, through a reading that carries both the
 * values and a warning. A list must come back whole with no warning, or with no values and a
 * warning that names the cause. A single element is read against the array it would join, so both
 * its range and the room left can refuse it.
 */
#include "arraymax/core/elems.h"

#include <gtest/gtest.h>

using namespace arraymax;

namespace {

QString repeated(const QString &piece, int times) {
    QString text;
    for (int i = 0; i < times; ++i)
        text += piece;
    return text;
}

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
        const Reading r = readList(c.list, int(c.list.size()));
        // The values are read without asking ok() first, so a refused list must leave them empty:
        // "1 32768 2" may not keep its leading 1.
        EXPECT_EQ(r.values.size(), c.taken) << c.list.left(20).toStdString();
        EXPECT_EQ(r.ok(), c.taken > 0);
        if (*c.named)
            EXPECT_TRUE(r.warning.contains(QString::fromLatin1(c.named))) << r.warning.toStdString();
        else
            EXPECT_TRUE(r.warning.isEmpty()) << r.warning.toStdString();
    }
}

TEST(ReadElement, RefusesValuesOutOfRangeAndAFullArray) {
    const ElemArray empty;
    // Empty text gives one element, 0, and not an empty reading.
    EXPECT_EQ(readElement("", empty).values, std::vector<int16_t>{0});
    EXPECT_EQ(readElement("-32768", empty).values, std::vector<int16_t>{-32768});
    EXPECT_EQ(readElement("32767", empty).values, std::vector<int16_t>{32767});
    EXPECT_FALSE(readElement("32768", empty).ok());

    ElemArray full;
    for (int i = 0; i < Capacity; ++i)
        full.add(int16_t(i));
    EXPECT_TRUE(full.full());
    EXPECT_FALSE(readElement("1", full).ok());
    // With the array full, this add must change nothing in the count.
    full.add(7);
    EXPECT_EQ(full.count(), Capacity);
}

} // namespace
