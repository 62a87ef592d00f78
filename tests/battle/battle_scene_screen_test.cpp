/*
 * Plays the ending scene from its opening to the end of the session, using the global
 * current_screen pointer in place of a real frame loop. Each cross-fade is run by ticking whatever
 * screen is current until the expected one takes over, which also measures its length. The hero's
 * state is set before the scene opens, and both globals are reset at the end so that nothing leaks
 * into later tests.
 */
#include "battle/battle_scene_screen.h"

#include "render/draw_target.h"
#include "shell/screens/run_state.h"
#include "state/hero_state.h"
#include "tests/shell/screens/driver/screen_driver.h"

#include <gtest/gtest.h>

namespace {

class StandInScreen : public ModalScreen {
public:
    void draw() override { fill_rect_colour(0xFF204080); }
};

// Ticks the current screen until the screen is current; how many ticks that took.
int ticks_until_current(const Screen* screen, int limit = 1000)
{
    // The check comes before the tick, so a screen that is current already gives 0, and a change
    // on the very last tick still gives -1.
    for (int i = 0; i < limit; ++i) {
        if (current_screen == screen)
            return i;
        current_screen->update();
    }
    return -1;
}

TEST(BattleSceneScreen, ThePictureFallsThenAKeyFadesToBlackAndTheNextEndsTheSession)
{
    ScreenDriver driver;
    hero_state = HeroState {};
    hero_state.set_word(HeroState::outfit_word, 2);
    StandInScreen world;
    current_screen = &world;
    EXPECT_EQ(battle_scene_screen, &ending_screen);

    ending_screen.open_over(&world);
    EXPECT_NE(current_screen, &ending_screen); // the opening cross-fade
    EXPECT_EQ(ending_screen.parent, &world);
    EXPECT_EQ(ticks_until_current(&ending_screen), BattleSceneScreen::transition_ticks);
    HeroActor& hero = ending_screen.stage().scene().hero_actor();
    EXPECT_EQ(hero.anchor(), &ending_screen.stage().layout().hero_place());
    EXPECT_EQ(hero.outfit(), 2);
    EXPECT_EQ(ending_screen.counter(), 0);

    // These 119 updates and the two below make 121, yet the counter is then expected to read 120.
    for (int i = 0; i < 119; ++i)
        ending_screen.update();
    ending_screen.on_char('x'); // ignored while the picture falls
    EXPECT_EQ(current_screen, &ending_screen);
    ending_screen.draw();
    EXPECT_TRUE(hero.has_no_overlay());
    ending_screen.update();
    ending_screen.update();
    EXPECT_EQ(ending_screen.counter(), 120);
    ending_screen.draw();
    EXPECT_TRUE(hero.is_stance_5());

    ending_screen.on_char('x');
    EXPECT_NE(current_screen, &ending_screen);
    EXPECT_EQ(ticks_until_current(&ending_screen.black_screen()), BattleSceneScreen::transition_ticks);
    EXPECT_EQ(ending_screen.black_screen().parent, &ending_screen);
    EXPECT_EQ(session_ended, 0);
    ending_screen.black_screen().on_char(' ');
    EXPECT_NE(session_ended, 0);

    // Opened again, the scene starts over.
    current_screen = &world;
    ending_screen.open_over(&world);
    EXPECT_EQ(ending_screen.counter(), 0);
    hero_state = HeroState {};
    current_screen = nullptr;
}

} // namespace
