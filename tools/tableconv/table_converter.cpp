// Checks the study tables (UTF-8 text, learning/tables/) against the rules the
// game relies on and writes them as EUC-JP C++ sources. Every broken rule is
// reported with its file, line and record; any error fails the run.
//
// usage: tableconv TABLE_DIR OUT_DIR [--check] [--replace FILE=PATH]...

#include "base/kana_romaji_table.h"
#include "learning/study_table_sizes.h"
#include "tools/convert/error_log.h"
#include "tools/convert/euc_conversion.h"
#include "tools/convert/source_emitter.h"
#include "tools/convert/table_schema.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

// ----------------------------------------------------------------- schemas

const TableSchema kanji_schema = { "kanji.tsv", kanji_table_size.count,
    { text_column("kanji"), text_column("main reading"), list_column("other readings"),
        text_column("keyword"), list_column("keyword synonyms"), list_column("other meanings"),
        list_column("mnemonic"), list_column("usage notes"), list_column("further mnemonic lines") } };

const TableSchema kanji_lesson_schema
    = { "kanji_lessons.tsv", kanji_lesson_table_size.count, { list_column("kanji") } };

// The four word tables share one layout.
TableSchema word_schema(const char* file, int count)
{
    return { file, count,
        { text_column("word"), text_column("kanji-part hiragana"), text_column("kanji-part katakana"),
            text_column("whole-word reading"), nullable_text_column("hint"), nullable_text_column("hint 2"),
            text_column("meaning"), text_column("meaning 2"), list_column("other readings"),
            text_column("keyword"), list_column("accepted keywords"), integer_column("kanji index") } };
}

const TableSchema special_word_schema = word_schema("single_kanji_words.tsv", special_word_table_size.count);
const TableSchema unhinted_special_word_schema
    = word_schema("unhinted_single_kanji_words.tsv", unhinted_special_word_table_size.count);
const TableSchema regular_word_schema = word_schema("regular_words.tsv", regular_word_table_size.count);
const TableSchema unhinted_regular_word_schema
    = word_schema("unhinted_regular_words.tsv", unhinted_regular_word_table_size.count);

const TableSchema word_reading_schema = { "word_readings.tsv", word_reading_table_size.count,
    { text_column("word"), text_column("kanji-part reading"), text_column("whole-word reading"),
        list_column("other readings"), integer_column("kanji index") } };

// The lesson group is a number, or "v" for the voiced kana after the basic ones.
TableSchema recognition_schema(const char* file, int voiced_count)
{
    return { file, recognition_basic_kana_count + voiced_count,
        { text_column("lesson group"), text_column("kana"), text_column("romaji") } };
}

const TableSchema hiragana_recognition_schema
    = recognition_schema("hiragana_recognition.tsv", hiragana_recognition_voiced_count);
const TableSchema katakana_recognition_schema
    = recognition_schema("katakana_recognition.tsv", katakana_recognition_voiced_count);

const TableSchema hiragana_syllable_schema = { "hiragana_syllables.tsv", hiragana_syllable_count,
    { text_column("hiragana"), text_column("romaji") } };

const TableSchema kana_sound_schema = { "kana_sounds.tsv", kana_sound_count,
    { text_column("full-width romaji"), text_column("romaji"), text_column("pronunciation note") } };

const TableSchema kana_key_schema = { "kana_keys.tsv", kana_key_count, { text_column("key") } };

const TableSchema kana_row_schema = { "kana_rows.tsv", kana_row_count,
    { text_column("full-width romaji"), text_column("romaji"), text_column("hiragana"),
        nullable_text_column("katakana"), nullable_text_column("alternative romaji"),
        nullable_text_column("note") } };

const TableSchema loanword_schema = { "loanwords.tsv", loanword_count,
    { text_column("katakana"), text_column("katakana answer"), text_column("English") } };

const TableSchema hiragana_word_schema = { "hiragana_words.tsv", hiragana_word_count,
    { text_column("hiragana"), text_column("katakana"), text_column("English") } };

TableSchema primer_schema(const char* file, int count)
{
    return { file, count,
        { text_column("word"), text_column("English"), list_column("synonyms"),
            list_column("other meanings") } };
}

const TableSchema hiragana_primer_schema = primer_schema("hiragana_primer.tsv", hiragana_primer_count);
const TableSchema katakana_primer_schema = primer_schema("katakana_primer.tsv", katakana_primer_count);

const TableSchema starter_vocabulary_schema = { "starter_vocabulary.tsv", starter_vocabulary_count,
    { integer_column("lesson"), integer_column("category"), text_column("word class"), text_column("topic"),
        text_column("hiragana"), text_column("English"), list_column("synonyms"),
        list_column("near meanings"), list_column("homophone meanings"), integer_column("flag") } };

