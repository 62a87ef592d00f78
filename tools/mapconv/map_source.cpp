/*
 * Turns the text of one map file into a MapSource and reports lines that do not parse by file and
 * line. The parser is in one of two states: header lines are split into words and handled by their
 * first word, while grid rows are kept as written until "end". Faults go to the shared ErrorLog
 * and do not stop the parse, so one run shows many of them; whether the file was good is told by
 * the log, not by the result. Only the form of a line is judged here; tile numbers, bounds and
 * links to other maps are left to World.
 */
#include "tools/mapconv/map_source.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {

// Splits at any run of white space. A blank line gives no words, which run() tests before it looks
// at words[0].
std::vector<std::string> words_of(const std::string& line)
{
    std::vector<std::string> words;
    std::istringstream in(line);
    std::string word;
    while (in >> word)
        words.push_back(word);
    return words;
}

// A decimal number, "-" allowed, of at most nine digits: map places and sizes are small.
bool parse_number(const std::string& text, int64_t& value)
{
    // The count of leading characters to skip. A lone "-" has size 1 and sign 1, so it is refused
    // below just as empty text is.
    const size_t sign = !text.empty() && text[0] == '-' ? 1 : 0;
    // Nine digits at most, 999999999, also fit a 32-bit int, so the later casts of map and tile
    // numbers to int lose nothing.
    if (text.size() == sign || text.size() > sign + 9)
        return false;
    // Every character is tested first because strtoll would take leading blanks or "+" and stop
    // quietly at the x of "12x".
    for (size_t i = sign; i < text.size(); ++i)
        if (text[i] < '0' || text[i] > '9')
            return false;
    value = std::strtoll(text.c_str(), nullptr, 10);
    return true;
}

// Serves one text only: the line count, the grid state and the map start fresh with the object and
// are not reset by run().
class Parser {
public:
    Parser(const std::string& file, ErrorLog& errors)
        : errors_(errors)
    {
        map_.file = file;
        const size_t slash = file.find_last_of('/');
        map_.file_name = slash == std::string::npos ? file : file.substr(slash + 1);
    }

    MapSource run(const std::string& text)
    {
        std::istringstream in(text);
        std::string line;
        while (std::getline(in, line)) {
            // Counted before blank lines and comments are skipped, so messages carry the line
            // number an editor shows.
            ++line_;
            // The file is read in binary, so a CRLF ending leaves its "\r" here. Kept, it would
            // make each grid row one cell too wide and hide the "end" line.
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            // Rows are taken before the word split, so a row that starts with '#' is cells, not a
            // comment.
            if (in_grid_) {
                if (line == "end")
                    in_grid_ = false;
                else
                    map_.rows.push_back({ line, line_ });
                continue;
            }
            const std::vector<std::string> words = words_of(line);
            if (words.empty() || words[0][0] == '#')
                continue;
            header_line(words);
        }
        // Reported at the "grid" line, where the block began, since the text ran out without a
        // line to blame.
        if (in_grid_)
            fail(map_.grid_line, "the grid has no \"end\" line");
        return map_;
    }

private:
    void fail(int line, const std::string& message) { errors_.add(map_.file, line, message); }

    // The count includes the keyword: "size 20 15" is three words. Passing this test is what
    // allows callers to index into words.
    bool expect(const std::vector<std::string>& words, size_t count, const char* form)
    {
        if (words.size() == count)
            return true;
        fail(line_, std::string("expected \"") + form + "\"");
        return false;
    }

    bool number(const std::string& text, int64_t& value)
    {
        if (parse_number(text, value))
            return true;
        fail(line_, "\"" + text + "\" is not a number");
        return false;
    }

    bool numbers(const std::vector<std::string>& words, size_t first, std::initializer_list<int64_t*> values)
    {
        bool ok = true;
        size_t i = first;
        // number() stands left of && so that it runs even after a failure: "size x y" reports both
        // words.
        for (int64_t* value : values)
            ok = number(words[i++], *value) && ok;
        return ok;
    }

    // A line that may appear once; later ones are faults.
    bool once(int& seen_line, const std::string& keyword)
    {
        // Lines count from 1, so 0 means not seen yet. The line is noted before its numbers are
        // read: after "map x", a later "map 9" is still a second one.
        if (seen_line != 0) {
            fail(line_,
                "a second \"" + keyword + "\" line (the first is line " + std::to_string(seen_line) + ")");
            return false;
        }
        seen_line = line_;
        return true;
    }

    bool place(const std::vector<std::string>& words, size_t first, PlaceSource& place)
    {
        place.line = line_;
        return numbers(words, first, { &place.map, &place.column, &place.row });
    }

