#pragma once

#include <cstdint>

// The in-battle review of one question: a question answered wrong comes back (through echo
// slimes) until it has been answered right twice in a row, each time after a waiting time.
// Priorities are what the battle model compares to choose the hero's next target.
class ReviewRecord {
public:
    static constexpr int32_t required_streak = 2;

    void right()
    {
        ++rights;
        ++streak;
        ticks = 0;
    }
    void wrong()
    {
        ++wrongs;
        streak = 0;
        ticks = 0;
    }
    void asked()
    {
        ++asked_count;
        ticks = 0;
    }
    void echo_added()
    {
        ++echoes_made;
        ++echoes_alive;
    }
    void echo_gone() { --echoes_alive; }
    void reset(int32_t value);
    void count_tick() { ++ticks; }

    // Answered wrong, not yet right twice since, and no echo on the field.
    bool needs_echo_now() const;
    bool may_add_echo() const;
    // The waiting time in ticks: 3, 5 and 7 seconds for streaks 0, 1 and more.
    int32_t wait_limit() const;
    int32_t answers_needed() const;
    int32_t remaining() const { return wait_limit() - ticks; }
    // -1,000 per whole second still to wait, +1,000 per whole second overdue.
    int32_t urgency() const;
    int32_t boosted_value() const { return base_value + 1000000; }
    int32_t review_priority() const { return base_value + urgency(); }
    int32_t offset_urgency_a() const { return asked_count > 0 ? urgency() - 98 : -98; }
    int32_t offset_urgency_b() const { return asked_count > 0 ? urgency() - 99 : -99; }
    int32_t priority() const;

    int32_t asked_count = 0;
    int32_t wrongs = 0;
    int32_t rights = 0;
    // Right answers since the last wrong one.
    int32_t streak = 0;
    // Ticks since the last event.
    int32_t ticks = 0;
    int32_t base_value = 0;
    int32_t echoes_made = 0;
    int32_t echoes_alive = 0;
};