TableSchema grammar_schema(const char* file, int count)
{
    return { file, count,
        { text_column("English gloss"), nullable_text_column("style note"), text_column("katakana form"),
            list_column("other forms"), integer_column("flag") } };
}

const TableSchema grammar_form_schema = grammar_schema("grammar_forms.tsv", grammar_form_count);
const TableSchema grammar_primer_schema = grammar_schema("grammar_primer.tsv", grammar_primer_count);

const TableSchema verb_form_schema = { "verb_forms.tsv", verb_form_count,
    { text_column("reference suru form"), text_column("target suru form"), text_column("reference verb"),
        text_column("target verb") } };

// ----------------------------------------------------------------- helpers

std::string text_of(const SchemaRecord& r, const char* column)
{
    return r.is_null(column) ? "nullptr" : literal(r.text(column));
}

// A RecordTable over a record array: "const RecordTable<Type> table = { array, count, first };".
std::string record_table(const std::string& type, const std::string& array, const std::string& records,
    const std::string& table, size_t count, size_t first)
{
    return exported_table(type, array, records, "RecordTable<" + type + ">", table,
        { std::to_string(count), std::to_string(first) });
}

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

std::string without_blanks(const std::string& s)
{
    std::string out;
    for (const char c : s)
        if (c != ' ')
            out += c;
    return out;
}

std::string blanks_as_plus(const std::string& s)
{
    std::string out = s;
    for (char& c : out)
        if (c == ' ')
            c = '+';
    return out;
}

std::string numbers(const std::vector<int>& values)
{
    std::string out;
    for (const int value : values)
        out += " " + std::to_string(value);
    return out;
}

template <int size> std::vector<int> sizes_of(const int (&values)[size]) { return { values, values + size }; }

std::string header(const char* what)
{
    return std::string("// Generated by tools/tableconv from learning/tables/") + what
        + "; do not edit.\n"
          "#include \"learning/study_tables.h\"\n\n";
}

// Item names: no blank, unique within a deck.
struct Names {
    std::map<std::string, int> lines;
};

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
        if (!errors_.report("tableconv"))
            return false;
        if (!write)
            return true;
        for (const auto& [file, source] : sources) {
            const std::string path = out_dir + "/" + file;
            if (!write_if_changed(path, source)) {
                std::fprintf(stderr, "tableconv: cannot write %s\n", path.c_str());
                return false;
            }
        }
        return true;
    }

