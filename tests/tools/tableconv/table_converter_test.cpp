// Runs the build's table converter over the real tables and over broken
// variants of them; every broken rule must fail the run and name the record.

#include "learning/study_table_sizes.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

const std::string tables = QM_SOURCE_DIR "/learning/tables";
const std::string fixtures = QM_SOURCE_DIR "/tests/tools/tableconv/fixtures";

struct ConverterRun {
    int status;
    std::string output;
};

// tableconv --check with the given table files replaced.
ConverterRun check(const std::vector<std::pair<std::string, std::string>>& replacements)
{
    std::string command = "'" QM_BUILD_DIR "/tools/tableconv/tableconv' '" + tables + "' . --check";
    for (const auto& [file, path] : replacements)
        command += " --replace '" + file + "=" + path + "'";
    command += " 2>&1";
    ConverterRun run { -1, "" };
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return run;
    char buffer[4096];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0)
        run.output.append(buffer, n);
    run.status = pclose(pipe);
    return run;
}

std::string read_file(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string write_copy(const std::string& file, const std::string& text)
{
    // Named after the test too: tests run in parallel and may edit the same table.
    const std::string test = testing::UnitTest::GetInstance()->current_test_info()->name();
    const std::string path = QM_BUILD_DIR "/edited_" + test + "_" + file;
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

// A copy of a real table with one text replaced, in the build folder.
std::string edited_copy(const std::string& file, const std::string& from, const std::string& to)
{
    std::string text = read_file(tables + "/" + file);
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos)
        text.replace(at, from.size(), to);
    return write_copy(file, text);
}

} // namespace

TEST(TableConverter, RealTablesPass)
{
    const ConverterRun run = check({});
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(run.output, "");
}

TEST(TableConverter, BrokenFixturesFailNamingTheRecord)
{
    const struct {
        const char* table;
        const char* fixture;
        std::vector<std::string> messages;
    } cases[] = {
        { "single_kanji_words.tsv", "single_kanji_words_unsorted.tsv",
            { "single_kanji_words.tsv:3: record 1 (一つ): kanji index 0 is below the one before it (1)" } },
        { "single_kanji_words.tsv", "single_kanji_words_wrong_index.tsv",
            { "single_kanji_words.tsv:2: record 0 (一つ): kanji index 5, but its last kanji is number 0",
                "single_kanji_words.tsv: 1 records, expected "
                    + std::to_string(special_word_table_size.count) } },
        { "loanwords.tsv", "loanwords_repeated.tsv",
            { "loanwords.tsv:3: record 1 (アーケード): item name \"アーケード\" of deck katafill repeats the "
              "record on line 2" } },
        { "loanwords.tsv", "loanwords_bad_answers.tsv",
            { "record 0 (アイスクリーム): English \"ice cream\" has a blank",
                "record 1 (アイデンティティ): English \"sense-of-self-and-belonging\" is longer than 24 "
                "bytes",
                "record 2 (ヵ): katakana has kana the romaji table cannot type" } },
        { "grammar_forms.tsv", "grammar_forms_broken.tsv",
            { "grammar_forms.tsv:2: record 0 (love): other forms (column 4) has an empty text",
                "grammar_forms.tsv:3: record 1 (like): the flag is 0, 1 or 2" } },
        { "hiragana_words.tsv", "hiragana_words_outside_glyphs.tsv",
            { "hiragana_words.tsv:2: record 0 (ｱｲ): hiragana (column 1) has a character outside JIS X "
              "0208" } },
        { "kanji_lessons.tsv", "kanji_lessons_first_lesson.tsv",
            { "kanji_lessons.tsv:2: record 0 (一|二|三|五|八|七): lesson 0 must be the kanji for 1, 2, 3, 5, "
              "7 and 8" } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fixture);
        const ConverterRun run = check({ { c.table, fixtures + "/" + c.fixture } });
        EXPECT_NE(run.status, 0);
        for (const std::string& message : c.messages)
            EXPECT_NE(run.output.find(message), std::string::npos) << "missing: " << message << "\n"
                                                                   << run.output;
    }
}

