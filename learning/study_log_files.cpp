/*
 * Holds the two append-only study logs, one for all games and one for the running save, and reads
 * the old history file into parsed lines. The two FILE pointers are shared globals, null while a
 * log is closed; opening closes the earlier pair first. Reading the history is separate from them
 * and hands each valid line to a callback.
 */
#include "learning/study_log_files.h"

#include "base/file_access.h"
#include "base/seams.h"
#include "state/save_files.h"

FILE* record_all_file = nullptr;
FILE* record_save_file = nullptr;

namespace {

// A field of 255 characters passes; one of 256 makes the line invalid.
constexpr size_t longest_field = 255;
// A line of this many characters or more (before its newline) is skipped whole.
constexpr size_t too_long_line = 1023;

const char* const history_kinds[] = { "eK", "hK", "iK", "CM", "CR", "ek", "hk" };

void skip_spaces(const std::string& line, size_t& at)
{
    while (at < line.size() && line[at] == ' ')
        ++at;
}

// Gives an empty text at the end of the line, which the parser relies on for a missing answer.
std::string take_field(const std::string& line, size_t& at)
{
    const size_t start = at;
    while (at < line.size() && line[at] != ' ')
        ++at;
    return line.substr(start, at - start);
}

// Line-buffered, so every finished line reaches the file whole at once. Only a regular file
// is appended to; anything else in its place (a FIFO, a device) counts as a log that cannot
// be opened.
FILE* open_log(const std::string& path)
{
    FILE* file = open_regular_file(path, "a");
    // The buffering must be set before anything else is done with the stream.
    if (file)
        setvbuf(file, nullptr, _IOLBF, BUFSIZ);
    return file;
}

// Takes the pointer by reference to null it, so closing twice does nothing.
void close_log(FILE*& file)
{
    if (file)
        fclose(file);
    file = nullptr;
}

}

bool study_log_file_name(std::string& path, int number)
{
    return numbered_path("playerdata/record%04d.txt", number, path);
}

bool open_study_logs(int number)
{
    close_study_logs();
    record_all_file = open_log(data_path("playerdata/record_all.txt"));
    std::string path;
    const bool has_own_log = study_log_file_name(path, number);
    if (has_own_log)
        record_save_file = open_log(path);
    // A save without a log name of its own needs only the all-games log. On false, the log that
    // did open stays open.
    return record_all_file && (!has_own_log || record_save_file);
}

void close_study_logs()
{
    close_log(record_all_file);
    close_log(record_save_file);
}

void flush_study_logs()
{
    if (record_all_file)
        fflush(record_all_file);
    if (record_save_file)
        fflush(record_save_file);
}

bool parse_history_line(const std::string& line, HistoryLine& parsed)
{
    parsed = HistoryLine {};
    size_t at = 0;
    while (at < line.size() && line[at] >= '0' && line[at] <= '9') {
        const uint64_t digit = static_cast<uint64_t>(line[at] - '0');
        // Checks for overflow before multiplying: after 1844674407370955161 a digit 5 just fits in
        // 64 bits, and a 6 is refused.
        if (parsed.time > (UINT64_MAX - digit) / 10)
            return false;
        parsed.time = parsed.time * 10 + digit;
        ++at;
    }
    if (at >= line.size() || line[at] != ' ')
        return false;
    skip_spaces(line, at);
    parsed.kind = take_field(line, at);
    skip_spaces(line, at);
    parsed.key = take_field(line, at);
    skip_spaces(line, at);
    parsed.answer = take_field(line, at);
    // An empty answer is allowed but an empty key is not, which also makes reading key[0] below
    // valid.
    if (parsed.kind.size() > longest_field || parsed.key.size() > longest_field
        || parsed.answer.size() > longest_field || parsed.key.empty())
        return false;
    bool known_kind = false;
    for (const char* kind : history_kinds)
        known_kind = known_kind || parsed.kind == kind;
    parsed.counted = parsed.kind == "eK";
    // Unsigned, because a plain char may be negative and would then never equal 0xA4 or 0xA5, the
    // EUC-JP lead bytes of hiragana and katakana.
    const uint8_t first = static_cast<uint8_t>(parsed.key[0]);
    parsed.deck_id = first == 0xA4 ? "hiraroma" : first == 0xA5 ? "kataroma" : "kanjikey";
    return known_kind;
}

bool read_study_history(const std::function<void(const HistoryLine&)>& take)
{
    FILE* file = open_regular_file(data_path("playerdata/record.txt"), "r");
    if (!file)
        return false;
    std::string line;
    HistoryLine parsed;
    for (;;) {
        // Kept as an int so that EOF differs from every byte; EOF also ends a last line that has
        // no newline.
        const int c = fgetc(file);
        if (c != '\n' && c != EOF) {
            // A line stops growing at the limit; one that reached it is dropped whole.
            if (line.size() < too_long_line)
                line += static_cast<char>(c);
            continue;
        }
        // Measured before the carriage return is removed, so 1022 characters and a "\r" already
        // count as too long.
        const bool too_long = line.size() >= too_long_line;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        // The same object is refilled for each line, so the callback must copy what it wants to
        // keep.
        if (!too_long && parse_history_line(line, parsed))
            take(parsed);
        line.clear();
        if (c == EOF)
            break;
    }
    fclose(file);
    return true;
}
