#pragma once

#include <cstdint>
#include <vector>

// The pictures of the interface data file, entries 4 to 34, as sprite sheets
// (index 0 is entry 4).
std::vector<std::vector<uint8_t>> interface_pictures();
