/*
 * Puts the hero to bed and gets the hero up again. A rest stamps its time, kind and place into
 * hero_state, writes the save and opens a closing, camp or error screen; the quicksave kind only
 * stamps, and its caller writes the file. On waking, the rent rule may first move the stored
 * place, then wake_up reads the same stamp to settle health, gold and items. Its messages are
 * linked into one chain of static boxes that starts at good_morning, and the chain is opened last,
 * once it is complete.
 */
#include "world/rest.h"

#include "base/random_range.h"
#include "shell/screens/run_state.h"
#include "shell/screens/transition_screen.h"
#include "shell/windows/message_box.h"
#include "state/game_clock.h"
#include "state/inventory.h"
#include "state/item_ids.h"
#include "state/save_files.h"
#include "world/hero_world.h"
#include "world/rest_windows.h"

#include <algorithm>
#include <cstdio>

namespace {

// Inns charge 20 gold a night.
constexpr uint32_t inn_price = 20;

// The boxes of waking; their follow-ups are rebuilt by every wake_up.
ChainedMessageBox good_morning { "Good morning!" };
ChainedMessageBox slept_very_well { "You slept very well." };
ChainedMessageBox somewhat_rested { "You feel somewhat rested." };
ChainedMessageBox still_sore { "You still feel sore." };
ChainedMessageBox could_not_rest { "You couldn't rest in these conditions." };
ChainedMessageBox gold_stolen { "Slimes stole some gold!" };
ChainedMessageBox kicked_out { "Not enough... got kicked out!" };
// Filled by wake_up; it has to outlive that call because overstay_charge is built on it.
char overstay_text[64];
ChainedMessageBox overstay_charge { overstay_text };

// The last box of the chain, where the next message is hooked on.
ChainedMessageBox* wake_chain_tail = &good_morning;

QuitScreen goodbye { "Thanks for playing.  Come back soon!" };
QuitScreen falling_asleep { "Can't... stay... awake..." };
SaveQuitPrompt camp_prompt;
SaveErrorBox save_error_box;

// After the write-error box of a closing rest, the closing scene still follows.
class ClosingSceneAfterError : public CompletionCallback {
public:
    void resume(Screen*) override { snapshot_for_transition(current_screen); }
};
ClosingSceneAfterError closing_scene_after_error;

Screen* world_screen() { return hero_world ? hero_world->world_screen() : current_screen; }

// Writes the full save; a game without a save number has none to write.
bool save_game() { return !save_number_has_files(save_number) || write_savestate(); }

// The callback is set on every call, null included, so one left from an earlier closing rest
// cannot run again.
void show_save_error(CompletionCallback* then)
{
    save_error_box.open_over(current_screen);
    save_error_box.callback = then;
}

// Changes no health: it only adds the sore message when the hero is below the maximum.
void heal_while_sore()
{
    if (hero_state.health() < hero_state.maximum_health())
        append_wake_message(still_sore);
}

}

void rest_and_save(RestKind kind)
{
    hero_state.set_rest_time(static_cast<uint32_t>(game_now()));
    hero_state.set_rest_kind(kind);
    if (hero_world) {
        // An inn stores a fixed tile of the current map, column 3 and row 2; second_inn replaces
        // the whole place further down.
        if (kind == RestKind::inn)
            hero_state.set_rest_place(hero_world->current_map(), 3, 2);
        else
            hero_state.set_rest_place(
                hero_world->current_map(), hero_world->hero_column(), hero_world->hero_row());
    }
    switch (kind) {
    case RestKind::quicksave:
        // The caller writes the quicksave, so neither the full save nor a screen follows here.
        return;
    case RestKind::second_inn:
        hero_state.set_rest_place(39, 4, 5);
        break;
    case RestKind::closing_rest:
        // The egg and the story word change before the save so that the file holds them; they stay
        // changed if the write fails.
        remove_item(item_id::egg);
        hero_state.set_word(HeroState::story_end_word, 1);
        if (save_game())
            snapshot_for_transition(current_screen);
        else
            show_save_error(&closing_scene_after_error);
        return;
    default:
        break;
    }
    if (!save_game()) {
        show_save_error(nullptr);
        return;
    }
    switch (kind) {
    case RestKind::sleeping_potion:
        falling_asleep.open_over(current_screen);
        break;
    case RestKind::camp:
        camp_prompt.open_over(current_screen);
        break;
    default:
        goodbye.open_over(world_screen());
        break;
    }
}

bool quicksave_at_hero_place()
{
    rest_and_save(RestKind::quicksave);
    return write_quicksave();
}

bool rest_at_inn(RestKind kind)
{
    if (hero_state.gold() < inn_price)
        return false;
    // The check above keeps this unsigned subtraction from wrapping, and paying before the rest
    // puts the reduced gold into the save.
    hero_state.set_gold(hero_state.gold() - inn_price);
    rest_and_save(kind);
    return true;
}