private:
    std::string table_dir_;
    std::map<std::string, std::string> replacements_;
    ErrorLog errors_;
    std::vector<std::string> kanji_; // EUC-JP, in table order
    std::map<std::string, int> kanji_position_;
    std::set<std::string> typeable_; // kana answers already found typeable
    // The starter vocabulary and the hiragana primer share the deck id
    // "simphira", so their names must differ across both tables.
    Names simphira_names_;

    // ---------------------------------------------------------------- helpers

    // Reads a table (or its replacement); false, reported, when it cannot be read.
    bool load(const TableSchema& schema, TextTable& table)
    {
        const auto replaced = replacements_.find(schema.file);
        const std::string path
            = replaced != replacements_.end() ? replaced->second : table_dir_ + "/" + schema.file;
        return read_schema_table(path, schema, errors_, table);
    }

    // A katakana answer must be typeable: kana to romaji and back gives the
    // same kana, and both fit the answer boxes.
    void check_kana_answer(const SchemaRecord& r, const std::string& kana, const char* what)
    {
        if (kana.empty()) {
            r.fail(std::string(what) + " is empty");
            return;
        }
        if (typeable_.count(kana))
            return;
        if (static_cast<int>(kana.size()) > kana_answer_limit) {
            r.fail(std::string(what) + " is longer than " + std::to_string(kana_answer_limit) + " bytes");
            return;
        }
        char romaji[256];
        if (!kana_to_romaji(kana.c_str(), romaji, sizeof romaji)) {
            r.fail(std::string(what) + " has kana the romaji table cannot type");
            return;
        }
        if (static_cast<int>(std::strlen(romaji)) > romaji_answer_limit) {
            r.fail(std::string(what) + " needs more than " + std::to_string(romaji_answer_limit)
                + " romaji letters");
            return;
        }
        char back[256];
        const int converted = romaji_to_kana(romaji, back, sizeof back);
        if (converted != static_cast<int>(std::strlen(romaji)) || kana != back)
            r.fail(std::string(what) + " does not convert back from its romaji \"" + romaji + "\"");
        else
            typeable_.insert(kana);
    }

    void check_english_answer(const SchemaRecord& r, const std::string& answer, const char* what)
    {
        if (answer.empty())
            r.fail(std::string(what) + " is empty");
        else if (static_cast<int>(answer.size()) > english_answer_limit)
            r.fail(std::string(what) + " \"" + answer + "\" is longer than "
                + std::to_string(english_answer_limit) + " bytes");
        else if (answer.find(' ') != std::string::npos)
            r.fail(std::string(what) + " \"" + answer + "\" has a blank");
        else
            for (const unsigned char c : answer)
                if (c >= 0x80) {
                    r.fail(std::string(what) + " \"" + answer + "\" is not ASCII");
                    break;
                }
    }

    // Any other typed answer: no blank, and short enough for an answer box.
    void check_no_blank(const SchemaRecord& r, const std::string& answer, const char* what)
    {
        if (answer.empty())
            r.fail(std::string(what) + " is empty");
        else if (answer.find(' ') != std::string::npos)
            r.fail(std::string(what) + " \"" + answer + "\" has a blank");
        else if (static_cast<int>(answer.size()) > typed_answer_limit)
            r.fail(std::string(what) + " \"" + answer + "\" is longer than "
                + std::to_string(typed_answer_limit) + " bytes");
    }

    void add_name(Names& names, const char* deck, const SchemaRecord& r, const std::string& name)
    {
        if (name.empty() || name.find(' ') != std::string::npos) {
            r.fail("item name \"" + euc_to_utf8(name) + "\" of deck " + deck + " is empty or has a blank");
            return;
        }
        const auto [it, inserted] = names.lines.emplace(name, r.line());
        if (!inserted)
            r.fail("item name \"" + euc_to_utf8(name) + "\" of deck " + deck + " repeats the record on line "
                + std::to_string(it->second));
    }

    int64_t kanji_index_of(const std::string& word) const
    {
        int64_t best = -1;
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

    // ------------------------------------------------------------------ kanji

    std::string kanji()
    {
        TextTable table;
        std::string out = header("kanji.tsv and kanji_lessons.tsv");
        if (!load(kanji_schema, table))
            return out;
        ListPool pool("string_list_pool");
        std::string records;
        Names names;
        std::set<std::string> keywords;
        for (size_t i = 0; i < table.records.size(); ++i) {
            SchemaRecord r(kanji_schema, table, i, errors_);
            if (!r.parse()) {
                kanji_.push_back(""); // keeps the positions of the kanji after it
                continue;
            }
            const std::string& character = r.text("kanji");
            if (!is_single_character(character))
                r.fail("the kanji field is not one two-byte character");
            if (kanji_position_.count(character))
                r.fail("the kanji is listed twice");
            kanji_position_.emplace(character, static_cast<int>(i));
            kanji_.push_back(character);
            add_name(names, "readings/kanjikey", r, character);
            check_kana_answer(r, r.text("main reading"), "main reading");
            for (const auto& reading : r.list("other readings"))
                check_kana_answer(r, reading, "other reading");
            const std::string& keyword = r.text("keyword");
            check_english_answer(r, keyword, "keyword");
            if (!keywords.insert(keyword).second)
                r.fail("keyword \"" + keyword + "\" is used by another kanji");
            for (const auto& s : r.list("keyword synonyms"))
                check_english_answer(r, s, "keyword synonym");
            for (const auto& s : r.list("other meanings"))
                check_no_blank(r, s, "other meaning");
            if (r.list("mnemonic").size() != 1)
                r.fail("needs exactly one mnemonic line");
            if (r.list("usage notes").size() > 1)
                r.fail("has more than one usage note");
            if (r.list("further mnemonic lines").size() > 2)
                r.fail("has more than two further mnemonic lines");
            records += record_line({ literal(character), literal(r.text("main reading")),
                pool.add(r.list("other readings")), literal(keyword), pool.add(r.list("keyword synonyms")),
                pool.add(r.list("other meanings")), pool.add(r.list("mnemonic")),
                pool.add(r.list("usage notes")), pool.add(r.list("further mnemonic lines")) });
        }
        out += "namespace {\n\n" + pool.definition() + "const KanjiRecord records[] = {\n" + records
            + "};\n\n";
        out += kanji_lessons();
        out += "} // namespace\n\n";
        out += "const RecordTable<KanjiRecord> KanjiTable = { records, "
            + std::to_string(table.records.size()) + ", "
            + std::to_string(std::min<size_t>(kanji_table_size.count_upto_206, table.records.size()))
            + " };\n";
        out += "const KanjiLessonList KanjiLessonTable = { lessons, "
            + std::to_string(kanji_lesson_table_size.count) + ", " + std::to_string(kanji_lesson_unused_word)
            + ", " + std::to_string(kanji_lesson_table_size.count_upto_206) + " };\n";
        return out;
    }

    std::string kanji_lessons()
    {
        TextTable table;
        std::string members = "const KanjiRecord* const lesson_members[] = {\n";
        std::string lessons = "const KanjiLesson lessons[] = {\n";
        if (!load(kanji_lesson_schema, table))
            return members + "};\n" + lessons + "};\n";
        static const char* const first_lesson[] = { "一", "二", "三", "五", "七", "八" };
        const size_t first_lessons = kanji_lesson_table_size.count_upto_206;
        const size_t first_kanji = kanji_table_size.count_upto_206;
        size_t next = 0;
        size_t member_count = 0;
        for (size_t i = 0; i < table.records.size(); ++i) {
            SchemaRecord r(kanji_lesson_schema, table, i, errors_);
            if (!r.parse())
                continue;
            const auto& lesson = r.list("kanji");
            const int size = static_cast<int>(lesson.size());
            if (size < kanji_lesson_smallest || size > kanji_lesson_largest)
                r.fail("a lesson holds " + std::to_string(kanji_lesson_smallest) + " to "
                    + std::to_string(kanji_lesson_largest) + " kanji, this one " + std::to_string(size));
            if (i == 0) {
                bool same = lesson.size() == std::size(first_lesson);
                for (size_t k = 0; same && k < lesson.size(); ++k) {
                    std::string expected;
                    same = utf8_to_euc(first_lesson[k], expected) && lesson[k] == expected;
                }
                if (!same)
                    r.fail("lesson 0 must be the kanji for 1, 2, 3, 5, 7 and 8");
            }
            lessons += "    { " + std::to_string(lesson.size()) + ", lesson_members + "
                + std::to_string(member_count) + " },\n";
            for (const auto& k : lesson) {
                if (next >= kanji_.size() || kanji_[next] != k) {
                    r.fail("does not continue the kanji table in order at kanji " + std::to_string(next));
                    return members + "};\n" + lessons + "};\n";
                }
                members += "    &records[" + std::to_string(next) + "],\n";
                ++next;
                ++member_count;
            }
            if (i + 1 == first_lessons && next != first_kanji)
                r.fail("the first " + std::to_string(first_lessons) + " lessons end at kanji "
                    + std::to_string(next) + ", not " + std::to_string(first_kanji));
        }
        if (next != kanji_.size())
            errors_.add(table.name,
                "the lessons cover " + std::to_string(next) + " of " + std::to_string(kanji_.size())
                    + " kanji");
        return members + "};\n\n" + lessons + "};\n\n";
    }

    // ------------------------------------------------------------------ words

    // Checks the kanji index column and the ascending order, and counts the
    // leading records below the first 206 kanji.
    void check_kanji_index(
        const SchemaRecord& r, const std::string& word, int64_t index, int64_t& previous, int64_t& below)
    {
        const int64_t computed = kanji_index_of(word);
        if (computed < 0)
            r.fail("the word has no kanji of the kanji table");
        else if (computed != index)
            r.fail("kanji index " + std::to_string(index) + ", but its last kanji is number "
                + std::to_string(computed));
        if (index < previous)
            r.fail("kanji index " + std::to_string(index) + " is below the one before it ("
                + std::to_string(previous) + ")");
        previous = index;
        if (index < kanji_table_size.count_upto_206 && below == static_cast<int64_t>(r.index()))
            ++below;
    }

    void expect_header(const TextTable& table, const char* word, int64_t value, int64_t expected)
    {
        if (value != expected)
            errors_.add(table.name,
                std::string(word) + " is " + std::to_string(value) + ", expected "
                    + std::to_string(expected));
    }

    std::string word_table(const TableSchema& schema, const char* object, bool hinted,
        const StudyTableSize& size, const char* reading_deck, const char* meaning_deck,
        std::vector<int64_t>* indexes = nullptr)
    {
        TextTable table;
        if (!load(schema, table))
            return "";
        const std::string name = object;
        ListPool pool(name + "_lists");
        std::string records;
        Names reading_names, meaning_names;
        int64_t previous = 0, below = 0;
        for_each_record(table, schema, errors_, [&](const SchemaRecord& r) {
            const std::string& word = r.text("word");
            const std::string& keyword = r.text("keyword");
            const int64_t kanji_index = r.integer("kanji index");
            check_kanji_index(r, word, kanji_index, previous, below);
            if (indexes)
                indexes->push_back(kanji_index);
            if (katakana_of(r.text("kanji-part hiragana")) != r.text("kanji-part katakana"))
                r.fail("the katakana reading does not match the hiragana reading");
            check_kana_answer(r, r.text("kanji-part katakana"), "kanji-part reading");
            check_kana_answer(r, r.text("whole-word reading"), "whole-word reading");
            const auto& other_readings = r.list("other readings");
            for (const auto& reading : other_readings)
                check_kana_answer(r, reading, "other reading");
            const bool no_hint = r.is_null("hint") || r.is_null("hint 2");
            if (hinted && no_hint)
                r.fail("a hinted table needs both hint fields");
            if (!hinted && (!r.is_null("hint") || !r.is_null("hint 2")))
                r.fail("an unhinted table has null hint fields");
            check_english_answer(r, keyword, "keyword");
            const auto& accepted = r.list("accepted keywords");
            if (accepted.empty() || accepted[0] != keyword)
                r.fail("the accepted keywords must start with the keyword");
            for (const auto& k : accepted)
                check_english_answer(r, k, "accepted keyword");
            add_name(
                reading_names, reading_deck, r, without_blanks(word) + "=" + r.text("kanji-part katakana"));
            if (meaning_deck)
                add_name(meaning_names, meaning_deck, r,
                    without_blanks(word) + "^" + without_blanks(r.text("kanji-part hiragana")) + "="
                        + keyword);
            records += record_line({ literal(word), literal(r.text("kanji-part hiragana")),
                literal(r.text("kanji-part katakana")), literal(r.text("whole-word reading")),
                text_of(r, "hint"), text_of(r, "hint 2"), literal(r.text("meaning")),
                literal(r.text("meaning 2")), pool.add(other_readings), literal(keyword), pool.add(accepted),
                std::to_string(kanji_index) });
        });
        expect_header(table, "count_upto_206", below, size.count_upto_206);
        return pool.definition()
            + record_table("WordRecord", name + "_records", records, name, table.records.size(), below)
            + "\nnamespace {\n\n";
    }

    std::string word_tables()
    {
        std::string out = header("the word table files") + "namespace {\n\n";
        // Every word table may list other readings: shown without a hint, a word accepts every reading
        // the language commonly uses for it; shown with one, those that mean what the hint says.
        out += word_table(
            special_word_schema, "SpecialWordTable", true, special_word_table_size, "specread", "specmean");
        std::vector<int64_t> indexes;
        out += word_table(unhinted_special_word_schema, "UnhintedSpecialWordTable", false,
            unhinted_special_word_table_size, "nhspecrd", nullptr, &indexes);
        out += word_table(
            regular_word_schema, "RegularWordTable", true, regular_word_table_size, "compread", "compmean");
        out += word_table(unhinted_regular_word_schema, "UnhintedRegularWordTable", false,
            unhinted_regular_word_table_size, "nhcomprd", nullptr);
        check_level_starts(indexes);
        return out + "} // namespace\n";
    }

    // The unhinted special reading deck splits its items into levels by kanji
    // index; its level starts must stay where the game's pacing expects them.
    void check_level_starts(const std::vector<int64_t>& indexes)
    {
        std::vector<int> starts(unhinted_special_level_count);
        int level = 0;
        for (size_t j = 0; j < indexes.size(); ++j)
            if (indexes[j] > unhinted_special_level_threshold(level)) {
                starts[level] = static_cast<int>(j);
                level = std::min(level + 1, unhinted_special_level_count - 1);
            }
        for (int rest = level; rest < unhinted_special_level_count; ++rest)
            starts[rest] = static_cast<int>(indexes.size());
        if (starts != sizes_of(unhinted_special_level_starts))
            errors_.add(unhinted_special_word_schema.file,
                "level starts" + numbers(starts) + ", expected"
                    + numbers(sizes_of(unhinted_special_level_starts)));
    }

    std::string word_readings()
    {
        TextTable table;
        std::string out = header("word_readings.tsv");
        if (!load(word_reading_schema, table))
            return out;
        ListPool pool("reading_lists");
        std::string records;
        Names names;
        int64_t previous = 0, below = 0;
        for_each_record(table, word_reading_schema, errors_, [&](const SchemaRecord& r) {
            const std::string& word = r.text("word");
            const int64_t kanji_index = r.integer("kanji index");
            check_kanji_index(r, word, kanji_index, previous, below);
            check_kana_answer(r, r.text("kanji-part reading"), "kanji-part reading");
            check_kana_answer(r, r.text("whole-word reading"), "whole-word reading");
            for (const auto& reading : r.list("other readings"))
                check_kana_answer(r, reading, "other reading");
            add_name(names, "pureread", r, without_blanks(word) + "=" + r.text("whole-word reading"));
            records += record_line(
                { literal(word), literal(r.text("kanji-part reading")), literal(r.text("whole-word reading")),
                    pool.add(r.list("other readings")), std::to_string(kanji_index) });
        });
        expect_header(table, "count_upto_206", below, word_reading_table_size.count_upto_206);
        return out + "namespace {\n\n" + pool.definition()
            + record_table(
                "WordReadingRecord", "records", records, "WordReadingTable", table.records.size(), below);
    }

    // ------------------------------------------------------------------- kana

    // A romaji answer the romaji test of a kana item accepts: it converts
    // wholly into the item's kana (as katakana).
    void check_romaji_of(const SchemaRecord& r, const std::string& romaji, const std::string& kana)
    {
        check_no_blank(r, romaji, "romaji");
        char converted[64];
        const int count = romaji_to_kana(romaji.c_str(), converted, sizeof converted);
        if (count != static_cast<int>(romaji.size()) || katakana_of(kana) != converted)
            r.fail("romaji \"" + romaji + "\" does not type its kana");
    }

    std::string recognition(const TableSchema& schema, const char* object, const std::vector<int>& groups)
    {
        TextTable table;
        if (!load(schema, table))
            return "";
        const std::string name = object;
        std::string basic, voiced, members, group_list;
        std::vector<int> sizes;
        Names names;
        size_t basic_count = 0, voiced_seen = 0;
        for_each_record(table, schema, errors_, [&](const SchemaRecord& r) {
            const std::string& kana = r.text("kana");
            if (!is_single_character(kana))
                r.fail("the kana field is not one kana");
            check_romaji_of(r, r.text("romaji"), kana);
            add_name(names, object, r, kana);
            const std::string entry = record_line({ literal(kana), literal(r.text("romaji")) });
            if (r.text("lesson group") == "v") {
                voiced += entry;
                ++voiced_seen;
                return;
            }
            if (voiced_seen)
                r.fail("a basic kana after the voiced ones");
            const long group = std::strtol(r.text("lesson group").c_str(), nullptr, 10);
            if (group != static_cast<long>(sizes.size()) - 1 && group != static_cast<long>(sizes.size()))
                r.fail("lesson groups must follow one another from 0");
            if (group == static_cast<long>(sizes.size()))
                sizes.push_back(0);
            if (!sizes.empty())
                ++sizes.back();
            members += "    &" + name + "_basic[" + std::to_string(basic_count) + "],\n";
            basic += entry;
            ++basic_count;
        });
        if (sizes != groups)
            errors_.add(table.name, "lesson group sizes" + numbers(sizes) + " differ from the teaching plan");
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
        out += recognition(hiragana_recognition_schema, "HiraganaRecognitionTable",
            sizes_of(hiragana_recognition_group_sizes));
        out += recognition(katakana_recognition_schema, "KatakanaRecognitionTable",
            sizes_of(katakana_recognition_group_sizes));

        TextTable table;
        if (load(hiragana_syllable_schema, table)) {
            std::string records;
            Names names;
            for_each_record(table, hiragana_syllable_schema, errors_, [&](const SchemaRecord& r) {
                check_romaji_of(r, r.text("romaji"), r.text("hiragana"));
                add_name(names, "logihira", r, r.text("hiragana"));
                records += record_line({ literal(r.text("hiragana")), literal(r.text("romaji")) });
            });
            out += record_table("HiraganaSyllableRecord", "syllables", records, "HiraganaSyllableTable",
                       table.records.size(), 0)
                + "\nnamespace {\n\n";
        }
        if (load(kana_sound_schema, table)) {
            std::string records;
            Names names;
            for_each_record(table, kana_sound_schema, errors_, [&](const SchemaRecord& r) {
                check_no_blank(r, r.text("romaji"), "romaji");
                add_name(names, "textfill", r, r.text("full-width romaji") + "=" + r.text("romaji"));
                records += record_line({ literal(r.text("full-width romaji")), literal(r.text("romaji")),
                    literal(r.text("pronunciation note")) });
            });
            out += record_table(
                       "KanaSoundRecord", "sounds", records, "KanaSoundTable", table.records.size(), 0)
                + "\nnamespace {\n\n";
        }
        if (load(kana_key_schema, table)) {
            std::string codes;
            for_each_record(table, kana_key_schema, errors_, [&](const SchemaRecord& r) {
                const std::string& key = r.text("key");
                if (!is_single_character(key)) {
                    r.fail("a key is one two-byte character");
                    return;
                }
                const unsigned code
                    = static_cast<unsigned char>(key[0]) | static_cast<unsigned char>(key[1]) << 8;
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
        if (!load(kana_row_schema, table))
            return out;
        std::string records;
        Names names;
        // Rows whose position the tip assignment and the lessons rely on.
        const std::map<size_t, const char*> fixed = { { 0, "a" }, { 1, "i" }, { 2, "u" }, { 3, "e" },
            { 4, "o" }, { 5, "ka" }, { 50, "wo" }, { 51, "n" }, { 52, "o" }, { 53, "wa" }, { 54, "e" },
            { 68, "aa" }, { 74, "ou" }, { 75, "ai" }, { 115, "kya" }, { 139, "ga" } };
        for_each_record(table, kana_row_schema, errors_, [&](const SchemaRecord& r) {
            const size_t i = r.index();
            const std::string& romaji = r.text("romaji");
            check_no_blank(r, romaji, "romaji");
            add_name(names, "kanaintr", r, r.text("full-width romaji") + "=" + romaji);
            const bool particle = i >= 52 && i <= 54;
            const bool long_vowel = i >= 68 && i <= 74;
            if (r.is_null("katakana") != particle)
                r.fail(particle ? "a particle row has no katakana" : "only the particle rows lack katakana");
            if (r.is_null("alternative romaji") != long_vowel)
                r.fail(long_vowel ? "a long-vowel row has no alternative romaji"
                                  : "only the long-vowel rows lack an alternative romaji");
            if (!r.is_null("katakana"))
                check_kana_answer(r, r.text("katakana"), "katakana");
            const auto position = fixed.find(i);
            if (position != fixed.end() && romaji != position->second)
                r.fail(std::string("row ") + std::to_string(i) + " must be \"" + position->second + "\"");
            records += record_line({ literal(r.text("full-width romaji")), literal(romaji),
                literal(r.text("hiragana")), text_of(r, "katakana"), "nullptr", "nullptr",
                text_of(r, "alternative romaji"), text_of(r, "note") });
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
        if (load(loanword_schema, table)) {
            std::string records;
            Names katafill, loanfill;
            for_each_record(table, loanword_schema, errors_, [&](const SchemaRecord& r) {
                const std::string& katakana = r.text("katakana");
                if (katakana != r.text("katakana answer"))
                    r.fail("the two katakana fields differ");
                check_kana_answer(r, r.text("katakana answer"), "katakana");
                check_english_answer(r, r.text("English"), "English");
                add_name(katafill, "katafill", r, katakana);
                add_name(loanfill, "loanfill", r, without_blanks(katakana) + "=" + r.text("English"));
                records += record_line(
                    { literal(katakana), literal(r.text("katakana answer")), literal(r.text("English")) });
            });
            out += record_table(
                       "LoanwordRecord", "loanwords", records, "LoanwordTable", table.records.size(), 0)
                + "\nnamespace {\n\n";
        }
        if (load(hiragana_word_schema, table)) {
            std::string records;
            Names names;
            for_each_record(table, hiragana_word_schema, errors_, [&](const SchemaRecord& r) {
                if (katakana_of(r.text("hiragana")) != r.text("katakana"))
                    r.fail("the katakana is not the hiragana word in katakana");
                check_kana_answer(r, r.text("katakana"), "katakana");
                check_no_blank(r, r.text("English"), "English");
                add_name(names, "hirafill", r, r.text("hiragana") + "=" + r.text("English"));
                records += record_line(
                    { literal(r.text("hiragana")), literal(r.text("katakana")), literal(r.text("English")) });
            });
            out += record_table("HiraganaWordRecord", "hiragana_words", records, "HiraganaWordTable",
                       table.records.size(), 0)
                + "\nnamespace {\n\n";
        }
        out += primer(hiragana_primer_schema, "HiraganaPrimerTable", false, "simphira");
        out += primer(katakana_primer_schema, "KatakanaPrimerTable", true, "easykata");
        return out + "} // namespace\n";
    }

    std::string primer(const TableSchema& schema, const char* object, bool katakana, const char* deck)
    {
        TextTable table;
        if (!load(schema, table))
            return "";
        const std::string name = object;
        ListPool pool(name + "_lists");
        std::string records;
        Names own;
        Names& names = katakana ? own : simphira_names_;
        for_each_record(table, schema, errors_, [&](const SchemaRecord& r) {
            const auto& synonyms = r.list("synonyms");
            const auto& other_meanings = r.list("other meanings");
            check_english_answer(r, r.text("English"), "English");
            for (const auto& s : synonyms)
                check_english_answer(r, s, "synonym");
            for (const auto& s : other_meanings)
                check_english_answer(r, s, "other meaning");
            if (katakana && (!synonyms.empty() || !other_meanings.empty()))
                r.fail("the katakana primer has no synonyms or other meanings");
            add_name(names, deck, r, without_blanks(r.text("word")) + "=" + r.text("English"));
            records += record_line({ literal(r.text("word")), literal(r.text("English")), pool.add(synonyms),
                pool.add(other_meanings) });
        });
        return pool.definition()
            + record_table("HiraganaPrimerRecord", name + "_records", records, name, table.records.size(), 0)
            + "\nnamespace {\n\n";
    }

    std::string starter_vocabulary()
    {
        // Both decks of "simphira" meet in one name set: the primer is read first.
        TextTable table;
        std::string out = header("starter_vocabulary.tsv");
        if (!load(starter_vocabulary_schema, table))
            return out;
        ListPool pool("vocabulary_lists");
        std::string categories, records;
        int category_count = 0;
        std::string last_class, last_topic;
        std::vector<int> lesson_sizes;
        for_each_record(table, starter_vocabulary_schema, errors_, [&](const SchemaRecord& r) {
            const int64_t lesson = r.integer("lesson");
            const int64_t category = r.integer("category");
            const std::string& word_class = r.text("word class");
            const std::string& topic = r.text("topic");
            const std::string& english = r.text("English");
            if (lesson == static_cast<int64_t>(lesson_sizes.size()))
                lesson_sizes.push_back(0);
            if (lesson != static_cast<int64_t>(lesson_sizes.size()) - 1)
                r.fail("lessons must follow one another from 0");
            else
                ++lesson_sizes.back();
            if (topic.empty())
                r.fail("the topic is empty");
            if (category == category_count) {
                categories += record_line({ literal(word_class), literal(topic) });
                ++category_count;
                last_class = word_class;
                last_topic = topic;
            } else if (category != category_count - 1) {
                r.fail("categories must follow one another from 0");
            } else if (word_class != last_class || topic != last_topic) {
                r.fail("a category keeps one word class and topic");
            }
            check_english_answer(r, english, "English");
            for (const char* column : { "synonyms", "near meanings", "homophone meanings" })
                for (const auto& s : r.list(column))
                    check_no_blank(r, s, "list entry");
            const int64_t flag = r.integer("flag");
            if (flag != 0 && flag != 1)
                r.fail("the flag is 0 or 1");
            add_name(simphira_names_, "simphira", r,
                without_blanks(r.text("hiragana")) + ">" + blanks_as_plus(topic) + "=" + english);
            records += record_line({ "&categories[" + std::to_string(std::max(category_count - 1, 0)) + "]",
                literal(r.text("hiragana")), literal(english), pool.add(r.list("synonyms")),
                pool.add(r.list("near meanings")), pool.add(r.list("homophone meanings")),
                std::to_string(flag) });
        });
        if (category_count != vocabulary_category_count)
            errors_.add(table.name,
                std::to_string(category_count) + " categories, expected "
                    + std::to_string(vocabulary_category_count));
        if (lesson_sizes != sizes_of(starter_lesson_sizes))
            errors_.add(table.name, "the lesson sizes differ from the lesson plan");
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

    std::string grammar_table(const TableSchema& schema, const char* object, const char* deck)
    {
        TextTable table;
        if (!load(schema, table))
            return "";
        const std::string name = object;
        ListPool pool(name + "_lists");
        std::string records;
        Names names;
        for_each_record(table, schema, errors_, [&](const SchemaRecord& r) {
            const auto& other_forms = r.list("other forms");
            check_kana_answer(r, r.text("katakana form"), "katakana form");
            for (const auto& form : other_forms)
                check_kana_answer(r, form, "other form");
            const int64_t flag = r.integer("flag");
            if (flag < 0 || flag > 2)
                r.fail("the flag is 0, 1 or 2");
            std::string item = r.text("English gloss");
            if (!r.is_null("style note") && !r.text("style note").empty())
                item += "+" + r.text("style note");
            add_name(names, deck, r, blanks_as_plus(item));
            records += record_line({ literal(r.text("English gloss")), text_of(r, "style note"),
                literal(r.text("katakana form")), pool.add(other_forms), std::to_string(flag) });
        });
        return pool.definition()
            + record_table("GrammarFormRecord", name + "_records", records, name, table.records.size(), 0)
            + "\nnamespace {\n\n";
    }

    std::string grammar()
    {
        std::string out
            = header("grammar_forms.tsv, grammar_primer.tsv and verb_forms.tsv") + "namespace {\n\n";
        out += grammar_table(grammar_form_schema, "GrammarFormTable", "gramform");
        out += grammar_table(grammar_primer_schema, "GrammarPrimerTable", "gramprmr");
        TextTable table;
        if (load(verb_form_schema, table)) {
            std::string records;
            Names names;
            for_each_record(table, verb_form_schema, errors_, [&](const SchemaRecord& r) {
                const std::string& reference_suru = r.text("reference suru form");
                const std::string& target_suru = r.text("target suru form");
                const std::string& reference_verb = r.text("reference verb");
                const std::string& target_verb = r.text("target verb");
                check_kana_answer(r, target_verb, "target form");
                add_name(names, "verbform", r, reference_suru + "+" + target_suru + "+" + reference_verb);
                records += record_line({ literal(reference_suru), literal(target_suru),
                    literal(reference_verb), literal(target_verb) });
            });
            out += record_table(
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
            const std::string replacement = argv[++i];
            const size_t eq = replacement.find('=');
            if (eq == std::string::npos) {
                std::fprintf(stderr, "tableconv: --replace needs FILE=PATH\n");
                return 2;
            }
            replacements[replacement.substr(0, eq)] = replacement.substr(eq + 1);
        } else {
            std::fprintf(stderr, "tableconv: unknown argument %s\n", arg.c_str());
            return 2;
        }
    }
    Converter converter(argv[1], replacements);
    return converter.run(argv[2], write) ? 0 : 1;
}
