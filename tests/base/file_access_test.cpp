#include "base/file_access.h"

#include "tests/support/player_folder.h"

#include <csignal>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

TEST(FileAccess, ReplacingWritesTheWholeFileAndLeavesNoTemporary)
{
    PlayerFolder folder;
    const std::string path = folder.path("playerdata/file");
    const std::vector<uint8_t> first(5000, 1);
    const std::vector<uint8_t> second(10, 2);
    ASSERT_TRUE(replace_file_contents(path, first.data(), first.size()));
    ASSERT_TRUE(replace_file_contents(path, second.data(), second.size()));
    EXPECT_EQ(folder.read("playerdata/file"), second);
    EXPECT_FALSE(folder.exists("playerdata/file.tmp"));
    EXPECT_TRUE(file_exists(path));
    EXPECT_FALSE(file_exists(folder.path("playerdata/other")));
}

TEST(FileAccess, AWriteCutShortKeepsTheOldFile)
{
    PlayerFolder folder;
    const std::string path = folder.path("playerdata/file");
    const std::vector<uint8_t> old_bytes(100, 1);
    ASSERT_TRUE(replace_file_contents(path, old_bytes.data(), old_bytes.size()));

    // A file-size limit makes the write itself fail part-way (EFBIG), also for root.
    signal(SIGXFSZ, SIG_IGN);
    rlimit saved;
    getrlimit(RLIMIT_FSIZE, &saved);
    rlimit limited = saved;
    limited.rlim_cur = 1000;
    setrlimit(RLIMIT_FSIZE, &limited);
    const std::vector<uint8_t> new_bytes(4096, 2);
    const bool written = replace_file_contents(path, new_bytes.data(), new_bytes.size());
    setrlimit(RLIMIT_FSIZE, &saved);
    signal(SIGXFSZ, SIG_DFL);

    EXPECT_FALSE(written);
    EXPECT_EQ(folder.read("playerdata/file"), old_bytes);
    EXPECT_FALSE(folder.exists("playerdata/file.tmp"));
}

TEST(FileAccess, AReadOnlyFileIsNotReplaced)
{
    PlayerFolder folder;
    const std::string path = folder.path("playerdata/file");
    const std::vector<uint8_t> old_bytes(100, 1);
    ASSERT_TRUE(replace_file_contents(path, old_bytes.data(), old_bytes.size()));
    chmod(path.c_str(), 0444);
    const std::vector<uint8_t> new_bytes(10, 2);
    EXPECT_FALSE(replace_file_contents(path, new_bytes.data(), new_bytes.size()));
    EXPECT_EQ(folder.read("playerdata/file"), old_bytes);
    EXPECT_FALSE(folder.exists("playerdata/file.tmp"));
}

TEST(FileAccess, WordsAreLittleEndian)
{
    const int32_t words[] = { 1, -2, 0x12345678 };
    const std::vector<uint8_t> bytes = encode_words(words, 3);
    const std::vector<uint8_t> expected = { 1, 0, 0, 0, 0xFE, 0xFF, 0xFF, 0xFF, 0x78, 0x56, 0x34, 0x12 };
    EXPECT_EQ(bytes, expected);
    int32_t decoded[3];
    decode_words(bytes.data(), 3, decoded);
    EXPECT_EQ(decoded[1], -2);
    EXPECT_EQ(decoded[2], 0x12345678);
}
