/*
 * Drives the record book through whole game sessions in a temporary player folder, then checks the
 * log text and the learning records. Answers graded on deck items go through study_logger into the
 * per-save log and the all-games log; start() replays those logs into the records of freshly built
 * decks. The tests therefore share one order: add decks, start(), open_study_logs(), answer, close
 * the logs, and for a restart clear the decks and start() again. Other tests write log files by
 * hand to show which lines a start keeps, cleans away or survives being killed over.
 */
#include "learning/study_record_book.h"

#include "base/random_range.h"
#include "deck_fixtures.h"
#include "learning/kana_decks.h"
#include "learning/kana_recognition_deck.h"
#include "learning/kana_word_decks.h"
#include "learning/kanji_decks.h"
#include "learning/study_history_import.h"
#include "learning/study_log_files.h"
#include "learning/word_decks.h"
#include "tests/support/euc_text.h"
#include "tests/support/player_folder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <dirent.h>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

// The expected log lines spell this value out as 1000000 and 1000005, so changing it means
// changing those texts too.
constexpr uint64_t start_time = 1000000;

// A player folder, a fixed clock and the decks of one game; start() builds the book over them
// as a set-up does and publishes it.
class BookTest : public ::testing::Test {
protected:
    void SetUp() override { reset_learning_environment(start_time); }
    void TearDown() override
    {
        // The globals point into the fixture's book, which is destroyed only after TearDown
        // returns, so they are cleared here first. The logs are closed while their folder still
        // exists.
        study_logger = nullptr;
        study_record_book = nullptr;
        close_study_logs();
    }

    // Arguments are taken by value. The returned reference stays valid while more decks are added,
    // since the vector moves only the owning pointers, but it ends at decks.clear().
    template <typename D, typename... Args> D& add_deck(Args... args)
    {
        auto deck = std::make_unique<D>(args...);
        D& made = *deck;
        decks.push_back(std::move(deck));
        return made;
    }

    // A save number of 3 selects record0003.txt; -1 means no per-save log. The logs are only read
    // here: a test that wants answers written calls open_study_logs() with the same number
    // afterwards.
    StudyRecordBook& start(int save_number)
    {
        // The assignment to book below destroys the previous one, so the globals must let go of it
        // beforehand.
        study_logger = nullptr;
        study_record_book = nullptr;
        book = std::make_unique<StudyRecordBook>();
        book->set_log_save_number(save_number);
        for (const auto& deck : decks)
            book->add(deck.get());
        // Comes after the save number and the decks have been handed over. Once it returns, the
        // logs have been replayed into the decks' records, and only then is the book published.
        book->index_decks();
        study_logger = book.get();
        study_record_book = book.get();
        return *book;
    }

    // Reads the file and not the logger's state, so freshly logged lines are compared after
    // flush_study_logs() or close_study_logs().
    std::string text_of(const char* relative) const
    {
        const std::vector<uint8_t> bytes = folder.read(relative);
        return std::string(bytes.begin(), bytes.end());
    }

    // Members are destroyed from the last to the first: the book goes before the decks it has raw
    // pointers to, and the folder goes last.
    PlayerFolder folder;
    std::vector<std::unique_ptr<Deck>> decks;
    std::unique_ptr<StudyRecordBook> book;
};

// Relative to the player folder. This log is shared by all saved games, which is why introductions
// appear in it as plain "trn" lines.
const char* const all_log = "playerdata/record_all.txt";

