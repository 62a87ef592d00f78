#pragma once

#include "learning/item_record.h"
#include "shell/settings.h"

#include <cstdint>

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
    double rate(const ItemRecord& record, uint32_t now) const;

    // The larger of the record's rating and `floor`, for the walks that look
    // for the highest rating. Outside introduction and correction every rating
    // is at most the review rating random_key * 0.000001, so such a record that
    // cannot beat the floor is passed over without being rated in full.
    double max_rating(const ItemRecord& record, uint32_t now, double floor) const
    {
        const bool at_most_review_rating
            = (record.sightings == 0) | ((now - record.first_seen_time >= same_day_seconds) & (record.session_misses == 0));
        if (at_most_review_rating & (record.random_key * 0.000001 <= floor))
            return floor;
        const double rating = rate(record, now);
        return rating > floor ? rating : floor;
    }

private:
    static constexpr int cached_levels = 128;

    double reinforcement_rating(const ItemRecord& record, uint32_t now, double factor) const;
    int64_t review_level(const ItemRecord& record) const;
    int64_t lowered_review_level(const ItemRecord& record) const;
    // The rest in seconds from which an item of this review level is due: a
    // sighting counts as today for 21600 s and each further 86400 s is a day.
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
