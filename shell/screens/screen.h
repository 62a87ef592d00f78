#pragma once

#include "shell/screens/run_state.h"

#include <SDL/SDL.h>

#include <cstdint>

// Base of every screen. A screen is driven by run_frame_step: events reach it
// through handle_event, its logic runs in fixed-rate update ticks and it is
// drawn at most every 16 ms. Screens own nothing of the stack; whoever builds a
// screen keeps it alive.
class Screen {
public:
    Screen();
    virtual ~Screen() = default;

    virtual bool is_help_window() const;
    virtual void on_mouse_down(int button, int x, int y);
    virtual void on_mouse_up(int button, int x, int y);
    virtual void on_mouse_move(int x, int y, int x_motion, int y_motion, int button_state);
    virtual void on_char(int character);
    virtual void on_key_repeat(int key);
    virtual void on_char_up(int character);
    // shift is the SDL modifier and 3 (the two Shift bits).
    virtual void on_key_down(int key, int shift);
    virtual void on_key_up(int key);
    // One tick of the screen's own logic.
    virtual void update();
    virtual void update_secondary();
    virtual void draw() = 0;
    // Whether the last key or mouse event offered to this screen was used by it;
    // a parent stops offering an event at the first child that answers true.
    virtual bool takes_input() const;
    virtual int child_count() const;
    // Must return a screen for every index below child_count.
    virtual Screen* child_at(int index);
    virtual bool hotkey_modifier_held(int modifiers) const;
    virtual void handle_event(const SDL_Event* event);
    // Restarts the tick schedule so the next tick is due at once; returns the tick length.
    virtual int reset_clock();
    virtual void enter();
    virtual void update_tree();
    virtual void update_tree_secondary();
    virtual int tick_length_ms() const;
    virtual bool tick_due();
    virtual bool draw_due() const;
    virtual void advance_tick_clock();
    virtual void pump_events();
    virtual void run_tick();
    virtual void start_clock();

    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;
};

constexpr int ticks_per_second = 120;
constexpr int draws_per_second = 60;
// Durations of the game are often counted in thirtieths of a second.
constexpr int ticks_per_30th = ticks_per_second / 30;

// True when the application has input focus and is not iconified.
bool app_has_focus();

// One frame step of current_screen: events, due ticks, and a draw when due.
void run_frame_step();

// Draws a screen and then each of its children.
void draw_screen_tree(Screen* screen);
// Draws the screen tree and presents the frame at once; the next draw is due a draw
// interval from now.
void draw_frame_now(Screen* screen);
