/*
 * Turns raw bytes into a packed entry by cutting them into blocks and coding each block on its
 * own. pack_entry reserves the header, has pack_block append one block after another, then fills
 * the header in. Within a block, tokenize turns the data into symbols, code_lengths turns their
 * frequencies into code lengths, and the codes built from those write the symbols out as bits. The
 * whole symbol list must exist before the first bit is written, because the code depends on its
 * frequencies. No match history or code is carried from one block to the next.
 */
#include "tools/wadbuild/block_encoder.h"
#include "base/little_endian.h"

#include "render/assets/block_decoder.h"

#include <algorithm>
#include <cstring>
#include <queue>

namespace {

// Shorter copies hardly shrink the file and unpack slower than their literals.
constexpr uint32_t min_copy = 7;
// A copy length is coded as symbol 252 + length, so 67 gives 319, which is also the largest
// base-320 digit of a copy position.
constexpr uint32_t max_copy = 67;
constexpr int hash_bits = 15;
constexpr int chain_depth = 512;
// Longest code the encoder emits; Huffman depths are far below this for
// 102,400 symbols, the limit only guards the 64-bit code arithmetic.
constexpr uint16_t longest_code = 40;

uint32_t hash4(const uint8_t* p)
{
    // memcpy reads the four bytes at any alignment. The product wraps at 32 bits and its top 15
    // bits pick the bucket, so the result is a valid index into head.
    uint32_t v;
    memcpy(&v, p, 4);
    return (v * 2654435761u) >> (32 - hash_bits);
}

// Greedy matching with hash chains over 4-byte keys; positions are absolute
// offsets within the block.
std::vector<uint16_t> tokenize(const uint8_t* data, uint32_t size)
{
    std::vector<uint16_t> symbols;
    symbols.reserve(size);
    // head holds the newest position of each bucket, previous the next older one in the same
    // bucket; -1 ends a chain.
    std::vector<int32_t> head(1u << hash_bits, -1);
    std::vector<int32_t> previous(size, -1);
    auto insert = [&](uint32_t at) {
        if (at + 4 > size)
            return;
        const uint32_t h = hash4(data + at);
        previous[at] = head[h];
        head[h] = static_cast<int32_t>(at);
    };
    // The longest match at a position; among equal lengths a source 8 or
    // more bytes back, which the reader copies in whole words.
    auto longest_match = [&](uint32_t at, uint32_t& source) {
        uint32_t best = 0;
        // Too near the end for a copy worth taking; the test also keeps the 4-byte key inside the
        // data.
        if (at + min_copy > size)
            return best;
        const uint32_t limit = std::min(max_copy, size - at);
        int32_t candidate = head[hash4(data + at)];
        for (int depth = 0; candidate >= 0 && depth < chain_depth; ++depth) {
            const uint32_t c = static_cast<uint32_t>(candidate);
            uint32_t length = 0;
            // The source may run into the bytes being matched, so a copy can overlap itself. Since
            // c is below at, the limit bounds both reads.
            while (length < limit && data[c + length] == data[at + length])
                ++length;
            // In a run of equal bytes the source 1 back reaches 67 first; those 2 to 7 back tie
            // and are passed over, then the one 8 back replaces it.
            if (length > best || (length == best && best && at - source < 8 && at - c >= 8)) {
                best = length;
                source = c;
            }
            candidate = previous[c];
        }
        return best;
    };
    uint32_t i = 0;
    while (i < size) {
        uint32_t source = 0;
        const uint32_t length = longest_match(i, source);
        // One step of lazy matching: a longer match at the next byte wins.
        uint32_t next_source = 0;
        // The next match must be at least two bytes longer, to pay for the extra literal: 7 here
        // loses to 9 there, not to 8. Position i is inserted before the second search so that i +
        // 1 can copy from it, and each position is inserted once, after its own search, or it
        // would match itself.
        if (length >= min_copy && length < max_copy) {
            insert(i);
            if (longest_match(i + 1, next_source) > length + 1) {
                symbols.push_back(data[i]);
                ++i;
                continue;
            }
        } else if (length < min_copy) {
            symbols.push_back(data[i]);
            insert(i);
            ++i;
            continue;
        } else {
            insert(i);
        }
        // A copy takes three symbols. Length 7 from offset 1000 gives 259, 3 and 40, as 3 * 320 +
        // 40 = 1000. The offset counts from the block start, not back from i, and 102,400 = 320 *
        // 320 keeps both digits below 320.
        symbols.push_back(static_cast<uint16_t>(252 + length));
        symbols.push_back(static_cast<uint16_t>(source / 320));
        symbols.push_back(static_cast<uint16_t>(source % 320));
        for (uint32_t k = 1; k < length; ++k)
            insert(i + k);
        i += length;
    }
    return symbols;
}

// A leaf has a symbol and no children (-1); a joined node has two children and symbol -1.
struct Node {
    uint64_t weight;
    int left;
    int right;
    int symbol;
};

// Joins the two lightest nodes until one is left, then reads each leaf's depth as its length.
// Frequencies 5, 2, 1 join 1 + 2, then 3 + 5, giving lengths 1, 2, 2. Needs at least two used
// symbols: a lone one would be the root, with length 0.
std::vector<uint16_t> huffman_lengths(const std::vector<uint32_t>& frequencies)
{
    std::vector<Node> nodes;
    using Item = std::pair<uint64_t, int>; // weight, node; ties by node number
    std::priority_queue<Item, std::vector<Item>, std::greater<Item>> queue;
    for (uint32_t s = 0; s < frequencies.size(); ++s) {
        if (frequencies[s]) {
            nodes.push_back({ frequencies[s], -1, -1, static_cast<int>(s) });
            queue.push({ frequencies[s], static_cast<int>(nodes.size() - 1) });
        }
    }
    while (queue.size() > 1) {
        const Item a = queue.top();
        queue.pop();
        const Item b = queue.top();
        queue.pop();
        nodes.push_back({ a.first + b.first, a.second, b.second, -1 });
        queue.push({ a.first + b.first, static_cast<int>(nodes.size() - 1) });
    }
    std::vector<uint16_t> lengths(frequencies.size(), 0);
    std::vector<std::pair<int, uint16_t>> stack { { static_cast<int>(nodes.size() - 1), 0 } };
    while (!stack.empty()) {
        const auto [index, depth] = stack.back();
        stack.pop_back();
        const Node& node = nodes[index];
        if (node.symbol >= 0) {
            lengths[node.symbol] = depth;
        } else {
            stack.push_back({ node.left, static_cast<uint16_t>(depth + 1) });
            stack.push_back({ node.right, static_cast<uint16_t>(depth + 1) });
        }
    }
    return lengths;
}

}

