#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

// Hand-made blocks and entries in the data-file format, so the reader's tests
// need no encoder.

inline void put_u32(std::vector<uint8_t>& out, uint32_t value)
{
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(static_cast<uint8_t>(value >> shift));
}

// A block from code lengths (symbol -> length) and code bits written as a
// string of '0' and '1'; bit_count defaults to the string's length.
inline std::vector<uint8_t> make_block(const std::map<int, int>& lengths, const std::string& bits,
    int64_t bit_count = -1, uint8_t spare_fill = 0)
{
    std::vector<uint8_t> out;
    uint16_t all[320] = {};
    for (const auto& [symbol, length] : lengths)
        all[symbol] = static_cast<uint16_t>(length);
    for (int g = 0; g < 40; ++g) {
        uint8_t ninth = 0;
        for (int k = 0; k < 8; ++k)
            ninth = static_cast<uint8_t>(ninth | (all[8 * g + k] >> 8 & 1) << (7 - k));
        out.push_back(ninth);
        for (int k = 0; k < 8; ++k)
            out.push_back(static_cast<uint8_t>(all[8 * g + k]));
    }
    put_u32(out, static_cast<uint32_t>(bit_count < 0 ? static_cast<int64_t>(bits.size()) : bit_count));
    std::vector<uint8_t> code((bits.size() + 7) / 8, 0);
    for (size_t i = 0; i < bits.size(); ++i)
        if (bits[i] == '1')
            code[i / 8] = static_cast<uint8_t>(code[i / 8] | 0x80 >> (i % 8));
    if (bits.size() % 8)
        code.back() = static_cast<uint8_t>(code.back() | (spare_fill & (0xFF >> (bits.size() % 8))));
    out.insert(out.end(), code.begin(), code.end());
    return out;
}

// The plainest block: the 256 literals at length 8, so a byte's code is its
// complement.
inline std::vector<uint8_t> literal_block(const std::vector<uint8_t>& data)
{
    std::map<int, int> lengths;
    for (int s = 0; s < 256; ++s)
        lengths[s] = 8;
    std::string bits;
    for (const uint8_t byte : data)
        for (int b = 7; b >= 0; --b)
            bits += ((~byte >> b) & 1) ? '1' : '0';
    return make_block(lengths, bits);
}

// A block of `size` bytes (1 to 102,400) made almost wholly of copies: one literal 0, then
// 67-byte copies of it (3 bits each), then literal 0s; about 940 bytes for a full block.
inline std::vector<uint8_t> copy_block(uint32_t size)
{
    // Two symbols of length 1: copy 319 (67 bytes) has code 0, symbol 0 (the literal and the
    // position 0) code 1.
    std::string bits = "1";
    uint32_t produced = 1;
    for (; produced + 67 <= size; produced += 67)
        bits += "011";
    for (; produced < size; ++produced)
        bits += "1";
    return make_block({ { 0, 1 }, { 319, 1 } }, bits);
}

// An entry: header (payload size, unpacked size, block count) and blocks.
inline std::vector<uint8_t> make_entry(const std::vector<std::vector<uint8_t>>& blocks, uint32_t unpacked)
{
    std::vector<uint8_t> payload;
    for (const auto& block : blocks)
        payload.insert(payload.end(), block.begin(), block.end());
    std::vector<uint8_t> out;
    put_u32(out, static_cast<uint32_t>(payload.size()));
    put_u32(out, unpacked);
    put_u32(out, static_cast<uint32_t>(blocks.size()));
    out.insert(out.end(), payload.begin(), payload.end());
    return out;
}

inline std::vector<uint8_t> join(std::initializer_list<std::vector<uint8_t>> parts)
{
    std::vector<uint8_t> out;
    for (const auto& part : parts)
        out.insert(out.end(), part.begin(), part.end());
    return out;
}

// An entry of full copy blocks, unpacking to count x 102,400 bytes.
inline std::vector<uint8_t> copy_entry(uint32_t count)
{
    return make_entry(std::vector<std::vector<uint8_t>>(count, copy_block(102400)), count * 102400);
}
