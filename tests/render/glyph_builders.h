#pragma once

#include "tests/render/surface_helpers.h"

#include <cstdint>
#include <functional>

// Entry bytes of glyph records whose pixels a function gives.
using InkAt = std::function<bool(int x, int y)>;

// One record of a square glyph of the given side (16 or 48), rows of side / 8 bytes.
inline void add_glyph(Bytes& bytes, uint16_t code, int side, const InkAt& ink)
{
    bytes.u16(code);
    for (int y = 0; y < side; ++y)
        for (int byte = 0; byte < side / 8; ++byte) {
            uint32_t value = 0;
            for (int bit = 0; bit < 8; ++bit)
                value = value << 1 | (ink(8 * byte + bit, y) ? 1 : 0);
            bytes.u8(value);
        }
}

inline void add_glyph16(Bytes& bytes, uint16_t code, const InkAt& ink) { add_glyph(bytes, code, 16, ink); }
inline void add_glyph48(Bytes& bytes, uint16_t code, const InkAt& ink) { add_glyph(bytes, code, 48, ink); }

inline ByteStream stream_over(const Bytes& bytes)
{
    return ByteStream(bytes.data.data(), static_cast<uint32_t>(bytes.data.size()));
}

// The 4,096 bytes of an ASCII font whose pixels a function of the character gives.
using CharInkAt = std::function<bool(int c, int x, int y)>;

inline Bytes ascii_font_entry(const CharInkAt& ink)
{
    Bytes bytes;
    for (int c = 0; c < 128; ++c)
        for (int y = 0; y < 16; ++y) {
            uint32_t row = 0;
            for (int x = 0; x < 16; ++x)
                row = row << 1 | (ink(c, x, y) ? 1 : 0);
            bytes.u16(row);
        }
    return bytes;
}

// The 8,704 bytes of a proportional font: widths, and rows from a function.
inline Bytes prop_font_entry(const std::function<uint32_t(int c)>& width, const CharInkAt& ink)
{
    Bytes bytes;
    for (int c = 0; c < 128; ++c) {
        bytes.u32(width(c));
        for (int y = 0; y < 16; ++y) {
            uint32_t row = 0;
            for (int x = 0; x < 32; ++x)
                row = row << 1 | (ink(c, x, y) ? 1 : 0);
            bytes.u32(row);
        }
    }
    return bytes;
}
