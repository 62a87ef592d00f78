/*
 * Plays a set of effects against one shared clock, each starting once its tick has come. Starting
 * resets the members and launches those already due; each advance then moves the clock, steps the
 * running members, starts newly due ones and checks for the end. The members are not owned and
 * must outlive the timeline.
 */
#include "battle/scene/effect_timeline.h"

#include "battle/scene/battle_actor.h"

EffectTimeline::EffectTimeline() { entries_.reserve(16); }

void EffectTimeline::start()
{
    TimedEffect::start();
    // Finished members are never started by start_due, so without this reset a second run would
    // end without playing them.
    reset_members();
    start_due();
}

void EffectTimeline::advance()
{
    if (state() != EffectState::running)
        return;
    tick_clock();
    // Members are stepped before new ones start, so one due at tick 5 gets its first own advance
    // in the call after. A member must not add entries from its advance, as that could move the
    // array under this loop.
    for (const Entry& entry : entries_)
        if (entry.member->state() == EffectState::running)
            entry.member->advance();
    start_due();
    // A member still waiting for its tick is not finished, so a gap between members does not end
    // the timeline.
    if (all_done())
        finish();
}

void EffectTimeline::collect(DrawList& list)
{
    bool primary_running = false;
    for (const Entry& entry : entries_)
        if (entry.member->state() == EffectState::running) {
            entry.member->collect(list);
            primary_running = primary_running || entry.primary;
        }
    // A running secondary member alone does not replace the owner, so the plain figures are
    // collected beside it.
    if (!primary_running)
        collect_fallback(list);
}

void EffectTimeline::start_due()
{
    // The comparison also catches ticks already passed, so a member cancelled midway starts again
    // on the next call.
    for (const Entry& entry : entries_)
        if (entry.member->state_value() <= 0 && entry.start_tick <= elapsed())
            entry.member->start();
}

void EffectTimeline::add_primary(TimedEffect& effect, int64_t start_tick)
{
    entries_.push_back({ &effect, start_tick, true });
}

void EffectTimeline::add_secondary(TimedEffect& effect, int64_t start_tick)
{
    entries_.push_back({ &effect, start_tick, false });
}

void EffectTimeline::reset_members()
{
    for (const Entry& entry : entries_)
        entry.member->reset();
}

bool EffectTimeline::all_done() const
{
    for (const Entry& entry : entries_)
        if (entry.member->state() != EffectState::finished)
            return false;
    return true;
}

void EffectTimeline::collect_fallback(DrawList& list)
{
    if (owner() != nullptr)
        owner()->collect_plain(list);
}

int EffectTimeline::running_member_count() const
{
    int count = 0;
    for (const Entry& entry : entries_)
        count += entry.member->state() == EffectState::running ? 1 : 0;
    return count;
}
