/*
 * Derives whether a participant is busy from its two task links, one for the task it runs and one
 * for a task it takes part in.
 */
#include "battle/battle_participant.h"

#include "battle/battle_task.h"

namespace {

bool in_active_task(const ListLink<BattleTask>& link)
{
    const BattleTask* task = link.owner();
    return task != nullptr && task->is_active();
}

} // namespace

bool BattleParticipant::is_busy() const
{
    return in_active_task(object_link_) || in_active_task(subject_link_);
}

void BattleParticipant::attach_to_task(BattleTask& task) { object_link_.relink(&task.list()); }

void BattleParticipant::detach_from_task(BattleTask& task)
{
    // Checked first, so that leaving an old task does not cut the link to a newer one.
    if (object_link_.list() == &task.list())
        object_link_.relink(nullptr);
}

void BattleParticipant::join_group(BattleGroup* group)
{
    group_ = group;
    subject_link_.relink(nullptr);
    object_link_.relink(nullptr);
}

void BattleParticipant::step_task()
{
    if (BattleTask* task = subject_link_.owner())
        task->tick_hook();
}
