#pragma once

#include <cstdint>

// Division toward minus infinity, and the remainder that goes with it, never negative for a
// positive divisor: floor_div(-1, 40) is -1 and floor_mod(-1, 40) is 39.
constexpr int64_t floor_div(int64_t a, int64_t b)
{
    const int64_t quotient = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? quotient - 1 : quotient;
}

constexpr int64_t floor_mod(int64_t a, int64_t b) { return a - floor_div(a, b) * b; }
