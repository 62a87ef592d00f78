#pragma once

#include "base/random_range.h"
#include "battle/scene/battle_stage.h"
#include "battle/scene/draw_list.h"
#include "state/hero_state.h"

#include <gtest/gtest.h>

#include <memory>

// A forest battle's stage, reset and begun, with a fixed seed.
class StageTest : public testing::Test {
protected:
    void SetUp() override
    {
        seed_random(12345);
        hero_state = HeroState {};
        stage = std::make_unique<GridBattleStage>(GridBattleStage::forest_background);
        stage->reset();
        stage->begin();
    }
    void TearDown() override { hero_state = HeroState {}; }

    BattleScene& scene() { return stage->scene(); }
    HeroActor& hero() { return stage->scene().hero_actor(); }

    // One battle tick without battle rules.
    void tick(int count = 1)
    {
        for (int i = 0; i < count; ++i) {
            stage->update();
            stage->animate();
        }
    }
    // Ticks until the effect is finished; the number of ticks, or -1 after the limit.
    int tick_until_finished(const BattleEffect& effect, int limit = 1000)
    {
        for (int i = 1; i <= limit; ++i) {
            tick();
            if (effect.is_finished())
                return i;
        }
        return -1;
    }
    // A slime of figure type `type` standing still on the place with no offsets.
    SlimeActor& standing_slime(BattlePlace& place, int32_t type = 0, int32_t colour = 0)
    {
        SlimeActor* slime = scene().first_free_slime();
        slime->set_look(colour, 0, 1, type);
        slime->attach(place);
        slime->set_offsets({});
        tick_until_finished(*slime->motion());
        return *slime;
    }
    // Whether the figure is on this frame's draw list.
    bool is_drawn(const BattleFigure& figure)
    {
        const DrawList& list = stage->collect();
        for (const BattleFigure* f = list.head(); f != nullptr; f = DrawList::next(*f))
            if (f == &figure)
                return true;
        return false;
    }

    std::unique_ptr<GridBattleStage> stage;
};
