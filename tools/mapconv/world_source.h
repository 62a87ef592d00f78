#pragma once

#include "tools/mapconv/world_check.h"

#include <string>

// The C++ source of the constant world table of a checked world: the tile records, the grids,
// the warps, the map definitions in map-number order, the sail-in points and the edge travel
// flags.
std::string world_table_source(const World& world);
