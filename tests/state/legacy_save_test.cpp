/*
 * Runs migrate_legacy_save() on real files and checks what it leaves behind. A savestate.qm of
 * exactly 4096 bytes is copied to savestate0000.qm, and after that a games.list with one 128-byte
 * entry is written. The list marks the work as done, so it may appear only after a complete copy,
 * and a run that failed in between can be taken up at the next start. Every case gets a
 * PlayerFolder of its own, so no list or save carries over.
 */
#include "state/legacy_save.h"

#include "tests/support/file_size_limit.h"
#include "tests/support/player_folder.h"

#include <cstring>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// A save of 4096 bytes whose first byte tells it apart.
std::vector<uint8_t> save_bytes(uint8_t mark, size_t size = 4096)
{
    std::vector<uint8_t> bytes(size, 0x5A);
    // The wrong-size test also asks for an empty save, which has no first byte to set.
    if (size > 0)
        bytes[0] = mark;
    return bytes;
}

}

TEST(LegacySave, BecomesSavedGameZeroOnce)
{
    PlayerFolder folder;
    const std::vector<uint8_t> old_save = save_bytes(1);
    folder.write("playerdata/savestate.qm", old_save);
    migrate_legacy_save();
    EXPECT_EQ(folder.read("playerdata/savestate0000.qm"), old_save);
    // The old save is copied, not moved.
    EXPECT_EQ(folder.read("playerdata/savestate.qm"), old_save);
    const std::vector<uint8_t> list = folder.read("playerdata/games.list");
    // The entry has fixed places: a 1 in byte 0, text from byte 1, the four digits of the number
    // at 60 to 63, the name from 64 and a zero in the last byte. The digits are compared by range
    // because the name follows them without a terminator.
    ASSERT_EQ(list.size(), 128u);
    EXPECT_EQ(list[0], 1);
    EXPECT_STREQ(reinterpret_cast<const char*>(list.data() + 1), "QMR R000 Katakana Hiragana Kanji");
    EXPECT_EQ(std::string(list.begin() + 60, list.begin() + 64), "0000");
    EXPECT_STREQ(reinterpret_cast<const char*>(list.data() + 64), "First Game");
    EXPECT_EQ(list[127], 0);

    // With the list in place it never runs again.
    folder.write("playerdata/savestate.qm", save_bytes(9));
    // The old save now begins with 9, so a second copy would show in saved game 0.
    migrate_legacy_save();
    EXPECT_EQ(folder.read("playerdata/savestate0000.qm"), old_save);
}

TEST(LegacySave, NothingHappensWithoutAnOldSave)
{
    PlayerFolder folder;
    migrate_legacy_save();
    EXPECT_FALSE(folder.exists("playerdata/games.list"));
    EXPECT_FALSE(folder.exists("playerdata/savestate0000.qm"));
}

TEST(LegacySave, NeverReplacesSavedGameZero)
{
    struct Case {
        const char* name;
        // Makes "playerdata/games.list" (or leaves it absent) in the folder.
        void (*make_list)(const PlayerFolder&);
        bool save_zero_exists;
    };
    const Case cases[] = {
        // The list was lost, but saved game 0 has its own full save.
        { "list missing, save 0 present", [](const PlayerFolder&) {}, true },
        // A list that is there but cannot be read is not a missing list.
        { "list is a folder",
            [](const PlayerFolder& f) { mkdir(f.path("playerdata/games.list").c_str(), 0755); }, false },
        { "list is a FIFO",
            [](const PlayerFolder& f) { mkfifo(f.path("playerdata/games.list").c_str(), 0644); }, false },
        { "list is a dangling link",
            [](const PlayerFolder& f) { (void)symlink("nowhere", f.path("playerdata/games.list").c_str()); },
            false },
    };
    for (const Case& c : cases) {
        PlayerFolder folder;
        c.make_list(folder);
        folder.write("playerdata/savestate.qm", save_bytes(1));
        // It differs from the old save, which begins with 1. That difference is what blocks the
        // migration here: with equal contents, as in the last test, the list is written.
        const std::vector<uint8_t> save_zero = save_bytes(2);
        if (c.save_zero_exists)
            folder.write("playerdata/savestate0000.qm", save_zero);
        migrate_legacy_save();
        if (c.save_zero_exists) {
            EXPECT_EQ(folder.read("playerdata/savestate0000.qm"), save_zero) << c.name;
            EXPECT_FALSE(folder.exists("playerdata/games.list")) << c.name;
        } else {
            // Something stands in the list's place, so even with a usable old save and no saved
            // game 0 nothing may be copied.
            EXPECT_FALSE(folder.exists("playerdata/savestate0000.qm")) << c.name;
        }
    }
}

TEST(LegacySave, AnOldSaveThatIsNotOneSaveLongIsLeftAlone)
{
    // 4095 and 4097 lie right beside the accepted size, and 8192 shows that a multiple of it is
    // not enough.
    for (const size_t size : { 0, 5, 4095, 4097, 8192 }) {
        PlayerFolder folder;
        folder.write("playerdata/savestate.qm", save_bytes(1, size));
        migrate_legacy_save();
        EXPECT_FALSE(folder.exists("playerdata/savestate0000.qm")) << size;
        EXPECT_FALSE(folder.exists("playerdata/games.list")) << size;
    }
    PlayerFolder folder;
    // Opening a FIFO for reading normally waits for a writer, and none ever comes here, so the
    // migration has to return without waiting.
    mkfifo(folder.path("playerdata/savestate.qm").c_str(), 0644);
    migrate_legacy_save();
    EXPECT_FALSE(folder.exists("playerdata/games.list"));
}

TEST(LegacySave, AFailedCopyWritesNoListSoItIsTriedAgain)
{
    PlayerFolder folder;
    folder.write("playerdata/savestate.qm", save_bytes(1));
    {
        // The limit is below the 4096 bytes of a save, so the copy fails. The block ends the limit
        // before the second attempt.
        const FileSizeLimit limit(1000);
        migrate_legacy_save();
    }
    EXPECT_FALSE(folder.exists("playerdata/games.list"));
    // A partial copy left here would differ from the old save, look like a game of its own and
    // block the next attempt.
    EXPECT_FALSE(folder.exists("playerdata/savestate0000.qm"));
    migrate_legacy_save();
    EXPECT_TRUE(folder.exists("playerdata/games.list"));
    EXPECT_EQ(folder.read("playerdata/savestate0000.qm"), save_bytes(1));
}

// Saved game 0 equals the old save byte for byte, which shows that it is the earlier copy, so only
// the list is still to be written.
TEST(LegacySave, ACopyWhoseListWasNotWrittenGetsItsListLater)
{
    PlayerFolder folder;
    // An earlier start copied the save and then could not write the list.
    folder.write("playerdata/savestate.qm", save_bytes(1));
    folder.write("playerdata/savestate0000.qm", save_bytes(1));
    migrate_legacy_save();
    EXPECT_EQ(folder.read("playerdata/games.list").size(), 128u);
    EXPECT_EQ(folder.read("playerdata/savestate0000.qm"), save_bytes(1));
}
