#include "battle/scene/battle_effect.h"
#include "battle/scene/draw_list.h"
#include "battle/scene/timed_effect.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A timed effect that records the times it would draw.
class RecordingEffect : public TimedEffect {
public:
    explicit RecordingEffect(int64_t length)
        : TimedEffect(length)
    {
    }
    void collect(DrawList&) override { times.push_back(drawn_time()); }
    std::vector<int64_t> times;
};

// A waiter that writes what it is told, with the effect's state at that moment.
class RecordingWaiter : public EffectWaiter {
public:
    RecordingWaiter(const BattleEffect& effect, std::string name, std::string& log)
        : effect_(effect)
        , name_(std::move(name))
        , log_(log)
    {
    }
    void on_progress() override { write("progress"); }
    void on_end() override
    {
        write("end");
        if (leaves_on_end)
            leave();
    }
    void on_reverse() override { write("reverse"); }
    bool leaves_on_end = false;

private:
    void write(const char* what)
    {
        log_ += name_ + " " + what + " " + std::to_string(effect_.state_value()) + "; ";
    }
    const BattleEffect& effect_;
    std::string name_;
    std::string& log_;
};

TEST(TimedEffect, DrawsFromZeroAndFinishesOnTheTickItsTimeReachesTheLength)
{
    RecordingEffect effect(8);
    DrawList list;
    effect.start();
    EXPECT_EQ(effect.state(), EffectState::running);
    int ticks = 0;
    while (!effect.is_finished() && ticks < 100) {
        effect.advance();
        ++ticks;
        if (!effect.is_finished())
            effect.collect(list);
    }
    EXPECT_EQ(ticks, 9);
    EXPECT_EQ(effect.times, (std::vector<int64_t> { 0, 1, 2, 3, 4, 5, 6, 7 }));
    EXPECT_EQ(effect.elapsed(), 8);
    // At and past the length the drawn time holds at the last tick.
    EXPECT_EQ(effect.drawn_time(), 7);
    effect.skip_to_end();
    EXPECT_EQ(effect.drawn_time(), 7);
    EXPECT_EQ(effect.keyframe_index(), 1);
    // A finished effect is not advanced again; a restart runs it anew.
    effect.advance();
    EXPECT_EQ(effect.elapsed(), 9);
    effect.start();
    EXPECT_EQ(effect.elapsed(), 0);
    EXPECT_FALSE(effect.is_finished());
}

TEST(TimedEffect, AnIdleEffectDoesNotRun)
{
    RecordingEffect effect(4);
    effect.advance();
    EXPECT_EQ(effect.state(), EffectState::idle);
    EXPECT_EQ(effect.elapsed(), 0);
}

TEST(StatusChain, TheStateChangesBeforeAnyWaiterIsTold)
{
    RecordingEffect effect(4);
    std::string log;
    RecordingWaiter first(effect, "a", log);
    RecordingWaiter second(effect, "b", log);
    first.join(effect);
    second.join(effect); // joins right behind the effect's own node, so before a
    first.join(effect); // already waiting: stays where it is
    EXPECT_EQ(effect.waiter_count(), 2);

    effect.start();
    effect.finish();
    EXPECT_EQ(log, "b progress 1; a progress 1; b end 2; a end 2; ");
    EXPECT_TRUE(effect.is_finished());

    // A cancel tells node by node: the own node passes through -1 to finished before the
    // waiters hear of it.
    log.clear();
    effect.cancel();
    EXPECT_EQ(log, "b reverse 2; b end 2; a reverse 2; a end 2; ");
    effect.reset();
    EXPECT_EQ(effect.state(), EffectState::idle);
    EXPECT_FALSE(effect.is_finished());
}

TEST(StatusChain, WaitersThatLeaveWhileToldDoNotStopTheOthers)
{
    RecordingEffect effect(4);
    std::string log;
    RecordingWaiter a(effect, "a", log), b(effect, "b", log), c(effect, "c", log);
    for (RecordingWaiter* w : { &c, &b, &a })
        w->join(effect);
    a.leaves_on_end = true;
    b.leaves_on_end = true;
    effect.start();
    log.clear();
    effect.finish();
    EXPECT_EQ(log, "a end 2; b end 2; c end 2; ");
    EXPECT_FALSE(a.is_waiting());
    EXPECT_FALSE(b.is_waiting());
    EXPECT_TRUE(c.is_waiting());
    EXPECT_EQ(effect.waiter_count(), 1);
}

// A linked effect that finishes after a number of advances and counts them.
class CountingChain : public LinkedEffect {
public:
    explicit CountingChain(int lifetime)
        : lifetime_(lifetime)
    {
    }
    void on_linked_start() override { advances = 0; }
    void advance() override
    {
        if (++advances >= lifetime_)
            finish();
    }
    int advances = 0;

private:
    int lifetime_;
};

TEST(EffectList, RunLinksOnceRestartsAndFinishedEffectsLeave)
{
    EffectList list;
    CountingChain short_chain(1), long_chain(3);
    list.run(long_chain);
    list.run(short_chain);
    EXPECT_EQ(list.next_effect(), &short_chain); // new effects go in front
    list.advance();
    EXPECT_FALSE(list.contains(short_chain));
    EXPECT_TRUE(short_chain.is_finished());
    EXPECT_TRUE(list.contains(long_chain));

    // Running an effect that is linked already restarts it without linking it twice.
    list.advance();
    list.run(long_chain);
    EXPECT_EQ(long_chain.advances, 0);
    EXPECT_EQ(list.next_effect(), &long_chain);
    EXPECT_EQ(long_chain.next_effect(), nullptr);
    for (int i = 0; i < 3; ++i)
        list.advance();
    EXPECT_TRUE(list.is_empty());
    EXPECT_TRUE(long_chain.is_finished());
}

// A waiter that runs another effect on the same list when its effect ends.
class RunningWaiter : public EffectWaiter {
public:
    RunningWaiter(EffectList& list, LinkedEffect& next)
        : list_(list)
        , next_(next)
    {
    }
    void on_end() override
    {
        leave();
        list_.run(next_);
    }

private:
    EffectList& list_;
    LinkedEffect& next_;
};

TEST(EffectList, AnEffectRunWhileAnotherEndsStartsOnTheNextTick)
{
    EffectList list;
    CountingChain first(1), second(2), ahead(5);
    RunningWaiter waiter(list, second);
    list.run(ahead);
    list.run(first);
    waiter.join(first);
    list.advance();
    EXPECT_TRUE(first.is_finished());
    EXPECT_TRUE(list.contains(second));
    EXPECT_EQ(second.advances, 0);
    EXPECT_EQ(ahead.advances, 1); // the effect behind the finished one still advanced
    list.advance();
    list.advance();
    EXPECT_TRUE(second.is_finished());
}

} // namespace
