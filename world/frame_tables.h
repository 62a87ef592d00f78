#pragma once

#include "base/direction.h"
#include "render/picture.h"

#include <array>
#include <cstdint>

// The frame tables the hero, the boat and the map objects draw from: pointers into the world
// pictures, fixed for the whole run (the pictures get their surfaces when a session loads
// them). A walking table holds two steps for each facing, left, down, up and right: entries
// 2 x facing - 2 and 2 x facing - 1. A prop table holds frame 0 (full, closed, intact) and
// frame 1 (emptied, open).
using FrameTable = const Picture* const*;

inline constexpr int person_look_count = 67;
inline constexpr int prop_look_count = 13;

// Person look n is walking set n of the world data file's people (entry 310 + n).
extern const std::array<std::array<const Picture*, 8>, person_look_count> character_frame_tables;
// Prop look n is the two-frame set of entry 377 + n.
extern const std::array<std::array<const Picture*, 2>, prop_look_count> prop_frame_tables;
// The one person outside the looks (entry 309).
extern const std::array<const Picture*, 8> archbaron_frame_table;

// Which of its two steps every figure shows: 0 for 32 ticks, then 1 for 32, whether it walks
// or not.
constexpr int frame_phase(uint32_t step_counter) { return static_cast<int>((step_counter & 63) >> 5); }

// Draws the frame of a walking table for a facing at its top-left corner (x, y); nothing
// without a table or a facing.
void draw_walking_frame(FrameTable table, uint32_t step_counter, Direction facing, int x, int y);
