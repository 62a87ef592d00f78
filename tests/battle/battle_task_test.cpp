#include "battle/battle_participant.h"
#include "battle/battle_task.h"
#include "battle/list_link.h"
#include "battle/scene/timed_effect.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// An owner of a list, as participants and question links are.
struct Owner {
    ListHead<Owner>& list() { return head; }
    ListHead<Owner> head { this };
};

std::vector<ListLink<Owner>*> links_of(const ListHead<Owner>& head)
{
    std::vector<ListLink<Owner>*> links;
    for (ListLink<Owner>* link = head.first(); link != nullptr; link = link->next()) {
        if (link->next() != nullptr) {
            EXPECT_EQ(link->next()->previous(), link);
        }
        links.push_back(link);
    }
    return links;
}

TEST(ListLink, LinksJoinAtTheFrontAndLeaveFromAnywhere)
{
    Owner owner, other;
    ListLink<Owner> a, b, c;
    EXPECT_EQ(a.link_to(&owner.list()), &a);
    b.relink(&owner.list());
    c.relink(&owner.list());
    EXPECT_EQ(links_of(owner.list()), (std::vector<ListLink<Owner>*> { &c, &b, &a }));
    EXPECT_EQ(b.owner(), &owner);
    EXPECT_EQ(c.previous(), nullptr);
    EXPECT_EQ(b.previous(), &c);

    b.relink(nullptr); // from the middle: its neighbours are joined
    EXPECT_EQ(links_of(owner.list()), (std::vector<ListLink<Owner>*> { &c, &a }));
    EXPECT_EQ(b.owner(), nullptr);
    EXPECT_EQ(b.next(), nullptr);
    b.relink(nullptr); // unlinked: nothing happens
    c.relink(nullptr); // the first: the head moves to the next link
    EXPECT_EQ(owner.list().first(), &a);
    EXPECT_EQ(a.previous(), nullptr);

    a.relink(&other.list()); // moving leaves the old list
    EXPECT_TRUE(owner.list().is_empty());
    EXPECT_EQ(a.owner(), &other);
    // A list given through an owner that is none only unlinks.
    a.relink(list_of<Owner>(nullptr));
    EXPECT_FALSE(a.is_linked());
}

TEST(ListLink, DetachingAListLeavesEveryLinkWithoutOwner)
{
    Owner owner;
    ListLink<Owner> links[3];
    for (auto& link : links)
        link.relink(&owner.list());
    owner.list().detach_all();
    EXPECT_TRUE(owner.list().is_empty());
    for (auto& link : links) {
        EXPECT_EQ(link.owner(), nullptr);
        EXPECT_EQ(link.next(), nullptr);
        EXPECT_EQ(link.previous(), nullptr);
    }
    owner.list().detach_all(); // an empty list: nothing
    EXPECT_EQ(owner.list().count(), 0);
}

// A plain timed effect of some ticks, standing for an actor's motion.
class Motion : public TimedEffect {
public:
    explicit Motion(int64_t length = 4)
        : TimedEffect(length)
    {
    }
};

void run_to_end(Motion& motion)
{
    for (int i = 0; i < 100 && !motion.is_finished(); ++i)
        motion.advance();
}

// A task whose ending action is given by the test.
class ScriptedTask : public BattleTask {
public:
    void on_end() override
    {
        ++ends;
        if (action)
            action();
    }
    void tick_hook() override { ++hook_ticks; }
    std::function<void()> action;
    int ends = 0;
    int hook_ticks = 0;
};

TEST(BattleTask, WaitsForItsEffectThenActsAndTheParticipantIsBusyMeanwhile)
{
    BattleParticipant slime, hero;
    ScriptedTask attack;
    Motion jump(8);
    jump.start();
    attack.start(slime, jump);
    hero.attach_to_task(attack);
    EXPECT_TRUE(attack.is_active());
    EXPECT_EQ(attack.attached(), &slime);
    EXPECT_TRUE(slime.is_busy());
    EXPECT_TRUE(hero.is_busy());
    slime.step_task();
    EXPECT_EQ(attack.hook_ticks, 1);

    attack.action = [&] { hero.detach_from_task(attack); };
    jump.advance();
    EXPECT_EQ(attack.ends, 0);
    run_to_end(jump);
    EXPECT_EQ(attack.ends, 1);
    EXPECT_FALSE(attack.is_active());
    EXPECT_FALSE(slime.is_busy());
    EXPECT_FALSE(hero.is_busy());
    EXPECT_FALSE(attack.waiter().is_waiting());
    EXPECT_FALSE(jump.has_waiters());
}

TEST(BattleTask, AnEffectThatIsDoneAlreadyFinishesTheTaskInsideWaitFor)
{
    BattleParticipant slime;
    ScriptedTask defeat;
    Motion hurt;
    hurt.start();
    run_to_end(hurt);
    defeat.start(slime, hurt);
    EXPECT_EQ(defeat.ends, 1);
    EXPECT_FALSE(defeat.is_active());
    EXPECT_FALSE(slime.is_busy());
    EXPECT_FALSE(hurt.has_waiters());
}

