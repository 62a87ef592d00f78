#pragma once

#include "learning/study_item.h"

#include <cstddef>
#include <cstdint>
#include <string>

// One study event as the study logs carry it.
struct StudyLogLine {
    uint64_t time = 0; // game-clock seconds
    int kind = 0; // index into log_kind_codes
    std::string deck_id;
    std::string item_name;
    std::string answer; // possibly empty
    AnswerGrade grade = AnswerGrade::missing; // logged as its code
    bool counted = false;
};

// The kinds of study events; the logs carry them as codes. Only 1, 2 and 7 change records.
constexpr int log_kind_count = 8;
extern const char* const log_kind_codes[log_kind_count];

// The longest texts a log line carries in its deck id, item name and answer fields.
constexpr size_t longest_deck_id = 63;
constexpr size_t longest_item_name = 1023;
constexpr size_t longest_answer = 63;
// Longer lines (a final "\r" included, the "\n" not) are bad.
constexpr size_t longest_log_line = 2046;

// The index of a kind or grade code among the first `length` bytes of a text; 0 ("unk",
// "err") when the text is no code.
int log_kind_index(const char* code, size_t length);
int answer_grade_index(const char* code, size_t length);

// Whether a deck id is one that a deck of the system logs under.
bool is_study_deck_id(const char* id, size_t length);

// A text made fit for one field: blanks and control characters become "_", and the text is
// cut at `limit` bytes without splitting a two-byte character. So every written line parses.
std::string log_field_text(const char* text, size_t limit);

// The line as the logs hold it, "\n" included: time, deck id, item name, kind code, "1" or
// "n", the answer or "-", grade code. The texts are made fit for their fields.
void format_log_line(const StudyLogLine& line, std::string& text);

// Part of a line's text.
struct TextSpan {
    const char* text = nullptr;
    size_t length = 0;

    bool equals(const char* other) const;
};

// The fields of one line, pointing into its text.
struct LogLineFields {
    uint64_t time = 0;
    TextSpan deck_id;
    TextSpan item_name;
    TextSpan kind_code;
    TextSpan counted;
    TextSpan answer; // "-" stands for the empty answer
    TextSpan grade_code;
    // Anything but spaces after the grade code.
    bool has_extra_text = false;
};

// Splits a line (without its "\n"). The time is the leading digits (none when the line starts
// with a space) and must be followed by a space and fit 64 bits; six fields follow, separated
// by runs of spaces, none longer than it may be (63, 1023, 3, 1, 63 and 3 bytes) and none
// holding a byte below 0x20 or 0x7F, which no written line does. False for a line that does
// not split so.
bool split_log_line(const char* text, size_t length, LogLineFields& fields);
