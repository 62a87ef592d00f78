/*
 * Holds a participant in a task while an effect plays: attach links it, wait_for joins the
 * effect's chain, and the effect's end leads through the waiter to finish and the ending action.
 */
#include "battle/battle_task.h"

#include "battle/battle_participant.h"

void TaskWaiter::on_end()
{
    if (!is_waiting())
        return;
    // Leaves before finishing, because the ending action may start this task again with the same
    // waiter.
    leave();
    task_.finish();
}

BattleTask::BattleTask() = default;

BattleTask::~BattleTask() = default;

void BattleTask::finish()
{
    active_ = 0;
    // The link may have moved to another list meanwhile and must then stay there.
    if (attached_ != nullptr && attached_->subject_link().list() == &list_)
        attached_->subject_link().relink(nullptr);
    on_end();
}

void BattleTask::wait_for(BattleEffect& effect)
{
    // A waiter still in the chain of another effect would never hear of this one.
    if (waiter_.is_waiting() && waiter_.waited_effect() != &effect)
        waiter_.leave();
    waiter_.join(effect);
    if (effect.state_value() > 0)
        waiter_.on_progress();
    else if (effect.state_value() < 0)
        waiter_.on_reverse();
    if (effect.is_finished())
        waiter_.on_end();
}

void BattleTask::attach(BattleParticipant& participant)
{
    attached_ = &participant;
    participant.subject_link().relink(&list_);
    active_ = 1;
}

void BattleTask::start(BattleParticipant& participant, BattleEffect& effect)
{
    attach(participant);
    wait_for(effect);
}

void BattleTask::reset()
{
    active_ = 0;
    attached_ = nullptr;
    waiter_.leave();
    list_.detach_all();
}
