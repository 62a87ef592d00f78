#include "state/legacy_save.h"

#include "tests/support/player_folder.h"

#include <cstring>
#include <gtest/gtest.h>

TEST(LegacySave, BecomesSavedGameZeroOnce)
{
    PlayerFolder folder;
    const std::vector<uint8_t> old_save = { 1, 2, 3, 0, 5 };
    folder.write("playerdata/savestate.qm", old_save);
    migrate_legacy_save();
    EXPECT_EQ(folder.read("playerdata/savestate0000.qm"), old_save);
    EXPECT_EQ(folder.read("playerdata/savestate.qm"), old_save);
    const std::vector<uint8_t> list = folder.read("playerdata/games.list");
    ASSERT_EQ(list.size(), 128u);
    EXPECT_EQ(list[0], 1);
    EXPECT_STREQ(reinterpret_cast<const char*>(list.data() + 1), "QMR R000 Katakana Hiragana Kanji");
    EXPECT_EQ(std::string(list.begin() + 60, list.begin() + 64), "0000");
    EXPECT_STREQ(reinterpret_cast<const char*>(list.data() + 64), "First Game");
    EXPECT_EQ(list[127], 0);

    // With the list in place it never runs again.
    folder.write("playerdata/savestate.qm", { 9 });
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

TEST(LegacySave, AFailedCopyWritesNoListSoItIsTriedAgain)
{
    PlayerFolder folder;
    folder.write("playerdata/savestate.qm", { 1, 2, 3 });
    // A directory where the copy's temporary file must go makes the copy fail (also as root).
    ASSERT_EQ(mkdir(folder.path("playerdata/savestate0000.qm.tmp").c_str(), 0755), 0);
    migrate_legacy_save();
    EXPECT_FALSE(folder.exists("playerdata/games.list"));
    rmdir(folder.path("playerdata/savestate0000.qm.tmp").c_str());
    migrate_legacy_save();
    EXPECT_TRUE(folder.exists("playerdata/games.list"));
    EXPECT_EQ(folder.read("playerdata/savestate0000.qm").size(), 3u);
}