// The fields of a learning record that the logs rebuild, by name.
const std::pair<const char*, uint32_t ItemRecord::*> record_fields[] = {
    { "counted_answers", &ItemRecord::counted_answers },
    { "sightings", &ItemRecord::sightings },
    { "rights", &ItemRecord::rights },
    { "misses", &ItemRecord::misses },
    { "counted_rights", &ItemRecord::counted_rights },
    { "counted_misses", &ItemRecord::counted_misses },
    { "right_streak", &ItemRecord::right_streak },
    { "miss_streak", &ItemRecord::miss_streak },
    { "long_gap_rights", &ItemRecord::long_gap_rights },
    { "long_gap_misses", &ItemRecord::long_gap_misses },
    { "long_gap_rights_since_miss", &ItemRecord::long_gap_rights_since_miss },
    { "long_gap_misses_since_right", &ItemRecord::long_gap_misses_since_right },
    { "largest_gap", &ItemRecord::largest_gap },
    { "largest_gap_since_miss", &ItemRecord::largest_gap_since_miss },
    { "first_right_time", &ItemRecord::first_right_time },
    { "last_right_time", &ItemRecord::last_right_time },
    { "last_miss_time", &ItemRecord::last_miss_time },
    { "first_seen_time", &ItemRecord::first_seen_time },
    { "last_seen_time", &ItemRecord::last_seen_time },
    { "random_key", &ItemRecord::random_key },
    { "introduced_time", &ItemRecord::introduced_time },
    { "tests", &ItemRecord::tests },
    { "first_test_time", &ItemRecord::first_test_time },
    { "last_test_time", &ItemRecord::last_test_time },
    { "session_largest_gap", &ItemRecord::session_largest_gap },
    { "session_largest_gap_since_miss", &ItemRecord::session_largest_gap_since_miss },
    { "session_rights", &ItemRecord::session_rights },
    { "session_misses", &ItemRecord::session_misses },
    { "session_counted_rights", &ItemRecord::session_counted_rights },
    { "session_counted_misses", &ItemRecord::session_counted_misses },
    { "reinforcement_count", &ItemRecord::reinforcement_count },
    { "flagged", &ItemRecord::flagged },
    { "taken", &ItemRecord::taken },
    { "log_pending", &ItemRecord::log_pending },
    { "log_kind", &ItemRecord::log_kind },
};

// Holds its own strings and a copy of the record, so it outlives decks.clear(). The item pointer
// inside the copied record does not, and must not be followed once the decks are gone.
struct RecordCopy {
    std::string deck_id;
    std::string name;
    ItemRecord record;
};

// The order is that of the decks, then of the registry numbers. Decks built again in the same way
// give the same order, which lets two copies be compared index by index.
std::vector<RecordCopy> copy_records(const std::vector<std::unique_ptr<Deck>>& decks)
{
    std::vector<RecordCopy> copies;
    for (const auto& deck : decks) {
        const ItemRegistry& registry = deck->item_registry();
        // Registry numbers begin at 1, so the item at position 0 of a deck has record 1. Tests
        // that start from a position add 1 for the same reason.
        for (int i = 1; i < registry.count(); ++i)
            copies.push_back(
                { deck->item_index().deck_id(), registry.record(i).item->name(), registry.record(i) });
    }
    return copies;
}

// Counts occurrences, not lines: the two agree only if the part stands at most once in a line, as
// "\n" or a kind between blanks does.
int count_lines(const std::string& text, const std::string& part)
{
    int count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

}

// Answers one question twice, right and then wrong, and follows both answers through the live
// record, the two log files and a restart.
TEST_F(BookTest, AnIntroductionGoesToBothLogsAndIsReplayedAtOnce)
{
    FakeDeck& deck = add_deck<FakeDeck>(3);
    start(3);
    // Opened only after start(), which reads these same files and may rewrite them.
    ASSERT_TRUE(open_study_logs(3));
    QuestionEntry* entry = deck.choose_any();
    ASSERT_NE(entry, nullptr);
    StudyItem* item = entry->item();
    EXPECT_EQ(item->grade_and_log("a0"), AnswerGrade::perfect);
    // Five seconds apart, so that introduced_time shows which of the two answers set it.
    set_game_time(start_time + 5);
    EXPECT_EQ(item->grade_and_log("zz"), AnswerGrade::incorrect);
    flush_study_logs();

    // The record stays in its introduction while the question is out, so the second answer is
    // an introduction line too, not counted; it moves the introduction to its own time.
    EXPECT_EQ(
        text_of("playerdata/record0003.txt"), "1000000 fake i0 int 1 a0 per\n1000005 fake i0 int n zz inc\n");
    // The same two answers with kind "trn": the introduction belongs to save 3 alone, while the
    // answers count for all games. The "1" or "n" after the kind says whether the answer counted.
    EXPECT_EQ(text_of(all_log), "1000000 fake i0 trn 1 a0 per\n1000005 fake i0 trn n zz inc\n");
    const ItemRecord& record = record_of(deck, item);
    EXPECT_EQ(record.introduced_time, start_time + 5);
    EXPECT_EQ(record.counted_rights, 1u);
    EXPECT_EQ(record.counted_answers, 1u) << "the second answer does not count";
    EXPECT_EQ(record.sightings, 2u);
    EXPECT_EQ(record.misses, 1u);

    // The next start rebuilds the same record, with the introduction in place first.
    close_study_logs();
    // Drops the records held in memory, so whatever the new deck shows must come from the log
    // files. The old book must not be used until start() has replaced it.
    decks.clear();
    FakeDeck& again = add_deck<FakeDeck>(3);
    start(3);
    const ItemRecord& rebuilt = again.item_registry().record(1);
    EXPECT_EQ(rebuilt.introduced_time, start_time + 5);
    EXPECT_EQ(rebuilt.counted_rights, 1u);
    // Two and not four, although both logs hold both answers: the "int" lines of the per-save log
    // restore the introduction without counting the answers a second time.
    EXPECT_EQ(rebuilt.sightings, 2u);
    EXPECT_TRUE(rebuilt.is_introduced());
}

