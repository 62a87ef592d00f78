#pragma once

#include <cstdint>

// A point of a battle stage: x is the screen column, z the distance towards the viewer (small
// values far back) and height the pixels above the ground.
struct GroundPoint {
    int32_t x = 0;
    int32_t z = 0;
    int32_t height = 0;
};

constexpr bool operator==(const GroundPoint& a, const GroundPoint& b)
{
    return a.x == b.x && a.z == b.z && a.height == b.height;
}
constexpr bool operator!=(const GroundPoint& a, const GroundPoint& b) { return !(a == b); }

// The screen row of a point's foot: the ground line at z 0 is row 360; the half truncates
// towards zero, so z -1 stays on row 360.
constexpr int32_t ground_screen_y(int32_t z, int32_t height) { return 360 + z / 2 - height; }

// The sort key of a point: larger is farther back and drawn first.
constexpr int32_t ground_depth(int32_t z) { return 736 - z; }

// Depth of what must sort behind everything, the background.
constexpr int32_t farthest_depth = 2147483647;
