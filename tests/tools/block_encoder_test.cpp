/*
 * Checks the entry packer by unpacking its output with the WAD reader, and checks the code lengths
 * it builds on their own. round_trip joins the two sides: it packs the data, loads the result as a
 * file of one entry and returns what the reader unpacks. The inputs range from an empty entry to
 * several blocks, with contents from constant to random.
 */
#include "render/assets/wad_file.h"
#include "tools/wadbuild/block_encoder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

namespace {

// A failure returns the single byte EE and not an empty vector, which would pass for a correct
// empty entry. No test input may therefore be exactly that byte.
std::vector<uint8_t> round_trip(const std::vector<uint8_t>& data, size_t* packed_size = nullptr)
{
    const std::vector<uint8_t> entry = pack_entry(data.data(), data.size());
    if (packed_size)
        *packed_size = entry.size();
    WadFile file;
    if (!file.load_bytes(entry, "round.wad") || file.entry_count() != 1)
        return { 0xEE };
    const uint8_t* out = file.unpack_entry(0);
    return out ? std::vector<uint8_t>(out, out + file.last_unpacked_size()) : std::vector<uint8_t> { 0xEE };
}

TEST(BlockEncoder, RoundTripsThroughTheReader)
{
    // The fixed seed makes every run test the same bytes. The cases share this generator, so
    // reordering them changes their data.
    std::mt19937 random(12345);
    auto make = [&](size_t size, int kind) {
        std::vector<uint8_t> data(size);
        for (size_t i = 0; i < size; ++i) {
            switch (kind) {
            case 0:
                data[i] = 0x5A;
                break; // one symbol
            case 1:
                data[i] = static_cast<uint8_t>(random());
                break; // noise
            case 2:
                data[i] = static_cast<uint8_t>("quillmoor "[i % 10]);
                break; // short period
            case 3:
                data[i] = static_cast<uint8_t>(i * 131 / 997 + (random() % 8 == 0));
                break; // ramps with noise
            default:
                // Rows of 320 bytes, the left half 0 and the right half the row number: byte 500
                // is column 180 of row 1 and holds 1.
                data[i] = static_cast<uint8_t>(i % 320 < 160 ? 0 : i / 320);
                break; // picture-like rows
            }
        }
        return data;
    };
    struct Case {
        const char* name;
        std::vector<uint8_t> data;
    };
    const Case cases[] = {
        { "empty entry", {} },
        { "one byte", { 0x42 } },
        { "four equal bytes", make(4, 0) },
        { "a single repeated symbol, one block", make(102400, 0) },
        { "exactly one block of noise", make(102400, 1) },
        { "one byte past a block", make(102401, 2) },
        { "several blocks, periodic", make(250000, 2) },
        { "several blocks of noise", make(300000, 1) },
        { "ramps with noise", make(205000, 3) },
        { "rows, with copies far back", make(307200, 4) },
    };
    for (const Case& c : cases)
        EXPECT_TRUE(round_trip(c.data) == c.data) << c.name;
}

TEST(BlockEncoder, EmptyEntryHasNoBlocksAndRepeatsCompress)
{
    const std::vector<uint8_t> empty = pack_entry(nullptr, 0);
    // With no data a null pointer is accepted, and 12 zero bytes are all that is written.
    EXPECT_EQ(empty, std::vector<uint8_t>(12, 0));

    std::vector<uint8_t> periodic(250000);
    for (size_t i = 0; i < periodic.size(); ++i)
        periodic[i] = static_cast<uint8_t>(i % 37);
    size_t packed = 0;
    EXPECT_TRUE(round_trip(periodic, &packed) == periodic);
    EXPECT_LT(packed, periodic.size() / 10);
}

TEST(BlockEncoder, CodeLengthsAreCompleteOrASingleLengthOne)
{
    // A lone symbol needs no bits to tell it apart, yet it must get length 1 so that its code
    // exists. Length 0 marks an unused symbol.
    std::vector<uint32_t> single(320, 0);
    single[300] = 99;
    std::vector<uint16_t> lengths = code_lengths(single);
    EXPECT_EQ(lengths[300], 1);
    EXPECT_EQ(std::count(lengths.begin(), lengths.end(), 0), 319);

    // Skewed frequencies (powers of two) give long codes; the Kraft sum stays exactly 1.
    std::vector<uint32_t> skewed(320, 0);
    // Each weight exceeds the sum of all smaller ones (8 against 1 + 2 + 4), so the tree is a
    // chain: the lengths run 1, 2, 3 and so on, and the two rarest of the 20 symbols share 19.
    for (int s = 0; s < 20; ++s)
        skewed[s * 13] = 1u << s;
    lengths = code_lengths(skewed);
    double kraft = 0;
    // Unused symbols must be skipped, since a length of 0 would add a whole 1 to the sum.
    for (const uint16_t length : lengths)
        if (length)
            kraft += std::ldexp(1.0, -length);
    EXPECT_DOUBLE_EQ(kraft, 1.0);
    EXPECT_EQ(*std::max_element(lengths.begin(), lengths.end()), 19);
}

}
