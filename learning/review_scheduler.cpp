/*
 * Rates how soon a record should be asked, from its gaps, its answer counts and the tuning levels.
 * The constructor turns the levels into factors, limits and a table of review waits. max_rating()
 * then finds the record's phase and calls reinforcement_phase_rating() for introduction and
 * correction, or compares the rest with the wait of the review level. Times are unsigned 32-bit
 * seconds, so elapsed time is found by unsigned subtraction.
 */
#include "learning/review_scheduler.h"

#include "learning/item_record.h"

#include <climits>

namespace {

constexpr double intensity_factors[10] = { 10.0, 5.0, 3.0, 2.6, 2.3, 2.0, 1.8, 1.5, 1.2, 1.0 };
constexpr uint32_t limits[9] = { 14, 10, 8, 6, 5, 4, 3, 2, 1 }; // levels 2 to 10
constexpr int64_t steady_intervals[12] = { 1, 1, 2, 2, 3, 4, 6, 8, 10, 14, 21, 30 };

// The level must not be negative, as it is used as an index; review_interval_days() clamps it
// first. From level 12 on the interval stays at 60 days.
int64_t steady_interval(int64_t level) { return level < 12 ? steady_intervals[level] : 60; }

}

// Levels outside 1 to 10 take the factor of the nearer end. Level 4 reads entry 3 and gives 2.6.
double interval_factor(int level)
{
    if (level < 1)
        return 10.0;
    if (level > 10)
        return 1.0;
    return intensity_factors[level - 1];
}

// The table starts at level 2, hence the offset: level 5 reads entry 3 and allows 6. Level 1 and
// below give 0, which callers must treat as no limit and not as a cap of zero.
uint32_t reinforcement_limit(int level)
{
    if (level <= 1)
        return 0;
    if (level >= 10)
        return 1;
    return limits[level - 2];
}

int64_t review_interval_days(int intensity, int64_t level)
{
    static constexpr int64_t monthly[3] = { 7, 30, 60 };
    static constexpr int64_t doubling[6] = { 1, 3, 7, 14, 30, 60 };
    // A lowered level can be negative and would index before the start of the tables.
    if (level < 0)
        level = 0;
    switch (intensity) {
    case 1:
        // 10000 days is over 27 years, so in practice the review does not come round again.
        // Intensities 3 and 4 end the same way once their tables run out.
        return 10000;
    case 2:
        return level == 0 ? 15 : level == 1 ? 30 : 60;
    case 3:
        return level < 3 ? monthly[level] : 10000;
    case 4:
        return level < 6 ? doubling[level] : 10000;
    case 5:
        // The integer division makes the growth steeper every seven levels: level 6 gives 7 days,
        // level 7 gives 15 and level 14 gives 43.
        return level * (level / 7 + 1) + 1;
    case 6:
        return steady_interval(level);
    case 7:
        // Halving the level makes each step last two levels: level 10 reads the entry for 5 and
        // gives 4 days.
        return steady_interval(level / 2);
    case 8:
        return level / 4 + 1;
    case 9:
        return level / 7 + 1;
    default:
        return 1;
    }
}

// The miss weight maps levels 1 to 10 onto 0 to 1, so level 4 gives a third. The body may run only
// after review_intensity is set, because review_due_after() reads it. Levels outside the cached
// range are worked out by that same function when needed, so the cache changes the cost and not
// the result.
ReviewScheduler::ReviewScheduler(const TrainerTuning& tuning)
    : holds_back_first_sight(tuning.first_sight_hit_significance > 1)
    , introduction_limit(reinforcement_limit(tuning.introduction_reinforcement_limit))
    , correction_limit(reinforcement_limit(tuning.correction_reinforcement_limit))
    , introduction_factor(interval_factor(tuning.introduction_reinforcement_intensity))
    , correction_factor(interval_factor(tuning.correction_reinforcement_intensity))
    , miss_weight((tuning.reinforcement_miss_significance - 1) / 9.0)
    , review_miss_significance(tuning.review_miss_significance)
    , first_sight_bonus(tuning.first_sight_hit_significance == 1 ? 0
              : tuning.first_sight_hit_significance == 10        ? 100
                                                                 : tuning.first_sight_hit_significance)
    , review_intensity(tuning.review_intensity)
{
    for (int level = 0; level < cached_levels; ++level)
        due_after_seconds[level] = review_due_after(level);
}

