/*
 * Checks how the global settings, 1024 words of 32 bits, are read from and written to
 * "playerdata/settings.qms", a file of exactly 4096 bytes. Most tests store chosen words through
 * the fixture, call read_settings and look at what survived: defaults for a file that is missing
 * or of another size, range checks on some words, and the clock offsets copied to their own
 * globals. Because the settings are global and outlive a test, stale values are planted first
 * where clearing matters. The last part runs two processes that write the same file while being
 * killed, to show that a reader finds one whole write.
 */
#include "state/settings.h"

#include "base/file_access.h"
#include "state/game_clock.h"
#include "tests/support/blocking_guard.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/player_folder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <random>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

class SettingsFile : public ::testing::Test {
protected:
    // The offsets are globals, so a value left by an earlier test would otherwise still be there.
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
        // Writes the file directly, not through write_settings, so values that the game itself
        // would not store can be tested.
        folder.write("playerdata/settings.qms", word_bytes(words));
    }

    PlayerFolder folder;
};

// Defaults of words 10 to 18, in that order.
const int32_t default_levels[] = { 9, 6, 4, 10, 6, 4, 10, 6, 1 };

}

TEST_F(SettingsFile, MissingFileGivesTheDefaults)
{
    // A stale word that no default covers: a failed read must clear it, not just fill in the
    // defaults.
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
    // All words are 0, which is below the lowest tuning level of 1, so the whole group falls back.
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
    // Levels run from 1 to 10, both ends included. A value outside falls back to that word's own
    // default and is not clamped: word 13 holds -3 and reads as 10, word 12 holds 11 and reads as
    // 4.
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
    // Switches are set by any value other than 0, so 11, 1 and 2 all count as on, and words left
    // at 0 are off.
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
    // Words 26 and 27 lie on either side of the limit; 1023 is the last in the file.
    write_words({ { 2, 5 }, { 26, 1 }, { 27, 99 }, { 1023, 99 } });
    ASSERT_TRUE(read_settings());
    EXPECT_EQ(settings.words[2], 5);
    EXPECT_EQ(settings.words[26], 1);
    EXPECT_EQ(settings.words[27], 0);
    // The file keeps its full 4096 bytes although only the first 27 words carry anything. A
    // shorter file would be refused by the next read.
    ASSERT_TRUE(write_settings());
    const std::vector<uint8_t> written = folder.read("playerdata/settings.qms");
    ASSERT_EQ(written.size(), 4096u);
    EXPECT_EQ(word_at(written, 2), 5);
    EXPECT_EQ(word_at(written, 27), 0);
    EXPECT_EQ(word_at(written, 1023), 0);
}

TEST_F(SettingsFile, ClockOffsetsAreReadAsUnsignedAndNeverBothSet)
{
    struct Case {
        int32_t forward;
        int32_t backward;
        uint64_t read_forward;
        uint64_t read_backward;
    };
    // The stored -2 is read as 2^32 - 2 = 4294967294. It must not be sign-extended into the 64-bit
    // offset, which would give a far larger number.
    const Case cases[] = {
        { 3660, 0, 3660, 0 },
        { 0, -2, 0, 4294967294u },
        // A re-base never writes both: such offsets are not trusted and fall back to 0.
        { 3660, -2, 0, 0 },
        { 1, 1, 0, 0 },
    };
    for (const Case& c : cases) {
        // 77 is in none of the cases, so a 0 afterwards shows that the read has set the offset.
        clock_forward_offset = 77;
        clock_backward_offset = 77;
        write_words({ { 20, c.forward }, { 21, c.backward } });
        ASSERT_TRUE(read_settings());
        EXPECT_EQ(clock_forward_offset, c.read_forward) << c.forward << " " << c.backward;
        EXPECT_EQ(clock_backward_offset, c.read_backward) << c.forward << " " << c.backward;
        // The words follow the accepted offsets, so a refused pair is cleared here too and is not
        // written back later. 4294967294 turns into -2 again as a signed word.
        EXPECT_EQ(settings.words[20], static_cast<int32_t>(c.read_forward));
        EXPECT_EQ(settings.words[21], static_cast<int32_t>(c.read_backward));
    }
}

