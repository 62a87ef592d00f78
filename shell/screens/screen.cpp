#include "shell/screens/screen.h"

#include "base/seams.h"
#include "shell/screens/keyboard.h"
#include "shell/video/display.h"

namespace {

// The frame clock, shared by every screen. Times are unsigned millisecond readings;
// differences wrap in 32 bits.
uint32_t now_ms = 0;
uint32_t last_tick_ms = 0;
uint32_t second_start_ms = 0;
uint32_t long_tick_count = 0;
uint32_t last_draw_ms = 0;

constexpr uint32_t base_tick_ms = 1000 / ticks_per_second;
constexpr uint32_t extra_tick_ms = 1000 % ticks_per_second;
constexpr uint32_t draw_interval_ms = 1000 / draws_per_second;
// The first tick of each second is a long one when the second has any.
constexpr uint32_t first_tick_ms = base_tick_ms + (extra_tick_ms != 0 ? 1 : 0);

// now_ms - since as a signed difference. The millisecond counter wraps after 49.7 days, so
// times are only ever compared through their differences, never through sums.
int32_t ms_since(uint32_t since) { return static_cast<int32_t>(now_ms - since); }

bool is_key_or_mouse_event(uint8_t type) { return type >= SDL_KEYDOWN && type <= SDL_MOUSEBUTTONUP; }

}

Screen::Screen() { Screen::enter(); }

bool Screen::is_help_window() const { return false; }
void Screen::on_mouse_down(int, int, int) { }
void Screen::on_mouse_up(int, int, int) { }
void Screen::on_mouse_move(int, int, int, int, int) { }
void Screen::on_char(int) { }
void Screen::on_key_repeat(int) { }
void Screen::on_char_up(int) { }
void Screen::on_key_down(int, int) { }
void Screen::on_key_up(int) { }
void Screen::update() { }
void Screen::update_secondary() { update(); }
bool Screen::takes_input() const { return true; }
int Screen::child_count() const { return 0; }
Screen* Screen::child_at(int) { return nullptr; }

bool Screen::hotkey_modifier_held(int modifiers) const { return hotkey_modifier_active(modifiers); }

void Screen::handle_event(const SDL_Event* event)
{
    const KeyEventScope scope(event);
    if (event->type == SDL_KEYDOWN) {
        tick_counter = 0;
        last_repeat_tick = 0;
        held_key = event->key.keysym.sym;
    } else if (event->type == SDL_KEYUP) {
        held_key = 0;
    }

    if (is_key_or_mouse_event(event->type)) {
        for (int i = 0; i < child_count(); ++i) {
            Screen* child = child_at(i);
            if (!child)
                continue;
            child->handle_event(event);
            if (child->takes_input())
                return;
        }
    }

    switch (event->type) {
    case SDL_KEYDOWN:
        handle_key_down(*this, event->key);
        break;
    case SDL_KEYUP:
        handle_key_up(*this, event->key);
        break;
    case SDL_MOUSEMOTION:
        on_mouse_move(
            event->motion.x, event->motion.y, event->motion.xrel, event->motion.yrel, event->motion.state);
        break;
    case SDL_MOUSEBUTTONDOWN:
        on_mouse_down(event->button.button, event->button.x, event->button.y);
        break;
    case SDL_MOUSEBUTTONUP:
        on_mouse_up(event->button.button, event->button.x, event->button.y);
        break;
    case SDL_QUIT:
        quit_game();
        break;
    case SDL_VIDEOEXPOSE:
        // Without focus frames are not drawn, so an expose redraws once.
        if (!app_has_focus())
            draw_frame_now(this);
        break;
    default:
        break;
    }
}

int Screen::reset_clock()
{
    now_ms = millisecond_clock();
    long_tick_count = 0;
    // The last tick lies one tick length back, so the next one is due at once.
    last_tick_ms = now_ms - first_tick_ms;
    second_start_ms = last_tick_ms;
    return base_tick_ms;
}

void Screen::enter()
{
    reset_clock();
    held_key = 0;
    last_draw_ms = now_ms - draw_interval_ms;
}

void Screen::update_tree()
{
    update();
    for (int i = 0; i < child_count(); ++i)
        child_at(i)->update_tree();
}

