#pragma once

#include "learning/question_source_list.h"
#include "learning/study_log_line.h"
#include "learning/study_logger.h"

#include <cstdint>
#include <string>
#include <vector>

class Deck;
class StudyItem;

// The decks of the running game, found by deck id, and their study logs. Every answer is
// written as one line to the logs and replayed into its item's record at once; a game start
// reads the logs back, replays every valid line and removes the bad ones from the files, so
// the records are always what the logs describe. The decks are not owned.
//
// Set-up: construct, set_log_save_number, add each deck, index_decks (which reads the logs),
// then point study_logger at the book.
class StudyRecordBook : public QuestionSourceList, public StudyLogger {
public:
    static constexpr uint32_t deck_slot_count = 65536;

    StudyRecordBook();
    ~StudyRecordBook() override = default;

    // The saved game whose per-save log the book reads; -1 for none.
    int log_save_number() const { return save_number_of_log; }
    void set_log_save_number(int number) { save_number_of_log = number; }

    // Parses one log line (with or without its "\n") and replays it into its record; a line
    // that the log reader would drop changes nothing.
    void parse_record_line(const char* text);
    // Formats one event, writes it to the open logs and replays it. counted -1 takes the
    // counted flag and the kind from the item's record (and clears its pending log).
    void write_log_line(uint64_t time, StudyItem* item, const char* answer, AnswerGrade grade, int counted,
        int kind) override;
    // Grades an answer and logs it as an introduction ("int") while the item's record has no
    // counted answer, else as an answer ("trn"); nothing when its deck or record is missing.
    void log_answer(uint64_t time, StudyItem* item, const char* answer, bool counted);
    // Rewrites a log file without its bad lines (and with every line ending in "\n") through a
    // temporary file renamed over it, so a valid line is never lost; false when the file could
    // not be read or written (it is then left as it was).
    [[nodiscard]] bool clean_record_file(const std::string& path);
    // Reads and replays one log file; a file with a bad line is cleaned. After the all-games
    // log the game clock checks itself against the newest time read.
    void read_record_file(const std::string& path, bool all_games);
    // The per-save log of the number (when it has one), then the all-games log.
    void read_logs(int save_number);
    // Indexes the members by deck id, then reads the logs of log_save_number.
    void index_decks();

    // The deck with the id (the one added first of two), or null.
    Deck* find_deck(const char* deck_id) const;
    Deck* find_deck(const char* deck_id, size_t length) const;

    // StudyLogger
    int deck_item_count(const char* deck_id) const override;
    StudyItem* deck_item_at(const char* deck_id, int index) const override;

    // A line that the logs keep, split, with its deck (null for a deck of another game).
    struct CheckedLine {
        LogLineFields fields;
        Deck* deck = nullptr;
        int kind = 0;
        AnswerGrade grade = AnswerGrade::missing;
        bool counted = false;
    };
    // Whether a line (without its "\n") is one the logs keep: no longer than the longest line,
    // split into its fields, a known kind other than "unk", a known grade other than "err", a
    // deck id of this book or of the system, and nothing after the grade.
    bool check_line(const char* text, size_t length, CheckedLine& line) const;

private:
    struct IndexedDeck {
        std::string deck_id;
        Deck* deck;
    };

    void write_and_replay(FILE* file, const StudyLogLine& line);

    int save_number_of_log = -1;
    // Slot -> entry of `indexed`, -1 when empty; djb2 modulo the slot count, linear probing.
    std::vector<int32_t> deck_slots;
    std::vector<IndexedDeck> indexed;
    // Reused for every written line.
    std::string line_text;
};

// The book of the running game; null between games.
extern StudyRecordBook* study_record_book;
