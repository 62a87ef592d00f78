/*
 * Plays sessions by recognising the screen on top and queueing the keys that move it toward the
 * current plan entry. look() tries battle screens first, then menus, boxes and the world, and
 * leaves an unknown screen alone until the next look. sessions_begun_ ties it together: it numbers
 * the current session and, in the start menu, is the index of the next one. Victories and escapes
 * counted in battle decide when the world code leaves the session.
 */
#include "tests/app/player/scripted_player.h"

#include "battle/battle_outcome.h"
#include "battle/battle_screen.h"
#include "battle/session_battles.h"
#include "gametypes/game_type.h"
#include "gametypes/game_type_chooser.h"
#include "gametypes/game_types.h"
#include "gametypes/save_label_prompt.h"
#include "gametypes/start_menu.h"
#include "gametypes/trainers/answer_box.h"
#include "learning/study_item.h"
#include "shell/windows/item_menus.h"
#include "shell/windows/kanji_details_window.h"
#include "shell/windows/message_box.h"
#include "shell/windows/system_menu.h"
#include "shell/windows/text_window.h"
#include "shell/windows/yes_no_prompt.h"
#include "tests/app/player/answer_keys.h"
#include "world/current_world.h"
#include "world/world_screen.h"

#include <SDL/SDL.h>

#include <cstdio>
#include <cstdlib>
#include <typeinfo>
#include <utility>

namespace {

// Menu entries are found by comparing their full text, so these must match the start menu's
// wording exactly.
constexpr const char* new_game_entry = "Start a New Game";
constexpr const char* continue_entry = "Continue Game Last Played";
constexpr const char* exit_entry = "Exit Quillmoor";

// The arrow keys in the order of the directions 1 left, 2 down, 3 up, 4 right.
constexpr int arrow_keys[4] = { SDLK_LEFT, SDLK_DOWN, SDLK_UP, SDLK_RIGHT };

}

// The game type is held by reference and must outlive the player; label and plan are the player's
// own.
ScriptedPlayer::ScriptedPlayer(const GameType& game_type, std::string label, std::vector<SessionPlan> plan)
    : game_type(game_type)
    , label(std::move(label))
    , plan(std::move(plan))
{
}

// 0 makes no answer wrong on purpose and 100 makes all of them wrong. Seeding again restarts the
// sequence of choices.
void ScriptedPlayer::set_wrong_rate(int percent, uint32_t seed)
{
    wrong_percent_ = percent;
    choices_.seed(seed);
}

// Only queues keys: from selection 1 to entry 4 it taps DOWN three times, then RETURN. The count
// holds only if no earlier key is still waiting to move the selection. Null entries are skipped,
// and the first match wins.
bool ScriptedPlayer::choose(const ListMenu& menu, const std::string& text)
{
    for (int i = 0; i < menu.entry_count; ++i) {
        if (menu.entries[i] && text == menu.entries[i]) {
            for (int at = menu.selection; at < i; ++at)
                tap(SDLK_DOWN);
            for (int at = menu.selection; at > i; --at)
                tap(SDLK_UP);
            tap(SDLK_RETURN);
            return true;
        }
    }
    return false;
}

// The first session has sessions_begun_ 1 and reads plan[0]. Before any session and past the
// plan's end the result is null, which callers must check.
const SessionPlan* ScriptedPlayer::session_plan() const
{
    const int index = sessions_begun_ - 1;
    return index >= 0 && index < static_cast<int>(plan.size()) ? &plan[static_cast<size_t>(index)] : nullptr;
}

