/*
 * Plays one saved game with random keys. The constructor writes a games list with a single record,
 * and look() continues that game from the start menu or queues a short pause and one random key.
 * The generator is seeded by the caller, so the same seed gives the same draws.
 */
#include "tests/app/player/random_key_player.h"

#include "gametypes/start_menu.h"
#include "state/save_slot_record.h"
#include "world/current_world.h"

#include <SDL/SDL.h>

namespace {

constexpr int special_keys[] = { SDLK_LEFT, SDLK_RIGHT, SDLK_UP, SDLK_DOWN, SDLK_SPACE, SDLK_RETURN,
    SDLK_ESCAPE, SDLK_TAB, SDLK_BACKSPACE, SDLK_F1, SDLK_F2 };

}

RandomKeyPlayer::RandomKeyPlayer(const std::string& identifier, uint32_t seed)
    : generator_(seed)
{
    SaveSlotRecord record;
    record.set_position(1);
    record.set_identifier(identifier.c_str());
    record.set_number(0);
    record.set_label("Random keys");
    folder.write(
        "playerdata/games.list", std::vector<uint8_t>(record.bytes, record.bytes + SaveSlotRecord::size));
}

void RandomKeyPlayer::look(Screen* current)
{
    // Counted only on the change from no world to a world, so a session seen at many looks counts
    // once.
    if (current_world && !in_session_)
        ++sessions_seen;
    in_session_ = current_world != nullptr;
    if (auto* menu = dynamic_cast<StartMenu*>(current)) {
        ++menus_seen;
        // "Continue Game Last Played" is the first entry while the game is listed.
        if (menu->selection != 0)
            tap(SDLK_UP);
        tap(SDLK_RETURN);
        return;
    }
    const auto draw = [this](uint32_t n) { return static_cast<uint32_t>(generator_() % n); };
    // Waits 100 to 399 ms.
    pause(100 + draw(300));
    // Of 100 rolls, 0 to 29 hold an arrow, 30 to 54 tap a special key, 55 to 89 a letter and 90 to
    // 99 a digit.
    const uint32_t roll = draw(100);
    if (roll < 30) {
        // An arrow held for one to about five steps.
        const int arrows[] = { SDLK_LEFT, SDLK_RIGHT, SDLK_UP, SDLK_DOWN };
        hold(arrows[draw(4)], 100 + draw(900));
    } else if (roll < 55) {
        tap(special_keys[draw(sizeof special_keys / sizeof special_keys[0])]);
    } else if (roll < 90) {
        tap('a' + static_cast<int>(draw(26)));
    } else {
        tap('0' + static_cast<int>(draw(10)));
    }
}
