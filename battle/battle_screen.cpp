/*
 * Runs a battle from its opening to its end. push_over clears the flags, makes this screen current
 * and begins the battle. From then on update advances the escape countdown, the stage and the
 * battle tick by tick, until death, victory or escape sets battle_finished and outcome() is told.
 * The action menu does not start an escape itself: it raises run_requested, which update turns
 * into a countdown. Drawing and the child queries share target_trainer, so the question and its
 * answer box disappear together once the battle is decided.
 */
#include "battle/battle_screen.h"

#include "base/random_range.h"
#include "battle/battle.h"
#include "battle/battle_rewards.h"
#include "battle/hero_participant.h"
#include "battle/question_link.h"
#include "battle/question_presenter.h"
#include "battle/scene/hero_actor.h"
#include "learning/study_log_files.h"
#include "render/text_font.h"
#include "shell/windows/system_menu.h"

#include <cstdio>
#include <cstring>

namespace {

constexpr uint32_t countdown_colour = 0xFFFFFFFF;

}

// The ticks left within the current second choose the dots in steps of 30, so the index stays
// inside the four forms as long as a second has at most 120 ticks.
void escape_countdown_text(int32_t ticks, char* buffer, int size)
{
    static constexpr const char* const forms[4] = { "      %d", "    . %d", "  . . %d", ". . . %d" };
    // A negative count would give a negative remainder and an index before the table.
    const int32_t t = ticks > 0 ? ticks : 0;
    // With 120 ticks a second, 360 gives remainder 0 and 360 / 120 + 1, so "      4"; 359 gives
    // 119 / 30 = 3 and 2 + 1, so ". . . 3".
    std::snprintf(buffer, size, forms[(t % ticks_per_second) / 30], t / ticks_per_second + 1);
}

BattleActionMenu::BattleActionMenu()
{
    entry_count = 4;
    rows = 4;
    entries = entry_texts;
    x = 640;
    y = 32;
    columns = 6;
}

void BattleActionMenu::on_choice(int entry)
{
    switch (entry) {
    case 0:
        if (run_flag)
            *run_flag = 1;
        close();
        break;
    case 1:
        // Closing comes first because the box opens over whatever current_screen is by then, which
        // has to be the battle screen and not this menu.
        close();
        if (no_spells_box)
            no_spells_box->open_over(current_screen);
        break;
    case 2:
        // The action menu stays open under it: closing the system menu comes back here.
        system_menu.open_over(this);
        break;
    default:
        close();
        break;
    }
}

void BattleActionMenu::open(Screen* battle_screen, int32_t* flag)
{
    // The pointer is kept until an entry is chosen, so the flag must outlive the open menu; here
    // it is a member of the screen that owns the menu.
    run_flag = flag;
    open_over(battle_screen);
}

BattleScreen::BattleScreen() { action_menu.no_spells_box = &no_spells_box; }

void BattleScreen::on_char(int character)
{
    if (character != 27)
        return;
    if (escape_pending)
        escape_pending = 0;
    else
        action_menu.open(this, &run_requested);
}

void BattleScreen::update()
{
    // A decided battle has no escape left to run.
    if (battle_finished) {
        escape_pending = 0;
        run_requested = 0;
    }
    if (escape_pending) {
        if (escape_ticks <= 0) {
            // A beaten hero gets away from nothing: his death comes first.
            if (!battle->hero_side().is_beaten()) {
                try_escape();
                // The roll uses up the whole tick: neither the stage nor the battle moves, whether
                // he got away or not.
                return;
            }
            escape_pending = 0;
        } else {
            --escape_ticks;
        }
    }
    // Tested after the countdown, so a new request first counts down on the next tick: 360 ticks
    // bring it to 0 and the 361st rolls.
    if (run_requested) {
        escape_pending = 1;
        escape_ticks = escape_countdown_ticks;
        run_requested = 0;
    }
    BattleStage& stage = battle->scene();
    stage.update();
    battle->step();
    stage.animate();
    // The stage and the battle keep moving after the end, but the outcome must not be told a
    // second time.
    if (battle_finished)
        return;
    HeroParticipant& hero = battle->hero();
    if (battle->hero_side().is_beaten()) {
        // The blow that beat him plays to its end first; no victory counts meanwhile.
        const HeroActor* actor = hero.actor();
        if (actor == nullptr || actor->is_idle()) {
            battle_finished = 1;
            escape_pending = 0;
            outcome().died(this);
        }
    } else if (battle->model().is_won()) {
        battle_finished = 1;
        escape_pending = 0;
        BattleModelBase& model = battle->model();
        outcome().won(this, hero.health(), static_cast<uint32_t>(model.gold), model.experience);
    }
    // Reached with the flag set just on the tick that decided the battle, so the logs are flushed
    // once.
    if (battle_finished)
        flush_study_logs();
}

