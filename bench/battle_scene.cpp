// Battle scene figures: one battle tick (the stage's update and animation, with the effects
// kept running) and one drawn 800x600 frame, with the hero, six slimes and about twenty
// running effects; and the same on the water battle's stage, whose surface alone is 471
// figures.

#include "base/random_range.h"
#include "base/seams.h"
#include "battle/scene/battle_stage.h"
#include "battle/scene/effect_timeline.h"
#include "bench/timing.h"
#include "render/assets/data_files.h"
#include "render/draw_target.h"
#include "render/interface_pictures.h"
#include "render/world_graphics.h"
#include "shell/video/display.h"
#include "state/hero_state.h"
#include "tools/viewer/viewer.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// Six slimes with special attacks of their own; each keeps its attack going as its motion and
// its two chains running, the hero keeps being hurt, and three more chains run on the
// scene's own list.
class Load {
public:
    explicit Load(BattleStage& stage)
        : stage_(stage)
    {
        const int32_t types[6] = { 1, 4, 5, 34, 4, 5 };
        for (int i = 0; i < 6; ++i)
            slimes_[i] = stage.scene().spawn_slime(i, 2 * i, 1 + i % 4, types[i]);
    }
    bool complete() const
    {
        return std::all_of(slimes_, slimes_ + 6, [](SlimeActor* s) { return s != nullptr; });
    }

    // What the battle's own step would start between the stage's update and animation.
    void step()
    {
        HeroActor& hero = stage_.scene().hero_actor();
        for (SlimeActor* slime : slimes_) {
            if (!slime->has_motion())
                (void)slime->attack(hero);
            if (!slime->text_chain().is_linked())
                (void)slime->clang(hero);
            if (!slime->mark_chain().is_linked())
                (void)slime->shrug(hero);
        }
        if (!hero.has_motion())
            (void)hero.hurt_with_number(7);
        for (int i = 0; i < 3; ++i)
            if (!scene_chains_[i].is_linked()) {
                scene_chains_[i].set_actors(slimes_[i], &hero, "ineffective");
                stage_.scene().run_effect(scene_chains_[i]);
            }
    }

    // The effects that advance this tick: motions with their running timeline members, and
    // the chains.
    int running_effects()
    {
        int count = 0;
        BattleScene& scene = stage_.scene();
        for (int i = 0; i < scene.child_count(); ++i) {
            BattleActor* actor = scene.child_at(i);
            if (!actor->is_placed())
                continue;
            if (actor->motion() != nullptr && actor->motion()->state() == EffectState::running) {
                ++count;
                if (const auto* timeline = dynamic_cast<const EffectTimeline*>(actor->motion()))
                    count += timeline->running_member_count();
            }
            count += actor->running_effects().count();
        }
        return count + scene.running_effects().count();
    }

private:
    BattleStage& stage_;
    SlimeActor* slimes_[6] = {};
    TextChain scene_chains_[3];
};

struct Figures {
    double median_us;
    double p99_us;
    double worst_us;
    double effects;
    double drawn;
};

Figures time_stage(BattleStage& stage, int rounds)
{
    stage.reset();
    stage.begin();
    Load load(stage);
    if (!load.complete())
        std::fprintf(stderr, "a slime found no place\n");
    std::vector<double> times;
    times.reserve(rounds);
    double effects = 0, drawn = 0;
    for (int round = -200; round < rounds; ++round) {
        const Clock::time_point start = Clock::now();
        stage.update();
        load.step();
        stage.animate();
        stage.draw();
        const double us = us_since(start);
        if (round < 0)
            continue; // the first frames warm the caches
        times.push_back(us);
        effects += load.running_effects();
        drawn += stage.draw_list().count();
    }
    std::sort(times.begin(), times.end());
    return { times[times.size() / 2], times[times.size() * 99 / 100], times.back(), effects / rounds,
        drawn / rounds };
}

void print(const char* name, const Figures& f)
{
    std::printf("%-34s median %7.1f us   p99 %7.1f us   worst %7.1f us   effects %5.1f   figures %5.1f\n",
        name, f.median_us, f.p99_us, f.worst_us, f.effects, f.drawn);
}

} // namespace

int main()
{
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    if (!start_viewer(WorldData::required))
        return 1;
    seed_random(4242);
    hero_state.set_word(HeroState::weapon_word, 2);
    std::printf("battle tick + drawn 800x600 frame (goal: under 1 ms = 1000 us)\n");
    GridBattleStage forest(GridBattleStage::forest_background);
    print("forest battle, hero + 6 slimes", time_stage(forest, 20000));
    WaterBattleStage water;
    print("water battle, hero + 6 slimes", time_stage(water, 20000));
    stop_viewer();
    return 0;
}