void Screen::update_tree_secondary()
{
    update_secondary();
    for (int i = 0; i < child_count(); ++i)
        child_at(i)->update_tree_secondary();
}

int Screen::tick_length_ms() const
{
    if (extra_tick_ms == 0)
        return base_tick_ms;
    const int32_t into_second = static_cast<int32_t>(last_tick_ms - second_start_ms);
    if (static_cast<int64_t>(long_tick_count / extra_tick_ms) <= into_second / 1000)
        return base_tick_ms + 1;
    return base_tick_ms;
}

bool Screen::tick_due()
{
    const uint32_t length = tick_length_ms();
    const int32_t since_last = ms_since(last_tick_ms);
    if (since_last < static_cast<int32_t>(length)) {
        // The clock went back by more than two ticks: run one now.
        if (since_last < -2 * static_cast<int32_t>(base_tick_ms)) {
            last_tick_ms = now_ms;
            return true;
        }
        return false;
    }
    // Drop a backlog of more than four ticks and run just this one, as if it
    // were due now: the next one follows a tick length later. (Leaving the
    // last tick time in the future would make the next pump restart the clock.)
    if ((static_cast<uint32_t>(since_last) - base_tick_ms) / base_tick_ms > 4)
        last_tick_ms = now_ms - length;
    return true;
}

bool Screen::draw_due() const
{
    const int32_t since_draw = ms_since(last_draw_ms);
    return since_draw >= static_cast<int32_t>(draw_interval_ms) || since_draw < 0;
}

void Screen::advance_tick_clock()
{
    const uint32_t length = tick_length_ms();
    last_tick_ms += length;
    if (length > base_tick_ms)
        ++long_tick_count;
    const uint32_t seconds = (last_tick_ms - second_start_ms) / 1000;
    if (seconds != 0) {
        long_tick_count = 0;
        second_start_ms += 1000 * seconds;
    }
}

void Screen::pump_events()
{
    SDL_WaitEvent(nullptr);
    SDL_Event event;
    while (SDL_PollEvent(&event))
        handle_event(&event);
    now_ms = millisecond_clock();
    // A stall (a long load) or a clock going back restarts the schedule
    // instead of running a burst of catch-up ticks.
    const int32_t since_last = ms_since(last_tick_ms);
    if (since_last > 100 || since_last < 0)
        reset_clock();
}

void Screen::run_tick()
{
    if (held_key != 0 && tick_counter > ticks_per_second / 4
        && tick_counter - last_repeat_tick > ticks_per_second / 12) {
        bool taken = false;
        for (int i = 0; i < child_count() && !taken; ++i) {
            Screen* child = child_at(i);
            if (!child)
                continue;
            child->on_key_repeat(held_key);
            taken = child->takes_input();
        }
        if (!taken)
            on_key_repeat(held_key);
        last_repeat_tick = tick_counter;
    }
    update_tree();
    ++tick_counter;
}

void Screen::start_clock()
{
    last_tick_ms = millisecond_clock();
    held_key = 0;
}

bool app_has_focus()
{
    const int wanted = SDL_APPINPUTFOCUS | SDL_APPACTIVE;
    return (app_state_reader() & wanted) == wanted;
}

void draw_screen_tree(Screen* screen)
{
    screen->draw();
    for (int i = 0; i < screen->child_count(); ++i)
        screen->child_at(i)->draw();
}

void draw_frame_now(Screen* screen)
{
    last_draw_ms = now_ms;
    draw_screen_tree(screen);
    present_frame();
}

void run_frame_step()
{
    if (current_screen)
        current_screen->pump_events();

    if (!app_has_focus()) {
        // Only the schedule moves on, so nothing catches up when focus returns.
        while (current_screen && current_screen->tick_due())
            current_screen->advance_tick_clock();
        return;
    }

    while (current_screen && current_screen->tick_due()) {
        Screen* const screen = current_screen;
        screen->run_tick();
        screen->advance_tick_clock();
    }
    if (!current_screen)
        return;

    Screen* const screen = current_screen;
    if (!screen->draw_due() && screen == last_drawn_screen)
        return;
    draw_frame_now(screen);
    last_drawn_screen = current_screen;
}
