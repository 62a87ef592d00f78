#include "state/settings.h"

#include "state/game_clock.h"
#include "tests/support/player_folder.h"

#include <gtest/gtest.h>

namespace {

class SettingsFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        clock_forward_offset = 0;
        clock_backward_offset = 0;
    }

    // A 4096-byte settings file whose words are 0 except those given.
    void write_words(std::initializer_list<std::pair<int, int32_t>> set) const
    {
        std::vector<int32_t> words(1024, 0);
        for (const auto& [index, value] : set)
            words[index] = value;
        folder.write("playerdata/settings.qms", word_bytes(words));
    }

    PlayerFolder folder;
};

const int32_t default_levels[] = { 9, 6, 4, 10, 6, 4, 10, 6, 1 };

}

TEST_F(SettingsFile, MissingFileGivesTheDefaults)
{
    settings.words[300] = 7;
    EXPECT_FALSE(read_settings());
    EXPECT_EQ(settings.words[0], 4);
    EXPECT_EQ(settings.words[1], 4);
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(settings.words[10 + i], default_levels[i]) << 10 + i;
    EXPECT_EQ(settings.words[300], 0);
    EXPECT_EQ(clock_forward_offset, 0u);
}

TEST_F(SettingsFile, ZeroTuningWordsReadBackAsTheirDefaults)
{
    write_words({});
    ASSERT_TRUE(read_settings());
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(settings.words[10 + i], default_levels[i]) << 10 + i;
    const TrainerTuning tuning = trainer_tuning();
    EXPECT_EQ(tuning.first_sight_hit_significance, 9);
    EXPECT_EQ(tuning.review_intensity, 6);
}

TEST_F(SettingsFile, RangeChecksApplyToTheRateAndTuningWordsOnly)
{
    struct Case {
        int word;
        int32_t stored;
        int32_t read;
    };
    const Case cases[] = {
        { 12, 11, 4 },
        { 18, 0, 1 },
        { 13, -3, 10 },
        { 17, 10, 10 },
        { 10, 1, 1 },
        { 0, 11, 4 }, // the rate slider's word
        { 0, 7, 7 },
        { 6, 11, 11 }, // a switch keeps any value and counts as set
        { 3, -1, -1 },
        { 26, 1, 1 },
    };
    for (const Case& c : cases) {
        write_words({ { c.word, c.stored } });
        ASSERT_TRUE(read_settings());
        EXPECT_EQ(settings.words[c.word], c.read) << c.word << " = " << c.stored;
    }
    write_words({ { 6, 11 }, { 19, 1 }, { 23, 2 } });
    ASSERT_TRUE(read_settings());
    EXPECT_TRUE(settings.dvorak_layout());
    EXPECT_TRUE(settings.kana_input_mode());
    EXPECT_TRUE(settings.esdf_keys());
    EXPECT_FALSE(settings.hjkl_keys());
    EXPECT_FALSE(settings.apostrophe_switch());
}

TEST_F(SettingsFile, OnlyWordsZeroToTwentySixAreKept)
{
    write_words({ { 2, 5 }, { 26, 1 }, { 27, 99 }, { 1023, 99 } });
    ASSERT_TRUE(read_settings());
    EXPECT_EQ(settings.words[2], 5);
    EXPECT_EQ(settings.words[26], 1);
    EXPECT_EQ(settings.words[27], 0);
    ASSERT_TRUE(write_settings());
    const std::vector<uint8_t> written = folder.read("playerdata/settings.qms");
    ASSERT_EQ(written.size(), 4096u);
    EXPECT_EQ(word_at(written, 2), 5);
    EXPECT_EQ(word_at(written, 27), 0);
    EXPECT_EQ(word_at(written, 1023), 0);
}

TEST_F(SettingsFile, ClockOffsetsAreReadAsUnsigned)
{
    write_words({ { 20, 3660 }, { 21, -2 } });
    ASSERT_TRUE(read_settings());
    EXPECT_EQ(clock_forward_offset, 3660u);
    EXPECT_EQ(clock_backward_offset, 4294967294u);
}

TEST_F(SettingsFile, AFileOfAnyOtherSizeIsNotTrusted)
{
    for (size_t size : { 0, 8, 108, 4095, 4097, 8192 }) {
        std::vector<uint8_t> bytes(size, 0);
        for (size_t i = 0; i + 4 <= size && i < 108; i += 4)
            bytes[i] = 7; // every stored word 7: would be in range if it were taken
        folder.write("playerdata/settings.qms", bytes);
        settings.words[2] = 1;
        EXPECT_FALSE(read_settings()) << size;
        EXPECT_EQ(settings.words[0], 4) << size;
        EXPECT_EQ(settings.words[2], 0) << size;
        EXPECT_EQ(settings.words[10], 9) << size;
    }
}

TEST_F(SettingsFile, WriteAndReadRoundTrip)
{
    clear_settings();
    validate_tuning_settings();
    settings.set_word(11, 2);
    settings.set_kana_input_mode(true);
    settings.set_hjkl_keys(true);
    ASSERT_TRUE(write_settings());
    clear_settings();
    ASSERT_TRUE(read_settings());
    EXPECT_EQ(settings.word(11), 2);
    EXPECT_TRUE(settings.kana_input_mode());
    EXPECT_TRUE(settings.hjkl_keys());
    EXPECT_FALSE(folder.exists("playerdata/settings.qms.tmp"));
}

TEST_F(SettingsFile, AFailedWriteReportsFalseAndKeepsTheOldFile)
{
    write_words({ { 11, 3 } });
    const std::vector<uint8_t> old_file = folder.read("playerdata/settings.qms");
    clear_settings();
    // Tests run as root, where permissions do not stop a write; a directory standing where the
    // temporary file must be created makes the write fail for anyone.
    ASSERT_EQ(mkdir(folder.path("playerdata/settings.qms.tmp").c_str(), 0755), 0);
    EXPECT_FALSE(write_settings());
    EXPECT_EQ(folder.read("playerdata/settings.qms"), old_file);

    // Without "playerdata/" nothing can be written at all.
    set_data_folder(folder.path("nowhere"));
    EXPECT_FALSE(write_settings());
}
