#include "battle/review_record.h"

#include <gtest/gtest.h>

namespace {

struct RecordState {
    int32_t asked, wrongs, streak, ticks, base, echoes_alive;
};

ReviewRecord record_of(const RecordState& s)
{
    ReviewRecord record;
    record.reset(s.base);
    record.asked_count = s.asked;
    record.wrongs = s.wrongs;
    record.streak = s.streak;
    record.ticks = s.ticks;
    record.echoes_alive = s.echoes_alive;
    return record;
}

TEST(ReviewRecord, FormulasByState)
{
    struct Case {
        RecordState state;
        bool needs_echo_now, may_add_echo;
        int32_t wait_limit, answers_needed, urgency, priority, offset_a, offset_b;
    };
    const Case cases[] = {
        // Never asked: the base value, fresh question slimes oldest first.
        { { 0, 0, 0, 0, 30, 0 }, false, false, 360, 1, -3000, 30, -98, -99 },
        // Asked and answered wrong just now: no echo alive, so one is needed at once.
        { { 1, 1, 0, 0, 30, 0 }, true, true, 360, 3, -3000, 30 - 2000000000, -3098, -3099 },
        // With an echo alive a second one may come.
        { { 1, 1, 0, 10, 30, 1 }, false, true, 360, 3, -2000, 30 - 2000000000, -2098, -2099 },
        // Streak 1 with its echo alive: none may be added.
        { { 1, 1, 1, 0, 30, 1 }, false, false, 600, 2, -5000, 30 - 2000000000, -5098, -5099 },
        // Streak 2: the question itself is offered again after its 840-tick wait.
        { { 1, 1, 2, 0, 29, 0 }, false, false, 840, 1, -7000, 29 - 7000, -7098, -7099 },
        // The last second of the wait and the first overdue second count 0.
        { { 1, 1, 2, 721, 29, 0 }, false, false, 840, 1, 0, 29, -98, -99 },
        { { 1, 1, 2, 959, 29, 0 }, false, false, 840, 1, 0, 29, -98, -99 },
        // Whole seconds overdue raise it.
        { { 1, 1, 2, 960, 29, 0 }, false, false, 840, 1, 1000, 1029, 902, 901 },
        { { 1, 1, 2, 1200, 29, 0 }, false, false, 840, 1, 3000, 3029, 2902, 2901 },
        // Asked again before a streak of 2 stays last in line, wrong answer or not.
        { { 2, 0, 1, 0, 0, 0 }, false, false, 600, 1, -5000, -2000000000, -5098, -5099 },
    };
    for (const Case& c : cases) {
        const ReviewRecord record = record_of(c.state);
        SCOPED_TRACE(testing::Message() << "asked " << c.state.asked << " wrongs " << c.state.wrongs
                                        << " streak " << c.state.streak << " ticks " << c.state.ticks);
        EXPECT_EQ(record.needs_echo_now(), c.needs_echo_now);
        EXPECT_EQ(record.may_add_echo(), c.may_add_echo);
        EXPECT_EQ(record.wait_limit(), c.wait_limit);
        EXPECT_EQ(record.answers_needed(), c.answers_needed);
        EXPECT_EQ(record.urgency(), c.urgency);
        EXPECT_EQ(record.priority(), c.priority);
        EXPECT_EQ(record.offset_urgency_a(), c.offset_a);
        EXPECT_EQ(record.offset_urgency_b(), c.offset_b);
        EXPECT_EQ(record.boosted_value(), c.state.base + 1000000);
    }
}

TEST(ReviewRecord, EventsCountAndRestartTheWait)
{
    ReviewRecord record;
    record.reset(-5);
    record.count_tick();
    record.asked();
    EXPECT_EQ(record.asked_count, 1);
    EXPECT_EQ(record.ticks, 0);
    record.wrong();
    record.echo_added();
    record.echo_added();
    record.echo_gone();
    record.right();
    record.right();
    EXPECT_EQ(record.wrongs, 1);
    EXPECT_EQ(record.rights, 2);
    EXPECT_EQ(record.streak, 2);
    EXPECT_EQ(record.echoes_made, 2);
    EXPECT_EQ(record.echoes_alive, 1);
    record.wrong();
    EXPECT_EQ(record.streak, 0) << "a wrong answer starts the streak again";
    record.reset(7);
    EXPECT_EQ(record.base_value, 7);
    EXPECT_EQ(record.wrongs + record.rights + record.streak + record.echoes_made + record.asked_count, 0);
}

} // namespace
