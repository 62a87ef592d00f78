/*
 * Checks the block decoder, which turns a table of code lengths and a bit string into bytes.
 * Symbols below 256 are literal bytes; from 256 on they start a copy, whose source follows as two
 * more symbols, a row and a column of 320. The fixture's make_block builds a block from lengths
 * and bits written as text, and decode takes it apart again and runs the decoder. The tests go
 * from code lengths and codes over copies and malformed input to unpack_blocks, which handles
 * several blocks in a row.
 */
#include "render/assets/block_decoder.h"
#include "tests/render/assets/wad_fixture.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

// Decodes a whole block made by make_block.
bool decode(const std::vector<uint8_t>& block, std::vector<uint8_t>& out, std::string* why = nullptr)
{
    // The header starts with the code lengths: 320 of them at nine bits fill the first 360 bytes.
    uint16_t lengths[block_symbol_count];
    unpack_code_lengths(block.data(), lengths);
    // The bit count follows, lowest byte first. The top byte is cast before the shift, because
    // shifting it by 24 as an int could reach the sign bit.
    const uint32_t bit_count
        = block[360] | block[361] << 8 | block[362] << 16 | static_cast<uint32_t>(block[363]) << 24;
    // Starts empty, so the malformed cases can tell that the decoder gave a reason.
    const char* reason = "";
    const bool ok = decode_block(lengths, block.data() + block_header_size, bit_count, &reason);
    if (why)
        *why = reason;
    // The output lies in the decoder's own buffer, so it is copied out to be kept by the caller.
    // This happens after a failure too, when only the result and the reason count.
    out.assign(block_buffer(), block_buffer() + block_output_size());
    return ok;
}

// Takes ints so that characters and numbers can stand in one list, and narrows them here.
std::vector<uint8_t> bytes(std::initializer_list<int> values)
{
    std::vector<uint8_t> out;
    for (const int v : values)
        out.push_back(static_cast<uint8_t>(v));
    return out;
}

// A length above 255 needs the ninth bit: 300 is 256 + 44, and 256 has a low byte of 0, so it
// would read as 0 without that bit. Symbols 0 and 7 share a group of eight, 8 starts the next one,
// and 319 is the last symbol.
TEST(BlockDecoder, CodeLengthsUseTheNinthBitOfTheirGroup)
{
    const std::vector<uint8_t> block = make_block({ { 0, 300 }, { 7, 1 }, { 8, 256 }, { 319, 5 } }, "");
    uint16_t lengths[block_symbol_count];
    unpack_code_lengths(block.data(), lengths);
    EXPECT_EQ(lengths[0], 300);
    EXPECT_EQ(lengths[7], 1);
    EXPECT_EQ(lengths[8], 256);
    EXPECT_EQ(lengths[319], 5);
    // A symbol that was not given has length 0, which means it has no code.
    EXPECT_EQ(lengths[1], 0);
}

TEST(BlockDecoder, DecodesCanonicalCodes)
{
    struct Case {
        const char* name;
        // Symbol to code length. The codes themselves are not given: they follow from the lengths,
        // shorter ones first and, within a length, from the highest symbol down.
        std::map<int, int> lengths;
        std::string bits;
        std::vector<uint8_t> expected;
    };
    // In the overlapping copy 'a' is 0, 256 is 10 and symbol 0 is 11. After one 'a', symbol 256
    // asks for 4 bytes from row 0, column 0. Only one byte exists at that point, so the copy reads
    // bytes it has just written and the result is five times 'a'.
    const Case cases[] = {
        { "single symbol, length 1, every 0 bit is that byte", { { 'x', 1 } }, "0000",
            bytes({ 'x', 'x', 'x', 'x' }) },
        { "higher symbol takes the smaller code", { { 65, 1 }, { 66, 1 } }, "0110",
            bytes({ 66, 65, 65, 66 }) },
        // Lengths 1, 3, 3, 3, 3: symbols 4, 3, 2, 1 take 100, 101, 110, 111.
        { "codes after a gap in lengths", { { 0, 1 }, { 1, 3 }, { 2, 3 }, { 3, 3 }, { 4, 3 } },
            "0"
            "100"
            "101"
            "110"
            "111",
            bytes({ 0, 4, 3, 2, 1 }) },
        { "overlapping copy repeats the first byte", { { 'a', 1 }, { 256, 2 }, { 0, 2 } },
            "0"
            "10"
            "11"
            "11",
            bytes({ 'a', 'a', 'a', 'a', 'a' }) },
        { "no bits, no symbols", { { 7, 1 } }, "", {} },
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> out;
        std::string why;
        EXPECT_TRUE(decode(make_block(c.lengths, c.bits), out, &why)) << c.name << ": " << why;
        EXPECT_EQ(out, c.expected) << c.name;
    }
}

