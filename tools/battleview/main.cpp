// battleview FOLDER: sets up battle stages with the built "jad.wad" and "qmd.wad", runs them
// to chosen moments and writes the frames into FOLDER as <moment>.bmp.

#include "base/random_range.h"
#include "base/seams.h"
#include "battle/battle.h"
#include "battle/battle_scene_screen.h"
#include "battle/scene/battle_stage.h"
#include "learning/deck_batch.h"
#include "learning/study_item.h"
#include "render/assets/data_files.h"
#include "render/draw_target.h"
#include "render/interface_pictures.h"
#include "render/world_graphics.h"
#include "shell/video/display.h"
#include "state/hero_state.h"

#include <SDL/SDL.h>

#include <cstdio>
#include <string>

namespace {

std::string folder;

void tick(BattleStage& stage, int count)
{
    for (int i = 0; i < count; ++i) {
        stage.update();
        stage.animate();
    }
}

void shoot(BattleStage& stage, const char* name)
{
    clear_draw_target();
    stage.draw();
    const std::string path = folder + "/" + name + ".bmp";
    if (SDL_SaveBMP(draw_target, path.c_str()) != 0)
        std::fprintf(stderr, "could not write %s\n", path.c_str());
    else
        std::printf("%s: %d figures\n", path.c_str(), stage.draw_list().count());
}

// Spawns a slime and lets it land.
SlimeActor* enter(BattleStage& stage, int32_t colour, int32_t frame, int32_t kind, int32_t type)
{
    SlimeActor* slime = stage.scene().spawn_slime(colour, frame, kind, type);
    if (slime == nullptr)
        std::fprintf(stderr, "no place for a slime\n");
    return slime;
}

void write_grid_battle()
{
    GridBattleStage stage(GridBattleStage::forest_background);
    hero_state.set_word(HeroState::weapon_word, 2);
    hero_state.set_word(HeroState::outfit_word, 1);
    stage.reset();
    stage.begin();
    HeroActor& hero = stage.scene().hero_actor();
    // Three slimes in three colour sets: rows 0, 1 and 5.
    SlimeActor* green = enter(stage, 0, 0, 1, 0);
    SlimeActor* red = enter(stage, 1, 3, 2, 0);
    SlimeActor* blue = enter(stage, 4, 6, 3, 0);
    tick(stage, 45);
    shoot(stage, "battle_standing");
    if (green == nullptr || red == nullptr || blue == nullptr)
        return;

    // The red slime comes forward and is struck; the blue one jumps at the hero; the green one
    // says its word.
    (void)red->walk_to_keeping_place(&stage.layout().second_place());
    tick(stage, 40);
    (void)hero.swing();
    (void)blue->attack(hero);
    (void)green->show_text("CLANG!");
    tick(stage, 14);
    shoot(stage, "battle_swing");
    tick(stage, 7);
    (void)red->hurt_with_number(3);
    tick(stage, 6);
    shoot(stage, "battle_hit");

    // A slime's strike lands: the hero is hurt and shows the damage.
    (void)hero.hurt_with_number(2);
    (void)red->run_away();
    tick(stage, 10);
    shoot(stage, "battle_hurt");

    // The special attacks: the shot of type 1 and the drops of type 5.
    stage.reset();
    stage.begin();
    SlimeActor* shooter = enter(stage, 2, 0, 1, 1);
    SlimeActor* dropper = enter(stage, 3, 0, 1, 5);
    SlimeActor* bolt = enter(stage, 5, 9, 4, 4);
    tick(stage, 45);
    if (shooter != nullptr && dropper != nullptr && bolt != nullptr) {
        (void)shooter->attack(hero);
        (void)dropper->attack(hero);
        (void)bolt->attack(hero);
        tick(stage, 26);
        shoot(stage, "battle_shot");
        tick(stage, 36);
        shoot(stage, "battle_drops");
    }

    // The dizzy hero after a wrong answer.
    stage.reset();
    stage.begin();
    enter(stage, 0, 0, 1, 0);
    enter(stage, 4, 0, 2, 0);
    tick(stage, 45);
    hero.dizzy(0);
    tick(stage, 10);
    shoot(stage, "battle_dizzy");
}

void write_water_battle()
{
    WaterBattleStage stage;
    stage.reset();
    stage.begin();
    for (int32_t colour = 0; colour < 3; ++colour)
        enter(stage, colour * 2, colour * 4, colour + 1, 0);
    tick(stage, 40);
    shoot(stage, "battle_water");
}

// An effect that never ends: it keeps a slime out of the way.
class StillEffect : public BattleEffect {
public:
    void advance() override { }
};

// An item that is only looked at.
class ShownItem : public StudyItem {
public:
    const char* answer() const override { return "a"; }
    const char* name() const override { return "shown"; }
    const char* deck_id() const override { return "view"; }
};

// One frame of a battle as the battle screen draws it: the stage, the target's question, its
// box and the hero's health.
void shoot_battle(StudyBattle& battle, const char* name)
{
    clear_draw_target();
    battle.before_draw();
    battle.scene().draw();
    QuestionLink* link = battle.hero().target_link();
    if (link != nullptr && link->is_awaiting() && link->presenter() != nullptr) {
        link->presenter()->draw();
        if (Screen* box = link->presenter()->current_box())
            box->draw();
    }
    battle.draw_hero_side();
    const std::string path = folder + "/" + name + ".bmp";
    if (SDL_SaveBMP(draw_target, path.c_str()) != 0)
        std::fprintf(stderr, "could not write %s\n", path.c_str());
    else
        std::printf("%s\n", path.c_str());
}

void tick_battle(StudyBattle& battle, int count)
{
    for (int i = 0; i < count; ++i) {
        battle.scene().update();
        battle.step();
        battle.scene().animate();
        QuestionLink* link = battle.hero().target_link();
        if (link != nullptr && link->is_awaiting() && link->presenter() != nullptr)
            if (Screen* box = link->presenter()->current_box())
                box->update();
    }
}

// The three-way game: the balls bounce above the slime and on the player's side, the hands
// flash as they are chosen and show when the time is over.
void write_clash_game()
{
    hero_state = HeroState {};
    ShownItem item;
    DeckBatch batch(EntryClass::word_reading);
    (void)batch.push_tagged(&item, 3);
    GridBattle battle(GridBattleStage::plain_background);
    battle.start(nullptr, &batch, nullptr, nullptr, nullptr);
    HeroSnapshot snapshot;
    snapshot.health = 24;
    battle.begin(snapshot, nullptr);
    battle.model().question_side.spawn();
    StillEffect still;
    SlimeParticipant* question = battle.model().question_side.nth_active(0);
    if (question == nullptr)
        return;
    question->actor()->set_hold(&still);
    ClashSlime& slime = battle.model().support_side.clash_group.slot(0);
    if (!slime.join_with_move(ClashHand::none))
        return;
    for (int i = 0; i < 600 && battle.hero().target_link() != &slime.question_link(); ++i)
        tick_battle(battle, 1);
    tick_battle(battle, 40);
    ClashPresenter& game = slime.clash_link().clash_presenter();
    shoot_battle(battle, "clash_hanging");
    tick_battle(battle, 60);
    shoot_battle(battle, "clash_bouncing");
    game.screen().on_char(SDLK_LEFT);
    tick_battle(battle, 8);
    shoot_battle(battle, "clash_player_hand");
    while (!game.slime_gauge().is_over())
        tick_battle(battle, 1);
    shoot_battle(battle, "clash_hands_shown");
    question->actor()->release_hold(&still);
}

void write_closing_scene()
{
    BattleSceneScreen& screen = ending_screen;
    screen.restart_scene();
    for (int i = 0; i < 60; ++i)
        screen.update();
    clear_draw_target();
    screen.draw();
    SDL_SaveBMP(draw_target, (folder + "/closing_falling.bmp").c_str());
    for (int i = 0; i < 70; ++i)
        screen.update();
    clear_draw_target();
    screen.draw();
    SDL_SaveBMP(draw_target, (folder + "/closing_landed.bmp").c_str());
    std::printf("%s/closing_falling.bmp, closing_landed.bmp\n", folder.c_str());
}

} // namespace

int main(int argc, char** argv)
{
    folder = argc > 1 ? argv[1] : ".";
    seed_random(20240601);
    set_data_folder(QM_BUILD_DIR);
    if (!init_sdl() || !load_interface_wad())
        return 1;
    build_interface_resources();
    if (!load_world_wad() || !load_world_graphics()) {
        std::fprintf(stderr, "jad.wad could not be loaded\n");
        return 1;
    }
    write_grid_battle();
    write_water_battle();
    write_clash_game();
    write_closing_scene();
    close_world_wad();
    close_interface_wad();
    video_quit();
    return 0;
}
