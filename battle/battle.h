#pragma once

#include "battle/battle_model.h"
#include "battle/battle_sides.h"
#include "battle/scene/battle_stage.h"

#include <cstdint>

class BattleOutcome;
class DeckBase;
class DeckBatch;
class EnemyList;
class QuestionSource;

// The hero's health and gold when a battle opens.
struct HeroSnapshot {
    int32_t health = 0;
    int32_t gold = 0;
    // Both again from the hero state.
    void refresh();
};

// One of the prepared battles of a session: the hero side, a model of rules and the stage it
// shows. It is built once per session and reused: start hands it its sources, begin resets
// everything for the next battle.
class Battle {
public:
    Battle() = default;
    virtual ~Battle() = default;
    Battle(const Battle&) = delete;
    Battle& operator=(const Battle&) = delete;

    virtual BattleStage& scene() = 0;
    virtual BattleModelBase& model() = 0;
    HeroSide& hero_side() { return hero_side_; }
    HeroParticipant& hero() { return hero_side_.hero(); }
    // One tick of the rules; nothing once the battle is finished or the hero is beaten.
    virtual void step();
    // The lighter tick while the battle runs under a window: slimes join, nobody attacks.
    virtual void step_alt();
    // The hero is beaten, or the model reports the battle won.
    virtual bool is_over();
    // The after-answer hook that question links call after every answer.
    virtual void step_end();
    // The battle ends here (a successful escape): the hero leaves the stage.
    virtual void finish();
    // Resets the stage, the hero (with the snapshot's health) and every slot for a new
    // battle, then puts the hero on his place.
    virtual void begin(const HeroSnapshot& snapshot, BattleOutcome* outcome);
    // Before every battle frame: the hero's pose.
    void before_draw();
    // After the stage and the question: the hero's health.
    void draw_hero_side() { hero_side_.draw(); }

    BattleOutcome* outcome() const { return outcome_; }
    bool is_finished() const { return over_ != 0; }

protected:
    // The question batch or enemy list goes back to its first entry.
    virtual void rewind_sources() = 0;

private:
    BattleOutcome* outcome_ = nullptr;
    int32_t over_ = 0;
    HeroSide hero_side_;
};

// A battle of the study model: the forest, plain and boat battles on a grid stage, the water
// battle on the water stage.
class StudyBattle : public Battle {
public:
    BattleModel& model() override { return model_; }
    // a: the category's deck; b: the question batch the deck built with c as its partner;
    // c, d, e: the category's question sources. Any may be none.
    void start(DeckBase* a, DeckBatch* b, QuestionSource* c, QuestionSource* d, QuestionSource* e);

    DeckBatch* question_batch() const { return question_batch_; }

protected:
    void rewind_sources() override;

private:
    BattleModel model_;
    DeckBatch* question_batch_ = nullptr;
};

class GridBattle final : public StudyBattle {
public:
    // The background of the forest, the plain or the boat.
    explicit GridBattle(int background_entry)
        : stage_(background_entry)
    {
    }
    BattleStage& scene() override { return stage_; }

private:
    GridBattleStage stage_;
};

class WaterBattle final : public StudyBattle {
public:
    BattleStage& scene() override { return stage_; }

private:
    WaterBattleStage stage_;
};

// The battle of encounter zones, statues, spells and egg nests.
class ZoneBattle final : public Battle {
public:
    ZoneBattle()
        : stage_(GridBattleStage::zone_background)
    {
    }
    BattleStage& scene() override { return stage_; }
    EncounterBattleModel& model() override { return model_; }
    // The enemies of an encounter builder's list (an empty list too).
    void start(EnemyList* list);

    EnemyList* enemy_list() const { return enemy_list_; }

protected:
    void rewind_sources() override;

private:
    EncounterBattleModel model_;
    GridBattleStage stage_;
    EnemyList* enemy_list_ = nullptr;
};
