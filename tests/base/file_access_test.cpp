/*
 * Checks file reading and writing against a real folder that each test sets up through
 * PlayerFolder. Replacing a file must be all or nothing: afterwards the folder holds either the
 * old bytes or the new ones, and no temporary beside them. Creating must refuse a taken name, and
 * reading must refuse whatever is not a regular file. The tests compare folder listings as well as
 * contents, because a stray temporary would show up only there.
 */
#include "base/file_access.h"

#include "tests/support/blocking_guard.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/player_folder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

TEST(FileAccess, ReplacingWritesTheWholeFileAndLeavesNoTemporary)
{
    PlayerFolder folder;
    const std::string path = folder.path("playerdata/file");
    // The first contents are longer than the second, so a write over the old file without
    // shortening it would leave old bytes at the end and be noticed.
    const std::vector<uint8_t> first(5000, 1);
    const std::vector<uint8_t> second(10, 2);
    ASSERT_TRUE(replace_file_contents(path, first.data(), first.size()));
    ASSERT_TRUE(replace_file_contents(path, second.data(), second.size()));
    EXPECT_EQ(folder.read("playerdata/file"), second);
    EXPECT_EQ(folder.names("playerdata"), std::vector<std::string> { "file" });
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
    const std::vector<uint8_t> new_bytes(4096, 2);
    bool written = true;
    {
        // The limit lives in its own block so that it is lifted before the checks, which may need
        // to write files themselves. 4096 bytes against a limit of 1000 guarantee that the write
        // cannot finish.
        const FileSizeLimit limit(1000);
        written = replace_file_contents(path, new_bytes.data(), new_bytes.size());
    }
    EXPECT_FALSE(written);
    EXPECT_EQ(folder.read("playerdata/file"), old_bytes);
    EXPECT_EQ(folder.names("playerdata"), std::vector<std::string> { "file" });
}

TEST(FileAccess, AReadOnlyFileIsNotReplaced)
{
    PlayerFolder folder;
    const std::string path = folder.path("playerdata/file");
    const std::vector<uint8_t> old_bytes(100, 1);
    ASSERT_TRUE(replace_file_contents(path, old_bytes.data(), old_bytes.size()));
    // The folder itself stays as it was, so the mode of the file is the one thing that can cause
    // the refusal.
    chmod(path.c_str(), 0444);
    const std::vector<uint8_t> new_bytes(10, 2);
    EXPECT_FALSE(replace_file_contents(path, new_bytes.data(), new_bytes.size()));
    EXPECT_EQ(folder.read("playerdata/file"), old_bytes);
    EXPECT_EQ(folder.names("playerdata"), std::vector<std::string> { "file" });
}

TEST(FileAccess, AWriteNeverGoesThroughALinkPlantedBesideTheFile)
{
    PlayerFolder folder;
    const std::vector<uint8_t> other(100, 7);
    folder.write("other", other);
    // Where a write once put its temporary file, and where the next one might.
    ASSERT_EQ(symlink(folder.path("other").c_str(), folder.path("playerdata/file.tmp").c_str()), 0);
    const std::vector<uint8_t> bytes(10, 2);
    // A write that opened file.tmp and followed the link would put its 10 bytes into the other
    // file, so both files are compared afterwards.
    ASSERT_TRUE(replace_file_contents(folder.path("playerdata/file"), bytes.data(), bytes.size()));
    EXPECT_EQ(folder.read("playerdata/file"), bytes);
    EXPECT_EQ(folder.read("other"), other);
}

TEST(FileAccess, CreatingAFileNeverReplacesOne)
{
    PlayerFolder folder;
    const std::string path = folder.path("playerdata/file");
    const std::vector<uint8_t> first(10, 1);
    const std::vector<uint8_t> second(20, 2);
    ASSERT_TRUE(create_file_contents(path, first.data(), first.size()));
    EXPECT_FALSE(create_file_contents(path, second.data(), second.size()));
    EXPECT_EQ(folder.read("playerdata/file"), first);
    // A link in the name's place counts as taken too.
    ASSERT_EQ(symlink("nowhere", folder.path("playerdata/link").c_str()), 0);
    // The link's target does not exist, so a check that follows links would take the name for
    // free. The name itself has to be tested, and the listing shows that no file called nowhere
    // was made through the link.
    EXPECT_FALSE(create_file_contents(folder.path("playerdata/link"), second.data(), second.size()));
    EXPECT_EQ(folder.names("playerdata"), (std::vector<std::string> { "file", "link" }));
}

