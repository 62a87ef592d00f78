#pragma once

#include <cstdint>
#include <vector>

// Appends a 32-bit word, lowest byte first, as every data-file word is stored.
inline void put_u32(std::vector<uint8_t>& out, uint32_t value)
{
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(static_cast<uint8_t>(value >> shift));
}