// With save number -1 only the "trn" line is written. Replay gets the right answer back from it,
// but nothing in it says that the item was introduced.
TEST_F(BookTest, WithoutAPerSaveLogAnIntroductionIsForgotten)
{
    FakeDeck& deck = add_deck<FakeDeck>(2);
    start(-1);
    ASSERT_TRUE(open_study_logs(-1));
    StudyItem* item = deck.choose_any()->item();
    (void)item->grade_and_log("a0");
    // True in memory for the rest of this session; only the restart below loses it.
    EXPECT_TRUE(record_of(deck, item).is_introduced());
    close_study_logs();
    EXPECT_EQ(text_of(all_log), "1000000 fake i0 trn 1 a0 per\n");

    decks.clear();
    FakeDeck& again = add_deck<FakeDeck>(2);
    start(-1);
    EXPECT_FALSE(again.item_registry().record(1).is_introduced());
    EXPECT_EQ(again.item_registry().record(1).counted_rights, 1u);
    EXPECT_STREQ(again.take_new_item()->name(), "i0") << "offered as new again";
}

// A blank separates fields, so an answer holding one would split into two and make its line bad at
// the next start. Written as "to_eat_it" it replays like any other answer.
TEST_F(BookTest, AnswersWithBlanksAreLoggedAndReplayed)
{
    FakeDeck& deck = add_deck<FakeDeck>(2);
    start(0);
    ASSERT_TRUE(open_study_logs(0));
    StudyItem* item = deck.choose_any()->item();
    (void)item->grade_and_log("to eat\tit");
    (void)item->grade_and_log(std::string(80, 'x').c_str());
    close_study_logs();
    // The 80-letter answer is cut to 63 bytes, the longest the reader accepts. With 64 the next
    // start would treat the line as bad and delete it.
    const std::string written
        = "1000000 fake i0 trn 1 to_eat_it inc\n1000000 fake i0 trn n " + std::string(63, 'x') + " inc\n";
    EXPECT_EQ(text_of(all_log), written);

    decks.clear();
    FakeDeck& again = add_deck<FakeDeck>(2);
    start(0);
    // Both answers are misses, but the second came while the same question was out and is marked
    // "n", so only one of them is counted.
    EXPECT_EQ(again.item_registry().record(1).misses, 2u);
    EXPECT_EQ(again.item_registry().record(1).counted_misses, 1u);
    EXPECT_EQ(text_of(all_log), written) << "nothing was cleaned away";
}

// A null answer is logged as "-" with grade "err", a grade the reader refuses. It still uses up
// the question's counted try, so the right answer after it is marked "n".
TEST_F(BookTest, AMissingAnswerIsWrittenAndDroppedAtTheNextStart)
{
    FakeDeck& deck = add_deck<FakeDeck>(2);
    start(0);
    ASSERT_TRUE(open_study_logs(0));
    StudyItem* item = deck.choose_any()->item();
    (void)item->grade_and_log(nullptr);
    (void)item->grade_and_log("a0");
    close_study_logs();
    EXPECT_EQ(
        text_of("playerdata/record0000.txt"), "1000000 fake i0 int 1 - err\n1000000 fake i0 int n a0 per\n");
    EXPECT_EQ(text_of(all_log), "1000000 fake i0 trn 1 - err\n1000000 fake i0 trn n a0 per\n");
    // The lines the next start drops change nothing now either.
    EXPECT_EQ(record_of(deck, item).counted_answers, 0u);
    // The right answer is seen but not counted, so rights is 1 while counted_answers stays 0, the
    // same result a replay of the remaining line gives.
    EXPECT_EQ(record_of(deck, item).rights, 1u);

    decks.clear();
    FakeDeck& again = add_deck<FakeDeck>(2);
    start(0);
    // The "err" line is removed from the per-save log as well as from the all-games log.
    EXPECT_EQ(text_of("playerdata/record0000.txt"), "1000000 fake i0 int n a0 per\n");
    EXPECT_EQ(again.item_registry().record(1).rights, 1u);
    EXPECT_EQ(text_of(all_log), "1000000 fake i0 trn n a0 per\n");
}

