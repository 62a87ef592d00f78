#pragma once

#include "base/seams.h"
#include "state/game_clock.h"

#include <ctime>

// A wall clock that stands where the test puts it.
inline time_t fake_wall_time = 0;
inline time_t fake_wall_clock() { return fake_wall_time; }

// The wall clock stands at `time` and the game clock, without offsets, starts on it.
inline void start_fake_game_clock(time_t time)
{
    wall_clock = fake_wall_clock;
    fake_wall_time = time;
    clock_forward_offset = 0;
    clock_backward_offset = 0;
    refresh_game_clock();
}
