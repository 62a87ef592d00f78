// battleview FOLDER: sets up battle stages with the built "jad.wad" and "qmd.wad", runs them
// to chosen moments and writes the frames into FOLDER as <moment>.bmp. The battle screen's
// moments (the opening sweep, the action menu, the escape countdown, the ends of battles) run
// the model's forest battle over a stand-in world, with stand-in questions: a framed box by the
// slime and an answer box under the hero.

#include "base/random_range.h"
#include "battle/battle.h"
#include "battle/battle_rewards.h"
#include "battle/battle_scene_screen.h"
#include "battle/battle_screen.h"
#include "battle/battle_world.h"
#include "battle/question_link.h"
#include "battle/question_presenter.h"
#include "battle/scene/battle_stage.h"
#include "learning/deck_batch.h"
#include "learning/question_entry.h"
#include "learning/study_item.h"
#include "render/draw_target.h"
#include "shell/windows/frame_style.h"
#include "shell/windows/framed_text.h"
#include "state/hero_state.h"
#include "tools/viewer/grass_scene.h"
#include "tools/viewer/viewer.h"

#include <SDL/SDL.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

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

// A question of the viewer: a word to read.
class ViewItem : public StudyItem {
public:
    ViewItem(std::string question, std::string answer)
        : question(std::move(question))
        , answer_text(std::move(answer))
    {
    }
    const char* answer() const override { return answer_text.c_str(); }
    const char* name() const override { return question.c_str(); }
    const char* deck_id() const override { return "view"; }

    std::string question;
    std::string answer_text;
};

class ViewBox : public Screen {
public:
    void draw() override
    {
        const char* lines[1] = { typed };
        draw_framed_text(current_frame_style, lines, 1, 392, 232, 18, 1);
    }
    const char* typed = "ta`";
};

// A stand-in trainer screen: the question in a box above the slime, the answer box under the
// hero.
class ViewPresenter : public QuestionPresenter {
public:
    int child_count() override { return 0; }
    ScreenWidget* child_at(int) override { return nullptr; }
    Screen* current_box() override { return answered_ != 0 ? nullptr : &box; }
    void draw_widget() override { }
    void draw() override
    {
        if (item == nullptr || slime == nullptr)
            return;
        const GroundPoint point = slime->current_point();
        const int x = static_cast<int>(point.x) - 24;
        const int y = static_cast<int>(360 + point.z / 2 - point.height) - 96;
        const char* lines[1] = { item->name() };
        draw_framed_text(current_frame_style, lines, 1, x, y, 2, 1);
    }
    void start(QuestionOwner* new_owner, const BattleActor*, const BattleActor* widget_anchor,
        StudyItem* new_item) override
    {
        bind_owner(new_owner);
        item = new_item;
        slime = widget_anchor;
    }
    void answer()
    {
        answered_ = 1;
        answer_right();
    }

    StudyItem* item = nullptr;
    const BattleActor* slime = nullptr;
    ViewBox box;
};

class ViewPresenters : public QuestionPresenters {
public:
    QuestionPresenter* presenter_for(EntryClass) const override { return &presenter; }
    void launch(const QuestionEntry& entry, QuestionOwner* owner, const BattleActor* box_anchor,
        const BattleActor* widget_anchor) const override
    {
        presenter.start(owner, box_anchor, widget_anchor, entry.item());
    }
    mutable ViewPresenter presenter;
};

class ViewWorld : public BattleWorld {
public:
    Screen* world_screen() override { return &scene; }
    bool retreats_to_entry() const override { return false; }
    void return_to_entry_tile() override { }
    void wake_after_death() override { }
    GrassScene scene;
};

void shoot_screen(const char* name)
{
    clear_draw_target();
    draw_screen_tree(current_screen);
    const std::string path = folder + "/" + name + ".bmp";
    if (SDL_SaveBMP(draw_target, path.c_str()) != 0)
        std::fprintf(stderr, "could not write %s\n", path.c_str());
    else
        std::printf("%s\n", path.c_str());
}

void run_ticks(int count)
{
    for (int i = 0; i < count && current_screen; ++i)
        current_screen->update_tree();
}

// Runs the current screen until the battle screen's hero has a question to answer.
bool until_question(BattleScreen& screen, int limit = 3000)
{
    for (int i = 0; i < limit; ++i) {
        if (current_screen == &screen && screen.child_count() == 1 && !screen.battle->hero().is_busy())
            return true;
        run_ticks(1);
    }
    return false;
}

