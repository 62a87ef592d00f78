// A running battle allocates nothing: this program replaces the global operator new, so it
// is a test program of its own.

#include "base/random_range.h"
#include "base/seams.h"
#include "battle/battle.h"
#include "battle/battle_participant.h"
#include "battle/battle_screen.h"
#include "battle/battle_task.h"
#include "battle/scene/battle_stage.h"
#include "render/assets/data_files.h"
#include "render/draw_target.h"
#include "render/interface_pictures.h"
#include "render/world_graphics.h"
#include "state/hero_state.h"
#include "tests/battle/model_fixtures.h"
#include "tests/render/surface_helpers.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

namespace {

// On only during the measured ticks, so set-up and the test library's own messages are not
// counted.
bool counting = false;
long allocations = 0;

// malloc may return null for a size of 0, while operator new must return a usable pointer, so at
// least one byte is asked for. Running out of memory ends the program instead of throwing.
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

// The array and nothrow forms are replaced along with the plain one, so none of them slips past
// the count. As the memory comes from malloc, the matching deletes have to use free. Releasing is
// not counted: a new and its delete within one tick still make one allocation.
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
    // Can be called again before a later start to aim the task at another slime, as answer() does
    // with the swing.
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

// One slot of the battle. A null actor marks it as free for spawn(). There is a task for each
// animation, kept in the slot and started again and again, so that starting one needs no new
// object.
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
        // Each task learns the index of its slot, not a pointer to the actor, because the actor
        // changes whenever the slot is filled again.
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

    // At most one of three things is begun for a free hero per tick. An attack on every 37th tick
    // goes before a waiting answer, and an answer before choosing the next slime. Spawning,
    // running away and the changes of stance keep their own intervals.
    void step()
    {
        ++ticks_;
        HeroActor& hero_actor = stage_.scene().hero_actor();
        if (ticks_ % 25 == 0)
            spawn();
        // Both are asked because the hero may be held by a task, such as a slime's attack, while
        // his own figure stands idle.
        const bool hero_free = !hero_.is_busy() && hero_actor.is_idle();
        if (ticks_ % 37 == 0 && hero_free)
            attack_hero();
        else if (pending_answer_ >= 0 && hero_free)
            answer(pending_answer_);
        else if (selected_ < 0 && hero_free)
            select();
        if (ticks_ % 503 == 0)
            run_one_away();
        // Tick 300 calls dizzy(5) and tick 600 dizzy(0), while ticks 150 and 450 call stance_5, so
        // these calls keep falling among the other animations.
        if (ticks_ % 300 == 0)
            hero_actor.dizzy(ticks_ % 600 == 0 ? 0 : 5);
        else if (ticks_ % 300 == 150)
            hero_actor.stance_5();
    }

    // The answer waits while the hero is busy, as a pending outcome does.
    void arrived(int i) { pending_answer_ = i; }
    // Clears the waiting answer first, so that it is given once. The counter is raised before the
    // test: the first answer is deflected, the second strikes, and so on in turn.
    void answer(int i)
    {
        pending_answer_ = -1;
        Slime& s = slimes_[i];
        HeroActor& hero_actor = stage_.scene().hero_actor();
        // Right and wrong answers in turn.
        if (++answers_ % 2 == 0) {
            // There is one swing task for all slimes, so it is given the struck slime's index just
            // before it starts.
            swing_.set(this, &Battle::swung, i);
            swing_.start(hero_, hero_actor.swing());
        } else {
            ++deflections;
            s.deflect.start(hero_, s.actor->react_ineffective(hero_actor));
        }
    }
    // The swing has ended, so the slime is now hurt with a number from 0 to 8. Its slot is emptied
    // later, when the defeat task ends and calls defeated().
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
    // The choice is dropped only after the walk back, so no other slime is called forward while
    // this one is still on its way.
    void returned(int) { selected_ = -1; }
    void attacked(int i)
    {
        ++attacks;
        // attack_hero() attached the hero to this attack. He is released from it before the damage
        // task takes him.
        hero_.detach_from_task(slimes_[i].attack);
        damage_.start(hero_, stage_.scene().hero_actor().hurt_with_number(3));
    }
    // Nothing follows the hero's hurt; the task is there to keep him busy while it is shown.
    void damaged(int) { }
    void fled(int i)
    {
        ++flights;
        leave(i);
    }