TEST_F(BookTest, BadLinesAreCleanedAwayAndValidOnesKeptInOrder)
{
    // Valid lines must come through byte for byte, with their extra blanks. A known deck id is
    // enough even if this game lacks the deck or the item; such a line is kept but changes no
    // record here.
    const std::string valid[] = {
        "100 fake i0 trn 1 a0 per",
        "101   fake  i1 trn n a1   alt  ",
        " fake i2 tst 1 - per", // time 0
        "102 kanjikey x trn 1 one per", // a deck of another game type
        "103 fake nosuchitem trn 1 a per", // an item this deck lacks
        "104 fake i0 trn 1 wrong amb",
        "105 fake i1 int 1 a1 per",
        "106 fake i0 trn 1 " + std::string(63, 'a') + " inc",
    };
    // "unk" and "err" stand in the code tables, yet are refused like unknown text, since both look
    // up as 0. The line with the zero byte needs its length of 24 given, or the string would end
    // at that byte. The blank-padded line is 2047 bytes, one more than a line may have.
    const std::string bad[] = {
        "",
        "107 fake i0 trn 1 a0",
        "107 fake i0 trn 1 a0 per extra",
        "107 fake i0 unk 1 a0 per",
        "107 fake i0 trn 1 a0 err",
        "107 fake i0 xyz 1 a0 per",
        "107 fake i0 trn 1 a0 xyz",
        "107 nosuchdeck i0 trn 1 a0 per",
        "107x fake i0 trn 1 a0 per",
        "99999999999999999999 fake i0 trn 1 a0 per",
        std::string("107 fake i0 trn 1 a\0 per", 24),
        "107 fake i0 trn\t1 a0 per",
        "107 fake i0 trn 1 a0 per" + std::string(2047 - 24, ' '),
        "107 fake i0 trnn 1 a0 per",
        "107 fake i0 trn 1 " + std::string(64, 'a') + " per",
    };
    std::string file;
    std::string kept;
    // The first 8 bad lines are each followed by a valid one, and the other 7 bad lines come in a
    // row at the end. Keeping the order thus means closing gaps of different sizes.
    for (size_t i = 0; i < std::size(bad); ++i) {
        file += bad[i] + "\n";
        if (i < std::size(valid)) {
            file += valid[i] + "\n";
            kept += valid[i] + "\n";
        }
    }
    // A line cut short at the end of the file is bad too.
    file += "108 fake i0 trn 1 a";
    folder.write_text(all_log, file);
    FakeDeck& deck = add_deck<FakeDeck>(3);
    start(-1);

    EXPECT_EQ(text_of(all_log), kept);
    // Three valid lines name i0: time 100 is right, 104 is "amb" and changes nothing, 106 is a
    // miss. That gives 1 right, 1 miss and 2 sightings.
    const ItemRecord& i0 = deck.item_registry().record(1);
    EXPECT_EQ(i0.rights, 1u);
    EXPECT_EQ(i0.misses, 1u) << "the 63-letter answer";
    EXPECT_EQ(i0.sightings, 2u) << "\"amb\" is no answer";
    // An "int" line introduces its item even when it stands in the all-games log.
    EXPECT_EQ(deck.item_registry().record(2).introduced_time, 105u);
    EXPECT_EQ(deck.item_registry().record(2).rights, 1u);
    // The line that begins with a blank has time 0 and is still replayed, here as a test.
    EXPECT_EQ(deck.item_registry().record(3).tests, 1u);

    // A clean file is read again unchanged.
    decks.clear();
    add_deck<FakeDeck>(3);
    start(-1);
    EXPECT_EQ(text_of(all_log), kept);
}

