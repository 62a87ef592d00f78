/*
 * Runs the slime slots of a battle, either directly or through nested groups. A step ticks the
 * active members and then calls a hook that derived groups fill in; a composite passes the step to
 * its sides before running its own hook. Searches and random picks use only count and member, so
 * they work alike on plain and nested groups.
 */
#include "battle/battle_group.h"

#include "base/random_range.h"
#include "battle/slime_participant.h"

void BattleGroup::set_owner(Battle* battle)
{
    owner_ = battle;
    for (int i = 0; i < count(); ++i)
        member(i)->join_group(this);
}

void BattleGroup::step()
{
    // Members tick first, so update sees the slots as this tick left them.
    tick_members();
    update();
}

void BattleGroup::step_alt()
{
    tick_members();
    after_step_alt();
}

void BattleGroup::after_answer()
{
    for (int i = 0; i < count(); ++i) {
        SlimeParticipant* m = member(i);
        if (m->is_active())
            m->note_answer();
    }
    after_answer_tail();
}

void BattleGroup::tick_members()
{
    for (int i = 0; i < count(); ++i) {
        SlimeParticipant* m = member(i);
        if (m->is_active())
            m->tick();
    }
}

int BattleGroup::count_active()
{
    int n = 0;
    for (int i = 0; i < count(); ++i)
        n += member(i)->is_active() ? 1 : 0;
    return n;
}

SlimeParticipant* BattleGroup::nth_active(int n)
{
    for (int i = 0; i < count(); ++i) {
        SlimeParticipant* m = member(i);
        // The activity test comes first so that n counts down on active members alone: with slots
        // active, free, active, n = 1 finds the third.
        if (m->is_active() && n-- == 0)
            return m;
    }
    return nullptr;
}

SlimeParticipant* BattleGroup::random_active()
{
    const int n = count_active();
    if (n < 1)
        return nullptr;
    // The draw runs from 1 to n while nth_active counts from 0. With nobody active the early
    // return leaves the generator untouched.
    return nth_active(static_cast<int>(random_range(static_cast<uint32_t>(n))) - 1);
}

int BattleGroup::count_inactive() { return count() - count_active(); }

SlimeParticipant* BattleGroup::nth_inactive(int n)
{
    for (int i = 0; i < count(); ++i) {
        SlimeParticipant* m = member(i);
        if (!m->is_active() && n-- == 0)
            return m;
    }
    return nullptr;
}

SlimeParticipant* BattleGroup::random_inactive()
{
    const int n = count_inactive();
    if (n < 1)
        return nullptr;
    return nth_inactive(static_cast<int>(random_range(static_cast<uint32_t>(n))) - 1);
}

void CompositeGroup::set_owner(Battle* battle)
{
    owner_ = battle;
    // Slots join their own side, not the composite.
    for (int i = 0; i < side_count(); ++i)
        side(i)->set_owner(battle);
}

void CompositeGroup::step()
{
    step_sides();
    update();
}

void CompositeGroup::step_alt()
{
    step_alt_sides();
    after_step_alt();
}

void CompositeGroup::after_answer()
{
    for (int i = 0; i < side_count(); ++i)
        side(i)->after_answer_tail();
    after_answer_tail();
}

int CompositeGroup::count() const
{
    int n = 0;
    for (int i = 0; i < side_count(); ++i)
        n += side(i)->count();
    return n;
}

SlimeParticipant* CompositeGroup::member(int i)
{
    // A negative index would pass the i < n test below and reach a side.
    if (i < 0)
        return nullptr;
    for (int s = 0; s < side_count(); ++s) {
        BattleGroup* group = side(s);
        const int n = group->count();
        if (i < n)
            return group->member(i);
        // The index becomes relative to the next side: with sides of 4 and 3 slots, 5 becomes
        // member 1 of the second.
        i -= n;
    }
    return nullptr;
}

void CompositeGroup::step_sides()
{
    for (int i = 0; i < side_count(); ++i)
        side(i)->step();
}

void CompositeGroup::step_alt_sides()
{
    for (int i = 0; i < side_count(); ++i)
        side(i)->step_alt();
}