    // Each branch tests the form, then once(), then the numbers, and stores only when all pass. A
    // malformed line therefore does not count as the first, and an empty optional means no usable
    // value was given.
    void header_line(const std::vector<std::string>& words)
    {
        const std::string& keyword = words[0];
        int64_t a = 0, b = 0;
        if (keyword == "map") {
            if (expect(words, 2, "map NUMBER") && once(map_.number_line, keyword) && number(words[1], a))
                map_.number = a;
        } else if (keyword == "size") {
            if (expect(words, 3, "size WIDTH HEIGHT") && once(map_.size_line, keyword)
                && numbers(words, 1, { &a, &b })) {
                map_.width = a;
                map_.height = b;
            }
        } else if (keyword == "default") {
            if (expect(words, 2, "default TILE") && once(map_.default_line, keyword) && number(words[1], a))
                map_.default_tile = a;
        } else if (keyword == "objects") {
            if (expect(words, 2, "objects story|none") && once(map_.objects_line, keyword)) {
                if (words[1] == "story" || words[1] == "none")
                    map_.has_objects = words[1] == "story";
                else
                    fail(line_, "objects are \"story\" or \"none\", not \"" + words[1] + "\"");
            }
        } else if (keyword == "edge_travel") {
            if (expect(words, 1, "edge_travel") && once(map_.edge_travel_line, keyword))
                map_.edge_travel = true;
        } else if (keyword == "exit") {
            // Tried before the four-word form, which would refuse "exit none" for its length. Both
            // forms share exit_line, so a file can hold only one of them.
            if (words.size() == 2 && words[1] == "none") {
                if (once(map_.exit_line, keyword))
                    map_.has_exit_line = true;
            } else if (expect(words, 4, "exit MAP COLUMN ROW") && once(map_.exit_line, keyword)) {
                PlaceSource exit;
                // Set before the numbers are read, so a bad number is not followed by a complaint
                // that the exit line is missing.
                map_.has_exit_line = true;
                if (place(words, 1, exit))
                    map_.exit = exit;
            }
        } else if (keyword == "escape") {
            PlaceSource escape;
            if (expect(words, 4, "escape MAP COLUMN ROW") && once(escape_line_, keyword)
                && place(words, 1, escape))
                map_.escape = escape;
        } else if (keyword == "retreat_to_entry") {
            if (expect(words, 1, "retreat_to_entry") && once(retreat_line_, keyword))
                map_.retreat_to_entry = true;
        } else if (keyword == "escape_blocked") {
            if (expect(words, 1, "escape_blocked") && once(blocked_line_, keyword))
                map_.escape_blocked = true;
        } else if (keyword == "sail_in") {
            if (expect(words, 3, "sail_in COLUMN ROW") && once(map_.sail_in_line, keyword)
                && numbers(words, 1, { &a, &b })) {
                map_.sail_in_column = a;
                map_.sail_in_row = b;
            }
        } else if (keyword == "key") {
            key_line(words);
        } else if (keyword == "grid") {
            if (expect(words, 1, "grid") && once(map_.grid_line, keyword) && no_fill_and_grid()) {
                in_grid_ = true;
            }
        } else if (keyword == "fill") {
            if (expect(words, 2, "fill TILE") && once(map_.fill_line, keyword) && no_fill_and_grid()
                && number(words[1], a))
                map_.fill_tile = a;
        } else if (keyword == "warp") {
            WarpSource warp;
            if (expect(words, 7, "warp COLUMN ROW to MAP COLUMN ROW")) {
                if (words[3] != "to")
                    fail(line_, "expected \"warp COLUMN ROW to MAP COLUMN ROW\"");
                else if (numbers(words, 1, { &warp.column, &warp.row }) && place(words, 4, warp.target))
                    map_.warps.push_back(warp);
            }
        } else {
            fail(line_, "unknown line \"" + keyword + "\"");
        }
    }

    // Must run after once() has noted the current line, since it looks for both line numbers being
    // set.
    bool no_fill_and_grid()
    {
        if (map_.grid_line != 0 && map_.fill_line != 0) {
            fail(line_, "a map has either a grid or a fill, not both");
            return false;
        }
        return true;
    }

    void key_line(const std::vector<std::string>& words)
    {
        int64_t tile = 0;
        if (!expect(words, 3, "key CHARACTER TILE"))
            return;
        if (words[1].size() != 1) {
            fail(line_, "a key is one character, not \"" + words[1] + "\"");
            return;
        }
        const char key = words[1][0];
        if (key == empty_cell_key) {
            fail(line_, std::string("\"") + empty_cell_key + "\" is the empty cell and cannot be a key");
            return;
        }
        if (map_.key_lines.count(key)) {
            fail(line_,
                std::string("key '") + key + "' is given twice (first on line "
                    + std::to_string(map_.key_lines[key]) + ")");
            return;
        }
        // Comes last, so a key with a bad number is not stored at all.
        if (!number(words[2], tile))
            return;
        // Both maps are filled together: World::check_cells looks up the line of each key with
        // at(), which throws if it is absent.
        map_.keys[key] = tile;
        map_.key_lines[key] = line_;
    }

    ErrorLog& errors_;
    MapSource map_;
    int line_ = 0;
    bool in_grid_ = false;
    int escape_line_ = 0;
    int retreat_line_ = 0;
    int blocked_line_ = 0;
};

} // namespace

MapSource parse_map_source(const std::string& text, const std::string& file, ErrorLog& errors)
{
    return Parser(file, errors).run(text);
}

bool is_map_file_name(const std::string& name)
{
    // "map.txt" has seven characters, so more than seven means something stands between. It need
    // not be digits here; World::check_map compares the whole name with the map's number.
    return name.size() > 7 && name.compare(0, 3, "map") == 0 && name.compare(name.size() - 4, 4, ".txt") == 0;
}

std::optional<MapSource> read_map_source(const std::string& path, const std::string& file, ErrorLog& errors)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        errors.add(file, "cannot read " + path);
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    return parse_map_source(text.str(), file, errors);
}
