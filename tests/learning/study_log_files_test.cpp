/*
 * Checks the study logs on disk, from opening and writing them to reading a history back. Opening
 * sets two global file pointers, one for the log shared by all games and one for the log of a
 * numbered game, and closing sets them to null again. The history side has two layers: a parser
 * that accepts or refuses a single line, and a reader that hands the accepted lines of the file to
 * a callback. Tests that touch files each create their own PlayerFolder.
 */
#include "learning/study_log_files.h"

#include "tests/support/blocking_guard.h"
#include "tests/support/euc_text.h"
#include "tests/support/player_folder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

TEST(StudyLogFiles, OpenAppendsToBothLogsOrOnlyTheSharedOne)
{
    PlayerFolder folder;
    // These four bytes must survive the opening; the sizes checked below include them.
    folder.write_text("playerdata/record_all.txt", "old\n");
    ASSERT_TRUE(open_study_logs(7));
    ASSERT_NE(record_all_file, nullptr);
    ASSERT_NE(record_save_file, nullptr);
    fputs("new\n", record_all_file);
    fputs("own\n", record_save_file);
    // No flush has happened yet, so 4 old and 4 new bytes show that the newline alone brings a
    // line to the file.
    EXPECT_EQ(folder.read("playerdata/record_all.txt").size(), 8u) << "a whole line is written at once";
    // Without a newline the text may stay in the buffer; the flush must bring the size to 8 + 4 =
    // 12.
    fputs("part", record_all_file);
    flush_study_logs();
    EXPECT_EQ(folder.read("playerdata/record_all.txt").size(), 12u);
    close_study_logs();
    EXPECT_EQ(record_all_file, nullptr);
    EXPECT_EQ(record_save_file, nullptr);
    EXPECT_TRUE(folder.exists("playerdata/record0007.txt"));

    // Both numbers lie outside 0 to 9999. Opening still succeeds, but with the shared log alone.
    for (int number : { -1, 12345 }) {
        EXPECT_TRUE(open_study_logs(number)) << number;
        EXPECT_NE(record_all_file, nullptr);
        EXPECT_EQ(record_save_file, nullptr);
        close_study_logs();
    }
    // Closing again and flushing with no log open must do no harm.
    close_study_logs();
    flush_study_logs();
}

TEST(StudyLogFiles, OpenFailsWithoutThePlayerFolder)
{
    PlayerFolder folder;
    // The folder does not exist, so opening must fail and leave both pointers null.
    set_data_folder(folder.path("nowhere"));
    EXPECT_FALSE(open_study_logs(1));
    EXPECT_EQ(record_all_file, nullptr);
    EXPECT_EQ(record_save_file, nullptr);
}

TEST(StudyLogFiles, AFifoOrADeviceInALogsPlaceCannotBeOpenedAndNeverBlocks)
{
    // Set up before the first open, because a plain open of a FIFO waits until its other end is
    // opened.
    const BlockingGuard guard(10);
    // Each log in turn is the FIFO, in a new folder. In the second round the shared log could be
    // opened, yet the whole call must fail.
    for (const char* name : { "record_all.txt", "record0003.txt" }) {
        PlayerFolder folder;
        ASSERT_EQ(mkfifo(folder.path(std::string("playerdata/") + name).c_str(), 0644), 0) << name;
        EXPECT_FALSE(open_study_logs(3)) << name;
        close_study_logs();
    }
    PlayerFolder folder;
    // The number -1 leaves the game log out, so the failure comes from the link to the device.
    ASSERT_EQ(symlink("/dev/null", folder.path("playerdata/record_all.txt").c_str()), 0);
    EXPECT_FALSE(open_study_logs(-1));
    EXPECT_EQ(record_all_file, nullptr);
    close_study_logs();

    // The reader must refuse a FIFO too, without calling the callback.
    ASSERT_EQ(mkfifo(folder.path("playerdata/record.txt").c_str(), 0644), 0);
    int lines = 0;
    EXPECT_FALSE(read_study_history([&lines](const HistoryLine&) { ++lines; }));
    EXPECT_EQ(lines, 0);
}

