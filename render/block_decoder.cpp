/*
 * Unpacks a run of blocks, each a header of code lengths and a bit count followed by code bits,
 * into one output. unpack_blocks walks the blocks, expands the lengths with unpack_code_lengths
 * and calls decode_block, which builds a canonical prefix code and turns the bits into literal
 * bytes and copies from earlier in the same block. Code tables and output live in one shared work
 * area, so a block's bytes must be copied out before the next decode. Failures return false with a
 * fixed message in reason.
 */
#include "render/block_decoder.h"

#include <cstring>

namespace {

// Codes of up to fast_bits bits are found with one table look-up; longer ones
// are walked bit by bit through the canonical counts.
constexpr int fast_bits = 11;
constexpr uint32_t fast_size = 1u << fast_bits;
// A complete binary code of n symbols is at most n - 1 bits deep. The limit also keeps every
// length a valid index into count and first_index.
constexpr uint16_t max_length = block_symbol_count - 1;

// The decoder's shared work area: one block at a time, not re-entrant.
struct DecoderBuffers {
    uint16_t count[block_symbol_count];      // symbols per code length
    uint16_t first_index[block_symbol_count]; // position of a length's first symbol in sorted
    uint16_t sorted[block_symbol_count];     // by length, then by decreasing symbol
    // Fast table entry: symbol << 16 | length; 0 means "longer code or no code".
    uint32_t fast[fast_size];
    uint16_t longest;
    uint8_t block[block_output_limit];
    uint32_t output_size;
};

DecoderBuffers decoder_buffers;

// Checks the code-length set and builds the canonical code: at each length the
// symbols from the highest number down take consecutive codes.
bool build_code(const uint16_t* lengths, const char** reason)
{
    DecoderBuffers& d = decoder_buffers;
    memset(d.count, 0, sizeof d.count);
    uint32_t used = 0;
    for (uint32_t s = 0; s < block_symbol_count; ++s) {
        if (lengths[s] > max_length) {
            *reason = "a code length above 319";
            return false;
        }
        if (lengths[s]) {
            ++d.count[lengths[s]];
            ++used;
        }
    }
    if (used == 0) {
        *reason = "a block without any code";
        return false;
    }
    // Ends at 1 or above, because at least one symbol has been counted.
    d.longest = max_length;
    while (d.count[d.longest] == 0)
        --d.longest;

    // A lone symbol cannot fill a code tree, so it skips this test; its code is all zero bits, and
    // a 1 bit then leads to no symbol.
    if (used > 1) {
        // Count the open code-tree nodes level by level; more open nodes than
        // symbols still to place can never be filled.
        uint32_t open = 1;
        uint32_t left = used;
        // Lengths 1, 2, 2 pass: open goes 2 - 1 = 1, then 2 - 2 = 0. Lengths 2, 2 fail, with two
        // nodes open and nothing left to place. Since open never exceeds left after a level,
        // doubling it cannot overflow.
        for (uint32_t length = 1; length <= d.longest; ++length) {
            open *= 2;
            if (d.count[length] > open) {
                *reason = "an over-full code";
                return false;
            }
            open -= d.count[length];
            left -= d.count[length];
            if (open > left) {
                *reason = "an incomplete code";
                return false;
            }
        }
        if (open != 0) {
            *reason = "an incomplete code";
            return false;
        }
    }

    uint16_t index = 0;
    for (uint32_t length = 1; length <= d.longest; ++length) {
        d.first_index[length] = index;
        index = static_cast<uint16_t>(index + d.count[length]);
    }
    // A scratch copy advances while sorting, so first_index stays intact for decoding. Its slots
    // at 0 and beyond longest may hold old values, but no symbol here has those lengths.
    uint16_t fill[block_symbol_count];
    memcpy(fill, d.first_index, sizeof fill);
    for (int s = block_symbol_count - 1; s >= 0; --s)
        if (lengths[s])
            d.sorted[fill[lengths[s]]++] = static_cast<uint16_t>(s);

    memset(d.fast, 0, sizeof d.fast);
    uint32_t code = 0;
    // With symbols 65, 66, 67 of lengths 1, 2, 2, sorted is 65, 67, 66 and the codes are 0, 10,
    // 11. Symbol 65 fills entries 0 to 1023, 67 fills 1024 to 1535 and 66 fills 1536 to 2047, so
    // any bits after a code still find it.
    for (uint32_t length = 1; length <= d.longest && length <= fast_bits; ++length) {
        for (uint32_t k = 0; k < d.count[length]; ++k, ++code) {
            const uint32_t symbol = d.sorted[d.first_index[length] + k];
            const uint32_t begin = code << (fast_bits - length);
            const uint32_t end = (code + 1) << (fast_bits - length);
            for (uint32_t e = begin; e < end; ++e)
                d.fast[e] = symbol << 16 | length;
        }
        code <<= 1;
    }
    return true;
}

struct BitReader {
    const uint8_t* bytes;
    uint32_t byte_count;
    uint32_t bit_count;
    // 64 bits wide, so adding a code length cannot wrap even near the largest bit_count.
    uint64_t position;

