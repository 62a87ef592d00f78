#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The packed form of a data file and its manifest (one line per entry: number,
// unpacked size, FNV-1a 64-bit checksum of the unpacked bytes).
struct PackedWad {
    std::vector<uint8_t> bytes;
    std::string manifest;
};

PackedWad pack_wad(const std::vector<std::vector<uint8_t>>& entries);

uint64_t fnv1a64(const uint8_t* data, size_t size);

// Loads the packed bytes with the program's own reader and compares every
// entry with what was packed; false with a message when anything differs.
bool check_wad(const PackedWad& packed, const std::vector<std::vector<uint8_t>>& entries, const char* name,
    std::string& error);