void ScriptedPlayer::look(Screen* current)
{
    // QM_PLAYER_TRACE=1 prints each new screen the player looks at, for a play that goes wrong.
    if (getenv("QM_PLAYER_TRACE")) {
        static Screen* last = nullptr;
        if (current != last)
            fprintf(stderr, "%u %s v%d e%d\n", elapsed(), typeid(*current).name(), session_victories_,
                session_escapes_);
        last = current;
    }
    // Forgetting the world matters because count_world tells sessions apart by address, and the
    // next world might be placed where the old one was.
    if (!current_world && last_world_) {
        // The session is over.
        last_world_ = nullptr;
        leaving_ = false;
        in_battle_ = false;
    }
    if (look_at_battle(current))
        return;
    if (auto* menu = dynamic_cast<StartMenu*>(current)) {
        const size_t next = static_cast<size_t>(sessions_begun_);
        // Looks back at the session just finished. If the first of two sessions has exit_after,
        // the menu with next 1 chooses exit; in the following play() exit_done_ lets the same
        // index start plan[1] instead of leaving again.
        const bool exit_now = !exit_done_ && next > 0 && next <= plan.size() && plan[next - 1].exit_after;
        if (exit_now)
            exit_done_ = true;
        const char* entry = exit_now || next >= plan.size() ? exit_entry
            : plan[next].start == SessionStart::new_game    ? new_game_entry
                                                            : continue_entry;
        if (!choose(*menu, entry))
            tap(SDLK_ESCAPE);
        return;
    }
    if (auto* categories = dynamic_cast<CategoryMenu*>(current)) {
        // Chooser i belongs to entry i, so finding the group in a chooser gives the entry to pick.
        for (int i = 0; i < CategoryMenu::category_count; ++i) {
            if (categories->chooser(i).group == game_type.menu_group()) {
                choose(*categories, categories->entries[i]);
                return;
            }
        }
        tap(SDLK_ESCAPE);
        return;
    }
    if (auto* chooser = dynamic_cast<GameTypeChooser*>(current)) {
        if (!choose(*chooser, game_type.title()))
            tap(SDLK_ESCAPE);
        return;
    }
    if (dynamic_cast<SaveLabelPrompt*>(current)) {
        // type() turns the "\r" into the RETURN key that confirms the label.
        type(label + "\r");
        return;
    }
    if (auto* box = dynamic_cast<MessageBox*>(current)) {
        log.boxes_seen.push_back(box->text ? box->text : "");
        tap(SDLK_SPACE);
        return;
    }
    // The world is played only while it is the screen on top; with a window over it, one of the
    // other branches answers.
    if (current_world && current == current_world) {
        count_world(*current_world);
        look_at_world(*current_world);
        return;
    }
    if (current == &world_menu) {
        if (!choose(world_menu, leaving_ ? "System Menu" : "Continue"))
            tap(SDLK_ESCAPE);
        return;
    }
    if (current == &system_menu) {
        // While not leaving, the choice is not even tried and ESC closes the menu.
        if (!leaving_ || !choose(system_menu, "Quit Game"))
            tap(SDLK_ESCAPE);
        return;
    }
    if (auto* prompt = dynamic_cast<YesNoPrompt*>(current)) {
        // Only the quit prompt is answered yes.
        tap(leaving_ && prompt == &system_menu.quit_prompt ? SDLK_RETURN : SDLK_ESCAPE);
        return;
    }
    // Texts, help and dialogue pages turn with SPACE.
    if (dynamic_cast<TextWindow*>(current)) {
        tap(SDLK_SPACE);
        return;
    }
}

// Steps are counted by comparing the hero's place with that at the previous look, so going to
// another map also counts as one. The first look at a new world opens the session's log entries,
// which steps.back() depends on.
void ScriptedPlayer::count_world(WorldScreen& world)
{
    if (&world != last_world_) {
        last_world_ = &world;
        session_start_ms_ = elapsed();
        session_victories_ = 0;
        session_escapes_ = 0;
        ++sessions_begun_;
        ++log.sessions;
        log.steps.push_back(0);
        log.first_places.push_back({ world.current_map, world.hero_column(), world.hero_row() });
    } else if (world.hero_column() != last_column_ || world.hero_row() != last_row_
        || world.current_map != last_map_) {
        ++log.steps.back();
    }
    last_column_ = world.hero_column();
    last_row_ = world.hero_row();
    last_map_ = world.current_map;
}

// All goals must be met before leaving, and a session meant to end in death is not left this way.
// Since 7 and 4 share no factor, four walks in a row use all four directions: session 1 starts
// with 2, 1, 4, 3 (down, left, right, up).
void ScriptedPlayer::look_at_world(WorldScreen& world)
{
    const SessionPlan* session = session_plan();
    if (!session
        || (log.steps.back() >= session->steps && elapsed() - session_start_ms_ >= session->play_ms
            && session_victories_ >= session->victories && (!session->escape || session_escapes_ > 0)
            && !session->die)) {
        leave_session(world);
        return;
    }
    // A step in a direction of the player's own sequence, so the game's draws stay its own.
    step(1 + (walks_++ * 7 + sessions_begun_) % 4);
}

// Takes 1 to 4 only; 0, meaning no way was found, must be caught by the caller.
void ScriptedPlayer::step(int direction_number) { hold(arrow_keys[direction_number - 1], step_hold_ms); }

