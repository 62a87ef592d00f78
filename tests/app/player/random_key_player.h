#pragma once

#include "tests/app/player/keyboard_player.h"

#include <random>
#include <string>

// A player who presses random keys at human speed (a key every 100 to 400 ms, arrows held for
// a while): letters, digits, the arrows, SPACE, ENTER, ESC, TAB, BACKSPACE, F1 and F2, never
// with Alt or Ctrl. In the start menu it continues the saved game written for it, so one game
// type is played throughout; anywhere else every key is its generator's choice.
class RandomKeyPlayer : public KeyboardPlayer {
public:
    // The games list holds one saved game of the type, save number 0, before the first run.
    RandomKeyPlayer(const std::string& identifier, uint32_t seed);

    void look(Screen* current) override;

    // Start menus seen (each a return from a session, or the program's start).
    int menus_seen = 0;
    int sessions_seen = 0;

private:
    std::minstd_rand generator_;
    bool in_session_ = false;
};
