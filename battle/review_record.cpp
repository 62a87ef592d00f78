/*
 * Turns the counts of answers, echoes and ticks into decisions on when a question returns; each
 * answer or asking restarts the wait, which grows with the streak.
 */
#include "battle/review_record.h"

#include "shell/screens/screen.h"

void ReviewRecord::reset(int32_t value)
{
    base_value = value;
    asked_count = 0;
    wrongs = 0;
    rights = 0;
    streak = 0;
    ticks = 0;
    echoes_made = 0;
    echoes_alive = 0;
}

bool ReviewRecord::needs_echo_now() const
{
    return wrongs > 0 && streak < required_streak && echoes_alive <= 0;
}

bool ReviewRecord::may_add_echo() const { return wrongs > 0 && streak + echoes_alive < required_streak; }

int32_t ReviewRecord::wait_limit() const
{
    if (streak == 0)
        return ticks_per_30th * 90;
    if (streak == 1)
        return ticks_per_30th * 150;
    return ticks_per_30th * 210;
}

int32_t ReviewRecord::answers_needed() const { return wrongs > 0 ? required_streak - streak + 1 : 1; }

// Integer division drops the fraction, so less than one second to wait or overdue gives 0.
int32_t ReviewRecord::urgency() const { return -1000 * (remaining() / ticks_per_second); }

int32_t ReviewRecord::priority() const
{
    if (asked_count <= 0)
        return base_value;
    // Also holds for a question never answered wrong: after one right answer its streak is 1,
    // still below 2.
    if (streak < required_streak)
        return base_value - 2000000000;
    return review_priority();
}
