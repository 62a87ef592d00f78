#pragma once

#include "base/random_range.h"

#include <cstdint>
#include <vector>

// Scripting the shared generator for tests, through its seed alone.

// One draw a script expects: random_range (n) gives value.
struct ScriptedDraw {
    uint32_t n;
    uint32_t value;
};

// Seeds the generator so that its next draws are the script's; false when none of the tried
// seeds gives it (keep scripts short: about 1 in the product of their n succeeds).
inline bool seed_for_draws(const std::vector<ScriptedDraw>& script, int64_t tries = 20000000)
{
    for (int64_t k = 1; k <= tries; ++k) {
        // Spread the seeds over the whole state space.
        const int64_t seed = (k * 48271) % 2147483647;
        seed_random(seed);
        bool matches = true;
        for (const ScriptedDraw& draw : script) {
            if (random_range(draw.n) != draw.value) {
                matches = false;
                break;
            }
        }
        if (matches) {
            seed_random(seed);
            return true;
        }
    }
    return false;
}

// Sets the generator so that its next state is `next` (1 .. 2^31 - 2): the next
// random_range (n) then gives next % n + 1 for every n.
inline void script_next_state(int64_t next)
{
    constexpr int64_t modulus = 2147483647;
    // The inverse of the multiplier 16807 modulo 2^31 - 1.
    int64_t inverse = 1;
    int64_t base = 16807;
    for (int64_t e = modulus - 2; e > 0; e >>= 1) {
        if (e & 1)
            inverse = inverse * base % modulus;
        base = base * base % modulus;
    }
    random_state = next % modulus * inverse % modulus;
}

// The number of draws that took the generator from `before` to its state now; -1 when more
// than `limit`.
inline int draws_since(int64_t before, int limit = 100000)
{
    const int64_t now = random_state;
    const int64_t saved = random_state;
    random_state = before;
    int count = 0;
    while (random_state != now && count <= limit) {
        (void)random_range(2);
        ++count;
    }
    random_state = saved;
    return count > limit ? -1 : count;
}
