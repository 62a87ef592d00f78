#include "render/assets/block_decoder.h"

#include <cstring>

namespace {

// Codes of up to table_bits bits are found with one look-up (two literals at
// once when both codes fit); longer ones are walked bit by bit through the
// canonical counts. Small blocks get a smaller table, since filling it costs
// more than the few look-ups it saves.
constexpr uint32_t min_table_bits = 8;
constexpr uint32_t max_table_bits = 12;
constexpr uint32_t max_table_size = 1u << max_table_bits;
constexpr uint16_t max_length = block_symbol_count - 1;
constexpr uint32_t count_size = 512;
// Bytes past the output limit that literals and copies may store into, so
// they can move whole words.
constexpr uint32_t block_slack = 16;

// Table entry fields; an entry of 0 means "longer code or no code".
//   bits 0-3   bits taken by the whole entry
//   bits 4-5   literal bytes it gives (0 for a symbol of 256 or more, 1 or 2)
//   bits 8-16  first symbol
//   bits 17-20 length of the first symbol's code
//   bits 24-31 second literal byte
constexpr uint32_t entry_literals_shift = 4;
constexpr uint32_t entry_symbol_shift = 8;
constexpr uint32_t entry_first_length_shift = 17;
constexpr uint32_t entry_second_shift = 24;

// The decoder's shared work area: one block at a time, not re-entrant.
struct DecoderBuffers {
    uint16_t count[count_size]; // symbols per code length
    uint16_t first_index[block_symbol_count]; // position of a length's first symbol in sorted
    uint16_t sorted[block_symbol_count]; // by length, then by decreasing symbol
    uint16_t table_start[block_symbol_count]; // first table entry of each short code, by sorted
    uint32_t fast[max_table_size];
    uint16_t longest;
    uint32_t table_bits;
    uint8_t block[block_output_limit + block_slack];
    uint32_t output_size;
};

DecoderBuffers decoder_buffers;

// About one table entry per eight code bits, within the bounds, and no more
// bits than two codes of the longest length.
uint32_t table_bits_for(uint32_t bit_count, uint32_t longest)
{
    uint32_t bits = min_table_bits;
    while (bits < max_table_bits && (1u << (bits + 3)) < bit_count)
        ++bits;
    return bits < 2 * longest ? bits : 2 * longest;
}

// Checks the code-length set and builds the canonical code: at each length the
// symbols from the highest number down take consecutive codes.
__attribute__((noinline)) bool build_code(const uint16_t* lengths, uint32_t bit_count, const char** reason)
{
    DecoderBuffers& d = decoder_buffers;
    // Counted without branches: unused symbols count under length 0.
    memset(d.count, 0, sizeof d.count);
    uint32_t longest = 0;
    for (uint32_t s = 0; s < block_symbol_count; ++s) {
        longest = lengths[s] > longest ? lengths[s] : longest;
        ++d.count[lengths[s] & (count_size - 1)];
    }
    if (longest > max_length) {
        *reason = "a code length above 319";
        return false;
    }
    const uint32_t used = block_symbol_count - d.count[0];
    if (used == 0) {
        *reason = "a block without any code";
        return false;
    }
    d.longest = static_cast<uint16_t>(longest);

    if (used > 1) {
        // Count the open code-tree nodes level by level; more open nodes than
        // symbols still to place can never be filled.
        uint32_t open = 1;
        uint32_t left = used;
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
    // Unused symbols go after the used ones, so the sort needs no branch.
    d.first_index[0] = index;
    uint16_t fill[block_symbol_count];
    memcpy(fill, d.first_index, sizeof fill);
    for (int s = block_symbol_count - 1; s >= 0; --s)
        d.sorted[fill[lengths[s]]++] = static_cast<uint16_t>(s);

    // Short codes fill the table from its start in code order; what is left
    // are prefixes of longer codes (or no code at all) and stays 0. The codes
    // in sorted order are the codes in increasing order.
    d.table_bits = table_bits_for(bit_count, d.longest);
    const uint32_t table_bits = d.table_bits;
    const uint32_t table_size = 1u << table_bits;
    const uint32_t short_longest = d.longest < table_bits ? d.longest : table_bits;
    const uint32_t short_count = d.first_index[short_longest] + d.count[short_longest];
    uint32_t code = 0;
    uint32_t filled = 0;
    for (uint32_t length = 1; length <= short_longest; ++length) {
        for (uint32_t i = d.first_index[length]; i < d.first_index[length] + d.count[length]; ++i, ++code) {
            const uint32_t symbol = d.sorted[i];
            const uint32_t value = length | (symbol < 256 ? 1u : 0u) << entry_literals_shift
                | symbol << entry_symbol_shift | length << entry_first_length_shift;
            d.table_start[i] = static_cast<uint16_t>(code << (table_bits - length));
            const uint32_t end = (code + 1) << (table_bits - length);
            for (uint32_t e = d.table_start[i]; e < end; ++e)
                d.fast[e] = value;
            filled = end;
        }
        code <<= 1;
    }
    memset(d.fast + filled, 0, (table_size - filled) * sizeof d.fast[0]);

    // A literal whose code leaves room for a whole second literal code takes
    // that one along: within the first literal's range of entries, the
    // second code's range is its own range shifted down by the first length.
    for (uint32_t i = 0; i < short_count; ++i) {
        const uint32_t first = d.sorted[i];
        const uint32_t first_length = lengths[first];
        if (first >= 256 || first_length >= table_bits)
            continue;
        const uint32_t room = table_bits - first_length;
        const uint32_t base = d.table_start[i];
        for (uint32_t j = 0; j < short_count; ++j) {
            const uint32_t second = d.sorted[j];
            const uint32_t second_length = lengths[second];
            if (second_length > room)
                break;
            if (second >= 256)
                continue;
            const uint32_t value = (first_length + second_length) | 2u << entry_literals_shift
                | first << entry_symbol_shift | first_length << entry_first_length_shift
                | second << entry_second_shift;
            const uint32_t from = base + (d.table_start[j] >> first_length);
            const uint32_t end = from + (1u << (room - second_length));
            for (uint32_t e = from; e < end; ++e)
                d.fast[e] = value;
        }
    }

    return true;
}

// Decodes, bit by bit from the given position, a symbol whose code is longer
// than the table (or is no code); -1 when the bits lead to no symbol.
__attribute__((noinline)) int decode_long_symbol(const uint8_t* bytes, uint32_t bit_count, uint64_t& position)
{
    const DecoderBuffers& d = decoder_buffers;
    // rel is the code read so far minus the first code of its length.
    uint32_t rel = 0;
    for (uint32_t length = 1; length <= d.longest; ++length) {
        if (position >= bit_count)
            return -1;
        const uint32_t bit = bytes[position >> 3] >> (7 - (position & 7)) & 1;
        ++position;
        rel = rel * 2 + bit;
        if (rel < d.count[length])
            return d.sorted[d.first_index[length] + rel];
        rel -= d.count[length];
        if (rel >= block_symbol_count)
            return -1;
    }
    return -1;
}

}

void unpack_code_lengths(const uint8_t* groups, uint16_t* lengths)
{
    for (uint32_t g = 0; g < block_symbol_count / 8; ++g) {
        const uint8_t* group = groups + 9 * g;
        const uint32_t ninth = group[0];
        for (uint32_t k = 0; k < 8; ++k)
            lengths[8 * g + k] = static_cast<uint16_t>((ninth << (k + 1) & 0x100) | group[1 + k]);
    }
}

namespace {

// Decodes one block into out, which holds block_output_limit + block_slack
// bytes; the output size goes to the work area.
bool decode_block_into(uint8_t* __restrict const out, const uint16_t* lengths, const uint8_t* code_bits,
    uint32_t bit_count, const char** reason)
{
    DecoderBuffers& d = decoder_buffers;
    d.output_size = 0;
    if (!build_code(lengths, bit_count, reason))
        return false;

    const uint32_t* const fast = d.fast;
    const uint32_t table_bits = d.table_bits;
    const uint32_t table_shift = 64 - table_bits;
    // Two literals at once only while both lie within the bit count and the
    // output limit.
    const int64_t pair_bits_end = static_cast<int64_t>(bit_count) - table_bits;
    // The code bits go through a 64-bit window whose top `buffered` bits are
    // the next bits of the stream; bytes past the code bits read as 0.
    const uint32_t byte_count = bit_count / 8 + (bit_count % 8 != 0);
    uint64_t window = 0;
    uint32_t buffered = 0;
    uint32_t next_byte = 0;
    uint64_t read_bits = 0;
    auto refill = [&]() __attribute__((always_inline))
    {
        if (static_cast<uint64_t>(next_byte) + 8 <= byte_count) {
            uint64_t word;
            memcpy(&word, code_bits + next_byte, 8);
            window |= __builtin_bswap64(word) >> buffered;
            next_byte += (63 - buffered) >> 3;
            buffered |= 56;
            return;
        }
        while (buffered <= 56) {
            const uint64_t byte = next_byte < byte_count ? code_bits[next_byte] : 0;
            ++next_byte;
            window |= byte << (56 - buffered);
            buffered += 8;
        }
    };
    auto consume = [&](uint32_t count) __attribute__((always_inline))
    {
        window <<= count;
        buffered -= count;
        read_bits += count;
    };
    // A code past the table: decoded from the bytes, then the window restarts
    // at the bit after it.
    auto decode_long = [&]() __attribute__((always_inline))->int
    {
        uint64_t at = read_bits;
        const int symbol = decode_long_symbol(code_bits, bit_count, at);
        window = 0;
        buffered = 0;
        next_byte = static_cast<uint32_t>(at >> 3);
        read_bits = at & ~static_cast<uint64_t>(7);
        refill();
        consume(static_cast<uint32_t>(at & 7));
        return symbol;
    };
    // One symbol, the first of its table entry.
    auto decode_symbol = [&]() __attribute__((always_inline))->int
    {
        refill();
        const uint32_t entry = fast[window >> table_shift];
        if (__builtin_expect(entry != 0, 1)) {
            // A code that runs past N is found once the loop ends.
            consume(entry >> entry_first_length_shift & 15);
            return static_cast<int>(entry >> entry_symbol_shift & 0x1FF);
        }
        return decode_long();
    };

    uint32_t produced = 0;
    // Every symbol gives at least one byte (a copy's three give four or more),
    // so the output limit also keeps the symbols within 102,400.
    while (read_bits < bit_count) {
        refill();
        uint32_t entry = fast[window >> table_shift];
        uint32_t literals = entry >> entry_literals_shift & 3;
        // Literals away from both ends go straight from the window; it is
        // topped up only when it holds less than one look-up, which keeps the
        // loads of the code bits off the chain from one look-up to the next.
        while (__builtin_expect(literals != 0 && static_cast<int64_t>(read_bits) <= pair_bits_end
                && produced < block_output_limit - 1,
            1)) {
            // Both bytes are stored; the second counts only for a pair.
            out[produced] = static_cast<uint8_t>(entry >> entry_symbol_shift);
            out[produced + 1] = static_cast<uint8_t>(entry >> entry_second_shift);
            produced += literals;
            consume(entry & 15);
            if (buffered < table_bits)
                refill();
            entry = fast[window >> table_shift];
            literals = entry >> entry_literals_shift & 3;
        }
        if (read_bits >= bit_count)
            break;
        int symbol;
        if (literals != 0) {
            consume(entry >> entry_first_length_shift & 15);
            symbol = static_cast<int>(entry >> entry_symbol_shift & 0xFF);
        } else if (entry != 0) {
            consume(entry & 15);
            symbol = static_cast<int>(entry >> entry_symbol_shift & 0x1FF);
        } else {
            symbol = decode_long();
            if (symbol < 0) {
                *reason = "code bits that lead to no symbol";
                return false;
            }
        }
        if (symbol < 256) {
            if (produced >= block_output_limit) {
                *reason = "a block of more than 102,400 bytes";
                return false;
            }
            out[produced++] = static_cast<uint8_t>(symbol);
            continue;
        }
        const int row = read_bits < bit_count ? decode_symbol() : -1;
        const int column = row >= 0 && read_bits < bit_count ? decode_symbol() : -1;
        if (column < 0) {
            *reason = "a copy without its source position";
            return false;
        }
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
        // When the source is 8 or more bytes back, or at least the length
        // back, each 8-byte step reads only bytes already final; a source 1,
        // 2 or 4 bytes back repeats as whole words of its pattern.
        uint8_t* const destination = out + produced;
        const uint8_t* const from = out + source;
        const uint32_t distance = produced - source;
        if (distance >= 8 || distance >= length) {
            for (uint32_t k = 0; k < length; k += 8) {
                uint64_t word;
                memcpy(&word, from + k, 8);
                memcpy(destination + k, &word, 8);
            }
        } else if ((distance & (distance - 1)) == 0) {
            uint64_t pattern = 0;
            memcpy(&pattern, from, distance);
            for (uint32_t width = distance * 8; width < 64; width *= 2)
                pattern |= pattern << width;
            for (uint32_t k = 0; k < length; k += 8)
                memcpy(destination + k, &pattern, 8);
        } else {
            // Other short distances: the first 8 bytes one by one, then 8-byte
            // steps from the largest multiple of the distance up to 8 back.
            for (uint32_t k = 0; k < 8; ++k)
                destination[k] = from[k];
            const uint32_t step = 8 / distance * distance;
            for (uint32_t k = step; k < length; k += step) {
                uint64_t word;
                memcpy(&word, destination + k - step, 8);
                memcpy(destination + k, &word, 8);
            }
        }
        produced += length;
    }
    if (read_bits > bit_count) {
        *reason = "a code running past the bit count";
        return false;
    }
    d.output_size = produced;
    return true;
}

}

bool decode_block(const uint16_t* lengths, const uint8_t* code_bits, uint32_t bit_count, const char** reason)
{
    return decode_block_into(decoder_buffers.block, lengths, code_bits, bit_count, reason);
}

const uint8_t* block_buffer() { return decoder_buffers.block; }

uint32_t block_output_size() { return decoder_buffers.output_size; }

bool unpack_blocks(uint32_t count, const uint8_t* source, uint32_t source_size, uint8_t* destination,
    uint32_t destination_room, uint32_t* produced, const char** reason)
{
    uint16_t lengths[block_symbol_count];
    uint32_t offset = 0;
    uint32_t written = 0;
    *produced = 0;
    for (uint32_t b = 0; b < count; ++b) {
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
        // With room for a whole block and its slack the block is decoded in
        // place; otherwise in the block buffer and copied.
        const bool in_place = destination && destination_room - written >= block_output_limit + block_slack;
        uint8_t* const out = in_place ? destination + written : decoder_buffers.block;
        if (!decode_block_into(out, lengths, block + block_header_size, bit_count, reason))
            return false;
        const uint32_t size = block_output_size();
        if (destination_room - written < size) {
            *reason = "blocks larger than the entry's unpacked size";
            return false;
        }
        if (destination && !in_place && size)
            memcpy(destination + written, block_buffer(), size);
        written += size;
        offset += block_header_size + bit_bytes;
    }
    *produced = written;
    return true;
}