// Presses only the first key of the way out. leaving_ then makes look() pick "System Menu" and
// "Quit Game" and confirm the quit prompt, until the world is gone.
void ScriptedPlayer::leave_session(WorldScreen&)
{
    leaving_ = true;
    tap(dynamic_cast<const StorylessGameType*>(&game_type) ? SDLK_RETURN : SDLK_ESCAPE);
}

// The plan's goals come in a fixed order, victories, then escape, then death; this holds only for
// the middle one.
bool ScriptedPlayer::wants_escape() const
{
    const SessionPlan* session = session_plan();
    return session && session->escape && session_escapes_ == 0 && session_victories_ >= session->victories;
}

bool ScriptedPlayer::wants_death() const
{
    const SessionPlan* session = session_plan();
    return session && session->die && session_victories_ >= session->victories
        && (!session->escape || session_escapes_ > 0);
}

void ScriptedPlayer::end_battle() { in_battle_ = false; }

// Returns true whenever the screen belongs to the battle, even if no key was queued, so look()
// does not try its other branches.
bool ScriptedPlayer::look_at_battle(Screen* current)
{
    if (!battle_screen)
        return false;
    BattleOutcome& outcome = battle_screen->outcome();
    // The kanji group window stands over the battle while the player retypes: keys it does not
    // use go on to the answer box.
    const auto* window = dynamic_cast<KanjiDetailsWindow*>(current);
    const bool group_window = window && window->parent == battle_screen;
    if (current == battle_screen || group_window) {
        // Set at the first look at a battle and cleared by end_battle(), so each battle is counted
        // once however often it is seen.
        if (!in_battle_) {
            in_battle_ = true;
            ++log.battles;
        }
        // ESC is not pressed again while an escape is already pending.
        if (wants_escape() && battle_screen->escape_pending == 0) {
            tap(SDLK_ESCAPE);
            return true;
        }
        if (battle_screen->child_count() == 0)
            return true;
        Screen* box = battle_screen->child_at(0);
        // With a rate of 20, draws 0 to 19 answer wrong and 20 to 99 right. When death is wanted
        // every answer is wrong and no number is drawn.
        const bool right = !wants_death() && static_cast<int>(choices_() % 100) >= wrong_percent_;
        std::vector<AnswerKey> keys;
        const AnswerKind kind = answer_keys(box, right, keys);
        // Counted at each look, so one box that stays up adds more than one.
        if (kind == AnswerKind::none) {
            ++log.unanswerable;
            return true;
        }
        const auto* answer_box = dynamic_cast<AnswerBox*>(box);
        // Remembered so that the note can tell whether the box still asks the same question when
        // the last key is due.
        StudyItem* const item = answer_box ? answer_box->item : nullptr;
        for (size_t i = 0; i < keys.size(); ++i) {
            // The answer counts when its last key reaches the box that asked it: the battle
            // may have ended while it was typed.
            if (i + 1 == keys.size() && kind != AnswerKind::other) {
                then([this, box, item, kind, right] {
                    const auto* still = dynamic_cast<AnswerBox*>(box);
                    if (battle_screen->child_count() == 0 || battle_screen->child_at(0) != box || !still
                        || still->item != item)
                        return;
                    // Logs whether the answer was meant to be right, not how the battle judged it.
                    if (kind == AnswerKind::answer)
                        log.answers.push_back({ item && item->name() ? item->name() : "", right });
                    else
                        ++log.retypes;
                });
            }
            tap(keys[i].key, keys[i].shift ? KMOD_LSHIFT : 0);
        }
        return true;
    }
    if (current == &battle_screen->action_menu) {
        if (!choose(battle_screen->action_menu, wants_escape() ? "Run" : "Cancel"))
            tap(SDLK_ESCAPE);
        return true;
    }
    // session_escapes_ stays at 0 here, so wants_escape() still holds and the player tries to run
    // again.
    if (current == &battle_screen->no_escape_box) {
        ++log.failed_escapes;
        tap(SDLK_SPACE);
        return true;
    }
    if (current == &outcome.won_window || current == &outcome.got_away_window
        || current == &outcome.died_window) {
        // The window may be seen at several looks; after the first, in_battle_ is false and only
        // SPACE is repeated.
        if (in_battle_) {
            if (current == &outcome.won_window) {
                ++log.victories;
                ++session_victories_;
            } else if (current == &outcome.got_away_window) {
                ++log.escapes;
                ++session_escapes_;
            } else {
                ++log.deaths;
            }
            end_battle();
        }
        tap(SDLK_SPACE);
        return true;
    }
    return false;
}