    int defeats = 0, deflections = 0, attacks = 0, flights = 0, spawned = 0;

private:
    // Fills the first free slot and no more. If the scene returns no actor, the slot stays free,
    // nothing is counted and the next try comes 25 ticks later.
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
    // The search starts at a slot that moves with the tick count, so low slots are not favoured:
    // at tick 10 it begins with slot 2 and wraps round after 7.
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
    // The slime coming forward is passed over, as its approach and answer are still open. The hero
    // is attached to the attack as well, which keeps him from starting anything until it lands.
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
    // The places are given up while the actor is still known. After that the slot is free again,
    // its tasks are detached, and the choice is cleared if it was this slime; otherwise select()
    // would never be reached again.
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
    // The slot of the slime that was called forward, from select() until it is defeated or has
    // walked back; -1 for none.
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
    // The volatile pointer keeps the compiler from removing the unused pair of new and delete. A
    // count of 1 proves that the replaced operator is in use; without that, the zeros expected
    // below would prove nothing.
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
        // Zero allocations would also result from a battle in which nothing happened, hence these
        // lower bounds. They are well below the chances given: running away, for instance, is
        // tried 19 times in these ticks and must succeed more than 5 times.
        EXPECT_GT(battle.defeats, 20) << variant;
        EXPECT_GT(battle.deflections, 20) << variant;
        EXPECT_GT(battle.attacks, 10) << variant;
        EXPECT_GT(battle.flights, 5) << variant;
    }
    close_world_wad();
    // The target is the surface owned by the local frame, so it is cleared before that handle goes
    // out of scope.
    set_draw_target(nullptr);
    reset_seams();
}

// A player for the battle model: of five study questions four are answered right and one wrong
// (and retyped); of three three-way games two are won and one is lost.
class Player {
public:
    Player(StudyBattle& battle, FakePresenter& presenter)
        : battle_(battle)
        , presenter_(presenter)
    {
    }

    // The box the battle screen shows as its child, or none.
    Screen* shown_box()
    {
        // Each step may be missing between questions: no target, a link not waiting for an answer,
        // or no presenter yet.
        QuestionLink* link = battle_.hero().target_link();
        if (link == nullptr || !link->is_awaiting() || link->presenter() == nullptr)
            return nullptr;
        return link->presenter()->current_box();
    }
    // Called every tick, but acts only when a box is open and neither side is busy. The kind of
    // slime decides between a hand game and a typed answer.
    void play()
    {
        QuestionLink* link = battle_.hero().target_link();
        if (link == nullptr || link->slime().is_busy() || battle_.hero().is_busy() || shown_box() == nullptr)
            return;
        if (auto* clash = dynamic_cast<ClashSlime*>(&link->slime())) {
            ClashPresenter& game = clash->clash_link().clash_presenter();
            // Waits until the slime has chosen, because the key depends on its hand, and does not
            // press a second key once the player's choice is made.
            if (game.screen().player_gauge().has_choice() || !game.slime_gauge().has_choice()
                || game.is_done())
                return;
            // The key beating the slime's hand, or the one it beats.
            static constexpr int beating[4] = { SDLK_UP, SDLK_RIGHT, SDLK_LEFT, SDLK_UP };
            static constexpr int beaten[4] = { SDLK_UP, SDLK_UP, SDLK_RIGHT, SDLK_LEFT };
            const int hand = static_cast<int>(game.slime_gauge().choice);
            // Games 0 and 1 are won and game 2 is lost, then the pattern repeats. For hand 1 the
            // right key wins and the up key loses.
            game.screen().on_char(games++ % 3 != 2 ? beating[hand] : beaten[hand]);
            return;
        }
        // After a wrong answer the right one has to be retyped before the next question. This is
        // not counted in answers.
        if (presenter_.is_retyping()) {
            presenter_.retype();
            return;
        }
        (void)presenter_.type(answers++ % 5 != 4 ? presenter_.item->answer() : "wrong");
    }
    // One battle frame: the stage, the question, the box and the health.
    void draw()
    {
        // The battle prepares the frame first; then scene, question, box and hero's side are
        // painted in that order, so later ones cover earlier ones.
        battle_.before_draw();
        battle_.scene().draw();
        QuestionLink* link = battle_.hero().target_link();
        if (link != nullptr && link->is_awaiting() && link->presenter() != nullptr)
            link->presenter()->draw();
        if (Screen* box = shown_box())
            box->draw();
        battle_.draw_hero_side();
    }

    int answers = 0;
    int games = 0;

private:
    StudyBattle& battle_;
    FakePresenter& presenter_;
};

