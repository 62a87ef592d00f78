// A running battle allocates nothing: this program replaces the global operator new, so it
// is a test program of its own.

#include "base/random_range.h"
#include "base/seams.h"
#include "battle/battle_participant.h"
#include "battle/battle_task.h"
#include "battle/scene/battle_stage.h"
#include "render/assets/data_files.h"
#include "render/draw_target.h"
#include "render/world_graphics.h"
#include "state/hero_state.h"
#include "tests/render/surface_helpers.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

namespace {

bool counting = false;
long allocations = 0;

void* allocate(std::size_t size)
{
    if (counting)
        ++allocations;
    void* memory = std::malloc(size != 0 ? size : 1);
    if (memory == nullptr)
        std::abort();
    return memory;
}

} // namespace

void* operator new(std::size_t size) { return allocate(size); }
void* operator new[](std::size_t size) { return allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return allocate(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return allocate(size); }
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }

namespace {

class Battle;

// A task whose ending action calls back into the scripted battle.
class ScriptTask : public BattleTask {
public:
    using Action = void (Battle::*)(int slime);
    void set(Battle* battle, Action action, int slime)
    {
        battle_ = battle;
        action_ = action;
        slime_ = slime;
    }
    void on_end() override;

private:
    Battle* battle_ = nullptr;
    Action action_ = nullptr;
    int slime_ = 0;
};

struct Slime : BattleParticipant {
    SlimeActor* actor = nullptr;
    ScriptTask approach, back, defeat, attack, flight, deflect;
};

// A battle in the manner of the participants: slimes enter, come forward, are struck down or
// deflect the blow and walk back, attack the hero, who is hurt, and run away; every animation
// is a task waiting for an effect of the stage.
class Battle {
public:
    static constexpr int slime_count = 8;
    static constexpr int32_t types[slime_count] = { 0, 1, 2, 4, 5, 34, 0, 2 };

    explicit Battle(BattleStage& stage)
        : stage_(stage)
    {
        for (int i = 0; i < slime_count; ++i) {
            Slime& s = slimes_[i];
            s.approach.set(this, &Battle::arrived, i);
            s.back.set(this, &Battle::returned, i);
            s.defeat.set(this, &Battle::defeated, i);
            s.attack.set(this, &Battle::attacked, i);
            s.flight.set(this, &Battle::fled, i);
            s.deflect.set(this, &Battle::deflected, i);
        }
        swing_.set(this, &Battle::swung, 0);
        damage_.set(this, &Battle::damaged, 0);
    }

    void step()
    {
        ++ticks_;
        HeroActor& hero_actor = stage_.scene().hero_actor();
        if (ticks_ % 25 == 0)
            spawn();
        const bool hero_free = !hero_.is_busy() && hero_actor.is_idle();
        if (ticks_ % 37 == 0 && hero_free)
            attack_hero();
        else if (pending_answer_ >= 0 && hero_free)
            answer(pending_answer_);
        else if (selected_ < 0 && hero_free)
            select();
        if (ticks_ % 503 == 0)
            run_one_away();
        if (ticks_ % 300 == 0)
            hero_actor.dizzy(ticks_ % 600 == 0 ? 0 : 5);
        else if (ticks_ % 300 == 150)
            hero_actor.stance_5();
    }

    // The answer waits while the hero is busy, as a pending outcome does.
    void arrived(int i) { pending_answer_ = i; }
    void answer(int i)
    {
        pending_answer_ = -1;
        Slime& s = slimes_[i];
        HeroActor& hero_actor = stage_.scene().hero_actor();
        // Right and wrong answers in turn.
        if (++answers_ % 2 == 0) {
            swing_.set(this, &Battle::swung, i);
            swing_.start(hero_, hero_actor.swing());
        } else {
            ++deflections;
            s.deflect.start(hero_, s.actor->react_ineffective(hero_actor));
        }
    }
    void swung(int i)
    {
        Slime& s = slimes_[i];
        ++defeats;
        s.defeat.start(s, s.actor->hurt_with_number(ticks_ % 9));
    }
    void defeated(int i) { leave(i); }
    void deflected(int i)
    {
        Slime& s = slimes_[i];
        s.back.start(s, s.actor->walk_to_releasing_place());
    }
    void returned(int) { selected_ = -1; }
    void attacked(int i)
    {
        ++attacks;
        hero_.detach_from_task(slimes_[i].attack);
        damage_.start(hero_, stage_.scene().hero_actor().hurt_with_number(3));
    }
    void damaged(int) { }
    void fled(int i)
    {
        ++flights;
        leave(i);
    }

