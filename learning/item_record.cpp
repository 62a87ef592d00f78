#include "learning/item_record.h"

#include "state/game_clock.h"

uint32_t record_now() { return static_cast<uint32_t>(game_now()); }

uint32_t ItemRecord::days_since_seen() const { return days_since_seen_at(record_now()); }
bool ItemRecord::is_due_for_review() const { return is_due_for_review_at(record_now()); }
bool ItemRecord::in_introduction() const { return in_introduction_at(record_now()); }
bool ItemRecord::in_correction() const { return in_correction_at(record_now()); }

bool ItemRecord::never_missed() const { return all_sightings_counted_right(); }

void ItemRecord::record_test(uint32_t time)
{
    if (tests == 0)
        first_test_time = time;
    last_test_time = time;
    ++tests;
}

void ItemRecord::set_introduced(uint32_t time) { introduced_time = time; }

void ItemRecord::record_right(uint32_t time, bool counted)
{
    if (sightings == 0)
        first_seen_time = time;
    if (counted) {
        if (counted_rights > 0) {
            const uint32_t gap = time - last_seen_time;
            if (gap > largest_gap)
                largest_gap = gap;
            if (gap > session_largest_gap)
                session_largest_gap = gap;
            if (gap > largest_gap_since_miss)
                largest_gap_since_miss = gap;
            if (gap > session_largest_gap_since_miss)
                session_largest_gap_since_miss = gap;
            if (gap > same_day_seconds) {
                ++long_gap_rights;
                ++long_gap_rights_since_miss;
            }
        } else if (counted_answers == 0) {
            first_right_time = time;
        }
        ++right_streak;
        ++counted_rights;
        ++counted_answers;
        ++session_counted_rights;
        ++reinforcement_count;
        last_right_time = time;
        miss_streak = 0;
        long_gap_misses_since_right = 0;
    }
    ++rights;
    ++session_rights;
    ++sightings;
    last_seen_time = time;
    flagged = 0;
}

void ItemRecord::record_miss(uint32_t time, bool counted)
{
    if (sightings == 0)
        first_seen_time = time;
    if (counted) {
        if (counted_rights > 0 && time - last_seen_time > same_day_seconds) {
            ++long_gap_misses;
            ++long_gap_misses_since_right;
        }
        ++counted_answers;
        ++counted_misses;
        ++session_counted_misses;
        ++miss_streak;
        last_miss_time = time;
    }
    long_gap_rights_since_miss = 0;
    largest_gap_since_miss = 0;
    session_largest_gap_since_miss = 0;
    right_streak = 0;
    ++misses;
    ++session_misses;
    ++sightings;
    last_seen_time = time;
    flagged = 0;
}

void ItemRecord::take(uint32_t kind)
{
    taken = 1;
    flagged = 0;
    log_pending = 1;
    if (kind >= 1 && kind <= 7)
        log_kind = kind;
    else
        log_kind = is_introduced() ? log_kind_training : log_kind_introduction;
}

void ItemRecord::release()
{
    taken = 0;
    flagged = 0;
    log_pending = 0;
    log_kind = 0;
}

void ItemRecord::reset_session_part()
{
    session_largest_gap = 0;
    session_largest_gap_since_miss = 0;
    session_rights = 0;
    session_misses = 0;
    session_counted_rights = 0;
    session_counted_misses = 0;
    reinforcement_count = 0;
    flagged = 0;
    taken = 0;
    log_pending = 0;
    log_kind = 0;
}
