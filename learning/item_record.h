#pragma once

#include <cstdint>

class StudyItem;

// Kind indexes of study-log events (the codes are written by the study logs).
enum LogKind {
    log_kind_unknown = 0,
    log_kind_introduction = 1,
    log_kind_training = 2,
    log_kind_test = 7,
};

// Seconds after a sighting during which an item counts as seen today, and the
// gap above which an answer counts as given after a long gap.
constexpr uint32_t same_day_seconds = 21600;
constexpr uint32_t day_seconds = 86400;

// The learning history of one study item. Times are game-clock seconds held as
// unsigned 32-bit values; differences are taken modulo 2^32.
struct ItemRecord {
    StudyItem* item = nullptr; // not owned; null in record 0
    uint32_t counted_answers = 0;
    uint32_t sightings = 0;
    uint32_t rights = 0;
    uint32_t misses = 0;
    uint32_t counted_rights = 0;
    uint32_t counted_misses = 0;
    uint32_t right_streak = 0;
    uint32_t miss_streak = 0;
    uint32_t long_gap_rights = 0;
    uint32_t long_gap_misses = 0;
    uint32_t long_gap_rights_since_miss = 0;
    uint32_t long_gap_misses_since_right = 0;
    uint32_t largest_gap = 0;
    uint32_t largest_gap_since_miss = 0;
    uint32_t first_right_time = 0;
    uint32_t last_right_time = 0;
    uint32_t last_miss_time = 0;
    uint32_t first_seen_time = 0;
    uint32_t last_seen_time = 0;
    uint32_t random_key = 0; // 1..10000, breaks the scheduler's ties
    uint32_t introduced_time = 0;
    uint32_t tests = 0;
    uint32_t first_test_time = 0;
    uint32_t last_test_time = 0;
    // The session part, cleared by ItemRegistry::reset_session.
    uint32_t session_largest_gap = 0;
    uint32_t session_largest_gap_since_miss = 0;
    uint32_t session_rights = 0;
    uint32_t session_misses = 0;
    uint32_t session_counted_rights = 0;
    uint32_t session_counted_misses = 0;
    uint32_t reinforcement_count = 0; // counted right answers this session
    uint32_t flagged = 0;
    uint32_t taken = 0;
    uint32_t log_pending = 0;
    uint32_t log_kind = 0;

    virtual ~ItemRecord() = default;

    // Whole days since the last sighting; the first 21600 s count as today.
    virtual uint32_t days_since_seen() const;
    virtual bool is_due_for_review() const;
    virtual bool in_introduction() const;
    virtual bool in_correction() const;
    virtual bool never_missed() const;
    virtual void record_test(uint32_t time);
    virtual void set_introduced(uint32_t time);
    virtual void record_right(uint32_t time, bool counted);
    virtual void record_miss(uint32_t time, bool counted);
    virtual bool has_counted_right() const { return counted_rights > 0; }
    virtual bool is_introduced() const { return seen_and_introduced(); }
    virtual bool was_tested() const { return tests > 0; }
    virtual void take(uint32_t kind);
    virtual void release();

    bool is_seen() const { return sightings > 0; }
    void reset_session_part();

    // The clock-dependent states at a given record time, so that a walk over
    // many records reads the clock once.
    uint32_t days_since_seen_at(uint32_t now) const
    {
        const uint32_t elapsed = now - last_seen_time;
        return elapsed < same_day_seconds ? 0 : (elapsed - same_day_seconds) / day_seconds + 1;
    }
    bool is_due_for_review_at(uint32_t now) const
    {
        return is_seen() && days_since_seen_at(now) > 0 && session_rights == 0 && session_misses == 0;
    }
    bool in_introduction_at(uint32_t now) const
    {
        return is_seen() && now - first_seen_time < same_day_seconds;
    }
    bool in_correction_at(uint32_t now) const
    {
        return is_seen() && now - first_seen_time >= same_day_seconds && session_misses > 0;
    }
    // Non-virtual forms for the scheduler's walks.
    bool seen_and_introduced() const { return introduced_time != 0 && sightings > 0; }
    bool all_sightings_counted_right() const { return sightings > 0 && counted_rights >= sightings; }
};

// The game clock reduced to record time.
uint32_t record_now();
