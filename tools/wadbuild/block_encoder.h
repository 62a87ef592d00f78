#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// Packs bytes into one data-file entry: the 12-byte header and blocks of at
// most 102,400 bytes each, every block coded with its own canonical prefix
// code over literals, copies (4 to 67 bytes from an earlier offset of the same
// block) and copy positions.
std::vector<uint8_t> pack_entry(const uint8_t* data, size_t size);

// Packs one block of at most 102,400 bytes (appended to out). A block of no
// bytes is not allowed: an empty entry has no blocks.
void pack_block(const uint8_t* data, size_t size, std::vector<uint8_t>& out);

// Code lengths for the given symbol frequencies: a complete Huffman code, or
// length 1 for a single used symbol. Exposed for tests.
std::vector<uint16_t> code_lengths(const std::vector<uint32_t>& frequencies);
