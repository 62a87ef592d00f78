// Checks the study tables (UTF-8 text, learning/tables/) against the rules the
// game relies on and writes them as EUC-JP C++ sources. Every broken rule is
// reported with its file, line and record; any error fails the run.
//
// usage: tableconv TABLE_DIR OUT_DIR [--check] [--replace FILE=PATH]...

#include "base/kana_romaji_table.h"
#include "tools/tableconv/text_table.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr int kanji_count = 1972;
constexpr int first_kanji = 206;
constexpr int lesson_count = 300;
constexpr int first_lessons = 33;
constexpr size_t english_answer_limit = 24;
constexpr size_t kana_answer_limit = 32; // bytes of the kana answer box
constexpr size_t romaji_answer_limit = 31; // letters of the romaji answer box

const int starter_lesson_sizes[]
    = { 24, 20, 23, 20, 27, 22, 17, 20, 35, 23, 32, 35, 21, 25, 26, 27, 20, 21, 19, 19, 22, 30, 21, 23, 22,
          26, 25, 20, 23, 28, 24, 27, 21, 22, 25, 25, 19, 20, 20, 29, 20, 23, 32, 19, 23 };

enum class Kind { Text, NullableText, List, Integer };

struct Field {
    bool null = false;
    std::string text; // EUC-JP
    std::vector<std::string> list;
    long value = 0;
};

std::string literal(const std::string& euc)
{
    std::string out = "\"";
    bool after_escape = false;
    for (const unsigned char c : euc) {
        if (c >= 0x80 || c == '"' || c == '\\') {
            char buffer[8];
            std::snprintf(buffer, sizeof buffer, "\\x%02X", c);
            out += buffer;
            after_escape = true;
            continue;
        }
        if (after_escape && std::isxdigit(c))
            out += "\" \"";
        out += static_cast<char>(c);
        after_escape = false;
    }
    return out + "\"";
}

std::string text_of(const Field& f) { return f.null ? "nullptr" : literal(f.text); }

// One line of a record array's initialiser: "    { a, b, c },".
std::string record_line(std::initializer_list<std::string> values)
{
    std::string line = "    {";
    const char* separator = " ";
    for (const std::string& value : values) {
        line += separator + value;
        separator = ", ";
    }
    return line + " },\n";
}

// A record array inside the unnamed namespace, which the text closes, and the
// table that makes it visible outside.
std::string exported_table(const std::string& type, const std::string& array, const std::string& records,
    const std::string& table, size_t count, size_t first)
{
    return "const " + type + " " + array + "[] = {\n" + records + "};\n\n} // namespace\n\nconst RecordTable<"
        + type + "> " + table + " = { " + array + ", " + std::to_string(count) + ", " + std::to_string(first)
        + " };\n";
}

// The texts of one table's lists, kept in one array; a list points into it.
struct ListPool {
    std::string name;
    std::vector<std::string> texts;

    std::string add(const std::vector<std::string>& list)
    {
        if (list.empty())
            return "{ 0, nullptr }";
        const size_t first = texts.size();
        texts.insert(texts.end(), list.begin(), list.end());
        return "{ " + std::to_string(list.size()) + ", " + name + " + " + std::to_string(first) + " }";
    }

    std::string definition() const
    {
        std::string out = "const char* const " + name + "[] = {\n";
        for (const auto& t : texts)
            out += "    " + literal(t) + ",\n";
        if (texts.empty())
            out += "    nullptr,\n";
        return out + "};\n\n";
    }
};

std::string katakana_of(const std::string& hiragana)
{
    std::string out = hiragana;
    for (size_t i = 0; i + 1 < out.size(); i += 2)
        if (static_cast<unsigned char>(out[i]) == 0xA4)
            out[i] = static_cast<char>(0xA5);
    return out;
}

bool is_single_character(const std::string& euc)
{
    return euc.size() == 2 && static_cast<unsigned char>(euc[0]) >= 0xA1;
}

class Converter {
public:
    Converter(std::string table_dir, std::map<std::string, std::string> replacements)
        : table_dir_(std::move(table_dir))
        , replacements_(std::move(replacements))
    {
    }

    bool run(const std::string& out_dir, bool write)
    {
        struct Output {
            const char* file;
            std::string (Converter::*build)();
        };
        const Output outputs[] = {
            { "kanji_table.cpp", &Converter::kanji },
            { "word_tables.cpp", &Converter::word_tables },
            { "word_reading_table.cpp", &Converter::word_readings },
            { "kana_tables.cpp", &Converter::kana_tables },
            { "kana_table.cpp", &Converter::kana_rows },
            { "kana_word_tables.cpp", &Converter::kana_words },
            { "starter_vocabulary_table.cpp", &Converter::starter_vocabulary },
            { "grammar_tables.cpp", &Converter::grammar },
        };
        std::vector<std::pair<std::string, std::string>> sources;
        for (const auto& output : outputs)
            sources.emplace_back(output.file, (this->*output.build)());
        for (const auto& e : errors_)
            std::fprintf(stderr, "%s\n", e.c_str());
        if (!errors_.empty()) {
            std::fprintf(stderr, "tableconv: %zu broken rule(s)\n", errors_.size());
            return false;
        }
        if (!write)
            return true;
        for (const auto& [file, text] : sources) {
            const std::string path = out_dir + "/" + file;
            std::ifstream old(path, std::ios::binary);
            std::stringstream existing;
            existing << old.rdbuf();
            if (old && existing.str() == text)
                continue; // unchanged: keep the timestamp so nothing recompiles
            std::ofstream out(path, std::ios::binary | std::ios::trunc);
            out << text;
            if (!out) {
                std::fprintf(stderr, "tableconv: cannot write %s\n", path.c_str());
                return false;
            }
        }
        return true;
    }

private:
    std::string table_dir_;
    std::map<std::string, std::string> replacements_;
    std::vector<std::string> errors_;
    std::vector<std::string> kanji_; // EUC-JP, in table order
    std::map<std::string, int> kanji_position_;
    std::set<std::string> typeable_; // kana answers already found typeable

