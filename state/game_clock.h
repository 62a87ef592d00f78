#pragma once

#include <cstdint>

// The game clock: whole seconds that follow the wall clock but never run backwards and never
// jump forward by more than a day between two readings. When the wall clock does either, the
// stored offsets shift so the clock continues 60 seconds after its previous reading.

// The previous reading of the game clock.
extern uint64_t last_game_time;
// At most one is non-zero after a re-base; stored in Settings words 20 and 21 (low 32 bits).
extern uint64_t clock_forward_offset;
extern uint64_t clock_backward_offset;

// The game time of a wall-clock time: t + forward - backward, modulo 2^64.
uint64_t game_time_of(int64_t wall_time);

// The game time now, re-basing first (and writing the settings file) when the wall clock
// moved back or more than 86400 seconds forward since the previous reading.
uint64_t game_now();

// last_game_time := the game time of the current wall-clock time (start-up, after the settings).
void refresh_game_clock();

// Sets the offsets so that the game time of `now` is `target`, stores them in the settings and
// writes the settings file; returns the result of the write.
[[nodiscard]] bool rebase_game_clock(uint64_t now, uint64_t target);

// Keeps the game clock within 90 days after t (the newest study record read): a clock before t
// or more than 90 days after it is re-based to one day after t. Returns the game time.
uint64_t check_game_clock_against(uint64_t t);