TEST(BlockDecoder, StopsAtTheBitCountWithoutReadingSpareBits)
{
    std::vector<uint8_t> out;
    // Three 0 bits ('z'); the five spare bits are set and would each be a byte 1.
    EXPECT_TRUE(decode(make_block({ { 'z', 1 }, { 1, 1 } }, "000", -1, 0xFF), out));
    EXPECT_EQ(out, bytes({ 'z', 'z', 'z' }));
}

// Literals 'A' and 'B', the copy 256 and two position numbers, with the codes
// length 2: 256 00, 'B' 01, 'A' 10; length 3: the higher number 110, the lower 111.
TEST(BlockDecoder, PositionSymbolsAreNumbersAndAddressTheBlock)
{
    // The source lies beyond 65,535, so a position cut to 16 bits would fail here.
    std::string bits;
    for (int i = 0; i < 96400; ++i)
        bits += i == 96319 || i == 96321 ? "01" : "10";
    bits += "00"
            "111"
            "110"; // copy 4 bytes from row 300, column 319: offset 96,319
    std::vector<uint8_t> out;
    std::string why;
    ASSERT_TRUE(
        decode(make_block({ { 'A', 2 }, { 'B', 2 }, { 256, 2 }, { 300, 3 }, { 319, 3 } }, bits), out, &why))
        << why;
    // The 96,400 literals and the 4 copied bytes.
    ASSERT_EQ(out.size(), 96404u);
    // The bytes at 96,319 to 96,322 are B, A, B, A. Counted back from the end instead of from the
    // start of the block, the same number would reach only 'A's.
    EXPECT_EQ(std::string(out.end() - 4, out.end()), "BABA");

    bits.clear();
    // A small position, 1 * 320 + 5 = 325, where row and column swapped would give 5 * 320 + 1,
    // beyond the 400 bytes produced.
    for (int i = 0; i < 400; ++i)
        bits += i == 325 ? "01" : "10";
    bits += "00"
            "111"
            "110"; // row 1, column 5: offset 325
    ASSERT_TRUE(
        decode(make_block({ { 'A', 2 }, { 'B', 2 }, { 256, 2 }, { 1, 3 }, { 5, 3 } }, bits), out, &why))
        << why;
    EXPECT_EQ(std::string(out.end() - 4, out.end()), "BAAA");
}

