#pragma once

#include "battle/battle_group.h"
#include "battle/battle_sides.h"

#include <cstdint>

class DeckBase;
class DeckBatch;
class EnemyList;
class QuestionSource;

// The rules of one prepared battle, as a composite of its sides: which slimes stand on the
// field and what they carry, when they join, attack and run away, whom the hero faces next,
// when the battle is won, and the gold and experience earned so far.
class BattleModelBase : public CompositeGroup {
public:
    // Gold and experience start at 0; every slot becomes free.
    void set_owner(Battle* battle) override;
    virtual bool is_won() = 0;

    void add_gold(int32_t amount) { gold += amount; }
    void add_experience(int32_t amount) { experience += amount; }

    int32_t gold = 0;
    int32_t experience = 0;
};

// The study battle of the forest, plain, boat and water battles: question slimes from the
// battle's question batch, echoes of those answered wrong, and support slimes from decks.
class BattleModel : public BattleModelBase {
public:
    static constexpr int phase_count = 4;

    BattleModel();

    int side_count() const override { return 3; }
    // 0 the question side, 1 the echo side, 2 the support side; none otherwise.
    BattleGroup* side(int i) override;
    const BattleGroup* side(int i) const override;
    // Refills the support side and chooses the hero's next target.
    void update() override { refill(); }

    // False while any slime is on the field; then true once every batch is done.
    bool is_won() override;
    int priority_kind() const { return 0; }
    // Phases 0 to 3; phases 1 and 2 take the study deck's further batches.
    void advance_phase();
    void maybe_advance_phase();
    // The n-th (from 0) free member with the priority, in model order.
    SlimeParticipant* nth_with_priority(int32_t value, int n);
    // The free member of the highest priority, each of equal ones with the same chance.
    SlimeParticipant* pick_target();
    void refill();

    void set_study_source(DeckBase* a) { study_source = a; }
    void set_question_batch(DeckBatch* b);
    void set_support_source_1(QuestionSource* c) { support_side.flagged_group.source = c; }
    void set_support_source_2(QuestionSource* c) { support_side.next_due_group.source = c; }
    void set_support_source_2b(QuestionSource* d) { support_side.next_due_group.second_source = d; }
    void set_support_source_3(QuestionSource* e) { support_side.any_group.source = e; }
    // a: the deck whose further batches the later phases take; b: the question batch;
    // c, d, e: the question sources of the support groups. Any may be none.
    void start(DeckBase* a, DeckBatch* b, QuestionSource* c, QuestionSource* d, QuestionSource* e);

    EchoSide echo_side;
    QuestionSide question_side { echo_side };
    SupportSide support_side;
    DeckBase* study_source = nullptr;
    int32_t phase = 0;

private:
    bool every_batch_done() const;
};

// The zone battle: nine encounter slimes fed from an encounter builder's enemy list; the
// hero's targets are chosen at random.
class EncounterBattleModel : public BattleModelBase {
public:
    int side_count() const override { return 1; }
    BattleGroup* side(int) override { return &encounter_side; }
    const BattleGroup* side(int) const override { return &encounter_side; }
    // A free slime becomes the idle hero's target.
    void update() override;

    // No slime on the field and the list at its end.
    bool is_won() override;
    void set_enemy_list(EnemyList* list) { encounter_side.enemy_list = list; }
    // An active member that is not busy, each with the same chance; none when there is none.
    SlimeParticipant* random_idle_member();

    EncounterSide encounter_side;
};
