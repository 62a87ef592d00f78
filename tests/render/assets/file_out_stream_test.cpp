/*
 * Writes through FileOutStream and compares the resulting file byte for byte. Bytes gather in the
 * stream's own buffer and go out when another arrives with the buffer full, or at close. Success
 * is reported by close, so it returns false for a file that never opened and for a second call.
 */
#include "render/assets/file_out_stream.h"

#include "tests/support/test_files.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

long file_size(const std::string& path)
{
    struct stat info;
    return stat(path.c_str(), &info) == 0 ? info.st_size : -1;
}

TEST(FileOutStream, WritesLittleEndianWords)
{
    const std::string path = "/tmp/qm_out_words.bin";
    FileOutStream stream;
    ASSERT_TRUE(stream.open(path.c_str()));
    stream.write_u32le(0x12345678);
    stream.write_u16le(0xBEEF);
    // This single byte puts the array at offset 7 (4 + 2 + 1), so its words lie unaligned in the
    // file.
    stream.write_char('q');
    const uint32_t words[] = { 1, 0xFFFFFFFF };
    stream.write_u32_array(words, 2);
    stream.write_chars("ok", 2);
    EXPECT_TRUE(stream.close());
    EXPECT_FALSE(stream.close());
    const std::vector<uint8_t> expected
        = { 0x78, 0x56, 0x34, 0x12, 0xEF, 0xBE, 'q', 1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 'o', 'k' };
    EXPECT_EQ(read_whole_file(path), expected);
    remove(path.c_str());
}

TEST(FileOutStream, FlushesAFullBufferWhenTheNextByteArrives)
{
    const std::string path = "/tmp/qm_out_big.bin";
    FileOutStream stream;
    ASSERT_TRUE(stream.open(path.c_str()));
    std::vector<uint8_t> bytes(FileOutStream::buffer_size + 1);
    for (size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<uint8_t>(i % 251);
    stream.write_block(bytes.data(), FileOutStream::buffer_size);
    // fflush(nullptr) pushes out what stdio holds for open output streams, so a size of 0 shows
    // that the full buffer has not been handed on yet.
    fflush(nullptr);
    EXPECT_EQ(file_size(path), 0);
    stream.write_u8(bytes.back());
    fflush(nullptr);
    EXPECT_EQ(file_size(path), static_cast<long>(FileOutStream::buffer_size));
    EXPECT_TRUE(stream.close());
    EXPECT_EQ(read_whole_file(path), bytes);
    remove(path.c_str());
}

TEST(FileOutStream, UnopenedFileTakesBytesAndReportsFailure)
{
    FileOutStream stream;
    EXPECT_FALSE(stream.open("/nonexistent/qm/out.bin"));
    // More than a buffer's worth: the extra bytes are dropped, never written past it.
    std::vector<uint8_t> bytes(FileOutStream::buffer_size + 10, 1);
    stream.write_block(bytes.data(), static_cast<uint32_t>(bytes.size()));
    EXPECT_FALSE(stream.close());
}

}