TEST(BlockDecoder, RefusesMalformedBlocks)
{
    struct Case {
        const char* name;
        std::vector<uint8_t> block;
    };
    // One bit more than the 102,400 bytes a block may hold. With a single symbol of length 1, each
    // bit is one byte.
    std::string many_bits(102401, '0');
    // Lengths 1, 3, 3 fill only 1/2 + 1/8 + 1/8 = 3/4 of the code space, and three codes of length
    // 1 need more than there is. In the copy from bytes not yet produced, the final 0 is the code
    // of 'a', read as column 97 while one byte exists. The copy from its own position asks for
    // offset 1 with one byte written, so the source must lie strictly before the output end.
    const Case cases[] = {
        { "no code at all", make_block({}, "0") },
        { "length above 319", make_block({ { 1, 320 }, { 2, 1 } }, "0") },
        { "over-full code", make_block({ { 1, 1 }, { 2, 1 }, { 3, 1 } }, "0") },
        { "incomplete code (lengths 1, 3, 3)", make_block({ { 0, 1 }, { 1, 3 }, { 2, 3 } }, "0100") },
        { "single symbol reached with a 1 bit", make_block({ { 9, 1 } }, "01") },
        { "code running past the bit count", make_block({ { 1, 1 }, { 2, 2 }, { 3, 2 } }, "11", 1) },
        { "copy from bytes not yet produced",
            make_block({ { 'a', 1 }, { 256, 2 }, { 0, 2 } },
                "0"
                "10"
                "11"
                "0",
                -1) },
        { "copy from its own position",
            make_block({ { 'a', 2 }, { 256, 2 }, { 0, 2 }, { 1, 2 } },
                "01"
                "00"
                "11"
                "10") },
        { "copy without its position",
            make_block({ { 'a', 1 }, { 256, 2 }, { 0, 2 } },
                "0"
                "10") },
        { "more than 102,400 bytes", make_block({ { 'q', 1 } }, many_bits) },
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> out;
        std::string why;
        EXPECT_FALSE(decode(c.block, out, &why)) << c.name;
        // A refusal must come with a reason.
        EXPECT_FALSE(why.empty()) << c.name;
    }
}

// A block for a symbol sequence: every distinct symbol (padded with unused
// numbers up to a power of two) gets the same length, so the code is complete.
std::vector<uint8_t> block_of_symbols(const std::vector<int>& symbols)
{
    // The set drops repeats and sorts the symbols, which the code assignment below relies on.
    std::set<int> used(symbols.begin(), symbols.end());
    // Starts at 1, so even a single distinct symbol is padded to a pair.
    int length = 1;
    while ((1u << length) < used.size())
        ++length;
    // Five distinct symbols need length 3 and three fillers, 319, 318 and 317 if these are free. A
    // number already in use leaves the size unchanged and the loop goes on. At most 256 distinct
    // symbols fit, since the next power of two, 512, is more than the 320 numbers there are.
    for (int filler = 319; used.size() < (1u << length); --filler)
        used.insert(filler);
    std::map<int, int> lengths;
    std::map<int, uint32_t> codes;
    uint32_t code = 0;
    // Runs from the highest symbol down, so the highest gets code 0. This must match the order in
    // which the decoder assigns codes of equal length.
    for (auto it = used.rbegin(); it != used.rend(); ++it, ++code) {
        lengths[*it] = length;
        codes[*it] = code;
    }
    std::string bits;
    // Each code is written from its highest bit down, the order in which the decoder reads it.
    for (const int s : symbols)
        for (int b = length - 1; b >= 0; --b)
            bits += (codes[s] >> b & 1) ? '1' : '0';
    return make_block(lengths, bits);
}

TEST(BlockDecoder, CopiesMatchByteByByteExpansionAtEveryDistance)
{
    // 40 distinct-ish bytes, then copies of each length from each distance.
    std::vector<int> symbols;
    // Built with a plain byte loop next to the symbols, as the result to compare with.
    std::vector<uint8_t> expected;
    // The letters repeat after 23, so a copy taken from a wrong place nearby gives other bytes.
    for (int i = 0; i < 40; ++i) {
        symbols.push_back('a' + i % 23);
        expected.push_back(static_cast<uint8_t>('a' + i % 23));
    }
    // No distance is larger than the 40 starting bytes, so source cannot fall below 0. Distances
    // shorter than a copy make it overlap its own output.
    for (const uint32_t distance : { 1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u, 9u, 16u, 40u }) {
        for (const uint32_t length : { 4u, 6u, 7u, 8u, 9u, 17u, 67u }) {
            const uint32_t source = static_cast<uint32_t>(expected.size()) - distance;
            // The copy symbol is the length plus 252: 4 becomes 256 and 67 becomes 319, the
            // shortest and longest copies there are symbols for.
            symbols.push_back(static_cast<int>(length + 252));
            // The last copy starts at position 1307, written as row 4 and column 27.
            symbols.push_back(static_cast<int>(source / 320));
            symbols.push_back(static_cast<int>(source % 320));
            // Reads from the growing vector, so with distance 1 and length 4 the last byte is
            // repeated four times.
            for (uint32_t k = 0; k < length; ++k)
                expected.push_back(expected[source + k]);
            symbols.push_back('z'); // keeps the next copy's source distinct
            expected.push_back('z');
        }
    }
    std::vector<uint8_t> out;
    std::string why;
    ASSERT_TRUE(decode(block_of_symbols(symbols), out, &why)) << why;
    EXPECT_EQ(out, expected);
}

