/*
 * Pins down how a record is rated from its history, the clock and the tuning, and how the registry
 * chooses by that rating. The first tests build records by hand or by answers and compare exact
 * ratings and tables. The registry tests then add items, pick the best repeatedly, and compare
 * with a plain walk over the records. Clock and settings are global, so the fixture resets them
 * before each test.
 */
#include "learning/review_scheduler.h"

#include "learning/item_filter.h"
#include "learning/item_record.h"
#include "learning/item_registry.h"
#include "learning_fixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

namespace {

constexpr uint32_t now = 10000000;
constexpr uint32_t hour = 3600;
constexpr uint32_t day = 86400;

void set_level(int setting, int value) { settings.words[Settings::first_tuning_word + setting] = value; }

// The values are offsets from the first tuning word, so their order must match the layout of the
// settings.
enum Setting {
    first_sight = 0,
    introduction_intensity,
    introduction_limit,
    miss_significance,
    correction_intensity,
    correction_limit,
    review_miss_significance,
    review_intensity,
};

// A record first seen `age` seconds ago and last seen `rest` seconds ago.
ItemRecord seen_record(uint32_t age, uint32_t rest, uint32_t sightings, uint32_t counted_rights)
{
    ItemRecord record;
    // The two shares are 6000 / 12000 = 0.5 and 6000 / 1000000 = 0.006.
    record.random_key = 6000; // adds 0.5 to a reinforcement, 0.006 is a review rating
    record.first_seen_time = now - age;
    record.last_seen_time = now - rest;
    record.introduced_time = now - age;
    record.sightings = sightings;
    record.counted_rights = counted_rights;
    // Every sighting counts as an answer, so sightings less counted_rights are the misses: 5 and 4
    // make one miss.
    record.counted_answers = sightings;
    return record;
}

struct PriorityCase {
    const char* what;
    ItemRecord record;
    // Pairs of setting and level, applied on top of the defaults for this case alone.
    std::vector<std::pair<int, int>> levels; // settings changed from the defaults
    double expected;
};

class ReviewSchedulerTest : public testing::Test {
protected:
    void SetUp() override { reset_learning_environment(now); }
};

TEST_F(ReviewSchedulerTest, PrioritiesFromTheTuning)
{
    // The expected values fall into four groups: -1000000 when no phase applies, -100000 when a
    // phase rules the record out, -1 when its interval has not yet passed, and a positive rating
    // when it is due.
    std::vector<PriorityCase> cases;
    cases.push_back({ "never seen", ItemRecord(), {}, -1000000.0 });
    {
        // A single sighting, answered right. By default that keeps it out of the introduction;
        // with significance 1 it is rated like any other record, and with no gap on record nothing
        // has to be waited for.
        ItemRecord r = seen_record(100, 100, 1, 1);
        cases.push_back({ "first-sight hit in introduction", r, {}, -100000.0 });
        cases.push_back(
            { "first-sight hit with significance 1", r, { { first_sight, 1 } }, 1.0 / 100 + 0.5 });
    }
    {
        // Missed 4 s ago in introduction: no interval is required.
        ItemRecord r = seen_record(4, 4, 1, 0);
        r.session_misses = 1;
        cases.push_back({ "just missed", r, {}, 1.0 / 4 + 0.5 });
        r.reinforcement_count = 8;
        cases.push_back({ "at the introduction limit", r, {}, 1.0 / 4 + 0.5 });
        // The limit is passed only by exceeding it: 8 is still rated and 9 is not.
        r.reinforcement_count = 9;
        cases.push_back({ "past the introduction limit", r, {}, -100000.0 });
        // Level 1 stands for limit 0 in the table, which means no limit at all.
        cases.push_back({ "no limit at level 1", r, { { introduction_limit, 1 } }, 1.0 / 4 + 0.5 });
    }
    {
        // Gaps of 100 s since the miss and 300 s in the session.
        ItemRecord r = seen_record(1000, 250, 3, 2);
        r.session_largest_gap_since_miss = 100;
        r.session_largest_gap = 300;
        r.session_misses = 1;
        // Required 2.0 * 100 = 200 s; 50 s over.
        cases.push_back({ "interval passed", r, {}, 1.0 / 50 + 0.5 });
        // Requires 10 * 100 = 1000 s, and only 250 s have passed.
        cases.push_back({ "intensity 1 (factor 10)", r, { { introduction_intensity, 1 } }, -1.0 });
        // Miss significance 1: only the session gap counts, 2.0 * 300 = 600 > 250.
        cases.push_back({ "misses ignored", r, { { miss_significance, 1 } }, -1.0 });
        // Significance 4 with factor 1.0: m = 1/3, required = 100/3 + 300 * 2/3 = 233 s.
        cases.push_back({ "weighted gaps", r, { { miss_significance, 4 }, { introduction_intensity, 10 } },
            1.0 / (250 - 233) + 0.5 });
    }
    {
        // Out of introduction, missed this session: correction.
        ItemRecord r = seen_record(2 * day, 10, 5, 3);
        r.session_misses = 1;
        // No gap has been recorded, so the whole 10 s count as overdue: 0.1 + 0.5.
        cases.push_back({ "correction", r, {}, 1.0 / 10 + 0.5 });
        r.session_largest_gap = 6;
        // Level 9 has factor 1.2, so 1.2 * 6 = 7.2 s are required, cut to 7 whole seconds, which
        // leaves 3 s over.
        cases.push_back({ "correction, misses ignored", r,
            { { miss_significance, 1 }, { correction_intensity, 9 } }, 1.0 / (10 - 7) + 0.5 });
        // Correction level 6 allows 5 reinforcements, and 6 is past that.
        r.reinforcement_count = 6;
        cases.push_back({ "past the correction limit", r, { { correction_limit, 6 } }, -100000.0 });
    }
    {
        // Seen two hours ago, not this session: in no phase.
        ItemRecord r = seen_record(3 * day, 2 * hour, 4, 3);
        cases.push_back({ "recently seen outside the session", r, {}, -1000000.0 });
    }
    {
        // Three long-gap rights since the last miss: level 3, two days.
        ItemRecord r = seen_record(30 * day, day, 5, 4);
        r.long_gap_rights_since_miss = 3;
        r.long_gap_rights = 3;
        r.long_gap_misses = 1;
        cases.push_back({ "review at one day", r, {}, -100000.0 });
        // Exactly two days is enough; the end of the interval is included.
        r.last_seen_time = now - 2 * day;
        cases.push_back({ "review at two days", r, {}, 0.006 });
        // Intensity 1 asks for 10000 days, while intensity 10 asks for one.
        cases.push_back({ "review intensity 1", r, { { review_intensity, 1 } }, -100000.0 });
        cases.push_back({ "review intensity 10", r, { { review_intensity, 10 } }, 0.006 });
    }
    {
        // A long streak of long-gap rights with earlier misses, under each miss significance.
        ItemRecord r = seen_record(300 * day, 4 * day, 20, 14);
        r.long_gap_rights = 10;
        r.long_gap_rights_since_miss = 2;
        r.long_gap_misses = 1;
        // Level 2: 2 days.
        cases.push_back({ "streak, significance 10", r, {}, 0.006 });
        // Level max(2, 10 - 5) = 5: 4 days.
        cases.push_back({ "streak, significance 5", r, { { review_miss_significance, 5 } }, 0.006 });
        // Level 10: 14 days.
        cases.push_back({ "streak, significance 2", r, { { review_miss_significance, 2 } }, -100000.0 });
        // Level 11 with intensity 8: 11 / 4 + 1 = 3 days.
        cases.push_back({ "streak, significance 1", r,
            { { review_miss_significance, 1 }, { review_intensity, 8 } }, 0.006 });
        // One day less than the four days that level 5 requires, so the record that was due above
        // no longer is.
        r.last_seen_time = now - 3 * day;
        cases.push_back(
            { "streak, significance 5, a day early", r, { { review_miss_significance, 5 } }, -100000.0 });
    }
    {
        // Never missed, level 0: the first-sight bonus 9 gives 14 days.
        ItemRecord r = seen_record(100 * day, 13 * day, 3, 3);
        cases.push_back({ "never missed at 13 days", r, {}, -100000.0 });
        cases.push_back({ "never missed, bonus 1", r, { { first_sight, 1 } }, 0.006 });
        r.last_seen_time = now - 14 * day;
        cases.push_back({ "never missed at 14 days", r, {}, 0.006 });
        // A bonus this large runs past the end of the interval table, whose last entry of 60 days
        // applies, so 14 days are not enough.
        cases.push_back({ "never missed, bonus 100", r, { { first_sight, 10 } }, -100000.0 });
    }
    {
        // Intensity 7 looks level 5 up as level 2 of intensity 6: two days.
        ItemRecord r = seen_record(100 * day, 2 * day, 9, 7);
        r.long_gap_rights_since_miss = 5;
        cases.push_back({ "intensity 7", r, { { review_intensity, 7 } }, 0.006 });
        r.last_seen_time = now - day;
        cases.push_back({ "intensity 7, a day early", r, { { review_intensity, 7 } }, -100000.0 });
    }

    for (const PriorityCase& c : cases) {
        // Starts every case from the defaults, so that levels set for one case do not carry over
        // to the next.
        clear_settings();
        validate_tuning_settings();
        for (const auto& level : c.levels)
            set_level(level.first, level.second);
        EXPECT_DOUBLE_EQ(item_priority(c.record), c.expected) << c.what;
    }
}

TEST_F(ReviewSchedulerTest, AnsweredSequenceFromTheClock)
{
    const uint32_t t0 = now;
    ItemRecord record;
    record.random_key = 1200;
    record.record_miss(t0, true);
    record.record_right(t0 + 40, true);
    record.record_right(t0 + 140, true);
    // The rights came at 40 s and 140 s; the 100 s between them is larger than the 40 s after the
    // miss.
    EXPECT_EQ(record.session_largest_gap_since_miss, 100u);
    // The gap of 100 s with factor 2.0 requires 200 s after the last answer at t0 + 140, so the
    // record waits until t0 + 340. Only 150 s have passed here.
    set_game_time(t0 + 290);
    EXPECT_DOUBLE_EQ(item_priority(record), -1.0);
    // 201 s have passed, one more than required: 1 / 1 for the overdue time and 1200 / 12000 = 0.1
    // for the key.
    set_game_time(t0 + 341);
    EXPECT_DOUBLE_EQ(item_priority(record), 1.0 + 0.1);
}

TEST_F(ReviewSchedulerTest, FixedTables)
{
    // Levels 0 and 11 lie outside the settings' range and act like the nearest valid level, 1 and
    // 10.
    const double factors[] = { 10.0, 10.0, 5.0, 3.0, 2.6, 2.3, 2.0, 1.8, 1.5, 1.2, 1.0, 1.0 };
    for (int level = 0; level <= 11; ++level)
        EXPECT_DOUBLE_EQ(interval_factor(level), factors[level]) << level;

    const uint32_t limits[] = { 0, 0, 14, 10, 8, 6, 5, 4, 3, 2, 1, 1 };
    for (int level = 0; level <= 11; ++level)
        EXPECT_EQ(reinforcement_limit(level), limits[level]) << level;

    const struct {
        int intensity;
        // Each row lists only the levels that are checked. Intensity 0 gives one day here, like 10
        // and 11, and does not act like intensity 1 as it does in the factor table.
        std::vector<int64_t> days; // for levels 0, 1, 2, ...
    } intervals[] = {
        { 0, { 1, 1, 1 } },
        { 1, { 10000, 10000 } },
        { 2, { 15, 30, 60, 60 } },
        { 3, { 7, 30, 60, 10000 } },
        { 4, { 1, 3, 7, 14, 30, 60, 10000 } },
        { 5, { 1, 2, 3, 4, 5, 6, 7, 15, 17 } },
        { 6, { 1, 1, 2, 2, 3, 4, 6, 8, 10, 14, 21, 30, 60, 60 } },
        { 7, { 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 4, 4, 6 } },
        { 8, { 1, 1, 1, 1, 2, 2 } },
        { 9, { 1, 1, 1, 1, 1, 1, 1, 2 } },
        { 10, { 1, 1, 1 } },
        { 11, { 1, 1, 1 } },
    };
    for (const auto& row : intervals) {
        for (size_t level = 0; level < row.days.size(); ++level)
            EXPECT_EQ(review_interval_days(row.intensity, static_cast<int64_t>(level)), row.days[level])
                << "intensity " << row.intensity << " level " << level;
    }
    // Levels beyond the table keep its last value.
    EXPECT_EQ(review_interval_days(6, 1000), 60);
}

class SchedulerRegistryTest : public ReviewSchedulerTest {
protected:
    // Item p is named "w" plus p and gets record p + 1, because index 0 holds no item. Tests
    // therefore expect items[1] for record 2.
    void add_items(int n)
    {
        for (int p = 0; p < n; ++p) {
            items.push_back(std::make_unique<FakeItem>("w" + std::to_string(p)));
            registry.add(items.back().get());
        }
    }
    // Introduced, missed `rest` seconds ago in its introduction: rates 1 / rest + key / 12000.
    void make_overdue(int index, uint32_t rest, uint32_t key)
    {
        ItemRecord& record = registry.record(index);
        record.set_introduced(now - rest);
        record.record_miss(now - rest, true);
        record.random_key = key;
    }

