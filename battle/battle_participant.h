#pragma once

#include "battle/list_link.h"

class BattleGroup;
class BattleTask;

// The root of every battle participant (the hero and each slime): the links that tie it to
// other participants and to the tasks that animate it.
class BattleParticipant {
public:
    BattleParticipant() = default;
    virtual ~BattleParticipant() = default;
    BattleParticipant(const BattleParticipant&) = delete;
    BattleParticipant& operator=(const BattleParticipant&) = delete;

    // While its object link or its subject link is in the list of an active task.
    virtual bool is_busy() const;
    // Takes part in another participant's task (the hero while a slime attacks it).
    virtual void attach_to_task(BattleTask& task);
    // Leaves that task's list when the object link is in it.
    virtual void detach_from_task(BattleTask& task);
    virtual void join_group(BattleGroup* group);
    // The per-tick hook of the task it runs, if any.
    virtual void step_task();
    virtual void tick() { }
    // Every link attached to this participant leaves its list.
    virtual void detach_all() { list_.detach_all(); }
    virtual void leave_battle() { detach_all(); }
    virtual void note_answer() { }

    ListHead<BattleParticipant>& list() { return list_; }
    ListLink<BattleTask>& subject_link() { return subject_link_; }
    ListLink<BattleTask>& object_link() { return object_link_; }
    BattleGroup* group() const { return group_; }

private:
    ListHead<BattleParticipant> list_ { this };
    BattleGroup* group_ = nullptr;
    ListLink<BattleTask> subject_link_;
    ListLink<BattleTask> object_link_;
};