    // ---------------------------------------------------------------- helpers

    void fail(const TextTable& table, const std::string& message)
    {
        errors_.push_back(table.name + ": " + message);
    }

    void fail(const TextTable& table, const TextRecord& record, size_t index, const std::string& message)
    {
        std::string label = record.fields.empty() ? "" : record.fields[0];
        errors_.push_back(table.name + ":" + std::to_string(record.line) + ": record " + std::to_string(index)
            + " (" + label + "): " + message);
    }

    bool load(const std::string& file, TextTable& table)
    {
        const auto replaced = replacements_.find(file);
        const std::string path = replaced != replacements_.end() ? replaced->second : table_dir_ + "/" + file;
        if (!read_text_table(path, file, table)) {
            errors_.push_back(file + ": cannot read " + path);
            return false;
        }
        return true;
    }

    void expect_count(const TextTable& table, size_t expected)
    {
        if (table.records.size() != expected)
            fail(table,
                std::to_string(table.records.size()) + " records, expected " + std::to_string(expected));
    }

    // Parses a record by its column kinds; false after reporting the problem.
    // Hands every record whose fields parse as the kinds given to each (record,
    // index, fields); a record that does not parse is reported and skipped.
    template <typename Each>
    void for_each_record(const TextTable& table, const std::vector<Kind>& kinds, Each&& each)
    {
        std::vector<Field> fields;
        for (size_t i = 0; i < table.records.size(); ++i)
            if (parse(table, table.records[i], i, kinds, fields))
                each(table.records[i], i, fields);
    }

    bool parse(const TextTable& table, const TextRecord& record, size_t index, const std::vector<Kind>& kinds,
        std::vector<Field>& fields)
    {
        if (record.fields.size() != kinds.size()) {
            fail(table, record, index,
                std::to_string(record.fields.size()) + " fields, expected " + std::to_string(kinds.size()));
            return false;
        }
        fields.assign(kinds.size(), Field());
        bool ok = true;
        for (size_t i = 0; i < kinds.size(); ++i) {
            const std::string& raw = record.fields[i];
            Field& f = fields[i];
            const std::string column = "field " + std::to_string(i + 1);
            switch (kinds[i]) {
            case Kind::Integer: {
                char* end = nullptr;
                f.value = std::strtol(raw.c_str(), &end, 10);
                if (raw.empty() || *end != 0) {
                    fail(table, record, index, column + " is not a number: \"" + raw + "\"");
                    ok = false;
                }
                break;
            }
            case Kind::NullableText:
                if (raw == "~") {
                    f.null = true;
                    break;
                }
                [[fallthrough]];
            case Kind::Text:
                if (raw == "~") {
                    fail(table, record, index, column + " may not be null");
                    ok = false;
                } else if (!utf8_to_euc(raw, f.text)) {
                    fail(table, record, index,
                        column + " has a character outside JIS X 0208: \"" + raw + "\"");
                    ok = false;
                }
                break;
            case Kind::List:
                for (const auto& item : split_list(raw)) {
                    std::string euc;
                    if (item.empty() || !utf8_to_euc(item, euc)) {
                        fail(table, record, index,
                            column + " has an empty text or one outside JIS X 0208: \"" + raw + "\"");
                        ok = false;
                        break;
                    }
                    f.list.push_back(euc);
                }
                break;
            }
        }
        return ok;
    }

    // A katakana answer must be typeable: kana to romaji and back gives the
    // same kana, and both fit the answer boxes.
    void check_kana_answer(const TextTable& table, const TextRecord& record, size_t index,
        const std::string& kana, const char* what)
    {
        if (kana.empty()) {
            fail(table, record, index, std::string(what) + " is empty");
            return;
        }
        if (typeable_.count(kana))
            return;
        if (kana.size() > kana_answer_limit) {
            fail(table, record, index,
                std::string(what) + " is longer than " + std::to_string(kana_answer_limit) + " bytes");
            return;
        }
        char romaji[256];
        if (!kana_to_romaji(kana.c_str(), romaji, sizeof romaji)) {
            fail(table, record, index, std::string(what) + " has kana the romaji table cannot type");
            return;
        }
        if (std::strlen(romaji) > romaji_answer_limit) {
            fail(table, record, index,
                std::string(what) + " needs more than " + std::to_string(romaji_answer_limit)
                    + " romaji letters");
            return;
        }
        char back[256];
        const int converted = romaji_to_kana(romaji, back, sizeof back);
        if (converted != static_cast<int>(std::strlen(romaji)) || kana != back)
            fail(table, record, index,
                std::string(what) + " does not convert back from its romaji \"" + romaji + "\"");
        else
            typeable_.insert(kana);
    }

    void check_english_answer(const TextTable& table, const TextRecord& record, size_t index,
        const std::string& text, const char* what)
    {
        if (text.empty())
            fail(table, record, index, std::string(what) + " is empty");
        else if (text.size() > english_answer_limit)
            fail(table, record, index, std::string(what) + " \"" + text + "\" is longer than 24 bytes");
        else if (text.find(' ') != std::string::npos)
            fail(table, record, index, std::string(what) + " \"" + text + "\" has a blank");
        else
            for (const unsigned char c : text)
                if (c >= 0x80) {
                    fail(table, record, index, std::string(what) + " \"" + text + "\" is not ASCII");
                    break;
                }
    }

