/*
 * Drives a single learning record through right answers, misses, tests and session resets at
 * explicit times, then reads its fields to pin down which counters move. The second argument of
 * record_right and record_miss says whether the answer counts, and most cases turn on that
 * difference. Lifetime fields, session fields and "since" fields sit side by side in the record
 * and are cleared by different events. The last tests move the game clock with set_game_time,
 * because days_since_seen and the phase queries compare stored times with the current time.
 */
#include "learning/item_record.h"

#include "learning_fixtures.h"

#include <gtest/gtest.h>

namespace {

// Must be nonzero, because the tests read 0 in a time field as "this has not happened".
constexpr uint32_t t0 = 1000000;

class ItemRecordTest : public testing::Test {
protected:
    void SetUp() override { reset_learning_environment(t0); }
    ItemRecord record;
};

TEST_F(ItemRecordTest, FirstCountedRightMeasuresNoGapAndLaterLongGapsCount)
{
    // The first counted right has no earlier right to measure from, so both gap fields stay 0.
    record.record_right(t0, true);
    EXPECT_EQ(record.first_right_time, t0);
    EXPECT_EQ(record.first_seen_time, t0);
    EXPECT_EQ(record.largest_gap, 0u);
    EXPECT_EQ(record.long_gap_rights, 0u);

    // 30000 s after the previous right is more than the 21600 s limit, so this one right raises
    // the gap maxima and also counts as a long gap.
    record.record_right(t0 + 30000, true);
    EXPECT_EQ(record.largest_gap, 30000u);
    EXPECT_EQ(record.session_largest_gap, 30000u);
    EXPECT_EQ(record.largest_gap_since_miss, 30000u);
    EXPECT_EQ(record.session_largest_gap_since_miss, 30000u);
    EXPECT_EQ(record.long_gap_rights, 1u);
    EXPECT_EQ(record.long_gap_rights_since_miss, 1u);
    EXPECT_EQ(record.first_right_time, t0);
    EXPECT_EQ(record.last_right_time, t0 + 30000);
    EXPECT_EQ(record.right_streak, 2u);
    EXPECT_EQ(record.counted_rights, 2u);
    EXPECT_EQ(record.counted_answers, 2u);
    EXPECT_EQ(record.session_counted_rights, 2u);
    EXPECT_EQ(record.rights, 2u);
    EXPECT_EQ(record.sightings, 2u);
    EXPECT_EQ(record.last_seen_time, t0 + 30000);

    // A gap of exactly 21600 s is not a long gap.
    record.record_right(t0 + 30000 + 21600, true);
    EXPECT_EQ(record.long_gap_rights, 1u);
}

TEST_F(ItemRecordTest, FirstRightTimeStaysZeroAfterAWrongFirstAnswer)
{
    // A miss as the very first answer rules out first_right_time for good: the right ten seconds
    // later leaves it at 0, although first_seen_time is set.
    record.record_miss(t0, true);
    record.record_right(t0 + 10, true);
    EXPECT_EQ(record.first_right_time, 0u);
    EXPECT_EQ(record.first_seen_time, t0);
    EXPECT_EQ(record.largest_gap, 0u);
    EXPECT_EQ(record.miss_streak, 0u);
    EXPECT_EQ(record.counted_answers, 2u);
}

TEST_F(ItemRecordTest, UncountedMissStillResetsStreakAndGapsSinceMiss)
{
    record.record_right(t0, true);
    record.record_right(t0 + 30000, true);
    record.flagged = 1;
    // An uncounted miss still ends the right streak, clears the "since miss" fields and drops the
    // flag. The lifetime gap stays 30000, and counted_misses and miss_streak do not move.
    record.record_miss(t0 + 30010, false);
    EXPECT_EQ(record.right_streak, 0u);
    EXPECT_EQ(record.long_gap_rights_since_miss, 0u);
    EXPECT_EQ(record.largest_gap_since_miss, 0u);
    EXPECT_EQ(record.session_largest_gap_since_miss, 0u);
    EXPECT_EQ(record.largest_gap, 30000u);
    EXPECT_EQ(record.long_gap_rights, 1u);
    EXPECT_EQ(record.counted_misses, 0u);
    EXPECT_EQ(record.counted_answers, 2u);
    EXPECT_EQ(record.miss_streak, 0u);
    EXPECT_EQ(record.misses, 1u);
    EXPECT_EQ(record.session_misses, 1u);
    EXPECT_EQ(record.sightings, 3u);
    EXPECT_EQ(record.flagged, 0u);
}

TEST_F(ItemRecordTest, UncountedRightChangesOnlyTheUncountedTotals)
{
    record.record_miss(t0, true);
    // The uncounted right does not break the miss streak, which stays 1, nor does it set
    // last_right_time; only the plain totals and last_seen_time follow it.
    record.record_right(t0 + 5, false);
    EXPECT_EQ(record.rights, 1u);
    EXPECT_EQ(record.session_rights, 1u);
    EXPECT_EQ(record.sightings, 2u);
    EXPECT_EQ(record.counted_rights, 0u);
    EXPECT_EQ(record.right_streak, 0u);
    EXPECT_EQ(record.miss_streak, 1u);
    EXPECT_EQ(record.last_right_time, 0u);
    EXPECT_EQ(record.last_seen_time, t0 + 5);
    EXPECT_EQ(record.reinforcement_count, 0u);
}

// The reinforcement limits count the counted right answers of the session.
TEST_F(ItemRecordTest, CountedRightsAreReinforcements)
{
    record.record_right(t0, true);
    record.record_miss(t0 + 1, true);
    record.record_right(t0 + 2, true);
    // The third right is uncounted, so the total stays at 2; the miss in between takes nothing
    // away from it.
    record.record_right(t0 + 3, false);
    EXPECT_EQ(record.reinforcement_count, 2u);
    record.reset_session_part();
    EXPECT_EQ(record.reinforcement_count, 0u);
    EXPECT_EQ(record.counted_rights, 2u);
}

TEST_F(ItemRecordTest, LongGapMissCountsOnlyAfterACountedRight)
{
    ItemRecord never_right;
    never_right.record_miss(t0, true);
    // 25000 s is beyond the long-gap limit, yet it is not counted because no counted right came
    // before it.
    never_right.record_miss(t0 + 25000, true);
    EXPECT_EQ(never_right.long_gap_misses, 0u);
    EXPECT_EQ(never_right.miss_streak, 2u);
    EXPECT_EQ(never_right.last_miss_time, t0 + 25000);

    record.record_right(t0, true);
    record.record_miss(t0 + 25000, true);
    EXPECT_EQ(record.long_gap_misses, 1u);
    EXPECT_EQ(record.long_gap_misses_since_right, 1u);
    // A counted right clears only the "since right" counter; the lifetime long_gap_misses keeps
    // its 1.
    record.record_right(t0 + 25010, true);
    EXPECT_EQ(record.long_gap_misses_since_right, 0u);
    EXPECT_EQ(record.long_gap_misses, 1u);
}

TEST_F(ItemRecordTest, TestsAndIntroductions)
{
    record.record_test(t0);
    record.record_test(t0 + 50);
    EXPECT_EQ(record.tests, 2u);
    EXPECT_EQ(record.first_test_time, t0);
    EXPECT_EQ(record.last_test_time, t0 + 50);
    EXPECT_TRUE(record.was_tested());

    // Being introduced takes both an introduction time and a sighting. The two tests above do not
    // count as sightings, so the query turns true only after the right answer.
    record.set_introduced(t0);
    EXPECT_FALSE(record.is_introduced()) << "introduced but never seen";
    record.record_right(t0, true);
    EXPECT_TRUE(record.is_introduced());
}

TEST_F(ItemRecordTest, TakeChoosesTheLogKind)
{
    // An argument of 0 lets the record pick the kind itself: 1 while it is not introduced, 2 once
    // it is.
    record.take(0);
    EXPECT_EQ(record.log_kind, 1u);
    EXPECT_EQ(record.taken, 1u);
    EXPECT_EQ(record.log_pending, 1u);

    record.set_introduced(t0);
    record.record_right(t0, true);
    record.flagged = 1;
    // Taking a record also uses up its flag, whichever way it was chosen.
    record.take(0);
    EXPECT_EQ(record.log_kind, 2u);
    EXPECT_EQ(record.flagged, 0u);
    record.take(7);
    EXPECT_EQ(record.log_kind, 7u);
    // 7 is kept as given, but 9 is not an accepted kind and falls back to the choice for an
    // introduced record, 2.
    record.take(9);
    EXPECT_EQ(record.log_kind, 2u);

    record.release();
    EXPECT_EQ(record.taken, 0u);
    EXPECT_EQ(record.log_pending, 0u);
    EXPECT_EQ(record.log_kind, 0u);
}

TEST_F(ItemRecordTest, DaysSinceSeen)
{
    record.record_right(t0, true);
    // The first day begins at 21600 s, not at 86400, and each further day follows 86400 s later:
    // 21600 + 86400 = 108000, then 194400.
    const struct {
        uint32_t elapsed;
        uint32_t days;
    } cases[] = {
        { 0, 0 },
        { 21599, 0 },
        { 21600, 1 },
        { 107999, 1 },
        { 108000, 2 },
        { 194400, 3 },
    };
    for (const auto& c : cases) {
        set_game_time(t0 + c.elapsed);
        EXPECT_EQ(record.days_since_seen(), c.days) << c.elapsed;
    }
    // Times wrap modulo 2^32.
    ItemRecord wrapped;
    // This time is 256 s before the 32-bit wrap. The clock below reads 21600 in its low 32 bits,
    // so 21856 s have passed, which gives one day.
    wrapped.record_right(0xFFFFFF00u, true);
    set_game_time(0x100000000ull + 21600);
    EXPECT_EQ(wrapped.days_since_seen(), 1u);
}

TEST_F(ItemRecordTest, Phases)
{
    EXPECT_FALSE(record.in_introduction());
    EXPECT_FALSE(record.is_due_for_review());
    EXPECT_FALSE(record.never_missed());

    record.record_right(t0, true);
    EXPECT_TRUE(record.never_missed());
    set_game_time(t0 + 21599);
    EXPECT_TRUE(record.in_introduction());
    EXPECT_FALSE(record.in_correction());
    EXPECT_FALSE(record.is_due_for_review()) << "answered this session";

    // One second later the introduction is over. The session part has to be reset as well, because
    // a record answered in this session is not due.
    set_game_time(t0 + 21600);
    EXPECT_FALSE(record.in_introduction());
    record.reset_session_part();
    EXPECT_TRUE(record.is_due_for_review());

    record.record_miss(t0 + 21600, true);
    EXPECT_TRUE(record.in_correction());
    EXPECT_FALSE(record.never_missed());
    EXPECT_FALSE(record.is_due_for_review());
}

TEST_F(ItemRecordTest, NeverMissedEndsWithAnUncountedAnswer)
{
    record.record_right(t0, true);
    // Even a right answer ends never_missed when it does not count, since the query asks that
    // every answer so far was both right and counted.
    record.record_right(t0 + 1, false);
    EXPECT_FALSE(record.never_missed());
}

}
