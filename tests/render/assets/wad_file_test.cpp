/*
 * Builds container files, loads them and checks what unpacks, what is refused and what is
 * reported. Loading validates the whole file: a refused one leaves no entries, even if its first
 * entry was good. Unpacking reuses one output buffer, so a result must be copied out before the
 * next unpack_entry. The DataFolder tests go through global files and streams that load by name
 * from a folder, so each test sets that folder and undoes it.
 */
#include "base/seams.h"
#include "render/assets/data_files.h"
#include "render/assets/wad_file.h"
#include "tests/render/assets/wad_fixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <unistd.h>

namespace {

std::vector<uint8_t> text_bytes(const std::string& text)
{
    return std::vector<uint8_t>(text.begin(), text.end());
}

std::string unpacked(WadFile& file, uint32_t i)
{
    const uint8_t* out = file.unpack_entry(i);
    return out ? std::string(out, out + file.last_unpacked_size()) : std::string("<none>");
}

TEST(WadFile, IndexesEntriesAndUnpacksThem)
{
    // A 102,400-byte first block, then a second block whose copy addresses its own
    // output from 0 again; an entry of no blocks; a one-block entry.
    const std::vector<uint8_t> big(102400, 'x');
    // Within a length the higher symbol takes the lower code, so 256 is 10 and 0 is 11, while 'a'
    // is 0. The bits say literal 'a', then copy 4 bytes from position 0, given as two symbols: 5
    // bytes, and 102,400 + 5 = 102,405.
    const std::vector<uint8_t> second = make_block({ { 'a', 1 }, { 256, 2 }, { 0, 2 } },
        "0"
        "10"
        "11"
        "11");
    const std::vector<uint8_t> bytes = join({ make_entry({ literal_block(big), second }, 102405),
        make_entry({}, 0), make_entry({ literal_block(text_bytes("hello")) }, 5) });
    WadFile file;
    ASSERT_TRUE(file.load_bytes(bytes, "test.wad")) << file.error();
    ASSERT_EQ(file.entry_count(), 3u);
    EXPECT_EQ(file.unpacked_size(0), 102405u);

    const std::string first = unpacked(file, 0);
    ASSERT_EQ(first.size(), 102405u);
    EXPECT_EQ(first.substr(102398), "xxaaaaa");
    EXPECT_EQ(unpacked(file, 2), "hello");
    // The empty entry writes nothing and leaves the buffer's old bytes behind it.
    EXPECT_EQ(unpacked(file, 1), "");
    EXPECT_EQ(file.output_buffer()[0], 'h');
    // Index 3 is one past the last entry; the refusal also resets the last size to 0.
    EXPECT_EQ(unpacked(file, 3), "<none>");
    EXPECT_EQ(file.last_unpacked_size(), 0u);
}

TEST(WadFile, EmptyFileLoadsWithNoEntries)
{
    WadFile file;
    // No bytes means no entries, which is valid, so loaded() is true here but false for a refused
    // file.
    EXPECT_TRUE(file.load_bytes({}, "empty.wad"));
    EXPECT_TRUE(file.loaded());
    EXPECT_EQ(file.entry_count(), 0u);
    EXPECT_EQ(file.unpack_entry(0), nullptr);
}

TEST(WadFile, RefusesDamagedFiles)
{
    const std::vector<uint8_t> good = make_entry({ literal_block(text_bytes("abc")) }, 3);
    // Overwrites one little-endian word in a copy of the good entry: offset 0 is the payload size,
    // 4 the unpacked size, 8 the block count, and 12 + 360 the bit count, after the block's 40 x 9
    // bytes of code lengths.
    auto with_word = [&](size_t offset, uint32_t value) {
        std::vector<uint8_t> bytes = good;
        for (int b = 0; b < 4; ++b)
            bytes[offset + b] = static_cast<uint8_t>(value >> (8 * b));
        return bytes;
    };
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
    };
    // A payload size of 0xFFFFFFF4 plus the 12-byte header wraps to 0 in 32 bits, so a step to the
    // next entry would not move. The good entry is 12 + 360 + 4 + 3 = 379 bytes, so 379 as its
    // payload size reaches 12 bytes too far.
    const Case cases[] = {
        { "header cut short", std::vector<uint8_t>(good.begin(), good.begin() + 7) },
        { "one stray byte", { 0 } },
        { "payload size 0xFFFFFFF4 (a zero step)", with_word(0, 0xFFFFFFF4) },
        { "payload past the end", with_word(0, static_cast<uint32_t>(good.size())) },
        { "unpacked size larger than the blocks give", with_word(4, 4) },
        { "unpacked size smaller than the blocks give", with_word(4, 2) },
        { "unpacked size beyond what the blocks can hold", with_word(4, 0xFFFFFFFF) },
        { "more blocks than the payload holds", with_word(8, 2) },
        { "block count near 2^32", with_word(8, 0xFFFFFFFF) },
        { "bit count past the payload", with_word(12 + 360, 0xFFFFFFF0) },
        { "a second entry cut short", join({ good, std::vector<uint8_t>(good.begin(), good.end() - 1) }) },
    };
    for (const Case& c : cases) {
        WadFile file;
        EXPECT_FALSE(file.load_bytes(c.bytes, "bad.wad")) << c.name;
        EXPECT_FALSE(file.loaded()) << c.name;
        EXPECT_EQ(file.entry_count(), 0u) << c.name;
        EXPECT_EQ(file.unpack_entry(0), nullptr) << c.name;
    }
}