TEST(StudyLogFiles, PerGameLogName)
{
    PlayerFolder folder;
    // A refused number must leave this text as it is; 10000 is the first number that needs five
    // digits.
    std::string path = "unchanged";
    EXPECT_FALSE(study_log_file_name(path, 10000));
    EXPECT_FALSE(study_log_file_name(path, -1));
    EXPECT_EQ(path, "unchanged");
    ASSERT_TRUE(study_log_file_name(path, 42));
    EXPECT_EQ(path, folder.path("playerdata/record0042.txt"));
}

TEST(StudyLogFiles, HistoryLines)
{
    struct Case {
        std::string line;
        // If false, the line must be refused and the expected values after it are not compared.
        bool taken;
        uint64_t time;
        const char* kind;
        std::string key;
        const char* answer;
        // Left empty where the deck is not checked.
        const char* deck_id = "";
    };
    // Several blanks may separate the parts, a line without digits at its start gets time 0, a
    // missing answer is read as empty, and words after the answer are dropped.
    const Case cases[] = {
        { euc("1234 eK 亜 one"), true, 1234, "eK", euc("亜"), "one", "kanjikey" },
        { euc("5   hk  あ   a"), true, 5, "hk", euc("あ"), "a", "hiraroma" },
        { euc("6 ek ア a"), true, 6, "ek", euc("ア"), "a", "kataroma" },
        { "   CR key answer", true, 0, "CR", "key", "answer", "kanjikey" },
        { "9 iK key", true, 9, "iK", "key", "" }, { "9 CM key answer extra", true, 9, "CM", "key", "answer" },
        { "12a4 eK key one", false, 0, "", "", "" }, // a letter in the time
        { "12", false, 0, "", "", "" }, // ends before the kind
        { "", false, 0, "", "", "" }, { "12 XX key one", false, 0, "", "", "" }, // not one of the seven kinds
        { "12 ek", false, 0, "", "", "" }, // no key
        { "99999999999999999999999 eK key one", false, 0, "", "", "" }, // time beyond 64 bits
    };
    for (const Case& c : cases) {
        HistoryLine parsed;
        ASSERT_EQ(parse_history_line(c.line, parsed), c.taken) << c.line;
        if (!c.taken)
            continue;
        EXPECT_EQ(parsed.time, c.time) << c.line;
        EXPECT_EQ(parsed.kind, c.kind) << c.line;
        EXPECT_EQ(parsed.key, c.key) << c.line;
        EXPECT_EQ(parsed.answer, c.answer) << c.line;
        // Of the kinds tried here, eK alone is marked as counted.
        EXPECT_EQ(parsed.counted, parsed.kind == "eK") << c.line;
        if (*c.deck_id) {
            EXPECT_STREQ(parsed.deck_id, c.deck_id) << c.line;
        }
    }
    // A key may have 255 characters but not 256, and an answer of 256 is refused as well.
    HistoryLine parsed;
    EXPECT_TRUE(parse_history_line("1 eK " + std::string(255, 'k') + " a", parsed));
    EXPECT_FALSE(parse_history_line("1 eK " + std::string(256, 'k') + " a", parsed));
    EXPECT_FALSE(parse_history_line("1 eK k " + std::string(256, 'a'), parsed));
}

TEST(StudyLogFiles, HistoryFileIsReadLineByLine)
{
    PlayerFolder folder;
    std::vector<std::string> keys;
    const auto take = [&keys](const HistoryLine& line) { keys.push_back(line.key + "/" + line.answer); };
    // The file does not exist yet, so the result is false and no key is collected.
    EXPECT_FALSE(read_study_history(take));

    // The text has 10 + 1500 characters. What follows it on the same line must not be taken for a
    // line of its own.
    const std::string long_line = "1 eK long " + std::string(1500, 'x');
    // The first line ends in a carriage return and a newline; neither may end up in the answer,
    // which must be "one".
    folder.write_text("playerdata/record.txt",
        "1 eK first one\r\n"
        "bad line\n"
            + long_line + " tail\n" // skipped whole, its end included
            + "2 hK second two\n" + "3 ek last three"); // no newline at the end
    // Bad lines are skipped and do not make the whole read fail.
    ASSERT_TRUE(read_study_history(take));
    const std::vector<std::string> expected = { "first/one", "second/two", "last/three" };
    EXPECT_EQ(keys, expected);
}