std::vector<uint16_t> code_lengths(const std::vector<uint32_t>& frequencies)
{
    uint32_t used = 0;
    for (const uint32_t f : frequencies)
        used += f != 0;
    if (used == 1) {
        std::vector<uint16_t> lengths(frequencies.size(), 0);
        for (size_t s = 0; s < frequencies.size(); ++s)
            if (frequencies[s])
                lengths[s] = 1;
        return lengths;
    }
    std::vector<uint32_t> scaled = frequencies;
    // Each round pulls the weights together while used symbols stay above zero: 1000 becomes 501
    // and 1 stays 1. They settle at 1 or 2, where the tree is shallow, so the loop ends.
    for (;;) {
        std::vector<uint16_t> lengths = huffman_lengths(scaled);
        if (*std::max_element(lengths.begin(), lengths.end()) <= longest_code)
            return lengths;
        // Flatten the frequencies until the code is short enough.
        for (uint32_t& f : scaled)
            if (f)
                f = f / 2 + 1;
    }
}

void pack_block(const uint8_t* data, size_t size, std::vector<uint8_t>& out)
{
    const std::vector<uint16_t> symbols = tokenize(data, static_cast<uint32_t>(size));
    std::vector<uint32_t> frequencies(block_symbol_count, 0);
    for (const uint16_t s : symbols)
        ++frequencies[s];
    const std::vector<uint16_t> lengths = code_lengths(frequencies);

    // Canonical codes: per length, from the highest symbol down.
    std::vector<uint64_t> codes(block_symbol_count, 0);
    // Lengths 1, 2, 2 for symbols 0, 1, 2 give the codes 0, 11, 10: after each length the counter
    // doubles to become the first code one bit longer.
    uint64_t next = 0;
    for (uint16_t length = 1; length <= longest_code; ++length) {
        for (int s = block_symbol_count - 1; s >= 0; --s)
            if (lengths[s] == length)
                codes[s] = next++;
        next <<= 1;
    }

    // The length table takes nine bytes per eight symbols: first bit 8 of each length, symbol k at
    // bit 7 - k, then the eight low bytes. Lengths up to 40 leave that first byte 0.
    for (uint32_t g = 0; g < block_symbol_count / 8; ++g) {
        uint8_t ninth = 0;
        for (uint32_t k = 0; k < 8; ++k)
            ninth = static_cast<uint8_t>(ninth | (lengths[8 * g + k] >> 8 & 1) << (7 - k));
        out.push_back(ninth);
        for (uint32_t k = 0; k < 8; ++k)
            out.push_back(static_cast<uint8_t>(lengths[8 * g + k]));
    }
    uint64_t bit_count = 0;
    for (const uint16_t s : symbols)
        bit_count += lengths[s];
    put_u32(out, static_cast<uint32_t>(bit_count));
    const size_t start = out.size();
    // The zero fill lets the loop below merely set one bits, and pads the last byte with zeros.
    // The pointer is taken after the resize, which may move the buffer.
    out.resize(start + (bit_count + 7) / 8, 0);
    uint8_t* bits = out.data() + start;
    uint64_t position = 0;
    for (const uint16_t s : symbols) {
        const uint16_t length = lengths[s];
        // Bits go in highest first: stream bit 10 is mask 0x20 of byte 1.
        for (int b = length - 1; b >= 0; --b, ++position)
            if (codes[s] >> b & 1)
                bits[position >> 3] = static_cast<uint8_t>(bits[position >> 3] | 0x80 >> (position & 7));
    }
}

std::vector<uint8_t> pack_entry(const uint8_t* data, size_t size)
{
    // Twelve bytes are held for the header, since the payload size is known only once the blocks
    // are packed. 250,000 bytes make blocks of 102,400, 102,400 and 45,200; empty input leaves
    // just a header of zeros.
    std::vector<uint8_t> out(12, 0);
    uint32_t blocks = 0;
    for (size_t offset = 0; offset < size; offset += block_output_limit, ++blocks)
        pack_block(data + offset, std::min<size_t>(block_output_limit, size - offset), out);
    const uint32_t payload = static_cast<uint32_t>(out.size() - 12);
    const uint32_t header[3] = { payload, static_cast<uint32_t>(size), blocks };
    for (int k = 0; k < 3; ++k)
        for (int b = 0; b < 4; ++b)
            out[4 * k + b] = static_cast<uint8_t>(header[k] >> (8 * b));
    return out;
}