    int defeats = 0, deflections = 0, attacks = 0, flights = 0, spawned = 0;

private:
    void spawn()
    {
        for (int i = 0; i < slime_count; ++i) {
            Slime& s = slimes_[i];
            if (s.actor != nullptr)
                continue;
            s.actor = stage_.scene().spawn_slime(i % 6, i % 13, 1 + i % 4, types[i]);
            spawned += s.actor != nullptr;
            return;
        }
    }
    bool idle(const Slime& s) const { return s.actor != nullptr && s.actor->is_idle() && !s.is_busy(); }
    void select()
    {
        for (int k = 0; k < slime_count; ++k) {
            const int i = (ticks_ + k) % slime_count;
            Slime& s = slimes_[i];
            if (!idle(s))
                continue;
            selected_ = i;
            s.approach.start(s, s.actor->walk_to_keeping_place(&stage_.layout().second_place()));
            return;
        }
    }
    void attack_hero()
    {
        for (int i = 0; i < slime_count; ++i) {
            Slime& s = slimes_[i];
            if (i != selected_ && idle(s)) {
                s.attack.start(s, s.actor->attack(stage_.scene().hero_actor()));
                hero_.attach_to_task(s.attack);
                return;
            }
        }
    }
    void run_one_away()
    {
        for (int i = 0; i < slime_count; ++i)
            if (i != selected_ && idle(slimes_[i])) {
                slimes_[i].flight.start(slimes_[i], slimes_[i].actor->run_away());
                return;
            }
    }
    void leave(int i)
    {
        Slime& s = slimes_[i];
        s.actor->leave_places();
        s.actor = nullptr;
        s.detach_all();
        if (selected_ == i)
            selected_ = -1;
    }

    BattleStage& stage_;
    BattleParticipant hero_;
    ScriptTask swing_, damage_;
    Slime slimes_[slime_count];
    int selected_ = -1;
    int pending_answer_ = -1;
    int ticks_ = 0;
    int answers_ = 0;
};

void ScriptTask::on_end()
{
    if (battle_ != nullptr && action_ != nullptr)
        (battle_->*action_)(slime_);
}

TEST(BattleAllocation, TenThousandTicksAndTheirFramesAllocateNothing)
{
    SurfaceHandle frame = make_target(800, 600, 0);
    set_draw_target(frame.get());
    set_data_folder(QM_BUILD_DIR);
    ASSERT_TRUE(load_world_wad());
    ASSERT_TRUE(load_world_graphics());
    seed_random(99);
    hero_state = HeroState {};
    // The count sees what operator new hands out.
    counting = true;
    int* volatile probe = new int(1);
    delete probe;
    counting = false;
    ASSERT_EQ(allocations, 1);

    for (int variant = 0; variant < 2; ++variant) {
        GridBattleStage grid(GridBattleStage::forest_background);
        WaterBattleStage water;
        BattleStage& stage = variant == 0 ? static_cast<BattleStage&>(grid) : water;
        Battle battle(stage);
        stage.reset();
        stage.begin();
        // Set-up: the first frames run before counting.
        for (int i = 0; i < 20; ++i) {
            stage.update();
            battle.step();
            stage.animate();
            stage.draw();
        }

        allocations = 0;
        counting = true;
        for (int tick = 0; tick < 10000; ++tick) {
            stage.update();
            battle.step();
            stage.animate();
            if (tick % 2 == 0)
                stage.draw();
        }
        counting = false;
        EXPECT_EQ(allocations, 0) << "variant " << variant;
        // The battle did what battles do.
        EXPECT_GT(battle.spawned, 20) << variant;
        EXPECT_GT(battle.defeats, 20) << variant;
        EXPECT_GT(battle.deflections, 20) << variant;
        EXPECT_GT(battle.attacks, 10) << variant;
        EXPECT_GT(battle.flights, 5) << variant;
    }
    close_world_wad();
    set_draw_target(nullptr);
    reset_seams();
}

} // namespace