// Expects a record already known to be in introduction or correction, since it tells them apart
// only by the time since the first sighting. Each phase has its own limit and factor.
double ReviewScheduler::reinforcement_phase_rating(const ItemRecord& record, uint32_t now) const
{
    if (now - record.first_seen_time < same_day_seconds) {
        // A record answered right at every sighting so far needs no reinforcement during
        // introduction and waits for a later phase.
        if (holds_back_first_sight && record.counted_rights >= record.sightings)
            return rating_held_back;
        // The count may reach the limit and is held back only beyond it: with a limit of 6, from 7
        // on.
        if (introduction_limit && record.reinforcement_count > introduction_limit)
            return rating_held_back;
        return reinforcement_rating(record, now, introduction_factor);
    }
    if (correction_limit && record.reinforcement_count > correction_limit)
        return rating_held_back;
    return reinforcement_rating(record, now, correction_factor);
}

uint64_t ReviewScheduler::review_due_after(int64_t level) const
{
    const int64_t interval = review_interval_days(review_intensity, level);
    // Every table gives at least one day.
    const uint64_t whole_days = interval > 1 ? static_cast<uint64_t>(interval - 1) : 0;
    // The first day costs only the same-day span. An interval of 1 day is due after 21600 s, and
    // one of 3 days after 21600 + 2 * 86400 = 194400 s.
    return same_day_seconds + whole_days * day_seconds;
}

// The reinforcement interval has passed once the item has rested longer than
// F times the largest gap it survived, weighted between the gap since its last
// miss and the gap of the whole session.
double ReviewScheduler::reinforcement_rating(const ItemRecord& record, uint32_t now, double factor) const
{
    // With factor 2.0, a gap of 60 s since the miss, a session gap of 300 s and a weight of 1/3,
    // this gives 120 / 3 + 600 * 2 / 3 = 440 s.
    const double required_seconds = (record.session_largest_gap_since_miss * factor) * miss_weight
        + (record.session_largest_gap * factor) * (1.0 - miss_weight);
    // Gaps near the top of the 32-bit range would not fit an int32; they wait the longest.
    const int32_t required = required_seconds >= static_cast<double>(INT32_MAX) ? INT32_MAX
        : required_seconds <= 0.0                                               ? 0
                                  : static_cast<int32_t>(required_seconds);
    // Seconds past the required rest. A shorter rest wraps in the unsigned subtraction and turns
    // negative in the cast, so 400 s against 440 s gives -40.
    const int32_t over
        = static_cast<int32_t>((now - record.last_seen_time) - static_cast<uint32_t>(required));
    if (over <= 0)
        return rating_not_yet;
    // The rating is highest just after the interval has passed and then falls: 1 s over
    // contributes 1.0, 60 s about 0.017. The random key separates records that are equally far
    // over. `over` is at least 1 here, so the division is defined.
    return 1.0 / over + record.random_key / 12000.0;
}

// The review level under a "Review Miss Significance" other than 10.
int64_t ReviewScheduler::lowered_review_level(const ItemRecord& record) const
{
    const int64_t rights_since_miss = record.long_gap_rights_since_miss;
    const int64_t rights = record.long_gap_rights;
    const int64_t misses = record.long_gap_misses;
    const int s = review_miss_significance;
    // At 2 misses do not count at all, and at 1 they raise the level just as right answers do.
    if (s == 2)
        return rights;
    if (s == 1)
        return rights + misses;
    // Signed 32-bit arithmetic, as the level has always been computed.
    const int32_t lowered = static_cast<int32_t>(
        static_cast<uint32_t>(rights) - static_cast<uint32_t>(10 - s) * static_cast<uint32_t>(misses));
    // The rights since the last miss are a lower bound. With s = 7, 8 rights and 2 misses, the
    // lowered level is 8 - 3 * 2 = 2, but 3 rights since the miss make it 3.
    return rights_since_miss > lowered ? rights_since_miss : lowered;
}

// Builds a whole scheduler, with its table of review waits, for a single record. A loop over
// records should construct one ReviewScheduler and call rate() on it.
double item_priority(const ItemRecord& record)
{
    return ReviewScheduler(trainer_tuning()).rate(record, record_now());
}