    // The next 32 bits from the position, most significant first; bytes past
    // the code bits read as 0.
    uint32_t peek32() const
    {
        const uint64_t byte = position >> 3;
        uint64_t window = 0;
        if (byte + 8 <= byte_count) {
            for (int i = 0; i < 8; ++i)
                window = window << 8 | bytes[byte + i];
        } else {
            for (uint64_t i = 0; i < 8; ++i)
                window = window << 8 | (byte + i < byte_count ? bytes[byte + i] : 0);
        }
        // The shift drops the bits already used in the first byte; at most 7 go, so the upper 32
        // bits left are all real window bits.
        return static_cast<uint32_t>(window << (position & 7) >> 32);
    }
};

// Decodes one symbol; -1 when the bits lead to no symbol or past the bit count.
int decode_symbol(BitReader& reader)
{
    const DecoderBuffers& d = decoder_buffers;
    const uint32_t window = reader.peek32();
    const uint32_t entry = d.fast[window >> (32 - fast_bits)];
    if (entry) {
        const uint32_t length = entry & 0xFFFF;
        // The zero padding of peek32 can complete a code that the input cuts short; this test
        // rejects it.
        if (reader.position + length > reader.bit_count)
            return -1;
        reader.position += length;
        return static_cast<int>(entry >> 16);
    }
    // Canonical walk: rel is the code read so far minus the first code of its length.
    uint32_t rel = 0;
    // The position has not moved yet, so the walk starts again at the code's first bit.
    for (uint32_t length = 1; length <= d.longest; ++length) {
        if (reader.position >= reader.bit_count)
            return -1;
        const uint64_t byte = reader.position >> 3;
        const uint32_t bit = reader.bytes[byte] >> (7 - (reader.position & 7)) & 1;
        ++reader.position;
        rel = rel * 2 + bit;
        if (rel < d.count[length])
            return d.sorted[d.first_index[length] + rel];
        // With one code of length 1 and two of length 2, the bits 1, 0 give rel 1, reduced to 0,
        // then 0 again, which is below 2 and selects the first symbol of length 2.
        rel -= d.count[length];
        // Reached only with a one-symbol code, where rel could otherwise double through long empty
        // lengths until it overflowed.
        if (rel >= block_symbol_count)
            return -1;
    }
    return -1;
}

}

// Each nine-byte group holds eight 9-bit lengths: the first byte carries their top bits, highest
// bit first, and the others their low eight bits. A group starting 0x80, 0x05 gives 256 + 5 = 261
// for its first length.
void unpack_code_lengths(const uint8_t* groups, uint16_t* lengths)
{
    for (uint32_t g = 0; g < block_symbol_count / 8; ++g) {
        const uint8_t* group = groups + 9 * g;
        for (uint32_t k = 0; k < 8; ++k)
            lengths[8 * g + k] = static_cast<uint16_t>((group[0] >> (7 - k) & 1) << 8 | group[1 + k]);
    }
}

