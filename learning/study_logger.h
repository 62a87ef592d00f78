#pragma once

#include <cstdint>

enum class AnswerGrade : int;

class StudyItem;

// The part of the study-record book that study items talk to: it writes each
// graded answer to the study logs, and finds the items of a deck by its id.
class StudyLogger {
public:
    virtual ~StudyLogger() = default;
    // counted -1 means: take the counted flag and the kind from the item's record.
    virtual void write_log_line(
        uint64_t time, StudyItem* item, const char* answer, AnswerGrade grade, int counted, int kind)
        = 0;
    // The number of items of the deck with this id, or -1 when the book has no such deck.
    virtual int deck_item_count(const char* deck_id) const = 0;
    // Item i of that deck, or null.
    virtual StudyItem* deck_item_at(const char* deck_id, int index) const = 0;
};

// Set while a game runs; null when nothing is logged.
extern StudyLogger* study_logger;
