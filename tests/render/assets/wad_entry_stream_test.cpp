/*
 * Reads a plain array and then entries of a WadFile through the in-memory streams. These are at
 * their end as soon as the last byte is taken, without a further read. open_entry unpacks the
 * entry itself, and when it fails the stream is left empty rather than on the earlier entry.
 */
#include "render/assets/wad_entry_stream.h"
#include "render/assets/wad_file.h"
#include "tests/render/assets/wad_fixture.h"

#include <gtest/gtest.h>

namespace {

TEST(WadEntryStream, ReadsLittleEndianWordsAndBlocks)
{
    const uint8_t data[] = { 0x34, 0x12, 0x78, 0x56, 0x34, 0x12, 'h', 'i', 1, 0, 0, 0, 2, 0, 0, 0, 9 };
    MemoryInStream stream;
    stream.init(data, sizeof data);
    EXPECT_EQ(stream.read_u16le(), 0x1234);
    EXPECT_EQ(stream.read_u32le(), 0x12345678u);
    char text[2];
    stream.read_chars(text, 2);
    EXPECT_EQ(std::string(text, 2), "hi");
    uint32_t words[2];
    stream.read_u32_array(words, 2);
    EXPECT_EQ(words[0], 1u);
    EXPECT_EQ(words[1], 2u);
    EXPECT_FALSE(stream.at_end());
    EXPECT_EQ(stream.read_char(), 9);
    EXPECT_TRUE(stream.at_end());
    // Past the end: zeros, and the stream stays at its end.
    EXPECT_EQ(stream.read_u32le(), 0u);
    // Filled with 7s so that the zeros below prove the call wrote them.
    uint8_t block[3] = { 7, 7, 7 };
    stream.read_block(block, 3);
    EXPECT_EQ(block[0] | block[1] | block[2], 0);
    EXPECT_EQ(stream.position(), sizeof data);

    stream.init(data, sizeof data);
    stream.skip_to_end();
    EXPECT_TRUE(stream.at_end());
}

TEST(WadEntryStream, OpensOnTheEntryLastUnpacked)
{
    // 4,097 is one byte more than 1,024 words, so word_count must round down.
    const std::vector<uint8_t> data(4097, 0xAB);
    WadFile file;
    ASSERT_TRUE(
        file.load_bytes(join({ make_entry({ literal_block(data) }, 4097), make_entry({}, 0) }), "t.wad"));
    WadEntryStream stream;
    ASSERT_TRUE(stream.open_entry(file, 0));
    EXPECT_EQ(stream.size(), 4097u);
    EXPECT_EQ(stream.word_count(), 1024u);
    EXPECT_EQ(stream.read_u8(), 0xAB);

    ASSERT_TRUE(stream.open_entry(file, 1));
    EXPECT_TRUE(stream.at_end());
    EXPECT_FALSE(stream.open_entry(file, 2));
    EXPECT_TRUE(stream.at_end());
    EXPECT_EQ(stream.read_u8(), 0);
}

}