TEST_F(BookTest, LineLengthsAndLineEnds)
{
    const std::string line = "100 fake i0 trn 1 a0 per";
    // The limit is 2046 bytes without the "\n". The base line has 24 bytes, so 2022 blanks fill it
    // up.
    const std::string longest = line + std::string(2046 - line.size(), ' ');
    struct Case {
        const char* what;
        std::string file;
        std::string after; // the file after reading
        uint32_t rights;
    };
    // A carriage return counts towards the length, so 2045 bytes and "\r" just fit. Carriage
    // returns survive in a clean file, but one bad line causes a rewrite, which ends the kept
    // lines in "\n" alone. After the 300000-byte line, reading must pick up again at the next
    // line's start.
    const Case cases[] = {
        { "2046 bytes", longest + "\n", longest + "\n", 1 },
        { "2047 bytes", longest + " \n" + line + "\n", line + "\n", 1 },
        { "2046 with its carriage return", longest.substr(0, 2045) + "\r\n", longest.substr(0, 2045) + "\r\n",
            1 },
        { "far too long", std::string(300000, 'x') + "\n" + line + "\n", line + "\n", 1 },
        { "carriage returns, clean", line + "\r\n" + line + "\r\n", line + "\r\n" + line + "\r\n", 2 },
        { "carriage returns, one bad line", line + "\r\nbad\r\n" + line + "\r\n", line + "\n" + line + "\n",
            2 },
        // A last line without "\n" is replayed, and gets one so that the next line starts anew.
        { "no newline at the end", line + "\n" + line, line + "\n" + line + "\n", 2 },
        { "only a newline", "\n", "", 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        folder.write_text(all_log, c.file);
        decks.clear();
        // A new deck for each case, so that rights counts only the lines of this case's file.
        FakeDeck& deck = add_deck<FakeDeck>(1);
        start(-1);
        EXPECT_EQ(text_of(all_log), c.after);
        EXPECT_EQ(deck.item_registry().record(1).rights, c.rights);
    }
}

TEST_F(BookTest, AFileWithoutBadLinesIsNeverRewritten)
{
    folder.write_text(all_log, "100 fake i0 trn 1 a0 per\n");
    struct stat before;
    ASSERT_EQ(stat(folder.path(all_log).c_str(), &before), 0);
    add_deck<FakeDeck>(1);
    start(-1);
    struct stat after;
    ASSERT_EQ(stat(folder.path(all_log).c_str(), &after), 0);
    // A file written anew and renamed into place has another inode, even within the same second,
    // where the modification time alone could not tell.
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_mtime, before.st_mtime);

    // Neither is a folder or a FIFO in a log's place read, and nothing blocks.
    ASSERT_EQ(unlink(folder.path(all_log).c_str()), 0);
    // Opening a FIFO for reading normally waits for a writer, and none ever comes here; a reader
    // that did so would hang the test.
    ASSERT_EQ(mkfifo(folder.path(all_log).c_str(), 0644), 0);
    ASSERT_EQ(mkdir(folder.path("playerdata/record0001.txt").c_str(), 0755), 0);
    decks.clear();
    add_deck<FakeDeck>(1);
    start(1);
    EXPECT_EQ(decks[0]->item_registry().record(1).sightings, 0u);
}

TEST_F(BookTest, TheGameClockChecksItselfAgainstTheNewestLine)
{
    // The newest line is not the last one; the per-save log is not asked.
    folder.write_text(all_log,
        "2000000 fake i0 trn 1 a0 per\n9000000 fake i0 trn 1 a0 per\n3000000 fake i0 trn 1 a0 per\n");
    folder.write_text("playerdata/record0002.txt", "50000000 fake i0 int 1 a0 per\n");
    add_deck<FakeDeck>(1);
    start(2);
    // The clock stood at 1000000, before the newest line at 9000000, so it is set one day past
    // that line: 9086400. Using the last line would give 3086400, and using the per-save log
    // 50086400.
    EXPECT_EQ(game_now(), 9000000u + 86400u);

    // A clock within 90 days after the newest line is left as it is.
    set_game_time(9000000 + 80 * 86400);
    start(-1);
    EXPECT_EQ(game_now(), 9000000u + 80 * 86400u);
}

// Both decks have the id "fake". Lookups and replayed lines go to the first one added, and the
// second keeps empty records.
TEST_F(BookTest, DecksAreFoundByIdTheFirstAddedFirst)
{
    FakeDeck& first = add_deck<FakeDeck>(1);
    FakeDeck& second = add_deck<FakeDeck>(1);
    folder.write_text(all_log, "100 fake i0 trn 1 a0 per\n");
    StudyRecordBook& started = start(-1);
    EXPECT_EQ(started.find_deck("fake"), &first);
    EXPECT_EQ(started.find_deck("kanjikey"), nullptr);
    EXPECT_EQ(first.item_registry().record(1).rights, 1u);
    EXPECT_EQ(second.item_registry().record(1).rights, 0u);
    EXPECT_EQ(started.deck_item_count("fake"), 1);
    // An unknown deck gives -1, which keeps it apart from a deck without items. Positions in
    // deck_item_at() begin at 0, and one past the end gives null.
    EXPECT_EQ(started.deck_item_count("none"), -1);
    EXPECT_STREQ(started.deck_item_at("fake", 0)->name(), "i0");
    EXPECT_EQ(started.deck_item_at("fake", 1), nullptr);
}

