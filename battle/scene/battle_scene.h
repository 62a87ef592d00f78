#pragma once

#include "battle/scene/battle_drawable.h"
#include "battle/scene/hero_actor.h"
#include "battle/scene/slime_actor.h"

#include <cstdint>

class BattlePlace;
class BattleStage;

// Every actor of one stage: the hero, a pool of 50 slime actors and one of 20 three-way slime
// actors. Only actors that stand on a place are animated and drawn. A full pool makes a spawn
// fail; nothing is allocated.
class BattleScene : public BattleDrawable {
public:
    static constexpr int slime_pool_size = 50;
    static constexpr int clash_pool_size = 20;

    explicit BattleScene(BattleStage& stage)
        : stage_(stage)
    {
    }

    void update() override;
    // Placed actors, then the scene's own running effects.
    void animate() override;
    void collect(DrawList& list) override;

    virtual int child_count() const { return 1 + slime_pool_size + clash_pool_size; }
    // 0 the hero, 1 to 50 the slime actors, 51 to 70 the three-way slime actors.
    virtual BattleActor* child_at(int index);
    virtual void reset_children();
    virtual SlimeActor* slime_actor(int index) = 0;
    virtual int slime_actor_count() const { return slime_pool_size; }
    virtual ClashSlimeActor* clash_slime_actor(int index) = 0;
    virtual int clash_slime_actor_count() const { return clash_pool_size; }
    // The first actor of the pool without a place, or none.
    virtual SlimeActor* first_free_slime();
    virtual ClashSlimeActor* first_free_clash_slime();
    virtual HeroActor& hero_actor() { return hero_; }
    // A random free place: for kind 1 of both grids, for any other kind of the 3x3 grid only.
    virtual BattlePlace* choose_place(int kind);
    // The first free slime actor takes the look and enters on a place its kind allows; none
    // when no actor or no place is free (the actor keeps the look but stays off the stage).
    virtual SlimeActor* spawn_slime(int32_t colour, int32_t frame, int32_t kind, int32_t figure_type);
    virtual ClashSlimeActor* spawn_clash_slime(int32_t value);
    // Outfit (HeroState word 43 when 1 or 2, else 0) and weapon (word 40 when 1 to 3, else 0).
    virtual void hero_look();
    // The hero stands on the hero's place in the look of the hero state.
    virtual void begin();

    BattleStage& stage() const { return stage_; }

private:
    BattleStage& stage_;
    HeroActor hero_;
};

// The scene of the forest, plain, boat and zone battles and of the closing scene.
class LandBattleScene : public BattleScene {
public:
    using BattleScene::BattleScene;
    SlimeActor* slime_actor(int index) override;
    ClashSlimeActor* clash_slime_actor(int index) override;

private:
    SlimeActor slimes_[slime_pool_size];
    ClashSlimeActor clash_slimes_[clash_pool_size];
};

// The water battle's scene.
class WaterBattleScene : public BattleScene {
public:
    using BattleScene::BattleScene;
    SlimeActor* slime_actor(int index) override;
    ClashSlimeActor* clash_slime_actor(int index) override;

private:
    WaterSlimeActor slimes_[slime_pool_size];
    WaterClashSlimeActor clash_slimes_[clash_pool_size];
};