// Leaves out the countdown and the tests for the end, so an escape stands still and no outcome is
// reported from here.
void BattleScreen::update_secondary()
{
    BattleStage& stage = battle->scene();
    stage.update();
    battle->step_alt();
    stage.animate();
}

void BattleScreen::draw()
{
    battle->before_draw();
    battle->scene().draw();
    if (QuestionPresenter* presenter = target_trainer())
        presenter->draw();
    battle->draw_hero_side();
    if (escape_pending) {
        char text[16];
        escape_countdown_text(escape_ticks, text, sizeof text);
        // The text ends at x = 628, counting 8 pixels a character. The four forms are equally
        // long, so a one-digit text has 7 characters and starts at 572, and the digit does not
        // jitter as the dots drop.
        draw_outlined_text(
            text_font, 628 - 8 * static_cast<int>(std::strlen(text)), 180, text, countdown_colour);
    }
}

QuestionPresenter* BattleScreen::target_trainer() const
{
    if (battle == nullptr)
        return nullptr;
    QuestionLink* link = battle->hero().target_link();
    if (link == nullptr || !link->is_awaiting())
        return nullptr;
    QuestionPresenter* presenter = link->presenter();
    if (presenter == nullptr)
        return nullptr;
    // Nothing is asked once the battle is decided or the hero has got away.
    if (battle->is_over() || battle->is_finished()) {
        // This query has a side effect: whichever of draw, child_count and child_at asks first
        // after the end shuts the window.
        presenter->close_side_window();
        return nullptr;
    }
    return presenter;
}

int BattleScreen::child_count() const
{
    if (escape_pending)
        return 0;
    QuestionPresenter* presenter = target_trainer();
    return presenter != nullptr && presenter->current_box() != nullptr ? 1 : 0;
}

Screen* BattleScreen::child_at(int index)
{
    // Must agree with child_count, which reports no child during the countdown.
    if (index != 0 || escape_pending)
        return nullptr;
    QuestionPresenter* presenter = target_trainer();
    return presenter != nullptr ? presenter->current_box() : nullptr;
}

void BattleScreen::enter()
{
    ModalScreen::enter();
    battle_finished = 0;
}

BattleStage& BattleScreen::battle_scene() { return battle->scene(); }

void BattleScreen::push_over(Screen* below, Battle* new_battle)
{
    // No battle, no prize: a reward set for it is not handed over by a later one.
    if (new_battle == nullptr) {
        clear_battle_reward();
        return;
    }
    battle_finished = 0;
    run_requested = 0;
    escape_pending = 0;
    HeroSnapshot snapshot;
    snapshot.refresh();
    // Saved before current_screen is overwritten, since the transition leads from it to this
    // screen.
    Screen* previous = current_screen;
    parent = below;
    callback = nullptr;
    current_screen = this;
    // Runs while battle still points to the previous battle, or to none, so enter must not rely on
    // the new one.
    enter();
    outcome().note_start_level();
    battle = new_battle;
    battle->begin(snapshot, &outcome());
    start_transition.present_transition_pair(previous, this, nullptr);
}

void BattleScreen::try_escape()
{
    escape_pending = 0;
    // A negative count cast directly would become a huge range.
    const uint32_t recent_escapes = flee_count > 0 ? static_cast<uint32_t>(flee_count) : 0;
    // The limit stays at 12 while the range grows, so repeated flight gets harder: no recent
    // escapes roll in a range of 16, eight of them in a range of 24.
    if (random_range(recent_escapes + 16) > escape_roll_limit) {
        no_escape_box.open_over(this);
        return;
    }
    battle->finish();
    // Exactly one end per battle: nothing further is tested once he is away.
    battle_finished = 1;
    outcome().got_away(this, battle->hero().health(), 1);
}
