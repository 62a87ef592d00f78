#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>

// The study-log files of a session and the one-time import of the old study history.

// "playerdata/record_all.txt" and "playerdata/record%04d.txt", open for appending while a
// session runs; null when closed.
extern FILE* record_all_file;
extern FILE* record_save_file;

// The path of the per-game study log inside the data folder; false (and nothing written) for
// a number without files (above 9999, or negative).
[[nodiscard]] bool study_log_file_name(std::string& path, int number);

// Opens both logs for appending; true when the all-games log opened and, when the number has a
// per-game log, that one opened too. Opening never blocks: anything but a regular file in a
// log's place (a FIFO, a device) counts as a log that cannot be opened.
[[nodiscard]] bool open_study_logs(int number);
void close_study_logs();
void flush_study_logs();

// One answer of the old study history "playerdata/record.txt".
struct HistoryLine {
    uint64_t time = 0;
    std::string kind; // "eK", "hK", "iK", "CM", "CR", "ek" or "hk"
    std::string key; // EUC-JP; 0xA4 or 0xA5 first for the hiragana and katakana decks
    std::string answer;
    bool counted = false; // kind "eK"
    // The deck whose item table holds the key: "hiraroma" for a key that begins with a hiragana
    // byte (0xA4), "kataroma" for a katakana byte (0xA5), "kanjikey" for anything else.
    const char* deck_id = "";
};

// Parses one line (without its newline); false for a line to be skipped.
bool parse_history_line(const std::string& line, HistoryLine& parsed);

// Reads "playerdata/record.txt" line by line and hands each line that parses to `take`, which
// looks the key up in the line's deck and hands the answer to the study-record book.
// False when the file cannot be opened (or is not a regular file).
[[nodiscard]] bool read_study_history(const std::function<void(const HistoryLine&)>& take);