TEST(WadFile, RefusesFilesThatUnpackPastTheCapsBeforeDecodingThem)
{
    // Entries of copies alone, about 940 bytes of file for every 102,400 unpacked bytes.
    const uint32_t blocks_within = max_entry_unpacked_size / 102400;
    const std::vector<uint8_t> largest = copy_entry(blocks_within);
    const std::vector<uint8_t> too_large = copy_entry(blocks_within + 1);
    // Repeats an entry that is within its own cap until the sum passes the file's cap, so only the
    // second limit can refuse it.
    std::vector<uint8_t> too_many;
    while (too_many.size() / largest.size() * blocks_within * 102400 <= max_file_unpacked_size)
        too_many.insert(too_many.end(), largest.begin(), largest.end());
    struct Case {
        const char* name;
        const std::vector<uint8_t>& bytes;
        bool loads;
    };
    const Case cases[] = {
        { "an entry within the cap", largest, true },
        { "an entry past the cap", too_large, false },
        { "entries past the file's cap together", too_many, false },
    };
    for (const Case& c : cases) {
        WadFile file;
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(file.load_bytes(c.bytes, "crafted.wad"), c.loads) << c.name;
        const double ms
            = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        if (c.loads)
            continue;
        // Refused from the headers alone, before a buffer is made or a block decoded (timed in
        // the unpack benchmark; this bound only guards against decoding everything first).
        EXPECT_NE(file.error().find("more than the"), std::string::npos) << c.name << ": " << file.error();
        EXPECT_LT(ms, 1000.0) << c.name;
        EXPECT_EQ(file.entry_count(), 0u) << c.name;
    }
}

class DataFolder : public ::testing::Test {
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/qm_wad_XXXXXX";
        folder_ = mkdtemp(pattern);
        set_data_folder(folder_);
    }
    // The files go before the folder because rmdir removes only an empty one.
    void TearDown() override
    {
        interface_wad.close();
        world_wad.close();
        for (const char* name : { "qmd.wad", "jad.wad" })
            remove((folder_ + "/" + name).c_str());
        rmdir(folder_.c_str());
        reset_seams();
        set_data_folder("");
    }
    void write(const char* name, const std::vector<uint8_t>& bytes)
    {
        FILE* file = fopen((folder_ + "/" + name).c_str(), "wb");
        fwrite(bytes.data(), 1, bytes.size(), file);
        fclose(file);
    }
    std::string folder_;
};

TEST_F(DataFolder, MissingFileIsReportedByName)
{
    testing::internal::CaptureStderr();
    EXPECT_FALSE(load_interface_wad());
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Couldn't open data file 'qmd.wad'\n");
    EXPECT_EQ(open_interface_entry(0), nullptr);
}

TEST_F(DataFolder, FilesNeedAllTheirEntries)
{
    std::vector<uint8_t> bytes;
    // Each entry holds its own index as its single byte, so a read tells which entry was opened.
    // The same 35 entries go under both names: enough for the interface file, too few for the
    // world file.
    for (uint32_t i = 0; i < interface_entry_total; ++i) {
        const std::vector<uint8_t> entry = make_entry({ literal_block({ static_cast<uint8_t>(i) }) }, 1);
        bytes.insert(bytes.end(), entry.begin(), entry.end());
    }
    write("qmd.wad", bytes);
    write("jad.wad", bytes);
    ASSERT_TRUE(load_interface_wad());
    testing::internal::CaptureStderr();
    EXPECT_FALSE(load_world_wad());
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
        "Data file 'jad.wad' is damaged: it holds 35 entries, 393 needed\n");

    WadEntryStream* stream = open_interface_entry(34);
    ASSERT_NE(stream, nullptr);
    EXPECT_EQ(stream->size(), 1u);
    EXPECT_EQ(stream->read_u8(), 34);
    // Reading 1 shows that this opened entry 1 on the shared interface_entry_stream.
    ASSERT_NE(open_prop_font_entry(), nullptr);
    EXPECT_EQ(interface_entry_stream.read_u8(), 1);
    EXPECT_EQ(open_interface_entry(35), nullptr);
    EXPECT_EQ(open_world_entry(0), nullptr);
}

}