void write_battle_screen()
{
    ViewWorld world;
    battle_world = &world;
    ViewPresenters presenters;
    question_presenters = &presenters;
    const char* const words[][2] = { { "山", "yama" }, { "川", "kawa" }, { "火", "hi" }, { "水", "mizu" },
        { "木", "ki" }, { "空", "sora" } };
    std::vector<std::unique_ptr<ViewItem>> items;
    DeckBatch batch { EntryClass::word_reading };
    for (const auto& word : words) {
        items.push_back(std::make_unique<ViewItem>(euc(word[0]), word[1]));
        (void)batch.push_tagged(items.back().get(), QuestionEntry::tag_level_test);
    }
    auto battle = std::make_unique<GridBattle>(GridBattleStage::plain_background);
    auto screen = std::make_unique<StorylessBattleScreen>();
    hero_state.set_word(HeroState::weapon_word, 2);
    hero_state.set_word(HeroState::outfit_word, 1);
    hero_state.set_health(48);
    hero_state.set_gold(120);

    // The opening sweep, the battle with its question, the action menu.
    current_screen = &world.scene;
    battle->start(nullptr, &batch, nullptr, nullptr, nullptr);
    screen->push_over(&world.scene, battle.get());
    run_ticks(30);
    shoot_screen("screen_opening");
    run_ticks(60);
    if (!until_question(*screen))
        std::fprintf(stderr, "no question came\n");
    run_ticks(200);
    (void)until_question(*screen);
    shoot_screen("screen_question");
    screen->on_char(27);
    shoot_screen("screen_action_menu");

    // "Run": the countdown with its dots, three seconds long.
    screen->action_menu.on_choice(0);
    run_ticks(1 + 40);
    shoot_screen("screen_countdown_3");
    run_ticks(150);
    shoot_screen("screen_countdown_2");
    screen->on_char(27);

    // Every question answered right: "You won!", the gold line, the wipe back.
    for (int i = 0; i < 40 && current_screen == screen.get(); ++i) {
        if (!until_question(*screen))
            break;
        presenters.presenter.answer();
        run_ticks(1);
    }
    for (int i = 0; i < 3000 && current_screen == screen.get(); ++i)
        run_ticks(1);
    run_ticks(60);
    shoot_screen("screen_won");
    screen->outcome().won_window.on_char(' ');
    shoot_screen("screen_won_gold");
    screen->outcome().won_window.on_char(' ');
    run_ticks(20);
    shoot_screen("screen_leaving");
    run_ticks(40);

    // A battle lost: the fade through dark red, "You died." on black and a quip.
    batch.rewind();
    battle->start(nullptr, &batch, nullptr, nullptr, nullptr);
    screen->push_over(&world.scene, battle.get());
    run_ticks(90);
    (void)until_question(*screen);
    battle->hero().set_health(0);
    run_ticks(2);
    run_ticks(100);
    shoot_screen("screen_death_fade");
    run_ticks(200);
    shoot_screen("screen_died");
    screen->outcome().died_window.on_char(' ');
    shoot_screen("screen_died_quip");

    // A battle left: "Got away!" and the gold dropped.
    hero_state.set_health(30);
    hero_state.set_gold(250);
    batch.rewind();
    battle->start(nullptr, &batch, nullptr, nullptr, nullptr);
    screen->push_over(&world.scene, battle.get());
    run_ticks(90);
    (void)until_question(*screen);
    seed_random(3);
    screen->escape_pending = 1;
    screen->escape_ticks = 0;
    run_ticks(1);
    if (current_screen == &screen->outcome().got_away_window) {
        shoot_screen("screen_got_away");
        screen->outcome().got_away_window.on_char(' ');
        shoot_screen("screen_got_away_loss");
    } else {
        shoot_screen("screen_no_escape");
    }

    current_screen = nullptr;
    question_presenters = nullptr;
    battle_world = nullptr;
}

} // namespace

int main(int argc, char** argv)
{
    folder = argc > 1 ? argv[1] : ".";
    seed_random(20240601);
    if (!start_viewer(WorldData::required))
        return 1;
    write_grid_battle();
    write_water_battle();
    write_clash_game();
    write_closing_scene();
    write_battle_screen();
    stop_viewer();
    return 0;
}
