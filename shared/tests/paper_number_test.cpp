// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/core/conv.h"
#include "shared/core/paper_number.h"

#include <gtest/gtest.h>

namespace {

// Written with "_" for the no-break space between groups.
QString paper(const char *text) {
    return QString::fromUtf8(text).replace(QLatin1Char('_'), core::GroupSeparator);
}

TEST(PaperNumber, WritesListedFiguresOutInFull) {
    const struct {
        const char *listed;
        int least, most;
        const char *written;
    } cases[] = {
        {" 12.5", 2, 2, "12,50"},
        {"15400.75", 2, 2, "15_400,75"},
        {" .5", 2, 2, "0,50"},
        {"-.5", 2, 2, "-0,50"},
        {" 100", 2, 2, "100,00"},
        {" 0", 2, 2, "0,00"},
        {" 999", 0, 0, "999"},
        {" 1000", 0, 0, "1_000"},
        {"-1234", 0, 0, "-1_234"},
        {" 2147483647", 0, 0, "2_147_483_647"},
        {"-2147483648", 0, 0, "-2_147_483_648"},
        // Exponents come out as digits.
        {" 4.045306E+08", 2, 2, "404_530_600,00"},
        {" 1E+15", 0, 0, "1_000_000_000_000_000"},
        {" 3.402823E+38", 0, 0, "340_282_300_000_000_000_000_000_000_000_000_000_000"},
        {" 1.5E-07", 2, core::AllDecimals, "0,00000015"},
        {" 1.234567E-30", 2, core::AllDecimals, "0,000000000000000000000000000001234567"},
        // Rounded half to even, on the digits as listed; a carry runs on into
        // the whole part and a new group.
        {" .125", 2, 2, "0,12"},
        {" .135", 2, 2, "0,14"},
        {" .1251", 2, 2, "0,13"},
        {" 999.995", 2, 2, "1_000,00"},
        {" .995", 2, 2, "1,00"},
        {" 2.5", 0, 0, "2"},
        {" 3.5", 0, 0, "4"},
        {" 35.42857", 2, 2, "35,43"},
        // What rounds to nothing carries no minus.
        {"-1.234567E-30", 2, 2, "0,00"},
        {"-.004", 2, 2, "0,00"},
        // A longer fraction stays when it may, without trailing zeros.
        {" .125", 2, core::AllDecimals, "0,125"},
        {" 12.5", 2, core::AllDecimals, "12,50"},
        {" 1234.5678", 2, core::AllDecimals, "1_234,5678"},
        // No number: as it was.
        {"", 2, 2, ""},
        {"abc", 2, 2, "abc"},
        {"-", 2, 2, "-"},
        {"1.2.3", 2, 2, "1.2.3"},
        {" 1E+99999", 2, 2, " 1E+99999"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(core::paperNumber(QString::fromUtf8(c.listed), c.least, c.most), paper(c.written))
            << c.listed << " " << c.least << "-" << c.most;
}

// Whatever a float lists as, its written form reads back as the same figure.
TEST(PaperNumber, KeepsTheValueOfWhatAFloatLists) {
    for (const float x : {0.1f, 1.0f / 3, 12.5f, 404530592.0f, -7.25e-5f, 1.17549435e-38f, 3.40282347e+38f,
                          -16777217.0f, 5e-45f}) {
        const QString listed = core::numText(x);
        QString back = core::paperNumber(listed, 0, core::AllDecimals);
        back.remove(core::GroupSeparator).replace(QLatin1Char(','), QLatin1Char('.'));
        EXPECT_EQ(back.toDouble(), listed.trimmed().toDouble()) << listed.toStdString();
        EXPECT_FALSE(back.contains(QLatin1Char('E'))) << back.toStdString();
    }
}

} // namespace
