/*
 * Plays the closing scene from a fresh stage, with a counter that moves on each update. Until the
 * counter reaches its end, draw keeps the hero standing plainly and typed characters are ignored.
 * After that a character fades to the black screen, where another ends the session.
 */
#include "battle/battle_scene_screen.h"

#include "render/draw_target.h"
#include "shell/screens/blank_screen.h"
#include "shell/screens/run_state.h"

BattleSceneScreen ending_screen;

void ClosingBlackScreen::draw() { fill_rect_colour(0xFF000000); }

void ClosingBlackScreen::on_char(int) { (void)end_session(); }

BattleSceneScreen::BattleSceneScreen() { battle_scene_screen = this; }

BattleSceneScreen::~BattleSceneScreen()
{
    // Another scene may have registered since, and its pointer must survive this one's end.
    if (battle_scene_screen == this)
        battle_scene_screen = nullptr;
}

void BattleSceneScreen::open_over(Screen* below)
{
    parent = below;
    callback = nullptr;
    current_screen = this;
    enter();
    restart_scene();
    opening_.present_transition_pair(below, this, nullptr);
}

void BattleSceneScreen::restart_scene()
{
    stage_.reset();
    stage_.ending_layout().clear_counter();
    stage_.begin();
}

void BattleSceneScreen::update()
{
    ModalScreen::update();
    stage_.update();
    stage_.ending_layout().count_up();
    stage_.animate();
}

void BattleSceneScreen::draw()
{
    HeroActor& hero = stage_.scene().hero_actor();
    if (stage_.ending_layout().counter_at_end())
        hero.stance_5();
    else
        hero.stand_plain();
    stage_.draw();
}

void BattleSceneScreen::on_char(int)
{
    if (!stage_.ending_layout().counter_at_end())
        return;
    black_.parent = this;
    black_.callback = nullptr;
    closing_.present_transition_pair(this, &black_, &blank_screen);
}
