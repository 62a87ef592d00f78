#pragma once

#include "tools/wadbuild/canvas.h"

#include <vector>

// The 100 map tiles, 40x40 and opaque, in tile-number order. Each tile's
// picture fits its terrain flags; the names below say what each one shows
// (the maps choose tiles by these numbers).
std::vector<Canvas> tile_pictures();

// What tile n shows, in a few words, for the contact sheets and map authors.
const char* tile_name(int n);