    void check_no_blank(const TextTable& table, const TextRecord& record, size_t index,
        const std::string& text, const char* what)
    {
        if (text.empty())
            fail(table, record, index, std::string(what) + " is empty");
        else if (text.find(' ') != std::string::npos)
            fail(table, record, index, std::string(what) + " \"" + text + "\" has a blank");
    }

    // Item names: no blank, unique within a deck.
    struct Names {
        std::map<std::string, int> lines;
    };

    void add_name(Names& names, const char* deck, const TextTable& table, const TextRecord& record,
        size_t index, const std::string& name)
    {
        if (name.empty() || name.find(' ') != std::string::npos) {
            fail(table, record, index,
                "item name \"" + euc_to_utf8(name) + "\" of deck " + deck + " is empty or has a blank");
            return;
        }
        const auto [it, inserted] = names.lines.emplace(name, record.line);
        if (!inserted)
            fail(table, record, index,
                "item name \"" + euc_to_utf8(name) + "\" of deck " + deck + " repeats the record on line "
                    + std::to_string(it->second));
    }

    static std::string without_blanks(const std::string& s)
    {
        std::string out;
        for (const char c : s)
            if (c != ' ')
                out += c;
        return out;
    }

    static std::string blanks_as_plus(const std::string& s)
    {
        std::string out = s;
        for (char& c : out)
            if (c == ' ')
                c = '+';
        return out;
    }

    long kanji_index_of(const std::string& word) const
    {
        long best = -1;
        for (size_t i = 0; i + 1 < word.size();) {
            if (static_cast<unsigned char>(word[i]) < 0x80) {
                ++i;
                continue;
            }
            const auto it = kanji_position_.find(word.substr(i, 2));
            if (it != kanji_position_.end() && it->second > best)
                best = it->second;
            i += 2;
        }
        return best;
    }

    static std::string header(const char* what)
    {
        return std::string("// Generated by tools/tableconv from learning/tables/") + what
            + "; do not edit.\n"
              "#include \"learning/study_tables.h\"\n\n";
    }

    // ------------------------------------------------------------------ kanji

    std::string kanji()
    {
        TextTable table;
        std::string out = header("kanji.tsv and kanji_lessons.tsv");
        if (!load("kanji.tsv", table))
            return out;
        expect_count(table, kanji_count);
        ListPool pool { "string_list_pool", {} };
        std::string records;
        Names names;
        std::set<std::string> keywords;
        const std::vector<Kind> kinds = { Kind::Text, Kind::Text, Kind::List, Kind::Text, Kind::List,
            Kind::List, Kind::List, Kind::List, Kind::List };
        for (size_t i = 0; i < table.records.size(); ++i) {
            const TextRecord& r = table.records[i];
            std::vector<Field> f;
            if (!parse(table, r, i, kinds, f)) {
                kanji_.push_back("");
                continue;
            }
            if (!is_single_character(f[0].text))
                fail(table, r, i, "the kanji field is not one two-byte character");
            if (kanji_position_.count(f[0].text))
                fail(table, r, i, "the kanji is listed twice");
            kanji_position_.emplace(f[0].text, static_cast<int>(i));
            kanji_.push_back(f[0].text);
            add_name(names, "readings/kanjikey", table, r, i, f[0].text);
            check_kana_answer(table, r, i, f[1].text, "main reading");
            for (const auto& reading : f[2].list)
                check_kana_answer(table, r, i, reading, "other reading");
            check_english_answer(table, r, i, f[3].text, "keyword");
            if (!keywords.insert(f[3].text).second)
                fail(table, r, i, "keyword \"" + f[3].text + "\" is used by another kanji");
            for (const auto& s : f[4].list)
                check_english_answer(table, r, i, s, "keyword synonym");
            for (const auto& s : f[5].list)
                check_no_blank(table, r, i, s, "other meaning");
            if (f[6].list.size() != 1)
                fail(table, r, i, "needs exactly one mnemonic line");
            if (f[7].list.size() > 1)
                fail(table, r, i, "has more than one usage note");
            if (f[8].list.size() > 2)
                fail(table, r, i, "has more than two further mnemonic lines");
            records += record_line({ literal(f[0].text), literal(f[1].text), pool.add(f[2].list),
                literal(f[3].text), pool.add(f[4].list), pool.add(f[5].list), pool.add(f[6].list),
                pool.add(f[7].list), pool.add(f[8].list) });
        }
        out += "namespace {\n\n" + pool.definition() + "const KanjiRecord records[] = {\n" + records
            + "};\n\n";
        out += kanji_lessons();
        out += "} // namespace\n\n";
        out += "const RecordTable<KanjiRecord> KanjiTable = { records, "
            + std::to_string(table.records.size()) + ", "
            + std::to_string(std::min<size_t>(first_kanji, table.records.size())) + " };\n";
        out += "const KanjiLessonList KanjiLessonTable = { lessons, " + std::to_string(lesson_count)
            + ", 160, " + std::to_string(first_lessons) + " };\n";
        return out;
    }