void rent_due_since_last_sleep()
{
    // Stored times are the low 32 bits of the game clock; their differences are taken modulo 2^32.
    const uint32_t elapsed = static_cast<uint32_t>(game_now()) - hero_state.rest_time();
    const uint32_t hours = elapsed / 3600;
    if (hours <= 40)
        return;
    // Whole days only: 100 hours give 4 days and a rent of 80, so a hero with 79 gold is moved.
    // The gold is only compared here, not taken.
    const uint32_t rent = hours / 24 * inn_price;
    if (rent <= hero_state.gold())
        return;
    if (hero_state.rest_kind() == RestKind::inn)
        hero_state.set_rest_place(2, 23, 22);
    else if (hero_state.rest_kind() == RestKind::second_inn)
        hero_state.set_rest_place(33, 36, 41);
}

void reset_wake_chain()
{
    good_morning.follow_up = nullptr;
    wake_chain_tail = &good_morning;
}

// The box's own follow-up is cleared because it may still point into an earlier chain. A box may
// be appended once per chain; a second time would cut off whatever followed it.
void append_wake_message(ChainedMessageBox& box)
{
    wake_chain_tail->follow_up = &box;
    wake_chain_tail = &box;
    box.follow_up = nullptr;
}

ChainedMessageBox& good_morning_box() { return good_morning; }

void good_morning_window() { good_morning.open_over(current_screen); }

void wake_up()
{
    const RestKind kind = hero_state.rest_kind();
    if (kind == RestKind::quicksave)
        return;
    // Unsigned differences of the low 32 bits, so a rest across a wrap of the stored time counts.
    const uint32_t seconds = static_cast<uint32_t>(game_now()) - hero_state.rest_time();
    const uint32_t minutes = seconds / 60;
    // Whole hours: 14399 seconds count as 3, so the meal flags are cleared from 14400 on.
    const uint32_t hours = minutes / 60;

    reset_wake_chain();
    return_book_if_lost();
    if (hours > 3)
        clear_meal_flags();
    const uint32_t maximum = hero_state.maximum_health();
    if (hero_state.health() > maximum)
        hero_state.set_health(maximum);

    switch (kind) {
    case RestKind::free_bed:
    case RestKind::safe_bed:
        hero_state.set_entry_tile(hero_state.rest_column(), hero_state.rest_row());
        if (hours > 4) {
            hero_state.set_health(kind == RestKind::free_bed ? 70 : 100);
            append_wake_message(somewhat_rested);
        } else {
            heal_while_sore();
        }
        if (kind == RestKind::free_bed && hero_state.gold() != 0) {
            (void)take_gold(random_range(50));
            append_wake_message(gold_stolen);
        }
        break;
    case RestKind::inn:
    case RestKind::second_inn: {
        uint32_t charge = 0;
        bool kicked = false;
        if (hours > 40) {
            // One gold per whole day, at most 10: 41 hours cost 1, 100 hours cost 4, and 240 or
            // more cost 10.
            charge = std::min<uint32_t>(hours / 24, 10);
            if (hero_state.gold() < charge) {
                hero_state.set_gold(0);
                kicked = true;
            } else {
                hero_state.set_gold(hero_state.gold() - charge);
            }
        }
        // A stay of 21 minutes is enough. Being kicked out implies more than 40 hours, so it never
        // meets the sore branch.
        if (minutes > 20) {
            if (kicked) {
                hero_state.set_health(70);
                append_wake_message(somewhat_rested);
            } else {
                hero_state.set_health(maximum);
                append_wake_message(slept_very_well);
            }
        } else {
            heal_while_sore();
        }
        if (hours > 40) {
            // Names the full charge even when the gold fell short of it.
            snprintf(overstay_text, sizeof overstay_text, "You were charged %ld for overstaying.",
                static_cast<long>(charge));
            append_wake_message(overstay_charge);
            if (kicked)
                append_wake_message(kicked_out);
        }
        break;
    }
    case RestKind::blanket_bed:
    case RestKind::camp:
        // The blanket is added before the test below, so it already covers this night.
        if (kind == RestKind::blanket_bed && has_room_for(item_id::blanket)
            && item_count(item_id::blanket) == 0)
            add_item(item_id::blanket);
        if (item_count(item_id::sleeping_bag) > 0 || item_count(item_id::blanket) > 0) {
            if (hours > 4) {
                hero_state.set_health(maximum);
                append_wake_message(somewhat_rested);
            } else {
                heal_while_sore();
            }
        } else {
            append_wake_message(could_not_rest);
            heal_while_sore();
        }
        break;
    case RestKind::sleeping_potion:
        // Health is not touched, and the sore message comes whatever its value.
        append_wake_message(could_not_rest);
        append_wake_message(still_sore);
        break;
    case RestKind::closing_rest:
        hero_state.set_health(maximum);
        break;
    default:
        break;
    }
    good_morning_window();
}
