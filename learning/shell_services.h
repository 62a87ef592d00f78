#pragma once

#include <cstdint>

// The shell's clock, random numbers and scheduler settings, as the learning
// engine uses them.
uint64_t game_now();
uint32_t random_range(uint32_t n);
// The value of one settings word.
int32_t settings_word(int word);
