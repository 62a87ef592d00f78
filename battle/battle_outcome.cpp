/*
 * Settles a finished battle: the outcome first writes the result into the hero state, then opens
 * the matching window over the battle screen. Each window keeps its place in the sequence in its
 * text pointer, and a key moves it to the next line. After the last line, the won and got-away
 * windows call return_after_window, which wipes to the world, while the died window runs
 * after_death. The reward globals must stay set until the victory window is through, because
 * return_to_world clears the item and the hook.
 */
#include "battle/battle_outcome.h"

#include "base/random_range.h"
#include "battle/battle_rewards.h"
#include "battle/battle_world.h"
#include "learning/study_registry.h"
#include "render/draw_target.h"
#include "shell/screens/blank_screen.h"
#include "shell/screens/run_state.h"
#include "state/hero_state.h"
#include "state/inventory.h"
#include "state/item_ids.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

namespace {

// Health after a battle is never below 0.
void store_health(int32_t health) { hero_state.set_word(HeroState::health_word, health > 0 ? health : 0); }

// The lines of the reward and the hook; a missing text shows as an empty line of its own.
const char no_reward_text[] = "";
// The victory window tells its lines apart by pointer, so this array needs an address of its own.
// If both missing texts shared one array, the reward line would pass for the hook line and the
// hook would be skipped.
const char no_hook_text[] = "";
const char* reward_line() { return battle_reward_text ? battle_reward_text : no_reward_text; }
const char* hook_line() { return victory_hook_text ? victory_hook_text : no_hook_text; }

}

int64_t current_progress_level() { return current_study_registry ? current_study_registry->level() : 0; }

DiedWindow::DiedWindow(BattleOutcome& outcome)
    : outcome(&outcome)
{
}

void DiedWindow::open_over(Screen* below)
{
    text = battle_message(BattleMessage::died);
    // A 1 left over from an earlier death would make update run the after-death step at once.
    done = 0;
    ModalScreen::open_over(below);
    // The battle fades into dark red, the red into black, and then the window shows on black.
    death_fade.present_transition_pair(below, this, &blank_screen);
}

void DiedWindow::on_char(int)
{
    // The nine quips stand first in battle_messages, so a roll of 1 to 9 gives index 0 to 8 and
    // cannot pick "You died." again. The next key therefore takes the other branch.
    if (text == battle_message(BattleMessage::died))
        text = battle_messages[random_range(death_quip_count) - 1];
    else
        done = 1;
}

void DiedWindow::update()
{
    if (done)
        outcome->after_death();
    else
        ModalScreen::update();
}

void DiedWindow::draw()
{
    clear_draw_target();
    draw_window();
}

WonWindow::WonWindow(BattleOutcome& outcome)
    : outcome(&outcome)
{
}

void WonWindow::open(Screen* parent_screen, int64_t gold, int64_t levels)
{
    gold_shown = gold;
    levels_gained = levels;
    reward_taken = 0;
    text = battle_message(BattleMessage::won);
    std::snprintf(gold_line, sizeof gold_line, "You gained %lld gold!", static_cast<long long>(gold));
    ModalScreen::open_over(parent_screen);
}

// Each SPACE takes the first branch that fits the current line, so a stage with nothing to show is
// passed over. With no level gained, 12 gold, no item and no hook, the first SPACE shows the gold
// line and the second closes the window. The hook's reward runs as its line appears, and comparing
// text with that line keeps a further SPACE from running it twice.
void WonWindow::on_char(int character)
{
    if (character != ' ')
        return;
    const char* const won = battle_message(BattleMessage::won);
    const char* const level_up = battle_message(BattleMessage::level_up);
    if (text == won && levels_gained > 0) {
        text = level_up;
    } else if (gold_shown > 0 && (text == level_up || (levels_gained <= 0 && text == won))) {
        text = gold_line;
    } else if ((text == gold_line || text == level_up || text == won) && battle_reward_item != 0) {
        text = reward_line();
        // The result is remembered because the next SPACE adds the no-room line only when the item
        // was not taken.
        reward_taken = has_room_for(battle_reward_item) ? 1 : 0;
        if (reward_taken)
            add_item(battle_reward_item);
    } else if (battle_reward_item != 0 && text == reward_line() && !reward_taken) {
        text = "But you have no room to carry it.";
    } else if (victory_hook && text != hook_line()) {
        text = hook_line();
        victory_hook->reward();
    } else {
        close();
        outcome->return_after_window();
    }
}

void WonWindow::update()
{
    if (parent)
        parent->update();
    ModalScreen::update();
}

GotAwayWindow::GotAwayWindow(BattleOutcome& outcome)
    : outcome(&outcome)
{
}

