#pragma once

#include "render/picture.h"

#include <cstdint>

// Terrain bits of a tile's flags.
namespace tile_flags {
inline constexpr uint32_t blocks = 1; // nobody walks onto it (unless an object gives passage)
inline constexpr uint32_t slows = 2; // the hero pauses after stepping onto it
inline constexpr uint32_t water = 4; // only the boat enters it; not land
inline constexpr uint32_t forest = 8;
inline constexpr uint32_t hill = 16; // no encounters
inline constexpr uint32_t mountain = 32;
inline constexpr uint32_t counter = 64; // the action key reaches across it to the tile behind
inline constexpr uint32_t marked = 128; // set on some walkable tiles; nothing tests it
}

// One shared tile record: its picture (tile n shows entry 208 + n of the world data file) and
// its terrain bits.
struct Tile {
    const Picture* picture;
    uint32_t flags;

    bool has_flags(uint32_t mask) const { return (flags & mask) != 0; }
};

// The 100 tiles by tile number, from world/maps/tiles.tsv.
extern const Tile tile_records[];
