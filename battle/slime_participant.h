#pragma once

#include "battle/battle_participant.h"
#include "battle/participant_tasks.h"
#include "battle/question_link.h"
#include "battle/review_record.h"

#include <cstdint>

class Battle;
class HeroParticipant;
class QuestionEntry;
class QuestionSide;
class ReactingActor;

// A slime on the field: it carries a question (or, as a three-way slime, a hand game) and an
// actor of the battle's stage, and runs its animations through its seven tasks. Slots are
// embedded in their groups and reused: a slime is inactive until a join gives it an actor,
// and active until it has left the battle.
class SlimeParticipant : public BattleParticipant {
public:
    SlimeParticipant();

    // While its actor moves or is held, or a task of it runs.
    bool is_busy() const override;
    // Back to an empty slot of the group: no actor, no question, no links, idle tasks.
    void join_group(BattleGroup* group) override;
    // Its record counts a right answer, everything attached to it lets go, and its actor
    // leaves the stage.
    void leave_battle() override;

    ReactingActor* actor() const { return actor_; }
    // Link B for encounter slimes (types 1 to 84), link A for the others.
    virtual QuestionLink& question_link();
    virtual bool can_be_hurt() const { return true; }
    bool is_active() const { return active_ != 0; }
    // Records a wrong answer, walks back to its own place; the hero drops his selection.
    virtual void react_wrong();
    void drop_question() { question_link().clear(); }
    virtual void grant_reward() { }
    // Rewards are paid, the slime plays its defeat and then leaves.
    virtual void be_hit();
    virtual void run_away();
    virtual void attack(int32_t amount);
    virtual void counter_attack(int32_t amount);
    virtual void attack_and_drop(int32_t amount);
    virtual void react_wrong_and_drop();
    // Comes forward as the hero's target; false when the slime or the hero is busy.
    [[nodiscard]] virtual bool become_target();
    virtual int32_t priority(int kind) const;
    // The health a wrong answer costs.
    virtual int32_t wrong_damage() { return 0; }
    virtual ReviewRecord* review_record() { return nullptr; }
    // An actor of the stage in the entry's look (its look key, kind key, tag and the slime
    // type); false when none could be placed.
    [[nodiscard]] virtual bool take_actor(const QuestionEntry& entry);
    virtual int32_t gold_reward() const { return 0; }
    virtual int32_t experience_reward() const { return 0; }

    int32_t slime_type() const { return slime_type_; }
    Battle* battle() const;
    HeroParticipant* hero() const;
    QuestionEntry* entry() const { return link_a_.entry(); }

protected:
    // What every join does: the entry in both links, the type, and an actor.
    [[nodiscard]] bool join_with_entry(QuestionEntry* entry, int32_t type);
    // The hero takes the slime as his target and it comes forward.
    [[nodiscard]] bool come_forward();
    bool set_actor(ReactingActor* actor);
    void release_actor();

    ReactingActor* actor_ = nullptr;
    int32_t active_ = 0;
    LeaveTask defeat_task_;
    LeaveTask flight_task_;
    AttackTask attack_task_ { false };
    AttackTask counter_attack_task_ { true };
    AttackTask attack_and_drop_task_ { true };
    WalkTask approach_task_;
    WalkTask return_task_;
    QuestionLink link_a_ { *this, false };
    QuestionLink link_b_ { *this, true };
    int32_t slime_type_ = 0;
};

// A slime of the question side: a question of the battle's batch. Answered wrong, it calls
// echo slimes and is offered again only after two of them were answered right in a row.
class QuestionSlime : public SlimeParticipant {
public:
    void tick() override;
    int32_t priority(int) const override { return record_.priority(); }
    int32_t wrong_damage() override;
    ReviewRecord* review_record() override { return &record_; }
    void grant_reward() override;
    int32_t gold_reward() const override;
    int32_t experience_reward() const override;

    // order: the spawn order; the base value of its priority is -order.
    [[nodiscard]] bool join(QuestionEntry* entry, int32_t order, int32_t type);
    void call_echo();
    void check_echo();

    void set_side(QuestionSide* side) { side_ = side; }

private:
    ReviewRecord record_;
    QuestionSide* side_ = nullptr;
};

// A repetition of a question slime answered wrong: the same question, counted in its parent's
// record. It runs away once its parent has gone.
class EchoSlime : public SlimeParticipant {
public:
    void tick() override;
    // Its parent lets go of it first.
    void detach_all() override;
    int32_t priority(int kind) const override;
    int32_t wrong_damage() override { return 1; }
    ReviewRecord* review_record() override;
    [[nodiscard]] bool take_actor(const QuestionEntry& entry) override;

    [[nodiscard]] bool join_as_echo(QuestionSlime& parent);
    QuestionSlime* parent() const;
    ListLink<BattleParticipant>& echo_link() { return echo_link_; }

private:
    ListLink<BattleParticipant> echo_link_;
};

// Which of the three study groups of the support side a support slime belongs to.
enum class SupportKind : int32_t { flagged = 1, next_due = 2, any = 3 };

// A slime of support groups 1 to 3: a question from a deck. Its group sets its priority.
class SupportSlime : public SlimeParticipant {
public:
    void tick() override { record_.count_tick(); }
    int32_t priority(int kind) const override;
    int32_t wrong_damage() override { return 1; }
    ReviewRecord* review_record() override { return &record_; }
    [[nodiscard]] bool take_actor(const QuestionEntry& entry) override;

    [[nodiscard]] bool join(QuestionEntry* entry, int32_t order, int32_t type);
    [[nodiscard]] bool join_from_deck(QuestionEntry* entry) { return join(entry, 0, 0); }

    void set_kind(SupportKind kind) { kind_ = kind; }

private:
    ReviewRecord record_;
    SupportKind kind_ = SupportKind::flagged;
};

// A slime of the zone battle: an enemy of the encounter builder's list, with its slime type.
class EncounterSlime : public SlimeParticipant {
public:
    void tick() override { record_.count_tick(); }
    // Weapons below some slime types' armour give no hit.
    bool can_be_hurt() const override;
    int32_t priority(int) const override { return record_.priority(); }
    // From 1 to its attack power.
    int32_t wrong_damage() override;
    ReviewRecord* review_record() override { return &record_; }
    void grant_reward() override;
    int32_t experience_reward() const override { return 1; }

    [[nodiscard]] bool join(QuestionEntry* entry, int32_t order, int32_t type);
    int32_t attack_power() const;

private:
    ReviewRecord record_;
};

// The attack power of an encounter slime type: the damage of its attacks and the most a wrong
// answer to it costs. The headdress (item 77) makes every slime weak.
int32_t slime_rule_value(int32_t slime_type);
