/*
 * Exercises the container that holds one record per study item: adding and finding items, picking
 * them by window or by deck, counting, resetting a session and rebuilding state from log lines.
 * Record 0 belongs to no item, so items start at index 1 in the order they were added. A picker
 * marks the record it returns as taken, and later picks skip it until release_all or reset_session
 * frees it; the drawing loops therefore release after each pick. Replayed lines go through the
 * same records, and a wrong answer may also flag other items that match what was typed.
 */
#include "learning/item_registry.h"

#include "learning/item_filter.h"
#include "learning/study_log_line.h"
#include "learning_fixtures.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>

namespace {

constexpr uint32_t t0 = 1000000;

class ItemRegistryTest : public testing::Test {
protected:
    void SetUp() override { reset_learning_environment(t0); }

    // Items "i0" .. "i<n-1>"; item p has record p + 1.
    void add_items(int n)
    {
        for (int p = 0; p < n; ++p)
            add_item(std::make_unique<FakeItem>("i" + std::to_string(p)));
    }
    FakeItem* add_item(std::unique_ptr<FakeItem> item)
    {
        // The fixture owns the item and the registry gets only a raw pointer, so the item has to
        // be stored before it is added.
        items.push_back(std::move(item));
        registry.add(items.back().get());
        return items.back().get();
    }
    void introduce(int record_index, uint32_t time = t0)
    {
        // Both calls are needed: a record with an introduction time but no sighting does not pass
        // as introduced.
        registry.record(record_index).set_introduced(time);
        registry.record(record_index).record_right(time, true);
    }
    int index_of(const StudyItem* item) const
    {
        // Starts at 1 because record 0 has no item. A null pick matches no record and gives -1, so
        // comparing with an expected index fails cleanly instead of crashing.
        for (int i = 1; i < registry.count(); ++i) {
            if (registry.record(i).item == item)
                return i;
        }
        return -1;
    }