    std::string kanji_lessons()
    {
        TextTable table;
        std::string members = "const KanjiRecord* const lesson_members[] = {\n";
        std::string lessons = "const KanjiLesson lessons[] = {\n";
        if (!load("kanji_lessons.tsv", table))
            return members + "};\n" + lessons + "};\n";
        expect_count(table, lesson_count);
        static const char* const first_lesson[] = { "一", "二", "三", "五", "七", "八" };
        size_t next = 0;
        size_t member_count = 0;
        for (size_t i = 0; i < table.records.size(); ++i) {
            const TextRecord& r = table.records[i];
            std::vector<Field> f;
            if (!parse(table, r, i, { Kind::List }, f))
                continue;
            const auto& list = f[0].list;
            if (list.size() < 3 || list.size() > 9)
                fail(table, r, i, "a lesson holds 3 to 9 kanji, this one " + std::to_string(list.size()));
            if (i == 0) {
                bool same = list.size() == 6;
                for (size_t k = 0; same && k < 6; ++k) {
                    std::string expected;
                    utf8_to_euc(first_lesson[k], expected);
                    same = list[k] == expected;
                }
                if (!same)
                    fail(table, r, i, "lesson 0 must be the kanji for 1, 2, 3, 5, 7 and 8");
            }
            lessons += "    { " + std::to_string(list.size()) + ", lesson_members + "
                + std::to_string(member_count) + " },\n";
            for (const auto& k : list) {
                if (next >= kanji_.size() || kanji_[next] != k) {
                    fail(table, r, i,
                        "does not continue the kanji table in order at kanji " + std::to_string(next));
                    return members + "};\n" + lessons + "};\n";
                }
                members += "    &records[" + std::to_string(next) + "],\n";
                ++next;
                ++member_count;
            }
            if (i + 1 == first_lessons && next != first_kanji)
                fail(table, r, i, "the first 33 lessons end at kanji " + std::to_string(next) + ", not 206");
        }
        if (next != kanji_.size())
            fail(table,
                "the lessons cover " + std::to_string(next) + " of " + std::to_string(kanji_.size())
                    + " kanji");
        return members + "};\n\n" + lessons + "};\n\n";
    }

    // ------------------------------------------------------------------ words

    // Checks the kanji index column and the ascending order; returns the
    // number of leading records below kanji 206.
    void check_kanji_index(const TextTable& table, const TextRecord& r, size_t i, const std::string& word,
        long index, long& previous, long& below)
    {
        const long computed = kanji_index_of(word);
        if (computed < 0)
            fail(table, r, i, "the word has no kanji of the kanji table");
        else if (computed != index)
            fail(table, r, i,
                "kanji index " + std::to_string(index) + ", but its last kanji is number "
                    + std::to_string(computed));
        if (index < previous)
            fail(table, r, i,
                "kanji index " + std::to_string(index) + " is below the one before it ("
                    + std::to_string(previous) + ")");
        previous = index;
        if (index < first_kanji && below == static_cast<long>(i))
            ++below;
    }

    void expect_header(const TextTable& table, const char* word, long value, long expected)
    {
        if (value != expected)
            fail(table,
                std::string(word) + " is " + std::to_string(value) + ", expected "
                    + std::to_string(expected));
    }

    std::string word_table(const char* file, const char* object, bool hinted, bool other_readings_allowed,
        size_t count, long upto_206, const char* reading_deck, const char* meaning_deck,
        std::vector<long>* indexes = nullptr)
    {
        TextTable table;
        if (!load(file, table))
            return "";
        expect_count(table, count);
        const std::string name = std::string(object);
        ListPool pool { name + "_lists", {} };
        std::string records;
        Names reading_names, meaning_names;
        long previous = 0, below = 0;
        const std::vector<Kind> kinds = { Kind::Text, Kind::Text, Kind::Text, Kind::Text, Kind::NullableText,
            Kind::NullableText, Kind::Text, Kind::Text, Kind::List, Kind::Text, Kind::List, Kind::Integer };
        for_each_record(table, kinds, [&](const TextRecord& r, size_t i, std::vector<Field>& f) {
            check_kanji_index(table, r, i, f[0].text, f[11].value, previous, below);
            if (indexes)
                indexes->push_back(f[11].value);
            if (katakana_of(f[1].text) != f[2].text)
                fail(table, r, i, "the katakana reading does not match the hiragana reading");
            check_kana_answer(table, r, i, f[2].text, "kanji-part reading");
            check_kana_answer(table, r, i, f[3].text, "whole-word reading");
            for (const auto& reading : f[8].list)
                check_kana_answer(table, r, i, reading, "other reading");
            if (!other_readings_allowed && !f[8].list.empty())
                fail(table, r, i, "only the unhinted special table lists other readings");
            if (hinted && (f[4].null || f[5].null))
                fail(table, r, i, "a hinted table needs both hint fields");
            if (!hinted && (!f[4].null || !f[5].null))
                fail(table, r, i, "an unhinted table has null hint fields");
            check_english_answer(table, r, i, f[9].text, "keyword");
            if (f[10].list.empty() || f[10].list[0] != f[9].text)
                fail(table, r, i, "the accepted keywords must start with the keyword");
            for (const auto& k : f[10].list)
                check_english_answer(table, r, i, k, "accepted keyword");
            add_name(reading_names, reading_deck, table, r, i, without_blanks(f[0].text) + "=" + f[2].text);
            if (meaning_deck)
                add_name(meaning_names, meaning_deck, table, r, i,
                    without_blanks(f[0].text) + "^" + without_blanks(f[1].text) + "=" + f[9].text);
            records += record_line({ literal(f[0].text), literal(f[1].text), literal(f[2].text),
                literal(f[3].text), text_of(f[4]), text_of(f[5]), literal(f[6].text), literal(f[7].text),
                pool.add(f[8].list), literal(f[9].text), pool.add(f[10].list), std::to_string(f[11].value) });
        });
        expect_header(table, "count_upto_206", below, upto_206);
        return pool.definition()
            + exported_table("WordRecord", name + "_records", records, name, table.records.size(), below)
            + "\nnamespace {\n\n";
    }