    // Owns the items that the registry points to. It is declared before the registry and so
    // destroyed after it.
    std::vector<std::unique_ptr<FakeItem>> items;
    ItemRegistry registry;
};

TEST_F(SchedulerRegistryTest, PickBestTakesTheHighestRatingAndBreaksTiesByKeyThenIndex)
{
    add_items(5);
    make_overdue(1, 100, 3000);
    make_overdue(2, 10, 3000); // just became due: highest
    make_overdue(3, 10, 2400); // equally overdue, lower key
    make_overdue(4, 10, 3000); // equal to record 2, later index
    // Records 1 to 4 rate 0.26, 0.35, 0.30 and 0.35, which gives the order 2, 4, 3, 1. Record 5
    // was never seen and is not eligible.
    EXPECT_DOUBLE_EQ(registry.best_priority(0, 5), 0.1 + 0.25);
    StudyItem* best = registry.pick_best(0, 5);
    EXPECT_EQ(best, items[1].get());
    // Picking marks the record as taken, which is why each further call moves on to the next one.
    EXPECT_EQ(registry.record(2).taken, 1u);
    EXPECT_EQ(registry.record(2).log_kind, 2u);
    EXPECT_EQ(registry.pick_best(0, 5), items[3].get()) << "equal rating, later index";
    EXPECT_EQ(registry.pick_best(0, 5), items[2].get()) << "lower key";
    // Window (0, 1) holds only record 1.
    EXPECT_EQ(registry.pick_best(0, 1), items[0].get());
    EXPECT_EQ(registry.pick_best(0, 5), nullptr) << "only the new record 5 is left";
}

TEST_F(SchedulerRegistryTest, PickBestRefusesANegativeBest)
{
    add_items(2);
    make_overdue(1, 10, 100);
    ItemRecord& record = registry.record(1);
    record.session_largest_gap_since_miss = 100; // needs 200 s, has 10
    EXPECT_DOUBLE_EQ(registry.best_priority(0, 2), -1.0);
    // best_priority reports a negative best, but pick_best hands out nothing below 0 and leaves
    // the record untaken.
    EXPECT_EQ(registry.pick_best(0, 2), nullptr);
    EXPECT_EQ(record.taken, 0u);

    record.take(0);
    // This is the value the search starts from, so it means that no record was eligible, not that
    // one was rated low.
    EXPECT_DOUBLE_EQ(registry.best_priority(0, 2), -1000000000.0) << "taken and new records are not eligible";
}

TEST_F(SchedulerRegistryTest, CountLearnedNeedsARightAnswerAfterTheIntroduction)
{
    add_items(3);
    // Right before its introduction in this saved game.
    registry.record(1).record_right(now - 500, true);
    registry.record(1).set_introduced(now - 100);
    // Right at its introduction.
    registry.record(2).set_introduced(now - 100);
    registry.record(2).record_right(now - 100, true);
    // Introduced and only missed.
    registry.record(3).set_introduced(now - 100);
    registry.record(3).record_miss(now - 100, true);
    // Only record 2 counts. The right answer of record 1 came before its introduction, while an
    // answer in the same second as the introduction is enough.
    EXPECT_EQ(registry.count_learned(0, 2), 1);
    // Both bounds are item positions and both are included, so (1, 1) is record 2 alone. In
    // pick_best the upper bound is excluded.
    EXPECT_EQ(registry.count_learned(1, 1), 1);
    EXPECT_EQ(registry.count_learned(2, 2), 0);
    registry.record(1).record_right(now - 50, true);
    EXPECT_EQ(registry.count_learned(0, 2), 2);
}

TEST_F(SchedulerRegistryTest, StatusDumpListsIntroducedRecords)
{
    add_items(3);
    // Rates 1 / 8 + 1500 / 12000 = 0.25, the number expected in the dump. Record 1 stays unseen
    // and is not listed.
    make_overdue(2, 8, 1500);
    registry.record(3).record_right(now, true); // seen but never introduced
    testing::internal::CaptureStdout();
    registry.status_dump();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "starting status dump\n2 1 0.25 w1\n");
}