TEST(BlockDecoder, LiteralPairsStopAtTheBitCountAndTheOutputLimit)
{
    // 'a' 0, 'c' 10, 'b' 11: two 'a' fit one look-up.
    const std::map<int, int> lengths = { { 'a', 1 }, { 'b', 2 }, { 'c', 2 } };
    struct Case {
        const char* name;
        std::string bits;
        // -1 takes the number of bits in the text; another value sets the count in the header
        // apart from it.
        int64_t bit_count;
        bool ok;
        std::string expected;
    };
    // The leading 'c' leaves an odd number of 'a's, so the last one has to be written alone to
    // reach the limit without passing it.
    const std::string full = "10" + std::string(102399, '0'); // 'c', then 'a' up to 102,400 bytes
    // With a bit count of 5, the five 0 bits give five 'a' and the three 1 bits behind them must
    // not add a byte.
    const Case cases[] = {
        { "an odd start reaches the limit exactly", full, -1, true, "c" + std::string(102399, 'a') },
        { "one byte past the limit", full + "0", -1, false, "" },
        { "a pair would cross the bit count",
            "00000"
            "111",
            5, true, "aaaaa" },
        { "the last code ends on the bit count",
            "0000"
            "11",
            -1, true, "aaaab" },
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> out;
        std::string why;
        EXPECT_EQ(decode(make_block(lengths, c.bits, c.bit_count), out, &why), c.ok) << c.name << ": " << why;
        if (c.ok) {
            // Compared inside EXPECT_TRUE, so a mismatch prints the case name and not two strings
            // of up to 102,400 characters.
            EXPECT_TRUE(std::string(out.begin(), out.end()) == c.expected) << c.name;
        }
    }
}

// Two equal blocks of three bytes are unpacked one behind the other; then the same source is
// refused for too little room, too few blocks and a block cut short.
TEST(BlockDecoder, UnpackBlocksChecksTheSourceAndTheRoom)
{
    const std::vector<uint8_t> block = literal_block(bytes({ 1, 2, 3 }));
    std::vector<uint8_t> source = join({ block, block });
    uint8_t out[8] = {};
    uint32_t produced = 0;
    const char* reason = "";
    ASSERT_TRUE(
        unpack_blocks(2, source.data(), static_cast<uint32_t>(source.size()), out, 8, &produced, &reason));
    // Counts the bytes of both blocks together.
    EXPECT_EQ(produced, 6u);
    EXPECT_EQ(std::vector<uint8_t>(out, out + 6), bytes({ 1, 2, 3, 1, 2, 3 }));

    // Six bytes do not fit into a room of 5.
    EXPECT_FALSE(
        unpack_blocks(2, source.data(), static_cast<uint32_t>(source.size()), out, 5, &produced, &reason));
    // Asks for three blocks where the source holds two.
    EXPECT_FALSE(
        unpack_blocks(3, source.data(), static_cast<uint32_t>(source.size()), out, 8, &produced, &reason));
    // The source size given is one byte short of a whole block.
    EXPECT_FALSE(
        unpack_blocks(1, source.data(), static_cast<uint32_t>(block.size() - 1), out, 8, &produced, &reason));
}

}