TEST(TableConverter, EditedRealTablesFail)
{
    const struct {
        const char* table;
        std::string from;
        std::string to;
        std::string message;
    } cases[] = {
        // A kanji listed twice breaks the character index and the lessons.
        { "kanji.tsv", "二\tニ", "一\tニ", "record 1 (一): the kanji is listed twice" },
        // Keywords are answers: distinct over the table.
        { "kanji.tsv", "\ttwo\t", "\tone\t", "record 1 (二): keyword \"one\" is used by another kanji" },
        // The particle rows alone have no katakana.
        { "kana_rows.tsv", "ｋａ\tka\tか\tカ", "ｋａ\tka\tか\t~",
            "record 5 (ｋａ): only the particle rows lack katakana" },
        // Row positions are fixed: the tips are assigned by position.
        { "kana_rows.tsv", "ｋａ\tka\t", "ｋａ\tkha\t", "record 5 (ｋａ): row 5 must be \"ka\"" },
        // Every typed answer fits an answer box.
        { "kanji.tsv", "\tone-radical\t", "\t" + std::string(64, 'o') + "\t",
            "record 0 (一): other meaning \"" + std::string(64, 'o') + "\" is longer than 63 bytes" },
        // A recognition romaji must type its kana.
        { "hiragana_recognition.tsv", "の\tno", "の\tnu",
            "record 0 (0): romaji \"nu\" does not type its kana" },
        // Every other reading of a word, hinted or not, is an answer that must type.
        { "unhinted_regular_words.tsv", "\tアス|ミョウニチ\t", "\tアス|ヵ\t",
            "(明日): other reading has kana the romaji table cannot type" },
        { "single_kanji_words.tsv", "\tダ|ダク\t", "\tダ|ダヵ\t",
            "(抱く): other reading has kana the romaji table cannot type" },
        // Item names are the study logs' keys; a blank would split a log line.
        { "verb_forms.tsv", "せよ\tし\tナゲロ", "せよ\tし\tナゲ ロ",
            "item name \"せよ+し+ナゲ ロ\" of deck verbform is empty or has a blank" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        const ConverterRun run = check({ { c.table, edited_copy(c.table, c.from, c.to) } });
        EXPECT_NE(run.status, 0);
        EXPECT_NE(run.output.find(c.message), std::string::npos) << run.output;
    }
}

TEST(TableConverter, UnhintedCompoundsListOtherReadings)
{
    // Shown without a hint, 一人 accepts イチニン beside ヒトリ.
    const char* table = "unhinted_regular_words.tsv";
    const ConverterRun run = check({ { table,
        edited_copy(table, "\tone person/being alone/being single\t\t\t",
            "\tone person/being alone/being single\t\tイチニン\t") } });
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(run.output, "");
}

TEST(TableConverter, FirstLessonsMustEndAtKanji206)
{
    // Move the first kanji of the lesson after the first lessons to the end of the last of them.
    const int first_lessons = kanji_lesson_table_size.count_upto_206;
    std::istringstream in(read_file(tables + "/kanji_lessons.tsv"));
    std::vector<std::string> lines;
    std::vector<size_t> lessons;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line[0] != '#')
            lessons.push_back(lines.size());
        lines.push_back(line);
    }
    ASSERT_EQ(lessons.size(), static_cast<size_t>(kanji_lesson_table_size.count));
    std::string& next_lesson = lines[lessons[first_lessons]];
    const size_t bar = next_lesson.find('|');
    lines[lessons[first_lessons - 1]] += "|" + next_lesson.substr(0, bar);
    next_lesson.erase(0, bar + 1);
    std::string text;
    for (const auto& line : lines)
        text += line + "\n";

    const ConverterRun run = check({ { "kanji_lessons.tsv", write_copy("kanji_lessons.tsv", text) } });
    EXPECT_NE(run.status, 0);
    EXPECT_NE(run.output.find("record " + std::to_string(first_lessons - 1) + " ("), std::string::npos)
        << run.output;
    const std::string message = "the first " + std::to_string(first_lessons) + " lessons end at kanji "
        + std::to_string(kanji_table_size.count_upto_206 + 1) + ", not "
        + std::to_string(kanji_table_size.count_upto_206);
    EXPECT_NE(run.output.find(message), std::string::npos) << run.output;
}
