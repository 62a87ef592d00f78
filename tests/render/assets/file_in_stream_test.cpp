/*
 * Writes known bytes to temporary files and reads them back through FileInStream in several
 * widths. The tests pin the rules at the end of a file: reads beyond it give zeros, and at_end
 * turns true on the first such read, not on taking the last byte. A stream that is closed or
 * failed to open also counts as at its end.
 */
#include "render/assets/file_in_stream.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

// mkstemp fills in the X's in place, so the path must be a writable array; the caller removes the
// file.
std::string write_temp(const std::vector<uint8_t>& bytes)
{
    char path[] = "/tmp/qm_in_XXXXXX";
    const int fd = mkstemp(path);
    FILE* file = fdopen(fd, "wb");
    fwrite(bytes.data(), 1, bytes.size(), file);
    fclose(file);
    return path;
}

// The i / 256 term keeps the pattern from repeating every 256 bytes: byte 0 is 0, but byte 256 is
// 1793 mod 256 = 1.
std::vector<uint8_t> pattern(size_t size)
{
    std::vector<uint8_t> bytes(size);
    for (size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<uint8_t>(i * 7 + i / 256);
    return bytes;
}

TEST(FileInStream, ReadsWordsThenZerosPastTheEnd)
{
    struct Case {
        size_t size;
        uint32_t words_read;
    };
    // 100 bytes hold 25 whole words, so words 25 and 26 must come back as 0.
    for (const Case c : { Case { 4096, 1024 }, Case { 100, 27 } }) {
        const std::vector<uint8_t> bytes = pattern(c.size);
        const std::string path = write_temp(bytes);
        FileInStream stream;
        ASSERT_TRUE(stream.open(path.c_str()));
        EXPECT_EQ(stream.size(), c.size);
        EXPECT_EQ(stream.word_count(), c.size / 4);
        for (uint32_t w = 0; w < c.words_read; ++w) {
            const uint32_t expected = 4 * w + 3 < c.size
                ? (bytes[4 * w] | bytes[4 * w + 1] << 8 | bytes[4 * w + 2] << 16
                    | static_cast<uint32_t>(bytes[4 * w + 3]) << 24)
                : 0;
            EXPECT_EQ(stream.read_u32le(), expected) << c.size << " word " << w;
        }
        // 4,096 bytes as 1,024 words never reads past the end; 100 bytes as 27 words does.
        EXPECT_EQ(stream.at_end(), c.size == 100) << c.size;
        stream.close();
        stream.close();
        EXPECT_TRUE(stream.at_end());
        remove(path.c_str());
    }
}

TEST(FileInStream, LargeFileIsReadInPieces)
{
    const std::vector<uint8_t> bytes = pattern(300000);
    const std::string path = write_temp(bytes);
    FileInStream stream;
    ASSERT_TRUE(stream.open(path.c_str()));
    std::vector<uint8_t> read(300000);
    stream.read_block(read.data(), 300000);
    EXPECT_EQ(read, bytes);
    EXPECT_FALSE(stream.at_end());
    EXPECT_EQ(stream.read_u16le(), 0);
    EXPECT_TRUE(stream.at_end());
    remove(path.c_str());
}

TEST(FileInStream, MissingFileDoesNotOpen)
{
    FileInStream stream;
    EXPECT_FALSE(stream.open("/nonexistent/qm/file"));
    EXPECT_TRUE(stream.at_end());
    EXPECT_EQ(stream.read_u8(), 0);
}

}
