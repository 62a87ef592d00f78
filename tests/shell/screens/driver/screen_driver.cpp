/*
 * Runs frame steps on fake time and clears the global screen state around them. The constructor
 * and destructor share one reset, so a pointer to a destroyed screen or a half-counted key repeat
 * can't carry over into the next test.
 */
#include "tests/shell/screens/driver/screen_driver.h"

#include "shell/screens/keyboard.h"
#include "shell/screens/screen.h"

namespace {

void reset_screen_globals()
{
    current_screen = nullptr;
    last_drawn_screen = nullptr;
    session_ended = 0;
    quit_requested = 0;
    held_key = 0;
    tick_counter = 0;
    last_repeat_tick = 0;
    direction_repeat_count = 0;
    for (int& button : direction_buttons)
        button = 0;
}

}

ScreenDriver::ScreenDriver(uint32_t start_ms, int desktop_width, int desktop_height)
    : VideoDriver(start_ms, desktop_width, desktop_height)
{
    reset_screen_globals();
}

ScreenDriver::~ScreenDriver() { reset_screen_globals(); }

void ScreenDriver::step()
{
    SDL_Event wake {};
    wake.type = SDL_USEREVENT;
    push(wake);
    run_frame_step();
}

void ScreenDriver::run_for(uint32_t ms, uint32_t step_ms)
{
    // The last step may overshoot: run_for(100, 30) takes four steps and ends 120 ms later.
    for (uint32_t passed = 0; passed < ms; passed += step_ms) {
        advance(step_ms);
        step();
    }
}
