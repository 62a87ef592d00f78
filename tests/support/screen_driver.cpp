/*
 * Drives the shell one frame at a time with no real display, clock or keyboard. The constructor
 * points the shell's reader hooks at the fakes below, resets the shell's globals and then starts
 * video; the destructor takes all this down again. Pushed events wait in SDL's queue until step
 * runs a frame. The fakes and globals are shared by the whole process, so only one driver can
 * usefully live at a time.
 */
#include "tests/support/screen_driver.h"

#include "shell/display.h"
#include "shell/keyboard.h"
#include "shell/screen.h"
#include "shell/seams.h"

#include <cstdlib>
#include <cstring>

namespace {

uint32_t fake_ms = 0;
uint8_t fake_keys[SDLK_LAST] = {};
uint8_t fake_app_state = SDL_APPACTIVE | SDL_APPINPUTFOCUS | SDL_APPMOUSEFOCUS;
int fake_desktop_width = 0;
int fake_desktop_height = 0;

uint32_t fake_clock() { return fake_ms; }

const uint8_t* fake_key_state(int* count)
{
    if (count)
        *count = SDLK_LAST;
    return fake_keys;
}

void fake_desktop(int* width, int* height)
{
    *width = fake_desktop_width;
    *height = fake_desktop_height;
}

uint8_t fake_app() { return fake_app_state; }

// Runs before video_init and again after video_quit, so that no state passes from one driver to
// the next.
void reset_globals()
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
    window_size_index = 4;
    fullscreen_option = 0;
    triple_buffer_option = 0;
    fullscreen_toggle = 0;
    scanlines_enabled = 0;
    desktop_width = 0;
    desktop_height = 0;
    alt_modifier_stale = 0;
    meta_modifier_stale = 0;
}

void drain_events()
{
    SDL_Event event;
    while (SDL_PollEvent(&event)) { }
}

}

ScreenDriver::ScreenDriver(uint32_t start_ms, int desktop_width, int desktop_height)
{
    // Must come before video_init, since SDL reads the variable when video starts. The 1 replaces
    // a value already in the environment.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    fake_ms = start_ms;
    memset(fake_keys, 0, sizeof fake_keys);
    fake_app_state = SDL_APPACTIVE | SDL_APPINPUTFOCUS | SDL_APPMOUSEFOCUS;
    fake_desktop_width = desktop_width;
    fake_desktop_height = desktop_height;
    millisecond_clock = fake_clock;
    key_state_reader = fake_key_state;
    desktop_size_reader = fake_desktop;
    app_state_reader = fake_app;
    reset_globals();
    started_ = video_init();
    // Events queued while video started are dropped, so the first frame sees only what the test
    // pushes.
    drain_events();
}

ScreenDriver::~ScreenDriver()
{
    if (wake_timer_)
        SDL_RemoveTimer(wake_timer_);
    drain_events();
    video_quit();
    reset_globals();
    reset_seams();
}

// The timer follows real time, not fake_ms. A second call keeps the running timer, and a failed
// start leaves wake_timer_ as it was.
void ScreenDriver::start_wake_timer()
{
    if (!wake_timer_ && SDL_InitSubSystem(SDL_INIT_TIMER) == 0)
        wake_timer_ = SDL_AddTimer(1, wake_timer_callback, nullptr);
}

uint32_t ScreenDriver::time() { return fake_ms; }
void ScreenDriver::set_time(uint32_t ms) { fake_ms = ms; }
void ScreenDriver::advance(uint32_t ms) { fake_ms += ms; }

void ScreenDriver::set_focus(bool focus)
{
    fake_app_state = focus ? (SDL_APPACTIVE | SDL_APPINPUTFOCUS | SDL_APPMOUSEFOCUS) : SDL_APPACTIVE;
}

// Changes only the polled key state and queues no event; press and release do the reverse. Keys
// out of range are ignored.
void ScreenDriver::set_key_down(int key, bool down)
{
    if (key >= 0 && key < SDLK_LAST)
        fake_keys[key] = down ? 1 : 0;
}

void ScreenDriver::push(const SDL_Event& event)
{
    // SDL_PushEvent takes a non-const pointer and copies the event into its queue, so a local copy
    // is enough.
    SDL_Event copy = event;
    SDL_PushEvent(&copy);
}

namespace {

SDL_Event key_event(Uint8 type, Uint8 state, int key, int modifiers, int unicode)
{
    SDL_Event event {};
    event.type = type;
    event.key.type = type;
    event.key.state = state;
    event.key.keysym.sym = static_cast<SDLKey>(key);
    event.key.keysym.mod = static_cast<SDLMod>(modifiers);
    event.key.keysym.unicode = static_cast<Uint16>(unicode);
    return event;
}

}

void ScreenDriver::press(int key, int modifiers, int unicode)
{
    push(key_event(SDL_KEYDOWN, SDL_PRESSED, key, modifiers, unicode));
}

void ScreenDriver::release(int key, int modifiers)
{
    push(key_event(SDL_KEYUP, SDL_RELEASED, key, modifiers, 0));
}

void ScreenDriver::tap(int key, int modifiers, int unicode)
{
    press(key, modifiers, unicode);
    release(key, modifiers);
}

void ScreenDriver::step()
{
    // With this event the queue is never empty when the frame begins, even if the test pushed
    // nothing. It lines up behind the events already pushed.
    SDL_Event wake {};
    wake.type = SDL_USEREVENT;
    push(wake);
    run_frame_step();
}

void ScreenDriver::run_for(uint32_t ms, uint32_t step_ms)
{
    // Time moves in whole steps and rounds up: 100 ms in steps of 30 runs 4 frames and advances
    // 120 ms. step_ms must be above 0, or the loop does not end.
    for (uint32_t passed = 0; passed < ms; passed += step_ms) {
        advance(step_ms);
        step();
    }
}

bool ScreenDriver::write_frame(const std::string& path)
{
    return draw_target && SDL_SaveBMP(draw_target, path.c_str()) == 0;
}
