#pragma once

#include "shell/screens/window.h"

// The level of the windows that blink: menus, prompts, text windows and the prompts
// that have no preselected choice. The phase changes every 33 ticks while the window
// waits; a mark drawn under the blink rule stays steady while a direction is held or
// another screen is open over the window.
class BlinkingWindow : public Window {
public:
    // Ticks from one change of the phase to the next, less one.
    static int blink_period() { return ticks_per_30th * 8; }

    // The blink, then the direction buttons and direction repeat of the modal level.
    void update() override;
    // Made current over below with the blink on and a full countdown.
    void open_over(Screen* below) override;

    // Whether a blinking mark shows in this frame.
    bool mark_shown() const;
    // Blink on with a full countdown, as every opening starts.
    void restart_blink();

    int blink_phase = 0;
    int blink_countdown = 0;
};
