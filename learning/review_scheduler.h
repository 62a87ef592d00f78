#pragma once

#include "shell/settings.h"

#include <cstdint>

struct ItemRecord;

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
// The rating at a given record time under given levels.
double rate_record(const ItemRecord& record, uint32_t now, const TrainerTuning& tuning);
