#include "learning/study_log_reader.h"

#include "learning/study_log_line.h"

#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr size_t buffer_size = 262144;

}

FILE* open_study_log_for_reading(const std::string& path)
{
    const int descriptor = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
        return nullptr;
    struct stat info;
    if (fstat(descriptor, &info) != 0 || !S_ISREG(info.st_mode)) {
        close(descriptor);
        return nullptr;
    }
    FILE* file = fdopen(descriptor, "rb");
    if (!file)
        close(descriptor);
    return file;
}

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
        searched = start + kept;
    }
    if (line.length > 0 && line.text[line.length - 1] == '\r')
        --line.length;
    return true;
}
