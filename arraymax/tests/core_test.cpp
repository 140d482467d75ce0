#include "core/elems.h"

#include <gtest/gtest.h>

using namespace arraymax;

namespace {

ElemArray arrayOf(const std::vector<int16_t> &values) {
    ElemArray a;
    for (int16_t v : values)
        a.add(v);
    return a;
}

TEST(ListPieces, CutsAtEveryBlankAndDropsOnlyTheEmptyTail) {
    const struct {
        QString text;
        std::vector<QString> pieces;
    } cases[] = {
        {"5 3 9", {"5", "3", "9"}},
        {"5  3", {"5", "", "3"}},
        {"7", {"7"}},
        {" 4", {"", "4"}},
        {"4 ", {"4"}},
        {"4  ", {"4", ""}},
        {"", {}},
        {" ", {""}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(listPieces(c.text), c.pieces) << c.text.toStdString();
}

TEST(ReadList, ReadsOnlyTheTextUpToListLen) {
    // End appends a blank to the text it reads; that blank and anything after
    // the length must not become an element.
    EXPECT_EQ(readList("5 3  ", 3).values, (std::vector<int16_t>{5, 3}));
    EXPECT_EQ(readList("2.5 3.5 1a2 -7", 14).values, (std::vector<int16_t>{2, 4, 1, -7}));
}

TEST(ReadList, RefusesAListThatDoesNotFitWhole) {
    QString fits, tooMany;
    for (int i = 0; i < Capacity; ++i)
        fits += QStringLiteral("1 ");
    tooMany = fits + QStringLiteral("1");
    EXPECT_TRUE(readList(fits, int(fits.size())).ok());
    EXPECT_EQ(readList(fits, int(fits.size())).values.size(), std::size_t(Capacity));

    const Reading over = readList(tooMany, int(tooMany.size()));
    EXPECT_FALSE(over.ok());
    EXPECT_TRUE(over.values.empty());
    EXPECT_TRUE(over.warning.contains("256")) << over.warning.toStdString();

    const Reading big = readList("1 32768 2", 9);
    EXPECT_FALSE(big.ok());
    EXPECT_TRUE(big.values.empty());
    EXPECT_TRUE(big.warning.contains("32768")) << big.warning.toStdString();
    EXPECT_TRUE(readList("-32768 32767", 12).ok());
    EXPECT_FALSE(readList("-32769", 6).ok());
}

TEST(ReadElement, RefusesValuesOutOfRangeAndAFullArray) {
    const ElemArray empty;
    EXPECT_EQ(readElement("", empty).values, std::vector<int16_t>{0});
    EXPECT_EQ(readElement("32767", empty).values, std::vector<int16_t>{32767});
    const Reading big = readElement("40000", empty);
    EXPECT_FALSE(big.ok());
    EXPECT_TRUE(big.warning.contains("40000"));

    ElemArray full;
    for (int i = 0; i < Capacity; ++i)
        full.add(int16_t(i));
    EXPECT_TRUE(full.full());
    EXPECT_FALSE(readElement("1", full).ok());
    EXPECT_EQ(full.count(), Capacity);
}

TEST(ElemArray, AListOverwritesFromTheFirstPlaceAndAnEmptyListKeepsTheArray) {
    ElemArray a = arrayOf({1, 2, 3, 4});
    a.takeList({});
    EXPECT_EQ(a.count(), 4);
    a.takeList({9, 8});
    EXPECT_EQ(a.count(), 2);
    EXPECT_EQ(arrayShown(a), QStringLiteral(" 9 8\r\nКоличество введённых элементов =  2"));
}

TEST(ArrayShown, GivesEachValueItsNumTextAndTheCount) {
    EXPECT_EQ(arrayShown(arrayOf({5, 3, 9})),
              QStringLiteral(" 5 3 9\r\nКоличество введённых элементов =  3"));
    EXPECT_EQ(arrayShown(arrayOf({-5, -3, 0})),
              QStringLiteral("-5-3 0\r\nКоличество введённых элементов =  3"));
    EXPECT_EQ(arrayShown(ElemArray()), QStringLiteral("\r\nКоличество введённых элементов =  0"));
}

} // namespace