// Compares two items: one from a deck with a pending introduction, and a stray one that belongs to
// no deck and so has no record in the book.
TEST_F(BookTest, ItemsOutsideTheBookAreLoggedWithTheKindGiven)
{
    FakeDeck& deck = add_deck<FakeDeck>(1);
    StudyRecordBook& started = start(4);
    ASSERT_TRUE(open_study_logs(4));
    // log_answer needs the item's record; write_log_line writes a counted line all the same.
    FakeItem stray("stray");
    started.log_answer(7, &stray, "a0", true);
    EXPECT_EQ(text_of(all_log), "");
    (void)deck.choose_any(); // taken: the record now holds a pending introduction
    started.write_log_line(
        8, deck.item_index().item_at(0), "a0", AnswerGrade::perfect, -1, log_kind_training);
    started.write_log_line(9, &stray, "x", AnswerGrade::incorrect, -1, log_kind_test);
    close_study_logs();
    // For i0 the pending introduction wins over the training kind passed in. The stray item has no
    // record to ask, so the given kind "tst" is written. The all-games log has "trn" for both.
    EXPECT_EQ(text_of("playerdata/record0004.txt"), "8 fake i0 int 1 a0 per\n9 fake stray tst 1 x inc\n");
    EXPECT_EQ(text_of(all_log), "8 fake i0 trn 1 a0 per\n9 fake stray trn 1 x inc\n");
}

// "a" is wrong for カ but is the answer of ア, so the learner mixed the two up: ア gets the flag, not
// the kana that was asked.
TEST_F(BookTest, AMissedKanaFlagsTheKanaItsAnswerNames)
{
    KatakanaDeck& deck = add_deck<KatakanaDeck>();
    start(-1);
    const int a = deck.character_position(euc("ア").c_str());
    const int ka = deck.character_position(euc("カ").c_str());
    introduce(deck, a, start_time - 100);
    introduce(deck, ka, start_time - 100);
    StudyItem* item = deck.take_by_name(euc("カ").c_str());
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->grade_and_log("a"), AnswerGrade::incorrect);
    EXPECT_EQ(deck.item_registry().record(a + 1).flagged, 1u);
    EXPECT_EQ(deck.item_registry().record(ka + 1).flagged, 0u);
}