    std::string word_tables()
    {
        std::string out = header("the word table files") + "namespace {\n\n";
        out += word_table(
            "single_kanji_words.tsv", "SpecialWordTable", true, false, 1414, 193, "specread", "specmean");
        std::vector<long> indexes;
        out += word_table("unhinted_single_kanji_words.tsv", "UnhintedSpecialWordTable", false, true, 1385,
            185, "nhspecrd", nullptr, &indexes);
        out += word_table(
            "regular_words.tsv", "RegularWordTable", true, false, 1401, 38, "compread", "compmean");
        out += word_table("unhinted_regular_words.tsv", "UnhintedRegularWordTable", false, false, 1399, 38,
            "nhcomprd", nullptr);
        check_level_starts(indexes);
        return out + "} // namespace\n";
    }

    // The unhinted special reading deck splits its items into levels by kanji
    // index; its level starts must stay where the game's pacing expects them.
    void check_level_starts(const std::vector<long>& indexes)
    {
        static const long expected[9] = { 1, 99, 220, 346, 477, 603, 707, 798, 1385 };
        long starts[9];
        int level = 0;
        for (size_t j = 0; j < indexes.size(); ++j) {
            const long threshold = level == 0 ? 0 : level == 8 ? 10000 : 100 + 150 * (level - 1);
            if (indexes[j] > threshold) {
                starts[level] = static_cast<long>(j);
                level = std::min(level + 1, 8);
            }
        }
        for (int l = level; l <= 8; ++l)
            starts[l] = static_cast<long>(indexes.size());
        std::string got, want;
        for (int l = 0; l < 9; ++l) {
            got += " " + std::to_string(starts[l]);
            want += " " + std::to_string(expected[l]);
        }
        if (got != want)
            errors_.push_back("unhinted_single_kanji_words.tsv: level starts" + got + ", expected" + want);
    }

    std::string word_readings()
    {
        TextTable table;
        std::string out = header("word_readings.tsv");
        if (!load("word_readings.tsv", table))
            return out;
        expect_count(table, 6071);
        ListPool pool { "reading_lists", {} };
        std::string records;
        Names names;
        long previous = 0, below = 0;
        for_each_record(table, { Kind::Text, Kind::Text, Kind::Text, Kind::List, Kind::Integer },
            [&](const TextRecord& r, size_t i, std::vector<Field>& f) {
                check_kanji_index(table, r, i, f[0].text, f[4].value, previous, below);
                check_kana_answer(table, r, i, f[1].text, "kanji-part reading");
                check_kana_answer(table, r, i, f[2].text, "whole-word reading");
                for (const auto& reading : f[3].list)
                    check_kana_answer(table, r, i, reading, "other reading");
                add_name(names, "pureread", table, r, i, without_blanks(f[0].text) + "=" + f[2].text);
                records += record_line({ literal(f[0].text), literal(f[1].text), literal(f[2].text),
                    pool.add(f[3].list), std::to_string(f[4].value) });
            });
        expect_header(table, "count_upto_206", below, 540);
        return out + "namespace {\n\n" + pool.definition()
            + exported_table(
                "WordReadingRecord", "records", records, "WordReadingTable", table.records.size(), below);
    }

    // ------------------------------------------------------------------- kana

    // A romaji answer the romaji test of a kana item accepts: it converts
    // wholly into the item's kana (as katakana).
    void check_romaji_of(const TextTable& table, const TextRecord& r, size_t i, const std::string& romaji,
        const std::string& kana)
    {
        check_no_blank(table, r, i, romaji, "romaji");
        char converted[64];
        const int count = romaji_to_kana(romaji.c_str(), converted, sizeof converted);
        if (count != static_cast<int>(romaji.size()) || katakana_of(kana) != converted)
            fail(table, r, i, "romaji \"" + romaji + "\" does not type its kana");
    }

    std::string recognition(
        const char* file, const char* object, size_t voiced_count, const std::vector<int>& groups)
    {
        TextTable table;
        if (!load(file, table))
            return "";
        expect_count(table, 48 + voiced_count);
        const std::string name = object;
        std::string basic, voiced, members, group_list;
        std::vector<int> sizes;
        Names names;
        size_t basic_count = 0, voiced_seen = 0;
        for_each_record(table, { Kind::Text, Kind::Text, Kind::Text },
            [&](const TextRecord& r, size_t i, std::vector<Field>& f) {
                if (!is_single_character(f[1].text))
                    fail(table, r, i, "the kana field is not one kana");
                check_romaji_of(table, r, i, f[2].text, f[1].text);
                add_name(names, object, table, r, i, f[1].text);
                const std::string entry = record_line({ literal(f[1].text), literal(f[2].text) });
                if (f[0].text == "v") {
                    voiced += entry;
                    ++voiced_seen;
                    return;
                }
                if (voiced_seen)
                    fail(table, r, i, "a basic kana after the voiced ones");
                const long group = std::strtol(f[0].text.c_str(), nullptr, 10);
                if (group != static_cast<long>(sizes.size()) - 1 && group != static_cast<long>(sizes.size()))
                    fail(table, r, i, "lesson groups must follow one another from 0");
                if (group == static_cast<long>(sizes.size()))
                    sizes.push_back(0);
                if (!sizes.empty())
                    ++sizes.back();
                members += "    &" + name + "_basic[" + std::to_string(basic_count) + "],\n";
                basic += entry;
                ++basic_count;
            });
        if (sizes != groups) {
            std::string got;
            for (int s : sizes)
                got += " " + std::to_string(s);
            fail(table, "lesson group sizes" + got + " differ from the teaching plan");
        }
        size_t first = 0;
        for (int s : sizes) {
            group_list += "    { " + std::to_string(s) + ", " + name + "_members + " + std::to_string(first)
                + " },\n";
            first += s;
        }
        return "const KanaRecognitionRecord " + name + "_basic[] = {\n" + basic
            + "};\n\nconst KanaRecognitionRecord " + name + "_voiced[] = {\n" + voiced
            + "};\n\nconst KanaRecognitionRecord* const " + name + "_members[] = {\n" + members
            + "};\n\nconst KanaLessonGroup " + name + "_groups[] = {\n" + group_list
            + "};\n\n} // namespace\n\nconst KanaRecognitionList " + name + " = { " + name + "_basic, "
            + std::to_string(basic_count) + ", " + name + "_voiced, " + std::to_string(voiced_seen) + ", "
            + name + "_groups, " + std::to_string(sizes.size()) + " };\n\nnamespace {\n\n";
    }

