#pragma once

#include <SDL/SDL.h>

#include <cstdint>
#include <string>

// Runs SDL video headless: the dummy video driver, a fake millisecond clock, a fake
// keyboard state and desktop, and injected SDL events. One driver at a time; it puts the
// display and the seams back when destroyed.
class VideoDriver {
public:
    explicit VideoDriver(uint32_t start_ms = 100000, int desktop_width = 0, int desktop_height = 0);
    ~VideoDriver();
    VideoDriver(const VideoDriver&) = delete;
    VideoDriver& operator=(const VideoDriver&) = delete;

    // Whether video started (SDL_SetVideoMode and the back buffer).
    bool started() const { return started_; }

    static uint32_t time();
    static void set_time(uint32_t ms);
    static void advance(uint32_t ms);
    // One millisecond more for a program that reads the clock in its own frame loop; true when
    // the reading comes between frames. Every reading leaves a wake-up event behind, so an
    // empty queue means that a frame's events were just handled.
    static bool flow();

    // Input focus and the active (not iconified) state.
    static void set_focus(bool focus);
    // The keyboard state that direction tests read.
    static void set_key_down(int key, bool down);

    // Queue events for the next frame step.
    static void push(const SDL_Event& event);
    static void press(int key, int modifiers = 0, int unicode = 0);
    static void release(int key, int modifiers = 0);
    // A press and its release.
    static void tap(int key, int modifiers = 0, int unicode = 0);

    // Starts the 1-millisecond wake-up timer, for code that runs its own frame
    // loop (the pump then never blocks for long).
    void start_wake_timer();

    // The frame of draw_target as a BMP file.
    static bool write_frame(const std::string& path);

private:
    bool started_ = false;
    SDL_TimerID wake_timer_ = nullptr;
};