// Plays a long random session over six decks, then checks that the logs alone rebuild the fields
// listed in record_fields for all items.
TEST_F(BookTest, RecordsAfterARestartEqualTheRecordsBeforeIt)
{
    auto build_decks = [this] {
        decks.clear();
        // The same seed before both builds makes the random draws of deck building repeat. Without
        // it random_key, one of the compared fields, could differ.
        seed_random(42);
        KanjiKeywordDeck& keywords = add_deck<KanjiKeywordDeck>();
        add_deck<KatakanaDeck>();
        add_deck<HiraganaDeck>();
        add_deck<SpecialMeaningDeck>(keywords.kanji_provider());
        add_deck<KanaSoundDeck>();
        add_deck<HiraganaFillDeck>();
    };
    build_decks();
    StudyRecordBook& started = start(3);
    ASSERT_TRUE(open_study_logs(3));
    uint64_t now = start_time;
    int answers = 0;
    for (int step = 0; step < 400; ++step) {
        // Steps are about a minute to an hour apart, with three extra days at every 97th step, so
        // that the fields for long and largest gaps get values worth comparing.
        now += 30 + random_range(4000) + (step % 97 == 0 ? 3 * 86400 : 0);
        set_game_time(now);
        Deck& deck = *decks[static_cast<size_t>(step) % decks.size()];
        QuestionEntry* entry = nullptr;
        if (auto* kana = dynamic_cast<KanaRecognitionDeck*>(&deck); kana && step % 5 == 0)
            entry = kana->add_basic_test(false);
        // Also the fallback when no basic test could be added.
        if (!entry)
            entry = deck.choose_any();
        // With nothing left to ask, the step only begins a new session. Such steps log no answer,
        // hence the lower bound on answers further down.
        if (!entry) {
            started.reset_session();
            continue;
        }
        StudyItem* item = entry->item();
        // Half of the choices are right. "two words" makes the logger replace a blank, and the
        // second try that about one question in three gets makes "n" lines.
        const char* answers_given[] = { item->answer(), "zz", "two words", item->answer() };
        const int tries = 1 + static_cast<int>(random_range(3) == 1);
        for (int t = 0; t < tries; ++t, ++answers)
            (void)item->grade_and_log(answers_given[random_range(4) - 1]);
        if (step % 23 == 0)
            started.reset_session();
    }
    close_study_logs();
    // A game start begins a new session: the session part of every record is cleared.
    for (const auto& deck : decks)
        deck->item_registry().reset_session();
    // Taken before the decks are rebuilt, as that destroys the records.
    const std::vector<RecordCopy> before = copy_records(decks);

    const std::string per_save = text_of("playerdata/record0003.txt");
    const std::string all = text_of(all_log);
    // These bounds make sure that the random session really produced introductions, tests,
    // uncounted answers and replaced blanks; without them the comparison could pass on too little.
    EXPECT_GT(answers, 300);
    EXPECT_EQ(count_lines(all, "\n"), answers);
    EXPECT_GT(count_lines(per_save, " int "), 50);
    EXPECT_GT(count_lines(per_save, " tst "), 10);
    EXPECT_GT(count_lines(all, " n "), 20);
    EXPECT_GT(count_lines(all, "two_words"), 20);

    // build_decks() runs before start() would clear the globals, so the book and both pointers to
    // it go away here, ahead of the decks.
    book.reset();
    study_record_book = nullptr;
    study_logger = nullptr;
    build_decks();
    start(3);
    const std::vector<RecordCopy> after = copy_records(decks);
    ASSERT_EQ(after.size(), before.size());
    int answered = 0;
    for (size_t i = 0; i < before.size(); ++i) {
        ASSERT_EQ(after[i].name, before[i].name);
        // Adds 1 for an item with sightings, so the check below shows that the comparison covered
        // many used records and not just untouched ones.
        answered += before[i].record.sightings > 0;
        for (const auto& [field, member] : record_fields)
            EXPECT_EQ(after[i].record.*member, before[i].record.*member)
                << before[i].deck_id << " " << before[i].name << " " << field;
    }
    EXPECT_GT(answered, 100);
    EXPECT_EQ(text_of(all_log), all) << "nothing was cleaned away";
    EXPECT_EQ(text_of("playerdata/record0003.txt"), per_save);
}

// Kills the cleaning at many moments and demands that the log is then either the whole original or
// the whole cleaned text, never a part of one.
TEST_F(BookTest, ACleaningKilledAtAnyPointLosesNoValidLine)
{
    // Valid lines with bad ones between them, enough that the rewrite takes a while.
    std::string original;
    std::string cleaned;
    for (int i = 0; i < 5000; ++i) {
        const std::string line
            = std::to_string(100 + i) + " fake i" + std::to_string(i % 50) + " trn 1 a per\n";
        original += line;
        cleaned += line;
        if (i % 7 == 0)
            original += "bad line " + std::to_string(i) + "\n";
    }
    add_deck<FakeDeck>(50);
    // No log exists yet, so this start replays nothing. The log is written by run_child().
    StudyRecordBook& started = start(-1);
    const std::string path = folder.path(all_log);

    // Runs one cleaning in a child, killed after the delay (none: it runs to its end).
    auto run_child = [&](std::chrono::microseconds delay, bool kill_it) {
        // Written again for each run, since the one before may have finished its cleaning.
        folder.write_text(all_log, original);
        const pid_t child = fork();
        if (child == 0) {
            started.read_record_file(path, false);
            // Leaves without running destructors or exit handlers, which would act on things the
            // parent still uses, such as the player folder. The records changed by the replay are
            // the child's own copy.
            _exit(0);
        }
        if (kill_it) {
            usleep(static_cast<useconds_t>(delay.count()));
            // A child that has already finished is still unreaped, so its process id cannot belong
            // to another process yet.
            kill(child, SIGKILL);
        }
        int status = 0;
        // kill() only sends the signal. Waiting makes sure the child is gone before the caller
        // reads the file.
        waitpid(child, &status, 0);
    };

    const auto start_clock = std::chrono::steady_clock::now();
    run_child({}, false);
    const auto whole_run = std::chrono::duration_cast<std::chrono::microseconds>(
        std::chrono::steady_clock::now() - start_clock);
    ASSERT_EQ(text_of(all_log), cleaned);

    // The temporary files a killed rewrite left behind, removed after each round.
    auto remove_temporaries = [&] {
        int removed = 0;
        DIR* listing = opendir(folder.path("playerdata").c_str());
        while (dirent* entry = readdir(listing)) {
            const std::string name = entry->d_name;
            // Matches names that begin with the log's name but are longer, so the log itself is
            // left alone.
            if (name.rfind("record_all.txt", 0) == 0 && name != "record_all.txt")
                removed += unlink(folder.path("playerdata/" + name).c_str()) == 0;
        }
        closedir(listing);
        return removed;
    };
    int left_whole = 0;
    int left_clean = 0;
    int left_temporary = 0;
    // Two passes over 60 delays, from 0 to 59/50 of the measured run. If that took 5000
    // microseconds, round 25 would kill after 2500 and round 59 after 5900.
    constexpr int rounds = 120;
    for (int round = 0; round < rounds; ++round) {
        // Kill points spread evenly over the whole run and a little past it.
        const auto delay = whole_run * (round % 60) / 50;
        run_child(delay, true);
        const std::string after = text_of(all_log);
        // Compared as a plain condition, so a failure prints the size and not thousands of lines.
        ASSERT_TRUE(after == original || after == cleaned)
            << "round " << round << ": " << after.size() << " bytes";
        left_whole += after == original;
        left_clean += after == cleaned;
        left_temporary += remove_temporaries() > 0;
    }
    // How many kills hit which stage depends on the machine's timing, so the counts are reported
    // and not checked.
    RecordProperty("left_uncleaned", left_whole);
    RecordProperty("left_cleaned", left_clean);
    RecordProperty("killed_while_writing", left_temporary);
}

