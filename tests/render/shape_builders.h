#pragma once

#include <cstdint>
#include <vector>

// Shape streams of the sprite sets: a 32-bit little-endian count of leading blank samples,
// runs as 16-bit big-endian words (length << 2 | tone), then two filler bytes.
inline std::vector<uint8_t> shape_stream_bytes(uint32_t leading, const std::vector<uint16_t>& runs)
{
    std::vector<uint8_t> out;
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(static_cast<uint8_t>(leading >> shift));
    for (const uint16_t run : runs) {
        out.push_back(static_cast<uint8_t>(run >> 8));
        out.push_back(static_cast<uint8_t>(run));
    }
    out.push_back(0);
    out.push_back(0);
    return out;
}

// The stream of a 512x512 shape given as tones (row-major, 0 blank, 1 to 3 light to dark).
inline std::vector<uint8_t> shape_stream_of(const std::vector<uint8_t>& tones)
{
    uint32_t leading = 0;
    while (leading < tones.size() && tones[leading] == 0)
        ++leading;
    std::vector<uint16_t> runs;
    for (size_t i = leading; i < tones.size();) {
        size_t length = 1;
        while (i + length < tones.size() && length < 16383 && tones[i + length] == tones[i])
            ++length;
        runs.push_back(static_cast<uint16_t>(length << 2 | tones[i]));
        i += length;
    }
    return shape_stream_bytes(leading, runs);
}
