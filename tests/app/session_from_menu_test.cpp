// A game played from the start menu of the main loop: the session runs inside the menu's
// choice, the player leaves it, and the main loop shows a fresh start menu.

#include "app/start_up.h"
#include "gametypes/start_menu.h"
#include "shell/screens/run_state.h"
#include "shell/screens/transition_screen.h"
#include "shell/windows/loading_screen.h"
#include "state/save_slot_record.h"
#include "tests/gametypes/session_driver.h"
#include "world/current_world.h"
#include "world/world_screen.h"

#include <gtest/gtest.h>

TEST(SessionFromMenu, AStorylessGameContinuedFromTheMenuCanBeLeftAndTheMenuComesBack)
{
    SessionDriver session;
    ASSERT_TRUE(session.started());
    SaveSlotRecord record;
    record.set_position(1);
    record.set_identifier("Dunmarrow Wild kataroma");
    record.set_number(0);
    session.folder.write("playerdata/games.list", std::vector<uint8_t>(record.bytes, record.bytes + 128));

    int menus_after_the_game = 0;
    session.name_of = [](Screen* screen) -> std::string {
        if (dynamic_cast<StartMenu*>(screen))
            return "start menu";
        if (dynamic_cast<FadeInTransition*>(screen))
            return "fade";
        if (current_world && screen == current_world)
            return "world";
        return "other";
    };
    bool continued = false;
    bool world_shown = false;
    session.script = [&](Screen* current) {
        if (dynamic_cast<StartMenu*>(current)) {
            // "Continue Game Last Played"; once back from the game, the player quits.
            if (!continued) {
                continued = true;
                return static_cast<int>(SDLK_RETURN);
            }
            if (world_shown) {
                ++menus_after_the_game;
                (void)quit_game();
            }
            return 0;
        }
        if (current == current_world) {
            // ENTER uses the storyless hero's quit item.
            world_shown = true;
            return static_cast<int>(SDLK_RETURN);
        }
        return 0;
    };

    LoadingScreen loading;
    current_screen = &loading;
    main_loop();
    EXPECT_EQ(
        session.screens_seen, (std::vector<std::string> { "start menu", "fade", "world", "start menu" }));
    EXPECT_EQ(menus_after_the_game, 1);
    EXPECT_EQ(quit_requested, 1);
}
