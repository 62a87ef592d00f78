/*
 * Advances one shared state by multiplying it by 16807 modulo 2^31 - 1, then folds it into 1 to n.
 */
#include "base/random_range.h"

namespace {

constexpr int64_t modulus = 2147483647; // 2^31 - 1

}

int64_t random_state = 1;

void seed_random(int64_t seed)
{
    int64_t state = seed % modulus;
    if (state < 0)
        state += modulus;
    random_state = state == 0 ? 1 : state;
}

uint32_t random_range(uint32_t n)
{
    if (n == 0)
        return 1;
    // Schrage's method: 127773 = modulus div 16807, 2836 = modulus mod 16807.
    int64_t s = random_state;
    const int64_t q = s / 127773;
    const int64_t r = s - q * 127773;
    // Both products stay below the modulus, so one addition repairs a negative difference.
    s = 16807 * r - 2836 * q;
    if (s < 0)
        s += modulus;
    random_state = s;
    return static_cast<uint32_t>(s) % n + 1;
}
