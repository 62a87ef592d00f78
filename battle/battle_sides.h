#pragma once

#include "battle/battle_group.h"
#include "battle/clash_slime.h"
#include "battle/hero_participant.h"
#include "battle/slime_participant.h"

#include <cstdint>

class DeckBatch;
class EnemyList;
class QuestionSource;

// The slimes get base values 30, 29, 28, ... in the order in which they join.
constexpr int32_t first_spawn_order = -30;

class EchoSide;

// Side 0 of a study battle: nine question slimes that take the questions of the battle's
// batches in order, join at random while questions are left and attack the hero now and then.
class QuestionSide : public SlotGroup<QuestionSlime, 9> {
public:
    explicit QuestionSide(EchoSide& echo_side);

    void set_owner(Battle* battle) override;
    void update() override;
    void after_step_alt() override { maybe_spawn(); }

    // 1 in attack_period per tick: 400 x (12 - active) ticks.
    int32_t attack_period();
    // The next question of the batches joins on a free slot.
    void spawn();
    bool batches_done() const;
    void maybe_attack();
    void maybe_spawn();

    EchoSide& echo_side() { return echo_side_; }
    DeckBatch* question_batch = nullptr;
    DeckBatch* extra_batch_1 = nullptr;
    DeckBatch* extra_batch_2 = nullptr;
    int32_t spawn_order = first_spawn_order;

private:
    EchoSide& echo_side_;
};

// Side 1: fourteen echo slimes.
class EchoSide : public SlotGroup<EchoSlime, 14> {
public:
    // A free slot joins as an echo of the parent; nothing when every slot is taken.
    void add_echo(QuestionSlime& parent);
};

// Support groups 1 to 3: fourteen support slimes each, filled from one or two question
// sources (none makes the group add nothing).
class SupportGroup : public SlotGroup<SupportSlime, 14> {
public:
    explicit SupportGroup(SupportKind kind);

    // A free slot joins with the group's next entry; true when one joined.
    [[nodiscard]] bool add_one();
    // Group 1: a flagged item of source c; group 2: the next due question of c, else of d,
    // else a review question of c; group 3: any question of e.
    QuestionEntry* take_entry();

    SupportKind kind() const { return kind_; }
    QuestionSource* source = nullptr;
    QuestionSource* second_source = nullptr;

private:
    SupportKind kind_;
};

// Support group 4: fourteen three-way slimes.
class ClashGroup : public SlotGroup<ClashSlime, 14> {
public:
    // A free slot joins with a random hand, or with none half of the time.
    [[nodiscard]] bool add_clash_slime();
};

// Side 2: the four support groups.
class SupportSide : public CompositeGroup {
public:
    int side_count() const override { return 4; }
    BattleGroup* side(int i) override;
    const BattleGroup* side(int i) const override;
    // The first of the groups in order that adds a slime; the three-way group last.
    void add_bonus_slime();

    SupportGroup flagged_group { SupportKind::flagged };
    SupportGroup next_due_group { SupportKind::next_due };
    SupportGroup any_group { SupportKind::any };
    ClashGroup clash_group;
};

// The one side of the zone battle: nine encounter slimes fed from an enemy list.
class EncounterSide : public SlotGroup<EncounterSlime, 9> {
public:
    void set_owner(Battle* battle) override;
    // Attacks, then joins.
    void update() override;

    // 1 in attack_period per tick: 200 x (12 - active) ticks.
    int32_t attack_period();
    void spawn();
    bool list_exhausted() const;

    EnemyList* enemy_list = nullptr;
    int32_t spawn_order = first_spawn_order;
};

// The hero's group.
class HeroSide : public BattleGroup {
public:
    int count() const override { return 0; }
    SlimeParticipant* member(int) override { return nullptr; }
    void set_owner(Battle* battle) override { owner_ = battle; }
    void step() override { hero_.tick(); }
    void step_alt() override { }
    void before_draw() override { hero_.choose_pose(); }
    void after_answer() override { hero_.note_answer(); }

    HeroParticipant& hero() { return hero_; }
    bool is_beaten() const { return hero_.is_beaten(); }
    // The hero at the begin of a battle, with the health he brings.
    void begin(Battle* battle, int32_t health);
    void draw() { hero_.draw_health(); }

private:
    HeroParticipant hero_;
};
