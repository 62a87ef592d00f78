#include "gametypes/session_runs.h"

#include "battle/session_battles.h"
#include "gametypes/deck_set_up.h"
#include "gametypes/game_type.h"
#include "gametypes/opening_dialogue_window.h"
#include "gametypes/trainers/keyboard_picture.h"
#include "gametypes/trainers/trainer_screens.h"
#include "learning/kanji_decks.h"
#include "learning/study_history_import.h"
#include "learning/study_log_files.h"
#include "learning/study_registry.h"
#include "render/assets/data_files.h"
#include "render/world_graphics.h"
#include "shell/screens/run_state.h"
#include "shell/screens/screen.h"
#include "shell/screens/transition_screen.h"
#include "shell/windows/help_text_window.h"
#include "shell/windows/help_window.h"
#include "shell/windows/message_box.h"
#include "state/hero_state.h"
#include "state/save_files.h"
#include "state/save_slot_record.h"
#include "state/world_table_sizes.h"
#include "world/current_world.h"
#include "world/encounter_triggers.h"
#include "world/running_world.h"
#include "world/world_screen.h"

static_assert(session_fade_ticks == 30 * ticks_per_30th);

bool key_caps_prepared = false;

namespace {

// Why a session did not run.
enum class Refusal { none, world_file, set_up, study_logs };

// The box is left open over the screen that called the session; closing it returns there,
// and from there the main loop goes on to a fresh start menu.
void tell_refusal(Refusal refusal, Screen* caller)
{
    static MessageBox world_file_box(world_file_refusal);
    static MessageBox set_up_box(set_up_refusal);
    static MessageBox study_logs_box(study_logs_refusal);
    MessageBox* box = nullptr;
    switch (refusal) {
    case Refusal::none:
        return;
    case Refusal::world_file:
        box = &world_file_box;
        break;
    case Refusal::set_up:
        box = &set_up_box;
        break;
    case Refusal::study_logs:
        box = &study_logs_box;
        break;
    }
    box->open_over(caller);
}

// "jad.wad" and the world pictures; false, with nothing left loaded, when either fails.
bool load_world_data()
{
    const bool loaded = load_world_wad() && load_world_graphics();
    if (!loaded)
        close_world_wad();
    return loaded;
}

void prepare_key_caps_once()
{
    if (key_caps_prepared)
        return;
    prepare_kana_keyboard();
    key_caps_prepared = true;
}

// What the set-up and the logs leave a session to do.
Refusal material_refusal(bool logs_open)
{
    if (!current_study_registry)
        return Refusal::set_up;
    return logs_open ? Refusal::none : Refusal::study_logs;
}

// The battles' questions go into the trainer screens; the kanji-group window of the keyword
// screen steps only to kanji the game's keyword deck has introduced.
void install_session_trainers()
{
    const KanjiKeywordDeck* keyword = current_decks.of<DeckKind::kanji_keyword>();
    install_trainer_screens(keyword ? keyword->introduced_check() : nullptr);
}

// The session is over: nothing of it stays current or counts as drawn.
void leave_session()
{
    current_screen = nullptr;
    last_drawn_screen = nullptr;
    current_world = nullptr;
}

// The storyless runs, with a saved game (its study logs, the hero with his kit) or without.
void run_storyless_session(const StorylessGameType& game_type, const SaveSlotRecord* record)
{
    Screen* const caller = current_screen;
    story_variant = 0;
    if (!load_world_data()) {
        tell_refusal(Refusal::world_file, caller);
        return;
    }
    const int32_t number = record ? record->number() : -1;
    (void)game_type.set_up_decks(number);
    const bool logs_open = !record || open_study_logs(number);
    install_session_trainers();
    (void)create_battles();
    prepare_key_caps_once();
    if (record)
        new_storyless_hero_with_kit();
    else
        new_storyless_hero();
    const Refusal refusal = material_refusal(logs_open);
    {
        WorldScreen world;
        current_world = &world;
        FadeInTransition fade(session_fade_colour, session_fade_ticks);
        current_screen = nullptr;
        if (refusal == Refusal::none) {
            current_screen = &world;
            attach_world_screen(world);
            (void)world.enter_map({ storyless_place.map, storyless_place.column, storyless_place.row });
            fade.open_over(current_screen, current_world);
            while (!session_ended) {
                run_frame_step();
                if (!current_screen)
                    break;
            }
            detach_world_screen();
        }
        release_trainer_screens();
        free_battles();
        last_opened_screen = nullptr;
        if (record)
            close_study_logs();
        tear_down_decks();
        close_world_wad();
        leave_session();
    }
    tell_refusal(refusal, caller);
}

}

void play_storyless_session(const StorylessGameType& game_type, const SaveSlotRecord& record)
{
    run_storyless_session(game_type, &record);
}

void start_storyless_session(const StorylessGameType& game_type)
{
    run_storyless_session(game_type, nullptr);
}

void play_story_session(const StoryGameType& game_type, const SaveSlotRecord& record)
{
    Screen* const caller = current_screen;
    story_variant = game_type.story_variant();
    if (!load_world_data()) {
        tell_refusal(Refusal::world_file, caller);
        return;
    }
    const int32_t number = record.number();
    HelpTextWindow key_help;
    welcome_help_page(key_help);
    // Asked before the logs are opened: opening them makes the all-games log.
    const bool import = study_history_import_due(number);
    (void)game_type.set_up_decks(number);
    const bool logs_open = open_study_logs(number);
    const Refusal refusal = material_refusal(logs_open);
    if (import && refusal == Refusal::none)
        import_study_history();
    install_session_trainers();
    (void)create_story_battles();
    prepare_key_caps_once();
    load_or_new_game(number);
    {
        WorldScreen world;
        current_world = &world;
        OpeningDialogueWindow opening;
        FadeInTransition fade(session_fade_colour, session_fade_ticks);
        current_screen = nullptr;
        if (refusal == Refusal::none) {
            current_screen = &world;
            attach_world_screen(world);
            if (new_game_started)
                opening.open_over(&world);
            else
                (void)resume_and_wake(world);
            fade.open_over(current_screen, current_world);
            // The key help comes first, over black; the fade runs when it closes.
            if (number == 0 && new_game_started)
                key_help.open_over(&fade);
            while (current_screen && !session_ended)
                run_frame_step();
            detach_world_screen();
        }
        release_trainer_screens();
        free_battles();
        last_opened_screen = nullptr;
        close_study_logs();
        tear_down_decks();
        close_world_wad();
        leave_session();
    }
    tell_refusal(refusal, caller);
}
