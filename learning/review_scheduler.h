#pragma once

#include "learning/item_record.h"
#include "state/settings.h"

#include <cstdint>
#include <limits>

// Ratings with a fixed meaning; a rating of 0 or more may be asked now.
constexpr double rating_not_yet = -1.0;
constexpr double rating_held_back = -100000.0;
constexpr double rating_no_phase = -1000000.0;
constexpr double rating_none_eligible = -1000000000.0;

// Interval factor of an Intensity level.
double interval_factor(int level);
// Reinforcement cap of a Limit level; 0 means no limit.
uint32_t reinforcement_limit(int level);
// Days between reviews at review level `level` for a Review Intensity setting.
int64_t review_interval_days(int intensity, int64_t level);

// The rating of a record: reads the clock and the settings.
double item_priority(const ItemRecord& record);

// The tuning levels turned into the factors, limits and review intervals that
// rate a record, so that a walk over many records works them out once.
class ReviewScheduler {
public:
    explicit ReviewScheduler(const TrainerTuning& tuning);

    // The rating of a record at record time now.
    double rate(const ItemRecord& record, uint32_t now) const
    {
        return max_rating(record, now, -std::numeric_limits<double>::infinity());
    }

    // The larger of the record's rating and `floor`, for the walks that look
    // for the highest rating: a record that cannot beat the floor is passed
    // over as soon as that is certain.
    //
    // The phases are those of ItemRecord, worked out together: introduction
    // (first seen less than 21600 s ago), correction (missed this session after
    // that) and review (not answered this session and last seen on an earlier
    // day); a record in none of them rates -1000000.0.
    double max_rating(const ItemRecord& record, uint32_t now, double floor) const
    {
        const auto at_least_floor = [floor](double rating) { return rating > floor ? rating : floor; };
        const bool seen = record.sightings != 0;
        if (seen & ((now - record.first_seen_time < same_day_seconds) | (record.session_misses > 0)))
            return at_least_floor(reinforcement_phase_rating(record, now));
        // Outside those phases no rating is above the due rating.
        const double due_rating = record.random_key * 0.000001;
        if (due_rating <= floor)
            return floor;
        const uint32_t rest = now - record.last_seen_time;
        if (!(seen & (record.session_rights == 0) & (rest >= same_day_seconds)))
            return at_least_floor(rating_no_phase);
        // Held back until the interval of its review level has passed, then due.
        return rest >= due_after(record) ? due_rating : at_least_floor(rating_held_back);
    }

private:
    static constexpr int cached_levels = 128;

    // The rating of a record in introduction or correction.
    double reinforcement_phase_rating(const ItemRecord& record, uint32_t now) const;
    double reinforcement_rating(const ItemRecord& record, uint32_t now, double factor) const;
    int64_t review_level(const ItemRecord& record) const
    {
        int64_t level;
        if (review_miss_significance == 10)
            level = record.long_gap_rights_since_miss;
        else
            level = lowered_review_level(record);
        // Every sighting a counted right answer: the first-sight bonus.
        const int64_t never_missed = record.counted_rights >= record.sightings;
        return level + (first_sight_bonus & -never_missed);
    }
    int64_t lowered_review_level(const ItemRecord& record) const;
    // The rest in seconds from which a record is due for review.
    uint64_t due_after(const ItemRecord& record) const
    {
        const int64_t level = review_level(record);
        return level >= 0 && level < cached_levels ? due_after_seconds[level] : review_due_after(level);
    }
    // The same by review level: a sighting counts as today for 21600 s and each
    // further 86400 s is a day.
    uint64_t review_due_after(int64_t level) const;

    bool holds_back_first_sight;
    uint32_t introduction_limit; // 0: no limit
    uint32_t correction_limit;
    double introduction_factor;
    double correction_factor;
    double miss_weight; // 0 to 1: how much the gap since the last miss counts
    int review_miss_significance;
    int64_t first_sight_bonus;
    int review_intensity;
    uint64_t due_after_seconds[cached_levels]; // review_due_after by level
};
