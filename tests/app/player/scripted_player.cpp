#include "tests/app/player/scripted_player.h"

#include "gametypes/game_type.h"
#include "gametypes/game_type_chooser.h"
#include "gametypes/game_types.h"
#include "gametypes/save_label_prompt.h"
#include "gametypes/start_menu.h"
#include "shell/windows/item_menus.h"
#include "shell/windows/message_box.h"
#include "shell/windows/system_menu.h"
#include "shell/windows/text_window.h"
#include "shell/windows/yes_no_prompt.h"
#include "world/current_world.h"
#include "world/world_screen.h"

#include <SDL/SDL.h>

#include <utility>

namespace {

constexpr const char* new_game_entry = "Start a New Game";
constexpr const char* continue_entry = "Continue Game Last Played";
constexpr const char* exit_entry = "Exit Quillmoor";

// The arrow keys in the order of the directions 1 left, 2 down, 3 up, 4 right.
constexpr int arrow_keys[4] = { SDLK_LEFT, SDLK_DOWN, SDLK_UP, SDLK_RIGHT };

// Long enough for one step of the walking hero, short enough not to start a second.
constexpr uint32_t step_hold_ms = 120;

}

ScriptedPlayer::ScriptedPlayer(const GameType& game_type, std::string label, std::vector<SessionPlan> plan)
    : game_type(game_type)
    , label(std::move(label))
    , plan(std::move(plan))
{
}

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

const SessionPlan* ScriptedPlayer::session_plan() const
{
    const int index = sessions_begun_ - 1;
    return index >= 0 && index < static_cast<int>(plan.size()) ? &plan[static_cast<size_t>(index)] : nullptr;
}

void ScriptedPlayer::look(Screen* current)
{
    if (!current_world && last_world_) {
        // The session is over.
        last_world_ = nullptr;
        leaving_ = false;
    }
    if (auto* menu = dynamic_cast<StartMenu*>(current)) {
        const size_t next = static_cast<size_t>(sessions_begun_);
        const char* entry = next >= plan.size()          ? exit_entry
            : plan[next].start == SessionStart::new_game ? new_game_entry
                                                         : continue_entry;
        if (!choose(*menu, entry))
            tap(SDLK_ESCAPE);
        return;
    }
    if (auto* categories = dynamic_cast<CategoryMenu*>(current)) {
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
        type(label + "\r");
        return;
    }
    if (auto* box = dynamic_cast<MessageBox*>(current)) {
        log.boxes_seen.push_back(box->text ? box->text : "");
        tap(SDLK_SPACE);
        return;
    }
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

void ScriptedPlayer::count_world(WorldScreen& world)
{
    if (&world != last_world_) {
        last_world_ = &world;
        session_start_ms_ = elapsed();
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

void ScriptedPlayer::look_at_world(WorldScreen& world)
{
    const SessionPlan* session = session_plan();
    if (!session
        || (log.steps.back() >= session->steps && elapsed() - session_start_ms_ >= session->play_ms)) {
        leave_session(world);
        return;
    }
    // A step in a direction of the player's own sequence, so the game's draws stay its own.
    hold(arrow_keys[(walks_++ * 7 + sessions_begun_) % 4], step_hold_ms);
}

void ScriptedPlayer::leave_session(WorldScreen&)
{
    leaving_ = true;
    tap(dynamic_cast<const StorylessGameType*>(&game_type) ? SDLK_RETURN : SDLK_ESCAPE);
}
