#pragma once

#include <cstdint>

// The block decompressor of the data files. A block is 360 bytes of code
// lengths (40 groups of 9 bytes for the 320 symbols), a 32-bit bit count N and
// ceil(N / 8) bytes of code bits; it unpacks to at most 102,400 bytes.

constexpr uint32_t block_symbol_count = 320;
constexpr uint32_t block_header_size = 364;
constexpr uint32_t block_output_limit = 102400;
constexpr uint32_t block_code_lengths_size = 360;

// The little-endian 32-bit word at p, the byte order of every word in the data files.
inline uint32_t read_u32(const uint8_t* p)
{
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16
        | static_cast<uint32_t>(p[3]) << 24;
}

// Unpacks the 320 code lengths of a block header (ninth bits first in a group).
void unpack_code_lengths(const uint8_t* groups, uint16_t* lengths);

// Decodes one block's code bits into the decoder's block buffer. False, with a
// reason, for a code-length set that is neither complete nor a single symbol,
// bits that lead to no symbol or run past N, more than 102,400 symbols or
// output bytes, or a copy whose source is not yet produced.
[[nodiscard]] bool decode_block(
    const uint16_t* lengths, const uint8_t* code_bits, uint32_t bit_count, const char** reason);

// The block buffer that decode_block fills, and the output size of the last
// decoded block (unpack_blocks may decode straight into its destination).
const uint8_t* block_buffer();
uint32_t block_output_size();

// Unpacks count blocks from the source range [source, source + source_size)
// and appends their outputs to destination, which holds room for
// destination_room bytes. Returns false with a reason when a block does not fit
// the source, fails to decode, or its output would pass destination_room;
// produced receives the bytes written. A null destination only checks.
[[nodiscard]] bool unpack_blocks(uint32_t count, const uint8_t* source, uint32_t source_size,
    uint8_t* destination, uint32_t destination_room, uint32_t* produced, const char** reason);