    std::string kana_tables()
    {
        std::string out = header("the kana table files") + "namespace {\n\n";
        out += recognition(
            "hiragana_recognition.tsv", "HiraganaRecognitionTable", 25, { 7, 7, 6, 6, 8, 7, 7 });
        out += recognition(
            "katakana_recognition.tsv", "KatakanaRecognitionTable", 26, { 5, 6, 7, 6, 6, 8, 5, 5 });

        TextTable table;
        if (load("hiragana_syllables.tsv", table)) {
            expect_count(table, 113);
            std::string records;
            Names names;
            for_each_record(
                table, { Kind::Text, Kind::Text }, [&](const TextRecord& r, size_t i, std::vector<Field>& f) {
                    check_romaji_of(table, r, i, f[1].text, f[0].text);
                    add_name(names, "logihira", table, r, i, f[0].text);
                    records += record_line({ literal(f[0].text), literal(f[1].text) });
                });
            out += exported_table("HiraganaSyllableRecord", "syllables", records, "HiraganaSyllableTable",
                       table.records.size(), 0)
                + "\nnamespace {\n\n";
        }
        if (load("kana_sounds.tsv", table)) {
            expect_count(table, 37);
            std::string records;
            Names names;
            for_each_record(table, { Kind::Text, Kind::Text, Kind::Text },
                [&](const TextRecord& r, size_t i, std::vector<Field>& f) {
                    check_no_blank(table, r, i, f[1].text, "romaji");
                    add_name(names, "textfill", table, r, i, f[0].text + "=" + f[1].text);
                    records += record_line({ literal(f[0].text), literal(f[1].text), literal(f[2].text) });
                });
            out += exported_table(
                       "KanaSoundRecord", "sounds", records, "KanaSoundTable", table.records.size(), 0)
                + "\nnamespace {\n\n";
        }
        if (load("kana_keys.tsv", table)) {
            expect_count(table, 62);
            std::string codes;
            for_each_record(table, { Kind::Text }, [&](const TextRecord& r, size_t i, std::vector<Field>& f) {
                if (!is_single_character(f[0].text)) {
                    fail(table, r, i, "a key is one two-byte character");
                    return;
                }
                const unsigned code = static_cast<unsigned char>(f[0].text[0])
                    | static_cast<unsigned char>(f[0].text[1]) << 8;
                codes += "    " + std::to_string(code) + ",\n";
            });
            out += "} // namespace\n\nconst uint16_t KanaKeyTable[kana_key_count] = {\n" + codes + "};\n";
        } else {
            out += "} // namespace\n";
        }
        return out;
    }

    std::string kana_rows()
    {
        TextTable table;
        std::string out = header("kana_rows.tsv");
        if (!load("kana_rows.tsv", table))
            return out;
        expect_count(table, 168);
        std::string records;
        Names names;
        // Rows whose position the tip assignment and the lessons rely on.
        const std::map<size_t, const char*> fixed = { { 0, "a" }, { 1, "i" }, { 2, "u" }, { 3, "e" },
            { 4, "o" }, { 5, "ka" }, { 50, "wo" }, { 51, "n" }, { 52, "o" }, { 53, "wa" }, { 54, "e" },
            { 68, "aa" }, { 74, "ou" }, { 75, "ai" }, { 115, "kya" }, { 139, "ga" } };
        for_each_record(table,
            { Kind::Text, Kind::Text, Kind::Text, Kind::NullableText, Kind::NullableText,
                Kind::NullableText },
            [&](const TextRecord& r, size_t i, std::vector<Field>& f) {
                check_no_blank(table, r, i, f[1].text, "romaji");
                add_name(names, "kanaintr", table, r, i, f[0].text + "=" + f[1].text);
                const bool particle = i >= 52 && i <= 54;
                const bool long_vowel = i >= 68 && i <= 74;
                if (f[3].null != particle)
                    fail(table, r, i,
                        particle ? "a particle row has no katakana" : "only the particle rows lack katakana");
                if (f[4].null != long_vowel)
                    fail(table, r, i,
                        long_vowel ? "a long-vowel row has no alternative romaji"
                                   : "only the long-vowel rows lack an alternative romaji");
                if (!f[3].null)
                    check_kana_answer(table, r, i, f[3].text, "katakana");
                const auto position = fixed.find(i);
                if (position != fixed.end() && f[1].text != position->second)
                    fail(table, r, i,
                        std::string("row ") + std::to_string(i) + " must be \"" + position->second + "\"");
                records += record_line({ literal(f[0].text), literal(f[1].text), literal(f[2].text),
                    text_of(f[3]), "nullptr", "nullptr", text_of(f[4]), text_of(f[5]) });
            });
        out += "KanaRow kana_rows[kana_row_count] = {\n" + records + "};\n\n";
        out += "const RecordTable<KanaRow> KanaTable = { kana_rows, kana_row_count, 0 };\n\n";
        out += "namespace {\n\n// The tips point into constant texts; they are set before main runs.\n"
               "const bool tips_filled = (fill_kana_tips(), true);\n\n} // namespace\n";
        return out;
    }