// Imports old lines whose short codes name a deck, such as "eK" for kanjikey and "hK" for
// kataroma. Lines with an unknown code, a missing deck or a missing item are skipped, and the last
// line counts although no newline ends it.
TEST_F(BookTest, TheOldStudyHistoryIsImportedIntoTheFirstSavedGame)
{
    KanjiKeywordDeck& keywords = add_deck<KanjiKeywordDeck>();
    KatakanaDeck& katakana = add_deck<KatakanaDeck>();
    folder.write_text("playerdata/record.txt",
        euc("500 eK 一 one\n"
            "510 hK ア a\n"
            "520 eK 一 two\n"
            "530 ek あ a\n" // the game has no hiragana deck
            "540 eK 鬱鬱 x\n" // no such kanji
            "550 zz 二 two\n"
            "560 eK 二 two"));
    // Due only for save 0, and only while nothing has the all-games log's name. It must be asked
    // before open_study_logs(), which leads to that file being there.
    EXPECT_TRUE(study_history_import_due(0));
    EXPECT_FALSE(study_history_import_due(1));
    start(0);
    ASSERT_TRUE(open_study_logs(0));
    import_study_history();
    close_study_logs();
    const std::string all_games = text_of(all_log);
    EXPECT_FALSE(study_history_import_due(0)) << "the all-games log exists now";
    // Nor while anything else has its name, which no log is ever appended to.
    ASSERT_EQ(unlink(folder.path(all_log).c_str()), 0);
    ASSERT_EQ(mkfifo(folder.path(all_log).c_str(), 0644), 0);
    EXPECT_FALSE(study_history_import_due(0));
    ASSERT_EQ(unlink(folder.path(all_log).c_str()), 0);

    // Only the first answer to each item introduces it, so the second answer to 一, at 520, is
    // missing here and stands only in the all-games log.
    EXPECT_EQ(text_of("playerdata/record0000.txt"),
        euc("500 kanjikey 一 int 1 one per\n510 kataroma ア int n a per\n560 kanjikey 二 int 1 two per\n"));
    EXPECT_EQ(all_games,
        euc("500 kanjikey 一 trn 1 one per\n510 kataroma ア trn n a per\n520 kanjikey 一 trn 1 two inc\n"
            "560 kanjikey 二 trn 1 two per\n"));
    const ItemRecord& one = keywords.item_registry().record(1);
    EXPECT_EQ(one.introduced_time, 500u);
    EXPECT_EQ(one.counted_rights, 1u);
    // The answer "two" for 一 at time 520 is regraded on import as a counted miss, next to the
    // counted right answer from 500.
    EXPECT_EQ(one.counted_misses, 1u);
    const ItemRecord& a = katakana.item_registry().record(katakana.character_position(euc("ア").c_str()) + 1);
    EXPECT_EQ(a.introduced_time, 510u);
    // The kana answer was imported as uncounted ("n"), so it shows in rights but not in
    // counted_answers.
    EXPECT_EQ(a.counted_answers, 0u);
    EXPECT_EQ(a.rights, 1u);
}
