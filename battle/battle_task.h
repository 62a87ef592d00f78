#pragma once

#include "battle/list_link.h"
#include "battle/scene/battle_effect.h"

#include <cstdint>

class BattleParticipant;
class BattleTask;

// The node a task puts in the status chain of the effect it waits for; when the effect ends,
// it leaves the chain and the task finishes.
class TaskWaiter : public EffectWaiter {
public:
    explicit TaskWaiter(BattleTask& task)
        : task_(task)
    {
    }
    // A waiter that is in no chain any more (it was told already) does nothing.
    void on_end() override;

private:
    BattleTask& task_;
};

// A reusable timed step of a participant: it attaches the participant, waits for one
// animation effect to end and then runs its ending action. The attached participant's subject
// link (and, for some kinds, another participant's object link) is in the task's list while
// it runs.
class BattleTask {
public:
    BattleTask();
    virtual ~BattleTask();
    BattleTask(const BattleTask&) = delete;
    BattleTask& operator=(const BattleTask&) = delete;

    virtual bool is_active() const { return active_ != 0; }
    // The per-tick hook the running participant calls.
    virtual void tick_hook() { }
    // The kind's ending action.
    virtual void on_end() = 0;
    // Inactive, the attached participant's subject link leaves, then the ending action, which
    // may start this task or others again.
    virtual void finish();
    // Waits in the effect's chain; an effect that is done already finishes the task now.
    virtual void wait_for(BattleEffect& effect);
    // The participant's subject link joins the task's list; active from now on.
    virtual void attach(BattleParticipant& participant);
    virtual void start(BattleParticipant& participant, BattleEffect& effect);
    // Back to idle without the ending action: inactive, no participant, the waiter out of
    // any chain and every link out of the list. For a battle that begins anew.
    void reset();

    ListHead<BattleTask>& list() { return list_; }
    BattleParticipant* attached() const { return attached_; }
    const TaskWaiter& waiter() const { return waiter_; }

private:
    ListHead<BattleTask> list_ { this };
    int32_t active_ = 0;
    BattleParticipant* attached_ = nullptr;
    TaskWaiter waiter_ { *this };
};
