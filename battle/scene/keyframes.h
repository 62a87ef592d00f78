#pragma once

#include <cstdint>

// Keyframe tables: one value per thirtieth of a second of an effect.

// Rising of numbers and texts.
constexpr int32_t hop_keyframes[] = { 0, 18, 30, 40, 30, 30 };
// Horizontal shake while hurt.
constexpr int32_t shake_keyframes[] = { 5, -4, 3, -2, 1, 0 };
// Jumps; the last unit lands 10 pixels below the ground.
constexpr int32_t jump_arc_keyframes[] = { 0, 50, 75, 86, 100, 84, 70, 43, -10 };
// Leaping in.
constexpr int32_t leap_keyframes[] = { 0, 100, 150, 175, 200, 200, 175, 150, 100, 0 };

// The value of a table at a keyframe index, held at the ends.
template <int N> constexpr int32_t keyframe_value(const int32_t (&table)[N], int64_t index)
{
    return table[index < 0 ? 0 : index >= N ? N - 1 : index];
}
