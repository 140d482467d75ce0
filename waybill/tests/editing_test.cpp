// SPDX-License-Identifier: GPL-3.0-or-later
// How Add, Erase, Next and Previous move the editor among its records, from
// the counters alone.
#include "waybill/core/editing.h"

#include "shared/tests/testkit.h"

#include <gtest/gtest.h>

#include <ostream>

namespace waybill {

// Tables of counters before and after each move check the editor's arithmetic with no window, and
// a last table checks which texts a line box keeps. Each case carries a sentence that SCOPED_TRACE
// adds to a failure, while this printer lets GoogleTest show the three counters by name. It stands
// outside the unnamed namespace because GoogleTest finds it by argument lookup in the namespace of
// Counters. The move functions return new counters and, for Add and Erase, a flag or question for
// the caller to act on.
void PrintTo(const Counters &c, std::ostream *os) {
    *os << "recN " << c.recN << ", recCount " << c.recCount << ", lastRec " << c.lastRec;
}

namespace {

TEST(EditorCounters, AddGoesOnToANewLastRecordUpToTheTwentieth) {
    // Below twenty, all three counters become recN + 1, so {2, 5, 2} gives {3, 3, 3} and the count
    // drops from 5 to 3. At twenty recN and lastRec stay as they are, but the count is raised to
    // 20 even from 12.
    const struct {
        const char *why;
        Counters before, after;
        bool question;
    } cases[] = {
        {"the first Add", {1, 1, 1}, {2, 2, 2}, false},
        {"an Add from an earlier record makes the next one the last", {2, 5, 2}, {3, 3, 3}, false},
        {"the twentieth record", {19, 19, 19}, {20, 20, 20}, false},
        {"past the twentieth the editor stays there and asks", {20, 20, 20}, {20, 20, 20}, true},
        {"at the limit the newest record stays what it was", {20, 20, 7}, {20, 20, 7}, true},
        {"at the limit the count is the whole waybill", {20, 12, 20}, {20, 20, 20}, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.why);
        const Added added = afterAdd(c.before);
        EXPECT_EQ(added.counters, c.after);
        EXPECT_EQ(added.question.has_value(), c.question);
    }
}

TEST(EditorCounters, AddPastTheLimitAsksWhetherToSave) {
    const Added added = afterAdd({20, 20, 20});
    // The check has to be fatal, since the next statement dereferences the optional.
    ASSERT_TRUE(added.question);
    EXPECT_EQ(*added.question,
              (core::Message{QStringLiteral("Достигнут предел массива. Вы хотете его сохранить ?"),
                             core::Icon::Information, QStringLiteral("Предел достигнут")}));
}

TEST(EditorCounters, EraseStepsBackAndTheCountFallsToOne) {
    // recN and lastRec each go down by one, and one that would reach 0 takes the old count
    // instead. From {1, 3, 3} recN becomes 3 while the count falls to 2, so the editor can stand
    // past the count. The count itself never falls below 1.
    const struct {
        const char *why;
        Counters before, after;
        bool alone;
    } cases[] = {
        {"the last of three", {3, 3, 3}, {2, 2, 2}, false},
        {"two leave one, and stepping goes on", {2, 2, 2}, {1, 1, 1}, false},
        {"the only record: the count stays 1 and stepping stops", {1, 1, 1}, {1, 1, 1}, true},
        {"the first record steps round to the old count, past the new one", {1, 3, 3}, {3, 2, 2}, false},
        {"the newest record steps round to the old count too", {2, 5, 1}, {1, 4, 5}, false},
        {"an earlier record", {2, 4, 4}, {1, 3, 3}, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.why);
        const Erased erased = afterErase(c.before);
        EXPECT_EQ(erased.counters, c.after);
        // The flag depends on the count before the erase: two records leaving one give false, and
        // only erasing the sole record gives true.
        EXPECT_EQ(erased.alone, c.alone);
    }
}

TEST(EditorCounters, NextAndPreviousGoRoundTheRecordsAndAddOnlyAtTheNewest) {
    // The cases starting at {3, 2, 2} are what an erase of the first of three records leaves. Next
    // then goes to 1 and Previous to 2, both back within the count.
    const struct {
        const char *why;
        Counters (*step)(const Counters &);
        Counters before;
        int recN;
        bool add;
    } cases[] = {
        {"next", afterNext, {1, 3, 3}, 2, false},
        {"next reaches the newest", afterNext, {2, 3, 3}, 3, true},
        {"next from the last goes to the first", afterNext, {3, 3, 3}, 1, false},
        {"next with one record stays", afterNext, {1, 1, 1}, 1, true},
        {"next from past the count goes to the first", afterNext, {3, 2, 2}, 1, false},
        {"previous", afterPrevious, {3, 3, 3}, 2, false},
        {"previous from the first goes to the last", afterPrevious, {1, 3, 3}, 3, true},
        {"previous with one record stays", afterPrevious, {1, 1, 1}, 1, true},
        {"previous from past the count goes to the one before", afterPrevious, {3, 2, 2}, 2, true},
        {"the newest need not be the last", afterPrevious, {3, 3, 2}, 2, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.why);
        const Counters after = c.step(c.before);
        // Stepping may change recN only, so the other two counters are expected just as they were
        // before.
        EXPECT_EQ(after, (Counters{c.recN, c.before.recCount, c.before.lastRec}));
        // Add is allowed where recN equals lastRec, not where it equals the count: stepping back
        // from {3, 3, 2} lands on 2 of 3 and allows it.
        EXPECT_EQ(addAllowed(after), c.add);
    }
}

// Lengths count characters, so a Cyrillic text is measured as it is typed.
TEST(LineBoxes, KeepWhatTheirFieldCanHold) {
    // The limits are 20 characters for Post and Dest, 30 for Name, 4 for Quant with its sign
    // counted, and 10 for Price. A lone minus is kept because it begins a number such as -999. An
    // empty text is kept in Price but not in Quant. 3.5E38 is short enough but lies above the
    // largest float, about 3.4E38, so it is refused for its value.
    const struct {
        LineBox box;
        QString text;
        bool kept;
    } cases[] = {
        {LineBox::Post, QString(20, QChar(u'Ж')), true},
        {LineBox::Post, QString(21, QChar(u'Ж')), false},
        {LineBox::Dest, QString(20, QLatin1Char(' ')), true},
        {LineBox::Dest, QString(21, QLatin1Char('x')), false},
        {LineBox::Name, QString(30, QChar(u'ё')), true},
        {LineBox::Name, QString(31, QChar(u'ё')), false},
        {LineBox::Quant, QString(), false}, // emptied again: the box stays as it is
        {LineBox::Quant, QStringLiteral("-"), true},
        {LineBox::Quant, QStringLiteral("9999"), true},
        {LineBox::Quant, QStringLiteral("-999"), true},
        {LineBox::Quant, QStringLiteral("12a"), false},
        {LineBox::Quant, QStringLiteral("99999"), false},
        {LineBox::Price, QString(), true},
        {LineBox::Price, QStringLiteral("12,5"), true},
        {LineBox::Price, QStringLiteral("1234567890"), true},
        {LineBox::Price, QStringLiteral("12345678901"), false},
        {LineBox::Price, QStringLiteral("3.5E38"), false},
    };
    // The box is printed as a number beside the text, since these cases have no sentence of their
    // own to tell them apart.
    for (const auto &c : cases)
        EXPECT_EQ(boxKeeps(c.box, c.text), c.kept) << int(c.box) << ' ' << c.text.toStdString();
}

} // namespace
} // namespace waybill