TEST(BattleTask, EveryWaiterOfAnEffectIsToldOnceThoughEachLeavesWhileTold)
{
    BattleParticipant hero, slime, echo;
    ScriptedTask swing, counter, other;
    Motion strike;
    strike.start();
    swing.start(hero, strike);
    counter.start(slime, strike);
    other.start(echo, strike);
    EXPECT_EQ(strike.waiter_count(), 3);
    run_to_end(strike);
    EXPECT_EQ(swing.ends, 1);
    EXPECT_EQ(counter.ends, 1);
    EXPECT_EQ(other.ends, 1);
    EXPECT_FALSE(strike.has_waiters());
    // Telling the chain again tells nobody.
    strike.finish();
    EXPECT_EQ(swing.ends + counter.ends + other.ends, 3);
}

TEST(BattleTask, EndingActionsMayStartFurtherTasksOnTheSameOrOtherEffects)
{
    BattleParticipant hero, slime;
    ScriptedTask swing, defeat, again, later;
    Motion strike, hurt, walk;
    std::string log;
    // The swing's end starts the defeat on another effect, and a task on the strike it
    // ended on, which is done and ends at once.
    swing.action = [&] {
        log += "swing; ";
        hurt.start();
        defeat.start(slime, hurt);
        again.start(slime, strike);
    };
    defeat.action = [&] { log += "defeat; "; };
    again.action = [&] { log += "again; "; };
    strike.start();
    swing.start(hero, strike);
    run_to_end(strike);
    EXPECT_EQ(log, "swing; again; ");
    EXPECT_TRUE(defeat.is_active());
    EXPECT_EQ(hurt.waiter_count(), 1);
    run_to_end(hurt);
    EXPECT_EQ(log, "swing; again; defeat; ");

    // An ending action that restarts the effect it was told of, and waits on it anew: the
    // new task waits for the new run, not for the end the chain is telling.
    log.clear();
    swing.action = [&] {
        log += "swing; ";
        walk.start();
        later.start(hero, walk);
    };
    later.action = [&] { log += "later; "; };
    walk.start();
    swing.start(hero, walk);
    ScriptedTask beside;
    beside.action = [&] { log += "beside; "; };
    beside.start(slime, walk);
    for (int i = 0; i < 5; ++i) // the fifth tick reaches the length of 4
        walk.advance();
    EXPECT_EQ(log, "beside; swing; ");
    EXPECT_FALSE(walk.is_finished());
    EXPECT_TRUE(later.is_active());
    EXPECT_TRUE(hero.is_busy());
    run_to_end(walk);
    EXPECT_EQ(log, "beside; swing; later; ");
    EXPECT_FALSE(hero.is_busy());

    // A task started again from its own ending action.
    log.clear();
    int rounds = 0;
    swing.action = [&] {
        log += "round; ";
        if (++rounds < 3) {
            strike.start();
            swing.start(hero, strike);
        }
    };
    strike.start();
    swing.start(hero, strike);
    run_to_end(strike);
    EXPECT_EQ(log, "round; round; round; ");
    EXPECT_FALSE(swing.is_active());
}

TEST(BattleTask, ResetLeavesTheEffectWithoutRunningTheEndingAction)
{
    BattleParticipant slime;
    ScriptedTask flight;
    Motion away;
    away.start();
    flight.start(slime, away);
    flight.reset();
    EXPECT_FALSE(flight.is_active());
    EXPECT_EQ(flight.attached(), nullptr);
    EXPECT_FALSE(slime.subject_link().is_linked());
    EXPECT_FALSE(away.has_waiters());
    run_to_end(away);
    EXPECT_EQ(flight.ends, 0);
}

TEST(BattleTask, WaitingOnAnotherEffectMovesTheWaiter)
{
    BattleParticipant slime;
    ScriptedTask attack;
    Motion old_jump, new_jump;
    old_jump.start();
    new_jump.start();
    attack.start(slime, old_jump);
    attack.start(slime, new_jump);
    EXPECT_EQ(attack.waiter().waited_effect(), &new_jump);
    run_to_end(old_jump);
    EXPECT_EQ(attack.ends, 0);
    run_to_end(new_jump);
    EXPECT_EQ(attack.ends, 1);
}

TEST(BattleParticipant, JoiningAGroupLeavesEveryTask)
{
    BattleParticipant hero, slime;
    ScriptedTask attack;
    Motion jump;
    jump.start();
    attack.start(slime, jump);
    hero.attach_to_task(attack);
    hero.join_group(nullptr);
    slime.join_group(nullptr);
    EXPECT_FALSE(hero.is_busy());
    EXPECT_FALSE(slime.is_busy());
    // A participant attached to a list of another participant is let go by detach_all.
    ListLink<BattleParticipant> engagement;
    engagement.relink(&slime.list());
    slime.detach_all();
    EXPECT_EQ(engagement.owner(), nullptr);
}

} // namespace