    // Declared before the registry, so it is destroyed after it and the registry's item pointers
    // stay valid for its whole life.
    std::vector<std::unique_ptr<FakeItem>> items;
    ItemRegistry registry;
};

TEST_F(ItemRegistryTest, EmptyRegistry)
{
    EXPECT_EQ(registry.count(), 1);
    // With no items, "all introduced" holds trivially while "any introduced" does not. The second
    // call covers the cached answer.
    EXPECT_TRUE(registry.all_introduced());
    EXPECT_TRUE(registry.all_introduced());
    EXPECT_FALSE(registry.any_introduced());
    for (int n : { 0, 1, 206, 1000000 })
        EXPECT_EQ(registry.records_end(n), 1);
    EXPECT_EQ(registry.first_new(0, 100), nullptr);
    EXPECT_EQ(registry.random_new(100), nullptr);
    EXPECT_EQ(registry.random_in_deck(100, false, false), nullptr);
    EXPECT_EQ(registry.random_eligible(0, 100), nullptr);
    EXPECT_EQ(registry.first_flagged(100), nullptr);
    EXPECT_EQ(registry.pick_best(0, 100), nullptr);
    EXPECT_EQ(registry.taken_item(0), nullptr);
    // Record 0 gets a random key in 1 to 10000 like the others, although no picker may return it.
    EXPECT_GE(registry.record(0).random_key, 1u);
    EXPECT_LE(registry.record(0).random_key, 10000u);
}

TEST_F(ItemRegistryTest, AddSkipsNullAndDrawsKeys)
{
    registry.add(nullptr);
    EXPECT_EQ(registry.count(), 1);
    add_items(40); // past two doublings of the record array
    EXPECT_EQ(registry.count(), 41);
    for (int i = 1; i < registry.count(); ++i) {
        const ItemRecord& record = registry.record(i);
        EXPECT_EQ(record.item, items[i - 1].get());
        EXPECT_GE(record.random_key, 1u);
        EXPECT_LE(record.random_key, 10000u);
        EXPECT_EQ(record.sightings, 0u);
    }
    EXPECT_EQ(registry.find_by_name("i39"), &registry.record(40));
}

TEST_F(ItemRegistryTest, RangeEnds)
{
    add_items(1972);
    // The end is exclusive, one past the upper number, and is clamped to between 1 and count(): 10
    // gives 11, -5 gives 1 and 1000000 gives count().
    EXPECT_EQ(registry.range_end(5, 0), 1);
    EXPECT_EQ(registry.range_end(0, 1000000), registry.count());
    EXPECT_EQ(registry.range_end(0, 10), 11);
    EXPECT_EQ(registry.range_end(0, -5), 1);
    EXPECT_EQ(registry.records_end(206), registry.count());
    // An argument of 0 selects no records, so the exclusive end is 1 and records_last, always one
    // less here, is 0.
    EXPECT_EQ(registry.records_end(0), 1);
    EXPECT_EQ(registry.records_last(206), 1972);
    EXPECT_EQ(registry.records_last(0), 0);
}

TEST_F(ItemRegistryTest, FindsByNameAndItem)
{
    add_items(3);
    FakeItem* twin = add_item(std::make_unique<FakeItem>("i1"));
    EXPECT_EQ(registry.find_by_name("i1"), &registry.record(2)) << "the earlier of two equal names";
    // The twin is record 4, yet the lookup returns record 2: find_by_item goes by the item's name,
    // not by its address.
    EXPECT_EQ(registry.find_by_item(twin), &registry.record(2));
    EXPECT_EQ(registry.find_by_name("missing"), nullptr);
    EXPECT_EQ(registry.find_by_name(nullptr), nullptr);
    // By the first bytes of a longer text, as inside a log line.
    EXPECT_EQ(registry.find_by_name("i2 trn", 2), &registry.record(3));
    // The given length must cover the whole name; "i" is only the start of "i0", "i1" and so on
    // and matches none of them.
    EXPECT_EQ(registry.find_by_name("i", 1), nullptr);
    EXPECT_EQ(registry.find_by_item(nullptr), nullptr);
}

TEST_F(ItemRegistryTest, EmptyWindowsYieldNothing)
{
    add_items(10);
    // Everything is introduced, so a null result below can come only from the window and not from
    // ineligible records.
    for (int i = 1; i <= 10; ++i)
        introduce(i);
    // A window (lo, hi) covers records lo + 1 to hi. Equal or reversed bounds are therefore empty,
    // and so is (10, 20) here, since the last record is 10.
    const struct {
        int lo, hi;
    } empty[] = { { 5, 5 }, { 5, 0 }, { 7, 3 }, { -3, 0 }, { 10, 20 } };
    for (const auto& w : empty) {
        EXPECT_EQ(registry.random_eligible(w.lo, w.hi), nullptr) << w.lo << "," << w.hi;
        EXPECT_EQ(registry.best_priority(w.lo, w.hi), -1000000000.0) << w.lo << "," << w.hi;
    }
    EXPECT_EQ(registry.taken_count(), 0);
}

TEST_F(ItemRegistryTest, RandomEligibleStaysInsideItsWindow)
{
    add_items(20);
    for (int i = 1; i <= 20; ++i)
        introduce(i);
    std::set<int> seen;
    // Many draws are made so that each of the four records turns up; the set comparison then shows
    // both that none is missing and that none lies outside 6 to 9.
    for (int draw = 0; draw < 400; ++draw) {
        const StudyItem* item = registry.random_eligible(5, 9);
        ASSERT_NE(item, nullptr);
        const int index = index_of(item);
        seen.insert(index);
        // Without the release the four records would be used up after four draws and the fifth
        // would return null.
        registry.release_all();
    }
    EXPECT_EQ(seen, (std::set<int> { 6, 7, 8, 9 }));
}

TEST_F(ItemRegistryTest, PickersSkipTakenNewAndFilteredRecords)
{
    add_items(6);
    introduce(2);
    introduce(4);
    // Record 5 is introduced but refused by the filter.
    introduce(5);
    // Name "i4" belongs to record 5, because item p sits in record p + 1.
    struct RefuseI4 : ItemFilter {
        bool accepts(const StudyItem* item) const override { return std::string(item->name()) != "i4"; }
    } filter;
    registry.add_filter(&filter);
    EXPECT_FALSE(registry.accepts(5));
    EXPECT_TRUE(registry.accepts(4));

    // first_new over the open pair (0, 6): records 1 .. 6.
    StudyItem* first = registry.first_new(0, 6);
    EXPECT_EQ(index_of(first), 1);
    EXPECT_EQ(registry.record(1).log_kind, 1u);
    // Each call takes what it returns, so repeating the same call walks on through the new records
    // 1, 3 and 6 and then yields null.
    EXPECT_EQ(index_of(registry.first_new(0, 6)), 3);
    EXPECT_EQ(index_of(registry.first_new(0, 6)), 6);
    EXPECT_EQ(registry.first_new(0, 6), nullptr);
    EXPECT_EQ(registry.first_new(0, 0), nullptr);

    EXPECT_EQ(registry.taken_count(), 3);
    // taken_item numbers the taken records from 0: 0 is record 1, 2 is record 6, and 3 is past the
    // end.
    EXPECT_EQ(index_of(registry.taken_item(0)), 1);
    EXPECT_EQ(index_of(registry.taken_item(2)), 6);
    EXPECT_EQ(registry.taken_item(3), nullptr);

    registry.release_all();
    EXPECT_EQ(registry.taken_count(), 0);
    EXPECT_EQ(registry.random_new(0), nullptr) << "whole deck 0 holds no record";
    for (int draw = 0; draw < 20; ++draw) {
        const int index = index_of(registry.random_new(6));
        EXPECT_TRUE(index == 1 || index == 3 || index == 6) << index;
        registry.release_all();
    }
}

TEST_F(ItemRegistryTest, RandomInRangeAsTestAndUntested)
{
    add_items(5);
    registry.record(2).record_test(t0);
    registry.record(3).record_test(t0);
    registry.record(3).record_test(t0);
    // Here the upper number is included one step further than in first_new: (0, 4) is records 1 to
    // 5. Records 2 and 3 have more than 0 tests, only record 3 has more than 1, and records 1, 4
    // and 5 have none.
    EXPECT_EQ(registry.count_tested_over(0, 4, 0), 2);
    EXPECT_EQ(registry.count_tested_over(0, 4, 1), 1);
    EXPECT_EQ(registry.count_free_tested_up_to(0, 4, 0), 3);

    // Pair (1, 2) is records 2 and 3, both tested.
    EXPECT_EQ(registry.random_in_range(1, 2, true, true), nullptr);
    StudyItem* item = registry.random_in_range(1, 2, true, false);
    ASSERT_NE(item, nullptr);
    // The third argument draws the item as a test, and the record is then logged with kind 7
    // instead of the usual 1 or 2.
    EXPECT_EQ(registry.find_by_item(item)->log_kind, 7u);
    // All five records have at most 5 tests, but the one just drawn is taken and no longer free,
    // which leaves 4.
    EXPECT_EQ(registry.count_free_tested_up_to(0, 4, 5), 4);

    registry.release_all();
    for (int draw = 0; draw < 20; ++draw) {
        // A deck argument of 1 does not mean one record: it reaches all five here, and the
        // untested condition narrows them to 1, 4 and 5.
        const int index = index_of(registry.random_in_deck(1, false, true));
        EXPECT_TRUE(index == 1 || index == 4 || index == 5) << index;
        registry.release_all();
    }
    EXPECT_EQ(registry.random_in_deck(0, false, false), nullptr);
}

TEST_F(ItemRegistryTest, CountsOverPairs)
{
    add_items(5);
    registry.record(1).record_right(t0, true);
    registry.record(3).record_right(t0, false);
    registry.record(5).record_miss(t0, true);
    registry.record(5).record_right(t0 + 1, true);
    // Records 1 and 5 qualify; record 3 has only an uncounted right. An earlier miss, as on record
    // 5, does not matter.
    EXPECT_EQ(registry.count_answered_right(0, 4), 2);
    // Records 2 to 4, where the only right answer is the uncounted one on record 3.
    EXPECT_EQ(registry.count_answered_right(1, 3), 0);
    EXPECT_EQ(registry.count_answered_right(-10, 1000), 2);
}

TEST_F(ItemRegistryTest, AllIntroducedIsCachedOnceTrue)
{
    add_items(2);
    EXPECT_FALSE(registry.all_introduced());
    introduce(1);
    EXPECT_TRUE(registry.any_introduced());
    introduce(2);
    EXPECT_TRUE(registry.all_introduced());
    // Undoes an introduction behind the registry's back. The answer stays true because a true
    // result is remembered, whereas the false result above was worked out anew.
    registry.record(2).introduced_time = 0;
    EXPECT_TRUE(registry.all_introduced());
}

TEST_F(ItemRegistryTest, ResetSessionClearsTheSessionPart)
{
    add_items(2);
    introduce(1);
    registry.record(1).record_miss(t0 + 50, true);
    registry.record(1).take(0);
    // Set after the take, because taking a record clears its flag and would leave the reset
    // nothing to clear.
    registry.record(1).flagged = 1;
    registry.reset_session();
    const ItemRecord& record = registry.record(1);
    EXPECT_EQ(record.session_rights, 0u);
    EXPECT_EQ(record.session_misses, 0u);
    EXPECT_EQ(record.session_counted_rights, 0u);
    EXPECT_EQ(record.session_counted_misses, 0u);
    EXPECT_EQ(record.reinforcement_count, 0u);
    EXPECT_EQ(record.taken, 0u);
    EXPECT_EQ(record.flagged, 0u);
    EXPECT_EQ(record.log_pending, 0u);
    EXPECT_EQ(record.log_kind, 0u);
    // The lifetime totals survive the reset; only the session counters and the pick state go.
    EXPECT_EQ(record.rights, 1u);
    EXPECT_EQ(record.misses, 1u);
}

StudyLogLine log_line(
    const char* name, int kind, int grade, bool counted, uint64_t time, const char* answer = "")
{
    StudyLogLine line;
    line.time = time;
    line.kind = kind;
    line.deck_id = "fake";
    line.item_name = name;
    line.answer = answer;
    // The grade is passed as a plain int and cast, so the tests can also feed in grades that
    // change nothing.
    line.grade = static_cast<AnswerGrade>(grade);
    line.counted = counted;
    return line;
}

TEST_F(ItemRegistryTest, ReplayAppliesEachKind)
{
    add_items(1);
    ItemRecord& record = registry.record(1);
    registry.replay_line(log_line("i0", 1, 1, true, t0));
    EXPECT_EQ(record.introduced_time, t0);
    EXPECT_EQ(record.sightings, 0u) << "an introduction line carries no answer";
    registry.replay_line(log_line("i0", 2, 1, true, t0));
    // Grades 1 and 6 replay as right and 9 and 11 as wrong. With the counted mark off, an answer
    // reaches only the plain totals, hence 2 rights but 1 counted.
    registry.replay_line(log_line("i0", 2, 6, false, t0 + 1));
    registry.replay_line(log_line("i0", 2, 9, true, t0 + 2));
    registry.replay_line(log_line("i0", 2, 11, false, t0 + 3));
    EXPECT_EQ(record.counted_rights, 1u);
    EXPECT_EQ(record.rights, 2u);
    EXPECT_EQ(record.counted_misses, 1u);
    EXPECT_EQ(record.misses, 2u);
    // Grades 0 and 7 and the kinds that change nothing.
    registry.replay_line(log_line("i0", 2, 0, true, t0 + 4));
    registry.replay_line(log_line("i0", 2, 7, true, t0 + 4));
    for (int kind : { 0, 3, 4, 5, 6 })
        registry.replay_line(log_line("i0", kind, 1, true, t0 + 4));
    EXPECT_EQ(record.sightings, 4u);
    // Kind 7 records a test and nothing else: the sightings stay at the 4 answers replayed above.
    registry.replay_line(log_line("i0", 7, 1, true, t0 + 5));
    EXPECT_EQ(record.tests, 1u);
    EXPECT_EQ(record.sightings, 4u);
    // Unknown names change nothing; times are taken modulo 2^32.
    registry.replay_line(log_line("nobody", 2, 1, true, t0));
    // The low 32 bits of this time are 7, and that is stored as the last sighting even though it
    // is smaller than the times before it.
    registry.replay_line(log_line("i0", 2, 1, true, 0x100000000ull + 7));
    EXPECT_EQ(record.last_seen_time, 7u);
}

TEST_F(ItemRegistryTest, WrongAnswerFlagsAtMostTwoCandidates)
{
    // The last constructor argument decides whether a miss of this item may flag others; it is on
    // here and off for "plain" in the next test.
    FakeItem* asked = add_item(std::make_unique<FakeItem>("asked", std::vector<std::string> { "shi" }, true));
    add_item(std::make_unique<FakeItem>("a", std::vector<std::string> { "tsu", "ka" }));
    add_item(std::make_unique<FakeItem>("b", std::vector<std::string> { "tsu" }));
    add_item(std::make_unique<FakeItem>("c", std::vector<std::string> { "ka", "tsu" }));
    add_item(std::make_unique<FakeItem>("d", std::vector<std::string> { "ka" }));
    for (int i = 2; i <= 5; ++i)
        introduce(i);
    (void)asked;

    // "tsu" matches a, b and c: a third candidate suppresses all flagging.
    EXPECT_EQ(registry.count_matching("tsu"), 3);
    registry.replay_line(log_line("asked", 2, 9, true, t0 + 10, "tsu"));
    for (int i = 2; i <= 5; ++i)
        EXPECT_EQ(registry.record(i).flagged, 0u) << i;

    // "ka" matches a, c and d; with d taken only two are free candidates.
    registry.record(5).take(0);
    registry.replay_line(log_line("asked", 2, 9, true, t0 + 20, "ka"));
    EXPECT_EQ(registry.record(2).flagged, 1u);
    EXPECT_EQ(registry.record(3).flagged, 0u);
    EXPECT_EQ(registry.record(4).flagged, 1u);
    EXPECT_EQ(registry.record(5).flagged, 0u);

    StudyItem* flagged = registry.first_flagged(1);
    EXPECT_EQ(index_of(flagged), 2);
    // Picking a flagged record takes it and clears its flag, so the second call moves on to record
    // 4 and the third finds nothing.
    EXPECT_EQ(index_of(registry.first_flagged(1)), 4);
    EXPECT_EQ(registry.first_flagged(1), nullptr);
}

TEST_F(ItemRegistryTest, MissOfAnItemThatFlagsNothingLeavesOthersAlone)
{
    add_item(std::make_unique<FakeItem>("plain", std::vector<std::string> { "x" }, false));
    add_item(std::make_unique<FakeItem>("other", std::vector<std::string> { "y" }));
    introduce(2);
    // "y" does match the introduced record 2, so only the setting of the item that was missed
    // keeps it from being flagged.
    registry.replay_line(log_line("plain", 2, 9, true, t0, "y"));
    EXPECT_EQ(registry.record(2).flagged, 0u);
}

}
