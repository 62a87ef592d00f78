#pragma once

#include <cstdint>

// The one shared Park-Miller minimal-standard generator (multiplier 16807, modulus 2^31 - 1).
// Every random decision of the game draws from it.

// Generator state, always within 1 .. 2^31 - 2 once seeded.
extern int64_t random_state;

// Seeds the generator (start-up uses the wall-clock time; tests use fixed seeds). A seed outside
// 1 .. 2^31 - 2 is brought into that range, so the generator can never stick at 0.
void seed_random(int64_t seed);

// A number from 1 to n inclusive; n = 0 returns 1 without advancing the generator.
// A chance of 1 in n is a draw equal to 1.
uint32_t random_range(uint32_t n);