    // --------------------------------------------------------- kana word lists

    std::string kana_words()
    {
        std::string out = header("loanwords.tsv, hiragana_words.tsv and the primers") + "namespace {\n\n";
        TextTable table;
        if (load("loanwords.tsv", table)) {
            expect_count(table, 355);
            std::string records;
            Names katafill, loanfill;
            for_each_record(table, { Kind::Text, Kind::Text, Kind::Text },
                [&](const TextRecord& r, size_t i, std::vector<Field>& f) {
                    if (f[0].text != f[1].text)
                        fail(table, r, i, "the two katakana fields differ");
                    check_kana_answer(table, r, i, f[1].text, "katakana");
                    check_english_answer(table, r, i, f[2].text, "English");
                    add_name(katafill, "katafill", table, r, i, f[0].text);
                    add_name(loanfill, "loanfill", table, r, i, without_blanks(f[0].text) + "=" + f[2].text);
                    records += record_line({ literal(f[0].text), literal(f[1].text), literal(f[2].text) });
                });
            out += exported_table(
                       "LoanwordRecord", "loanwords", records, "LoanwordTable", table.records.size(), 0)
                + "\nnamespace {\n\n";
        }
        if (load("hiragana_words.tsv", table)) {
            expect_count(table, 1065);
            std::string records;
            Names names;
            for_each_record(table, { Kind::Text, Kind::Text, Kind::Text },
                [&](const TextRecord& r, size_t i, std::vector<Field>& f) {
                    if (katakana_of(f[0].text) != f[1].text)
                        fail(table, r, i, "the katakana is not the hiragana word in katakana");
                    check_kana_answer(table, r, i, f[1].text, "katakana");
                    check_no_blank(table, r, i, f[2].text, "English");
                    add_name(names, "hirafill", table, r, i, f[0].text + "=" + f[2].text);
                    records += record_line({ literal(f[0].text), literal(f[1].text), literal(f[2].text) });
                });
            out += exported_table("HiraganaWordRecord", "hiragana_words", records, "HiraganaWordTable",
                       table.records.size(), 0)
                + "\nnamespace {\n\n";
        }
        out += primer("hiragana_primer.tsv", "HiraganaPrimerTable", 103, false, "simphira");
        out += primer("katakana_primer.tsv", "KatakanaPrimerTable", 129, true, "easykata");
        return out + "} // namespace\n";
    }

    // The starter vocabulary and the hiragana primer share the deck id
    // "simphira", so their names must differ across both tables.
    Names simphira_names_;

    std::string primer(const char* file, const char* object, size_t count, bool katakana, const char* deck)
    {
        TextTable table;
        if (!load(file, table))
            return "";
        expect_count(table, count);
        const std::string name = object;
        ListPool pool { name + "_lists", {} };
        std::string records;
        Names own;
        Names& names = katakana ? own : simphira_names_;
        for_each_record(table, { Kind::Text, Kind::Text, Kind::List, Kind::List },
            [&](const TextRecord& r, size_t i, std::vector<Field>& f) {
                check_english_answer(table, r, i, f[1].text, "English");
                for (const auto& s : f[2].list)
                    check_english_answer(table, r, i, s, "synonym");
                for (const auto& s : f[3].list)
                    check_english_answer(table, r, i, s, "other meaning");
                if (katakana && (!f[2].list.empty() || !f[3].list.empty()))
                    fail(table, r, i, "the katakana primer has no synonyms or other meanings");
                add_name(names, deck, table, r, i, without_blanks(f[0].text) + "=" + f[1].text);
                records += record_line(
                    { literal(f[0].text), literal(f[1].text), pool.add(f[2].list), pool.add(f[3].list) });
            });
        return pool.definition()
            + exported_table(
                "HiraganaPrimerRecord", name + "_records", records, name, table.records.size(), 0)
            + "\nnamespace {\n\n";
    }

