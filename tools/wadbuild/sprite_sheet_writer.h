#pragma once

#include "tools/wadbuild/canvas.h"

#include <cstdint>
#include <vector>

// Writes frames of equal size as a sprite sheet: W, H, F, palette size, the
// palette (red, green, blue, alpha) and run-length packets of palette indexes,
// or of 4-byte colours when the frames use more than 256 colours.
std::vector<uint8_t> write_sprite_sheet(const std::vector<Canvas>& frames);