bool decode_block(const uint16_t* lengths, const uint8_t* code_bits, uint32_t bit_count,
                  const char** reason)
{
    DecoderBuffers& d = decoder_buffers;
    // Cleared first and set only on success, so a failed decode reports no output even if it wrote
    // part of the block.
    d.output_size = 0;
    if (!build_code(lengths, reason))
        return false;

    BitReader reader { code_bits, bit_count / 8 + (bit_count % 8 != 0), bit_count, 0 };
    uint8_t* const out = d.block;
    uint32_t produced = 0;
    uint32_t symbols = 0;
    while (reader.position < bit_count) {
        const int symbol = decode_symbol(reader);
        if (symbol < 0) {
            *reason = "code bits that lead to no symbol";
            return false;
        }
        if (symbol < 256) {
            if (++symbols > block_output_limit || produced >= block_output_limit) {
                *reason = "a block of more than 102,400 bytes";
                return false;
            }
            out[produced++] = static_cast<uint8_t>(symbol);
            continue;
        }
        const int row = reader.position < bit_count ? decode_symbol(reader) : -1;
        const int column = row >= 0 && reader.position < bit_count ? decode_symbol(reader) : -1;
        if (column < 0) {
            *reason = "a copy without its source position";
            return false;
        }
        // A copy uses three symbols: length, row and column. The symbol total has its own limit,
        // apart from the byte total.
        symbols += 3;
        if (symbols > block_output_limit) {
            *reason = "a block of more than 102,400 symbols";
            return false;
        }
        // Symbol 256 copies 4 bytes and 319 copies 67. The source is counted from the start of the
        // block, not back from the end: row 2, column 5 is byte 645.
        const uint32_t length = static_cast<uint32_t>(symbol) - 252;
        const uint32_t source = static_cast<uint32_t>(row) * 320 + static_cast<uint32_t>(column);
        if (source >= produced) {
            *reason = "a copy from bytes not yet produced";
            return false;
        }
        if (produced + length > block_output_limit) {
            *reason = "a block of more than 102,400 bytes";
            return false;
        }
        // Byte by byte upwards, so an overlapping source repeats a pattern.
        if (produced - source >= length) {
            memcpy(out + produced, out + source, length);
        } else {
            for (uint32_t k = 0; k < length; ++k)
                out[produced + k] = out[source + k];
        }
        produced += length;
    }
    d.output_size = produced;
    return true;
}

const uint8_t* block_buffer() { return decoder_buffers.block; }

uint32_t block_output_size() { return decoder_buffers.output_size; }

static uint32_t read_u32(const uint8_t* p)
{
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8
        | static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
}

// A null destination only measures: every block is still decoded and checked against
// destination_room. On failure produced stays 0, though earlier blocks may already have been
// written.
bool unpack_blocks(uint32_t count, const uint8_t* source, uint32_t source_size,
                   uint8_t* destination, uint32_t destination_room, uint32_t* produced,
                   const char** reason)
{
    uint16_t lengths[block_symbol_count];
    uint32_t offset = 0;
    uint32_t written = 0;
    *produced = 0;
    for (uint32_t b = 0; b < count; ++b) {
        // offset and written never pass their totals, so these subtractions cannot wrap, whereas
        // sums with a huge bit count could.
        if (source_size - offset < block_header_size) {
            *reason = "a block header past the end of its entry";
            return false;
        }
        const uint8_t* block = source + offset;
        const uint32_t bit_count = read_u32(block + block_code_lengths_size);
        const uint32_t bit_bytes = bit_count / 8 + (bit_count % 8 != 0);
        if (source_size - offset - block_header_size < bit_bytes) {
            *reason = "code bits past the end of their entry";
            return false;
        }
        unpack_code_lengths(block, lengths);
        if (!decode_block(lengths, block + block_header_size, bit_count, reason))
            return false;
        const uint32_t size = block_output_size();
        if (destination_room - written < size) {
            *reason = "blocks larger than the entry's unpacked size";
            return false;
        }
        if (destination && size)
            memcpy(destination + written, block_buffer(), size);
        written += size;
        // The next block starts on a whole byte: 13 code bits take 2 bytes.
        offset += block_header_size + bit_bytes;
    }
    *produced = written;
    return true;
}