TEST_F(SettingsFile, AFileOfAnyOtherSizeIsNotTrusted)
{
    // 108 bytes would hold all 27 words that are kept, yet even that is refused. 4095 and 4097
    // miss the right size by one byte.
    for (size_t size : { 0, 8, 108, 4095, 4097, 8192 }) {
        std::vector<uint8_t> bytes(size, 0);
        // Written as i + 4 <= size because size is unsigned: size - 4 would wrap for the empty
        // file and the loop would write past the buffer.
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
    // Clearing alone leaves the tuning words at 0, which is out of range.
    validate_tuning_settings();
    settings.set_word(11, 2);
    settings.set_kana_input_mode(true);
    settings.set_hjkl_keys(true);
    ASSERT_TRUE(write_settings());
    // Cleared once more, so that the values checked below can come only from the file.
    clear_settings();
    ASSERT_TRUE(read_settings());
    EXPECT_EQ(settings.word(11), 2);
    EXPECT_TRUE(settings.kana_input_mode());
    EXPECT_TRUE(settings.hjkl_keys());
    EXPECT_FALSE(folder.exists("playerdata/settings.qms.tmp"));
}

TEST_F(SettingsFile, AFifoOrADeviceInTheFilesPlaceGivesTheDefaultsWithoutBlocking)
{
    const std::string path = folder.path("playerdata/settings.qms");
    ASSERT_EQ(mkfifo(path.c_str(), 0644), 0);
    // Opening a FIFO for reading normally waits for a writer, and none comes here. The guard has
    // to exist before the read, or a blocked read would hang the whole test run.
    const BlockingGuard guard(10);
    settings.words[12] = 2;
    EXPECT_FALSE(read_settings());
    EXPECT_EQ(settings.words[12], 4);
    // Writing puts a regular file in its place.
    ASSERT_TRUE(write_settings());
    EXPECT_EQ(folder.read("playerdata/settings.qms").size(), 4096u);

    // The write above left a regular file under this name, and symlink fails on a name that
    // exists.
    remove(path.c_str());
    // This device delivers zeros without end, so reading until the end of the file would not
    // return.
    ASSERT_EQ(symlink("/dev/zero", path.c_str()), 0);
    EXPECT_FALSE(read_settings());
}

TEST_F(SettingsFile, AFailedWriteReportsFalseAndKeepsTheOldFile)
{
    write_words({ { 11, 3 } });
    const std::vector<uint8_t> old_file = folder.read("playerdata/settings.qms");
    clear_settings();
    {
        // The limit is below the 4096 bytes of the file. It sits in its own block so that it is
        // gone before the checks that follow.
        const FileSizeLimit limit(1000);
        EXPECT_FALSE(write_settings());
    }
    EXPECT_EQ(folder.read("playerdata/settings.qms"), old_file);

    // Without "playerdata/" nothing can be written at all.
    set_data_folder(folder.path("nowhere"));
    EXPECT_FALSE(write_settings());
}

namespace {

// One copy of the game writing the settings again and again, all words `writer` << 20 | the
// write's number; it reports each write's result as one byte, 'o' or 'f'.
[[noreturn]] void write_settings_repeatedly(int writer, int first, int last, int report)
{
    // Numbers stay below 2000 and so fit under the 20 bits of the shift: writer 1 at write 5
    // stores 1048576 + 5 = 1048581. No two writes of different writers or numbers look alike.
    for (int i = first; i < last; ++i) {
        for (int32_t& word : settings.words)
            word = writer << 20 | i;
        // The result is reported after the write. A kill between the two leaves a finished write
        // unreported, and the next process repeats that number.
        const char result = write_settings() ? 'o' : 'f';
        if (write(report, &result, 1) != 1)
            _exit(2);
    }
    // Leaves with _exit because this is a forked copy of the test: a normal exit would run exit
    // handlers and flush buffers that belong to the parent.
    _exit(0);
}

// Some writer's whole file: 4096 bytes of one repeated word.
bool holds_one_whole_write(const std::vector<uint8_t>& bytes)
{
    // The size comes first, since the loop reads words up to byte 4095.
    if (bytes.size() != 4096)
        return false;
    for (size_t i = 1; i < 1024; ++i)
        if (word_at(bytes, i) != word_at(bytes, 0))
            return false;
    return true;
}

// A folder in memory when there is one: the test syncs thousands of files.
std::string fast_folder()
{
    struct stat info;
    return stat("/dev/shm", &info) == 0 && S_ISDIR(info.st_mode) ? "/dev/shm" : "/tmp";
}

}

TEST(SettingsWriters, TwoCopiesKilledAtRandomNeverTearTheFileOrReportFalseFailures)
{
    PlayerFolder folder(fast_folder());
    constexpr int writes_each = 2000;
    // A pid of 0 means no process is running for this writer. The reported count runs across
    // restarts and is also the number at which the next process begins.
    struct Writer {
        pid_t pid = 0;
        int report = -1;
        int reported = 0;
        int failures = 0;
        bool killed = false;
    } writers[2];
    // Fixed draws: the timing still varies, but every outcome must pass.
    std::mt19937 draws(20261219);
    int kills = 0;
    int bad_exits = 0;
    int torn = 0;

    // Collects a finished process, its reports and the state of the file. Without wait it returns
    // at once if the process still runs.
    auto reap = [&](Writer& writer, bool wait) {
        int status = 0;
        if (waitpid(writer.pid, &status, wait ? 0 : WNOHANG) != writer.pid)
            return;
        // A process may end by our kill or with status 0. If the kill reached one that had already
        // finished, it still shows status 0 and passes.
        if (!(WIFSIGNALED(status) && writer.killed) && !(WIFEXITED(status) && WEXITSTATUS(status) == 0))
            ++bad_exits;
        char results[256];
        ssize_t got;
        // Reads until the pipe ends, which happens because the process, its last writer, is gone.
        // Reports are collected only now, and up to 2000 single bytes fit into a pipe's usual
        // buffer, so the writer is not held up.
        while ((got = read(writer.report, results, sizeof results)) > 0)
            for (ssize_t i = 0; i < got; ++i) {
                ++writer.reported;
                writer.failures += results[i] == 'f';
            }
        close(writer.report);
        writer.pid = 0;
        writer.killed = false;
        // The other writer may be in the middle of a write at this moment, which is what makes the
        // check worthwhile. Nothing to read is accepted, as the first kill can come before any
        // write is complete.
        const std::vector<uint8_t> file = folder.read("playerdata/settings.qms");
        torn += !file.empty() && !holds_one_whole_write(file);
    };

    while (writers[0].reported < writes_each || writers[1].reported < writes_each) {
        for (int w = 0; w < 2; ++w) {
            Writer& writer = writers[w];
            if (writer.pid != 0 || writer.reported >= writes_each)
                continue;
            int ends[2];
            ASSERT_EQ(pipe(ends), 0);
            writer.pid = fork();
            ASSERT_GE(writer.pid, 0);
            if (writer.pid == 0) {
                close(ends[0]);
                // Does not return, so the child cannot go on into the parent's loop.
                write_settings_repeatedly(w + 1, writer.reported, writes_each, ends[1]);
            }
            // Must be closed before the next fork. Otherwise the parent and the other writer would
            // hold the write end open, and the reading loop in reap would wait for an end that
            // does not come.
            close(ends[1]);
            writer.report = ends[0];
        }
        usleep(std::uniform_int_distribution<useconds_t>(0, 1000)(draws));
        Writer& victim = writers[std::uniform_int_distribution<int>(0, 1)(draws)];
        if (victim.pid != 0 && kill(victim.pid, SIGKILL) == 0) {
            victim.killed = true;
            ++kills;
            // Waits, so that this writer is free to be started again in the next round.
            reap(victim, true);
        }
        for (Writer& writer : writers)
            if (writer.pid != 0)
                reap(writer, false);
    }
    for (Writer& writer : writers)
        if (writer.pid != 0)
            reap(writer, true);

    EXPECT_EQ(writers[0].failures + writers[1].failures, 0) << "no write may fail";
    EXPECT_EQ(torn, 0) << "the file always holds one whole write";
    EXPECT_EQ(bad_exits, 0);
    // Without a single kill the test would have proved nothing about interrupted writes.
    EXPECT_GT(kills, 0);
    EXPECT_TRUE(holds_one_whole_write(folder.read("playerdata/settings.qms")));

    // Writes killed part-way may have left their temporaries; the next start removes them.
    remove_abandoned_temporaries(folder.path("playerdata"));
    EXPECT_EQ(folder.names("playerdata"), std::vector<std::string> { "settings.qms" });
}

TEST(SettingsSwitches, KanaTrainingAndTrainingFocusAreOnAtZero)
{
    // The system menu's "Yes" to "Block review of tested kana?" and "Focus training on next
    // cave?" stores 0; that is what the encounter rules treat as blocked and focused.
    Settings words;
    // These two run the other way from the keyboard switches: 0 is on and 1 is off, so cleared
    // settings have both on.
    EXPECT_TRUE(words.kana_review_blocked());
    EXPECT_TRUE(words.cave_training_focus());
    words.set_word(Settings::kana_review_blocked_word, 1);
    words.set_word(Settings::cave_training_focus_word, 1);
    EXPECT_FALSE(words.kana_review_blocked());
    EXPECT_FALSE(words.cave_training_focus());
}
