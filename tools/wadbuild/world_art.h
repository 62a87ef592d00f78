#pragma once

#include <cstdint>
#include <vector>

// Every entry of the world data file, 0 to 392: sprite sheets, and the
// run-length shape streams of the six monster sprite sets (entries 19 to 24).
std::vector<std::vector<uint8_t>> world_entries();

// A 512x512 shape of tones 0 to 3 (row-major) as a shape stream: the count of
// leading blank samples (32-bit little-endian), runs as 16-bit big-endian words
// (length << 2 | tone) and two closing filler bytes.
std::vector<uint8_t> shape_stream(const std::vector<uint8_t>& tones);