void GotAwayWindow::open_over(Screen* below)
{
    // The more gold carried, the more falls out while running.
    const uint32_t gold = hero_state.gold();
    if (gold > 1000)
        loss = random_range(100);
    else if (gold > 100)
        loss = random_range(50);
    else if (gold > 10)
        loss = random_range(10);
    else
        loss = gold > 0 ? 1 : 0;
    (void)take_gold(static_cast<uint32_t>(loss));
    // Measured from the gold before and after, not copied from the roll, so the message names what
    // really went.
    gold_lost = gold - hero_state.gold();
    text = battle_message(BattleMessage::got_away);
    std::snprintf(loss_line, sizeof loss_line, "You lost %u gold!", gold_lost);
    ModalScreen::open_over(below);
}

void GotAwayWindow::on_char(int character)
{
    if (character != ' ')
        return;
    // The loss line only when gold really went: the hero may keep what the roll asked for.
    if (text == battle_message(BattleMessage::got_away) && gold_lost > 0) {
        text = loss_line;
        return;
    }
    // The request must come before return_after_window, which uses it up on the way back.
    if (battle_world && battle_world->retreats_to_entry())
        outcome->ask_retreat();
    close();
    outcome->return_after_window();
}

BattleOutcome::BattleOutcome() { }

Screen* BattleOutcome::return_screen() const
{
    Screen* world = battle_world ? battle_world->world_screen() : nullptr;
    if (world)
        return world;
    return screen ? screen->parent : nullptr;
}

void BattleOutcome::return_to_world()
{
    clear_reward();
    Screen* below = current_screen;
    leave_transition.below_screen = below;
    // The screen being left is captured before the hero moves to the entry tile and the world
    // after it, so the wipe runs from the old view to the new place.
    snapshot_screen(below, below_picture);
    if (retreat_pending_) {
        retreat_pending_ = false;
        if (battle_world)
            battle_world->return_to_entry_tile();
    }
    Screen* world = return_screen();
    leave_transition.parent = world;
    snapshot_screen(world, over_picture);
    leave_transition.tick = 0;
    current_screen = &leave_transition;
}

void BattleOutcome::return_after_window() { return_to_world(); }

void BattleOutcome::clear_reward() { clear_battle_reward(); }

void BattleOutcome::died(ModalScreen* battle_screen)
{
    hero_state.set_health(1);
    screen = battle_screen;
    (void)take_gold(hero_state.gold());
    if (item_count(item_id::egg) > 0)
        remove_item(item_id::egg);
    clear_meal_flags();
    died_window.open_over(battle_screen);
}

// The toll is taken before the window opens, so the window's roll depends on what is left: 1020
// gold less a toll of 30 falls in the tier above 100, not the one above 1000. A negative toll
// counts as 0, since the cast would turn -1 into 4294967295.
void BattleOutcome::got_away(ModalScreen* battle_screen, int32_t health, int32_t toll)
{
    store_health(health);
    screen = battle_screen;
    (void)take_gold(static_cast<uint32_t>(toll > 0 ? toll : 0));
    ++flee_count;
    got_away_window.open_over(battle_screen);
}

void BattleOutcome::won(ModalScreen* battle_screen, int32_t health, uint32_t gold, int32_t experience)
{
    store_health(health);
    screen = battle_screen;
    // Summed wide and kept within the word, so a damaged save cannot overflow it.
    const int64_t total = int64_t { hero_state.word(HeroState::experience_word) } + experience;
    hero_state.set_word(
        HeroState::experience_word, static_cast<int32_t>(std::clamp<int64_t>(total, INT32_MIN, INT32_MAX)));
    // Up to the cap; the window still shows the whole reward.
    add_gold_capped(gold);
    if (flee_count > 0)
        --flee_count;
    // Needs note_start_level to have run before the battle: a start at 4 and a level of 5 now give
    // 1 and show "Level up!". Without that call an old starting level would be compared.
    won_window.open(battle_screen, gold, current_progress_level() - level_at_start);
}

void BattleOutcome::note_start_level() { level_at_start = current_progress_level(); }

void StorylessBattleOutcome::after_death() { (void)end_session(); }

void StoryBattleOutcome::after_death()
{
    Screen* world = battle_world ? battle_world->world_screen() : nullptr;
    if (!world) {
        // No world to wake in: the session ends as a storyless one does.
        (void)end_session();
        return;
    }
    battle_world->wake_after_death();
    clear_reward();
    // The world fades in from black; then the dream's window, opened over it, is current.
    Screen* target = current_screen != &died_window && current_screen ? current_screen : world;
    // The target must not be the died window: its done is still 1, so its next update would run
    // this step again.
    after_death_transition.present_transition_pair(&blank_screen, target, world);
}
