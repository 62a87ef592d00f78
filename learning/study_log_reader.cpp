/*
 * Hands out a log's lines in place from one 256 KiB buffer. next() looks for "\n" from the first
 * byte not yet handed out and calls fill() when the buffered bytes hold none. fill() moves the
 * unfinished line to the front and reads behind it, which is why a returned line lasts only until
 * the next call. The caller closes the file.
 */
#include "learning/study_log_reader.h"

#include "base/file_access.h"
#include "learning/study_log_line.h"

#include <cstring>

namespace {

constexpr size_t buffer_size = 262144;

}

FILE* open_study_log_for_reading(const std::string& path) { return open_regular_file(path, "rb"); }

StudyLogReader::StudyLogReader(FILE* file)
    : file(file)
    , buffer(buffer_size)
{
}

bool StudyLogReader::fill()
{
    if (at_end)
        return false;
    if (start > 0) {
        std::memmove(buffer.data(), buffer.data() + start, end - start);
        end -= start;
        start = 0;
    }
    // There is always room here: next() keeps at most 2046 bytes of an unfinished line, so 0 bytes
    // read means the end or an error.
    const size_t got = std::fread(buffer.data() + end, 1, buffer.size() - end, file);
    end += got;
    if (got == 0) {
        at_end = true;
        read_failed = std::ferror(file) != 0;
    }
    return got > 0;
}

bool StudyLogReader::next(Line& line)
{
    line = Line {};
    size_t searched = start;
    bool skipping = false;
    for (;;) {
        const char* newline
            = static_cast<const char*>(std::memchr(buffer.data() + searched, '\n', end - searched));
        if (newline) {
            const size_t stop = static_cast<size_t>(newline - buffer.data());
            line.ends_in_newline = true;
            if (skipping || stop - start > longest_log_line) {
                line.too_long = true;
            } else {
                line.text = buffer.data() + start;
                line.length = stop - start;
            }
            start = stop + 1;
            break;
        }
        if (!skipping && end - start > longest_log_line) {
            // Too long whatever follows: drop what was read and look for its end.
            skipping = true;
        }
        if (skipping)
            start = end;
        searched = end;
        const size_t kept = end - start;
        if (!fill()) {
            if (kept == 0 && !skipping)
                return false;
            // The last line has no "\n".
            line.too_long = skipping;
            if (!skipping) {
                line.text = buffer.data() + start;
                line.length = end - start;
            }
            start = end;
            break;
        }
        // fill() has moved the kept bytes to the front: with 100 kept, start is 0 and the search
        // resumes at 100.
        searched = start + kept;
    }
    if (line.length > 0 && line.text[line.length - 1] == '\r')
        --line.length;
    return true;
}
