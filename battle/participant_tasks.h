#pragma once

#include "battle/battle_task.h"

#include <cstdint>

class HeroParticipant;
class SlimeParticipant;

// The tasks of the participants, one of each kind per participant: a slime has seven, the
// hero four. A task waits for the motion its starter gives it; its ending action calls the
// participants' operations, which may start further tasks.
class ParticipantTask : public BattleTask {
public:
    // Idle again without the ending action, and forgetting whom it was about: a task left
    // waiting when a battle ends must not act on the next one.
    void clear();

    SlimeParticipant* slime = nullptr;
    HeroParticipant* hero = nullptr;
    int32_t amount = 0;
};

// The slime's defeat or flight: it leaves the battle.
class LeaveTask final : public ParticipantTask {
public:
    void on_end() override;
};

// The slime's attack on the hero, who is attached to it meanwhile: the hero is hurt for the
// amount. The counter-attack after a wrong answer and the three-way slime's winning attack
// first send the slime back to its place.
class AttackTask final : public ParticipantTask {
public:
    explicit AttackTask(bool returns)
        : returns_(returns)
    {
    }
    void on_end() override;

private:
    bool returns_;
};

// The approach to the place in front of the hero and the walk back: nothing happens after.
class WalkTask final : public ParticipantTask {
public:
    void on_end() override { }
};

// The hero's swing at the slime: the slime is hit.
class SwingTask final : public ParticipantTask {
public:
    void on_end() override;
};

// The hero's strike after a wrong answer: the slime counter-attacks for the damage, or only
// walks back when the damage is 0.
class MissTask final : public ParticipantTask {
public:
    void on_end() override;
};

// The slime deflects the hero's blow: it walks back.
class DeflectTask final : public ParticipantTask {
public:
    void on_end() override;
};

// The hero is hurt: the number shows at once (after the delay, in ticks) and the health goes
// down when the hurt motion ends.
class DamageTask final : public ParticipantTask {
public:
    void start_with(HeroParticipant& subject, int32_t damage, int32_t delay_ticks);
    void apply();
    void tick_hook() override;
    void on_end() override;
    void clear_damage();

    int32_t delay = 0;
    int32_t done = 0;
};