TEST(BattleAllocation, TenThousandTicksOfTheBattleModelAllocateNothing)
{
    SurfaceHandle frame = make_target(800, 600, 0);
    set_draw_target(frame.get());
    set_data_folder(QM_BUILD_DIR);
    ASSERT_TRUE(load_world_wad());
    ASSERT_TRUE(load_world_graphics());
    build_interface_resources();
    seed_random(7);
    hero_state = HeroState {};
    FakePresenter presenter;
    FakePresenters presenters(presenter);
    question_presenters = &presenters;
    // The batch is given bare pointers to these items, so the vector is declared first and
    // outlives it.
    std::vector<std::unique_ptr<FakeItem>> items;
    DeckBatch batch { EntryClass::word_reading };
    for (int i = 0; i < 8; ++i) {
        items.push_back(
            std::make_unique<FakeItem>("q" + std::to_string(i), std::vector<std::string> { "right" }));
        (void)batch.push_tagged(items.back().get(), i % 5);
    }
    // The lists are filled here, before counting begins, because growing a vector allocates.
    ListSource support;
    support.flagged = { batch.question_at(0), batch.question_at(1) };
    support.any.assign(3, batch.question_at(2));

    for (int variant = 0; variant < 2; ++variant) {
        auto grid = std::make_unique<GridBattle>(GridBattleStage::forest_background);
        auto water = std::make_unique<WaterBattle>();
        StudyBattle& battle = variant == 0 ? static_cast<StudyBattle&>(*grid) : *water;
        Player player(battle, presenter);
        int battles = 0;
        // There are no uncounted first ticks here: starting a battle, at tick 0 and after each
        // end, has to do without allocations as well.
        allocations = 0;
        counting = true;
        for (int tick = 0; tick < 10000; ++tick) {
            if (tick == 0 || battle.is_over()) {
                // A new battle on the same objects; its sources are reused too.
                support.flagged_taken = 0;
                support.any_taken = 0;
                battle.start(nullptr, &batch, &support, nullptr, &support);
                HeroSnapshot snapshot;
                snapshot.health = 30;
                battle.begin(snapshot, nullptr);
                ++battles;
            }
            battle.scene().update();
            battle.step();
            battle.scene().animate();
            // The box is looked up again after the step, which may have opened or closed it, and
            // is updated before the player acts on it.
            if (Screen* box = player.shown_box())
                box->update();
            player.play();
            if (tick % 2 == 0)
                player.draw();
        }
        counting = false;
        EXPECT_EQ(allocations, 0) << "variant " << variant;
        // The battles did what battles do.
        EXPECT_GE(battles, 2) << variant;
        EXPECT_GT(player.answers, 30) << variant;
        EXPECT_GT(player.games, 3) << variant;
    }
    question_presenters = nullptr;
    close_interface_wad();
    close_world_wad();
    set_draw_target(nullptr);
    reset_seams();
}

// The battle screen over the model's forest battle: slimes join and attack, the hero is hurt,
// the escape countdown runs and is cancelled, and every second tick is drawn with the answer
// box; nothing of it allocates.
TEST(BattleAllocation, TheBattleScreensTicksFramesAndCountdownAllocateNothing)
{
    SurfaceHandle frame = make_target(800, 600, 0);
    set_draw_target(frame.get());
    set_data_folder(QM_BUILD_DIR);
    ASSERT_TRUE(load_world_wad());
    ASSERT_TRUE(load_world_graphics());
    reset_learning_environment();
    seed_random(77);
    hero_state = HeroState {};
    // Nobody answers in this test, so the hero needs enough health to outlast 6000 ticks of
    // attacks.
    hero_state.set_health(100000);
    FakePresenter presenter;
    FakePresenters presenters { presenter };
    question_presenters = &presenters;
    std::vector<std::unique_ptr<FakeItem>> items;
    DeckBatch batch { EntryClass::word_reading };
    for (int i = 0; i < 40; ++i) {
        items.push_back(
            std::make_unique<FakeItem>("q" + std::to_string(i), std::vector<std::string> { "a" }));
        (void)batch.push_tagged(items.back().get(), QuestionEntry::tag_level_test);
    }
    auto battle = std::make_unique<GridBattle>(GridBattleStage::forest_background);
    auto screen = std::make_unique<StorylessBattleScreen>();
    battle->start(nullptr, &batch, nullptr, nullptr, nullptr);
    screen->push_over(nullptr, battle.get());
    current_screen = screen.get();
    // The first frames of the screen are run and drawn before counting starts.
    for (int i = 0; i < 20; ++i) {
        screen->update_tree();
        draw_screen_tree(screen.get());
    }

    allocations = 0;
    counting = true;
    // Leaving the battle would change the current screen; the loop then stops, and the check after
    // it reports the early end.
    for (int tick = 0; tick < 6000 && current_screen == screen.get(); ++tick) {
        // Running away is requested at ticks 100, 1600, 3100 and 4600, and the Escape key cancels
        // it 200 ticks later each time, before the countdown can end the battle.
        if (tick % 1500 == 100)
            screen->run_requested = 1;
        if (tick % 1500 == 300)
            screen->on_char(27);
        screen->update_tree();
        if (tick % 2 == 0)
            draw_screen_tree(screen.get());
    }
    counting = false;
    EXPECT_EQ(allocations, 0);
    EXPECT_EQ(current_screen, screen.get()) << "the battle still runs";
    EXPECT_LT(battle->hero().health(), 100000) << "the slimes attacked";
    EXPECT_GT(presenter.launches, 0);
    // These globals point to objects local to this test, so they are cleared before those objects
    // are destroyed.
    current_screen = nullptr;
    question_presenters = nullptr;
    close_world_wad();
    set_draw_target(nullptr);
    reset_seams();
}

} // namespace
