/*
 * Replaces the clock, keyboard, desktop-size and application-state readers of the shell with
 * functions over file-level variables, then starts SDL video on the dummy driver. The static
 * methods change those variables or push SDL events, and the shell's code sees both the next time
 * it reads its seams or its queue. Construction and destruction mirror each other: fakes and
 * globals are set before video starts, and both are put back after it quits.
 */
#include "tests/shell/video/driver/video_driver.h"

#include "base/seams.h"
#include "shell/video/display.h"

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

void reset_globals()
{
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

VideoDriver::VideoDriver(uint32_t start_ms, int desktop_width, int desktop_height)
{
    // SDL reads this variable when its video subsystem starts, so it must be set before
    // video_init.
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
    // Starting video can queue events of its own; dropping them leaves a test with only the events
    // it pushes.
    drain_events();
}

VideoDriver::~VideoDriver()
{
    // The timer goes first, so that it adds no events while the queue is drained and video shuts
    // down.
    if (wake_timer_)
        SDL_RemoveTimer(wake_timer_);
    drain_events();
    video_quit();
    reset_globals();
    reset_seams();
}

void VideoDriver::start_wake_timer()
{
    if (!wake_timer_ && SDL_InitSubSystem(SDL_INIT_TIMER) == 0)
        wake_timer_ = SDL_AddTimer(1, wake_timer_callback, nullptr);
}

uint32_t VideoDriver::time() { return fake_ms; }
void VideoDriver::set_time(uint32_t ms) { fake_ms = ms; }
void VideoDriver::advance(uint32_t ms) { fake_ms += ms; }

void VideoDriver::set_focus(bool focus)
{
    // Without focus the application still counts as active, so this state means unfocused but not
    // iconified.
    fake_app_state = focus ? (SDL_APPACTIVE | SDL_APPINPUTFOCUS | SDL_APPMOUSEFOCUS) : SDL_APPACTIVE;
}

bool VideoDriver::flow()
{
    advance(1);
    SDL_PumpEvents();
    // Peeking leaves the queue as it was. The wake-up pushed below makes the next call return
    // false until the program under test has emptied the queue.
    const bool between_frames = SDL_PeepEvents(nullptr, 1, SDL_PEEKEVENT, SDL_ALLEVENTS) == 0;
    SDL_Event wake {};
    wake.type = SDL_USEREVENT;
    SDL_PushEvent(&wake);
    return between_frames;
}

void VideoDriver::set_key_down(int key, bool down)
{
    if (key >= 0 && key < SDLK_LAST)
        fake_keys[key] = down ? 1 : 0;
}

void VideoDriver::push(const SDL_Event& event)
{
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

void VideoDriver::press(int key, int modifiers, int unicode)
{
    push(key_event(SDL_KEYDOWN, SDL_PRESSED, key, modifiers, unicode));
}

void VideoDriver::release(int key, int modifiers)
{
    push(key_event(SDL_KEYUP, SDL_RELEASED, key, modifiers, 0));
}

void VideoDriver::tap(int key, int modifiers, int unicode)
{
    press(key, modifiers, unicode);
    release(key, modifiers);
}

bool VideoDriver::write_frame(const std::string& path)
{
    return draw_target && SDL_SaveBMP(draw_target, path.c_str()) == 0;
}