    std::string starter_vocabulary()
    {
        // Both decks of "simphira" meet in one name set: read the primer first.
        TextTable table;
        std::string out = header("starter_vocabulary.tsv");
        if (!load("starter_vocabulary.tsv", table))
            return out;
        expect_count(table, 1065);
        ListPool pool { "vocabulary_lists", {} };
        std::string categories, records;
        int category_count = 0;
        std::string last_class, last_topic;
        std::vector<int> lesson_sizes;
        for_each_record(table,
            { Kind::Integer, Kind::Integer, Kind::Text, Kind::Text, Kind::Text, Kind::Text, Kind::List,
                Kind::List, Kind::List, Kind::Integer },
            [&](const TextRecord& r, size_t i, std::vector<Field>& f) {
                // Columns from here on as in the record: drop the category number.
                const long category = f[1].value;
                f.erase(f.begin() + 1);
                const long lesson = f[0].value;
                if (lesson == static_cast<long>(lesson_sizes.size()))
                    lesson_sizes.push_back(0);
                if (lesson != static_cast<long>(lesson_sizes.size()) - 1)
                    fail(table, r, i, "lessons must follow one another from 0");
                else
                    ++lesson_sizes.back();
                if (f[2].text.empty())
                    fail(table, r, i, "the topic is empty");
                if (category == category_count) {
                    categories += record_line({ literal(f[1].text), literal(f[2].text) });
                    ++category_count;
                    last_class = f[1].text;
                    last_topic = f[2].text;
                } else if (category != category_count - 1) {
                    fail(table, r, i, "categories must follow one another from 0");
                } else if (f[1].text != last_class || f[2].text != last_topic) {
                    fail(table, r, i, "a category keeps one word class and topic");
                }
                check_english_answer(table, r, i, f[4].text, "English");
                for (size_t list = 5; list <= 7; ++list)
                    for (const auto& s : f[list].list)
                        check_no_blank(table, r, i, s, "list entry");
                if (f[8].value != 0 && f[8].value != 1)
                    fail(table, r, i, "the flag is 0 or 1");
                add_name(simphira_names_, "simphira", table, r, i,
                    without_blanks(f[3].text) + ">" + blanks_as_plus(f[2].text) + "=" + f[4].text);
                records
                    += record_line({ "&categories[" + std::to_string(std::max(category_count - 1, 0)) + "]",
                        literal(f[3].text), literal(f[4].text), pool.add(f[5].list), pool.add(f[6].list),
                        pool.add(f[7].list), std::to_string(f[8].value) });
            });
        if (category_count != 78)
            fail(table, std::to_string(category_count) + " categories, expected 78");
        const std::vector<int> expected(std::begin(starter_lesson_sizes), std::end(starter_lesson_sizes));
        if (lesson_sizes != expected)
            fail(table, "the lesson sizes differ from the lesson plan");
        std::string lessons;
        int first = 0;
        for (int size : lesson_sizes) {
            lessons += record_line({ std::to_string(first), std::to_string(size) });
            first += size;
        }
        return out + "namespace {\n\nconst VocabularyCategory categories[] = {\n" + categories + "};\n\n"
            + pool.definition() + "const StarterVocabularyRecord records[] = {\n" + records
            + "};\n\nconst StarterVocabularyLesson lessons[] = {\n" + lessons + "};\n\n} // namespace\n\n"
            + "const RecordTable<VocabularyCategory> VocabularyCategories = { categories, "
            + std::to_string(category_count)
            + ", 0 };\nconst RecordTable<StarterVocabularyRecord> StarterVocabularyTable = { records, "
            + std::to_string(table.records.size())
            + ", 0 };\nconst RecordTable<StarterVocabularyLesson> StarterVocabularyLessons = { lessons, "
            + std::to_string(lesson_sizes.size()) + ", 0 };\n";
    }

    // ---------------------------------------------------------------- grammar

    std::string grammar_table(const char* file, const char* object, size_t count, const char* deck)
    {
        TextTable table;
        if (!load(file, table))
            return "";
        expect_count(table, count);
        const std::string name = object;
        ListPool pool { name + "_lists", {} };
        std::string records;
        Names names;
        for_each_record(table, { Kind::Text, Kind::NullableText, Kind::Text, Kind::List, Kind::Integer },
            [&](const TextRecord& r, size_t i, std::vector<Field>& f) {
                check_kana_answer(table, r, i, f[2].text, "katakana form");
                for (const auto& form : f[3].list)
                    check_kana_answer(table, r, i, form, "other form");
                if (f[4].value < 0 || f[4].value > 2)
                    fail(table, r, i, "the flag is 0, 1 or 2");
                std::string item = f[0].text;
                if (!f[1].null && !f[1].text.empty())
                    item += "+" + f[1].text;
                add_name(names, deck, table, r, i, blanks_as_plus(item));
                records += record_line({ literal(f[0].text), text_of(f[1]), literal(f[2].text),
                    pool.add(f[3].list), std::to_string(f[4].value) });
            });
        return pool.definition()
            + exported_table("GrammarFormRecord", name + "_records", records, name, table.records.size(), 0)
            + "\nnamespace {\n\n";
    }

    std::string grammar()
    {
        std::string out
            = header("grammar_forms.tsv, grammar_primer.tsv and verb_forms.tsv") + "namespace {\n\n";
        out += grammar_table("grammar_forms.tsv", "GrammarFormTable", 455, "gramform");
        out += grammar_table("grammar_primer.tsv", "GrammarPrimerTable", 168, "gramprmr");
        TextTable table;
        if (load("verb_forms.tsv", table)) {
            expect_count(table, 507);
            std::string records;
            Names names;
            for_each_record(table, { Kind::Text, Kind::Text, Kind::Text, Kind::Text },
                [&](const TextRecord& r, size_t i, std::vector<Field>& f) {
                    check_kana_answer(table, r, i, f[3].text, "target form");
                    add_name(names, "verbform", table, r, i, f[0].text + "+" + f[1].text + "+" + f[2].text);
                    records += record_line(
                        { literal(f[0].text), literal(f[1].text), literal(f[2].text), literal(f[3].text) });
                });
            out += exported_table(
                "VerbFormRecord", "verb_forms", records, "VerbFormTable", table.records.size(), 0);
        } else {
            out += "} // namespace\n";
        }
        return out;
    }
};

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: tableconv TABLE_DIR OUT_DIR [--check] [--replace FILE=PATH]...\n");
        return 2;
    }
    bool write = true;
    std::map<std::string, std::string> replacements;
    for (int i = 3; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--check") {
            write = false;
        } else if (arg == "--replace" && i + 1 < argc) {
            const std::string spec = argv[++i];
            const size_t eq = spec.find('=');
            if (eq == std::string::npos) {
                std::fprintf(stderr, "tableconv: --replace needs FILE=PATH\n");
                return 2;
            }
            replacements[spec.substr(0, eq)] = spec.substr(eq + 1);
        } else {
            std::fprintf(stderr, "tableconv: unknown argument %s\n", arg.c_str());
            return 2;
        }
    }
    Converter converter(argv[1], replacements);
    return converter.run(argv[2], write) ? 0 : 1;
}