// The choice record by record, as the rule states it: rate every eligible
// record, keep the first and replace it only by a strictly higher rating.
int plain_best(const ItemRegistry& registry, int lo, int hi, double* rating)
{
    // Index 0 holds no item, so it can stand for "none found".
    int best = 0;
    *rating = -1000000000.0;
    // Turns item positions into record indexes: window (37, 250) starts at record 38, and a
    // negative start at record 1. range_end bounds the other side.
    for (int i = std::max(lo, 0) + 1; i < registry.range_end(lo, hi); ++i) {
        const ItemRecord& record = registry.record(i);
        if (record.taken || !record.is_introduced() || !registry.accepts(i))
            continue;
        const double r = item_priority(record);
        // The first eligible record is kept whatever its rating, even a negative one; after that
        // an equal rating does not replace it, so the lower index wins a tie.
        if (best == 0 || r > *rating) {
            best = i;
            *rating = r;
        }
    }
    return best;
}

TEST_F(SchedulerRegistryTest, PickBestChoosesAsRatingEveryRecordWould)
{
    constexpr int size = 200;
    add_items(size);
    // Refuses every seventh item.
    struct RefuseSome : ItemFilter {
        // Skips the leading "w" and reads the number, so w3, w10, w17 and so on are refused.
        bool accepts(const StudyItem* item) const override { return std::stoi(item->name() + 1) % 7 != 3; }
    } filter;
    registry.add_filter(&filter);
    // Few distinct keys and rests, so that many ratings tie.
    const uint32_t keys[] = { 1, 2, 5000, 10000 };
    // 30 is listed twice to make short rests, and with them ties, more frequent.
    const uint32_t rests[] = { 30, 30, 500, 2 * hour, 2 * day, 9 * day, 40 * day };
    for (int i = 1; i <= size; ++i) {
        ItemRecord& record = registry.record(i);
        record.random_key = keys[random_range(4) - 1];
        if (random_range(8) == 1)
            continue; // never seen
        uint32_t time = now - rests[random_range(7) - 1] - random_range(3) * day;
        if (random_range(10) != 1)
            record.set_introduced(time);
        const int answers = static_cast<int>(random_range(6));
        for (int a = 0; a < answers; ++a) {
            if (random_range(3) == 1)
                record.record_miss(time, random_range(4) != 1);
            else
                record.record_right(time, random_range(4) != 1);
            time += static_cast<uint32_t>(random_range(2) == 1 ? random_range(100) : random_range(3 * day));
        }
        // Some records are taken from the start and must be passed over by both ways of choosing.
        if (random_range(12) == 1)
            record.take(0);
    }
    registry.reset_session();
    for (int i = 1; i <= size; ++i) {
        // Some answered in this session, a few seconds to hours ago.
        if (random_range(5) == 1) {
            ItemRecord& record = registry.record(i);
            const uint32_t rest = rests[random_range(4) - 1];
            if (random_range(2) == 1)
                record.record_miss(now - rest, true);
            else
                record.record_right(now - rest, true);
        }
    }

    // Besides the full range, two windows end beyond the 200 items and one starts below 0, so the
    // clipping is compared too.
    const std::vector<std::pair<int, int>> windows = { { 0, size }, { 37, 250 }, { 190, 1000 }, { -5, 60 } };
    for (int tuning = 0; tuning < 12; ++tuning) {
        clear_settings();
        validate_tuning_settings();
        // The defaults first, then random levels (0 and 11 are outside the range).
        for (int setting = 0; tuning > 0 && setting < 8; ++setting)
            set_level(setting, static_cast<int>(random_range(12)) - 1);
        for (const auto& window : windows) {
            double expected = 0.0;
            plain_best(registry, window.first, window.second, &expected);
            // Compared exactly, without tolerance, since a rounding difference could change which
            // record wins a tie.
            EXPECT_EQ(registry.best_priority(window.first, window.second), expected)
                << "tuning " << tuning << " window " << window.first;
        }
        // Take the best again and again until none rates 0 or more.
        std::vector<int> picked;
        // Has no bound of its own: each pick takes one record out of the running, so in the end
        // none is left that rates 0 or more.
        for (int pick = 0;; ++pick) {
            double rating = 0.0;
            // Must come before pick_best, which marks its choice as taken and would hide it from
            // the walk.
            const int expected = plain_best(registry, 0, size, &rating);
            StudyItem* const item = registry.pick_best(0, size);
            // Covers both ways to end: no eligible record at all, or only ones whose best rating
            // is negative.
            if (expected == 0 || rating < 0.0) {
                EXPECT_EQ(item, nullptr) << "tuning " << tuning << " pick " << pick;
                break;
            }
            ASSERT_EQ(item, registry.record(expected).item) << "tuning " << tuning << " pick " << pick;
            EXPECT_EQ(registry.record(expected).taken, 1u);
            picked.push_back(expected);
        }
        // Gives back just the records picked in this round, so the next tuning starts with the
        // same ones available.
        for (const int index : picked)
            registry.record(index).release();
    }
}

}
