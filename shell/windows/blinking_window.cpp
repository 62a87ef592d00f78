/*
 * Runs a two-state blink off a countdown that each update lowers.
 */
#include "shell/windows/blinking_window.h"

#include "shell/screens/keyboard.h"

void BlinkingWindow::update()
{
    // The test is for below zero, so a countdown of 32 lasts 33 updates.
    if (--blink_countdown < 0) {
        blink_phase = !blink_phase;
        blink_countdown = blink_period();
    }
    // The direction buttons still count here: ModalScreen::update clears them.
    if (is_direction(held_direction(uses_alternate_keys())))
        blink_countdown = 0;
    ModalScreen::update();
}

void BlinkingWindow::open_over(Screen* below)
{
    parent = below;
    restart_blink();
    current_screen = this;
    callback = nullptr;
    enter();
}

bool BlinkingWindow::mark_shown() const
{
    // With a direction held, update zeroes the countdown and the phase flips every time; the last
    // test hides that.
    return blink_phase == 1 || current_screen != this || is_direction(held_direction(uses_alternate_keys()));
}

void BlinkingWindow::restart_blink()
{
    blink_phase = 1;
    blink_countdown = blink_period();
}