TEST(FileAccess, OnlyRegularFilesAreReadAndOpeningNeverBlocks)
{
    PlayerFolder folder;
    ASSERT_EQ(mkfifo(folder.path("playerdata/fifo").c_str(), 0644), 0);
    ASSERT_EQ(mkdir(folder.path("playerdata/folder").c_str(), 0755), 0);
    // The device never reaches an end of file, so following this link and reading on would not
    // stop by itself.
    ASSERT_EQ(symlink("/dev/zero", folder.path("playerdata/device").c_str()), 0);
    folder.write("playerdata/file", { 1, 2, 3 });
    ASSERT_EQ(symlink(folder.path("playerdata/file").c_str(), folder.path("playerdata/link").c_str()), 0);
    const struct {
        const char* name;
        bool regular;
    } cases[] = { { "fifo", false }, { "folder", false }, { "device", false }, { "missing", false },
        { "file", true }, { "link", true } };
    // A FIFO without a writer would block an ordinary open for ever.
    const BlockingGuard guard(10);
    for (const auto& c : cases) {
        const std::string path = folder.path(std::string("playerdata/") + c.name);
        EXPECT_EQ(file_exists(path), c.regular) << c.name;
        std::vector<uint8_t> bytes;
        EXPECT_EQ(read_file_bytes(path, bytes, 4096), c.regular) << c.name;
        // A refused read leaves the vector empty; the 3 is the length of the small file, reached
        // directly or through the link.
        EXPECT_EQ(bytes.size(), c.regular ? 3u : 0u) << c.name;
        for (const char* mode : { "r", "rb", "a" }) {
            if (!c.regular && std::string(c.name) == "missing" && std::string(mode) == "a")
                continue; // appending creates a missing file
            FILE* file = open_regular_file(path, mode);
            EXPECT_EQ(file != nullptr, c.regular) << c.name << " " << mode;
            if (file)
                fclose(file);
        }
    }
    // Absence is not the opposite of file_exists: a FIFO is no file to read, yet its name is
    // taken, so both functions answer false for it.
    EXPECT_FALSE(path_is_absent(folder.path("playerdata/fifo")));
    EXPECT_TRUE(path_is_absent(folder.path("playerdata/missing")));
}

TEST(FileAccess, TemporariesOfKilledWritesAreRemovedAndThoseOfRunningOnesKept)
{
    PlayerFolder folder;
    // The id of a process that has ended.
    const pid_t ended = fork();
    // _exit ends the child at once, without running the exit handlers or flushing the output
    // buffers it inherited from the test program.
    if (ended == 0)
        _exit(0);
    ASSERT_GT(ended, 0);
    // Until it is waited for, an ended child remains as a zombie and its id still counts as a
    // process.
    waitpid(ended, nullptr, 0);
    const std::string dead = "settings.qms.tmp." + std::to_string(ended) + ".0123abcd";
    // This name carries the id of the calling process and is expected to go too, although that
    // process runs: it is not in the list of kept names.
    const std::string own = "save.qm.tmp." + std::to_string(getpid()) + ".89abcdef";
    // Process 1 always runs.
    const std::string running = "games.list.tmp.1.00ff00ff";
    // Near misses stay: a name without an id, one whose last part has a z and so is not
    // hexadecimal, and one with x for the id. The list is in sorted order because the vectors are
    // compared element by element.
    const std::vector<std::string> kept = { running, "notes.tmp", "record.txt", "settings.qms.tmp",
        "settings.qms.tmp.12.0123abcz", "settings.qms.tmp.x.0123abcd" };
    for (const std::string& name : kept)
        folder.write("playerdata/" + name, { 1 });
    folder.write("playerdata/" + dead, { 1 });
    folder.write("playerdata/" + own, { 1 });
    remove_abandoned_temporaries(folder.path("playerdata"));
    EXPECT_EQ(folder.names("playerdata"), kept);
}

TEST(FileAccess, WordsAreLittleEndian)
{
    const int32_t words[] = { 1, -2, 0x12345678 };
    const std::vector<uint8_t> bytes = encode_words(words, 3);
    // Each word takes four bytes, lowest first. In two's complement -2 is 0xFFFFFFFE, hence FE
    // followed by three FF.
    const std::vector<uint8_t> expected = { 1, 0, 0, 0, 0xFE, 0xFF, 0xFF, 0xFF, 0x78, 0x56, 0x34, 0x12 };
    EXPECT_EQ(bytes, expected);
    int32_t decoded[3];
    decode_words(bytes.data(), 3, decoded);
    EXPECT_EQ(decoded[1], -2);
    EXPECT_EQ(decoded[2], 0x12345678);
}
