#pragma once

#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

// Opens a study log for reading; null when it is missing or is not a regular file (a FIFO in
// its place must never block the game).
FILE* open_study_log_for_reading(const std::string& path);

// Reads a study log line by line through one large buffer. A line ends at "\n" or at the end
// of the file; the end right after a "\n" is no line.
class StudyLogReader {
public:
    struct Line {
        // The line without its "\n" and without a final "\r"; points into the reader's buffer
        // and stays valid until the next call. Empty for a line that is too long.
        const char* text = nullptr;
        size_t length = 0;
        // Longer than the longest line a log holds (its final "\r" counted).
        bool too_long = false;
        bool ends_in_newline = false;
    };

    explicit StudyLogReader(FILE* file);
    StudyLogReader(const StudyLogReader&) = delete;
    StudyLogReader& operator=(const StudyLogReader&) = delete;

    // The next line; false at the end of the file or when reading failed.
    bool next(Line& line);
    // Reading stopped on an error rather than at the end of the file.
    bool failed() const { return read_failed; }

private:
    // Reads more bytes after the ones kept; false when none came.
    bool fill();

    FILE* file;
    std::vector<char> buffer;
    size_t start = 0; // first byte not yet handed out
    size_t end = 0; // one past the last byte read
    bool at_end = false;
    bool read_failed = false;
};
