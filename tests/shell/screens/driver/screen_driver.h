#pragma once

#include "tests/shell/video/driver/video_driver.h"

// Runs real screens headless on the video driver: the screen stack, the key-repeat state
// and the run-state flags start clear and are put back when the driver is destroyed.
class ScreenDriver : public VideoDriver {
public:
    explicit ScreenDriver(uint32_t start_ms = 100000, int desktop_width = 0, int desktop_height = 0);
    ~ScreenDriver();

    // One run_frame_step; a wake-up event is queued first so the pump never blocks.
    static void step();
    // Frame steps every step_ms for ms of fake time.
    static void run_for(uint32_t ms, uint32_t step_ms = 1);
};
