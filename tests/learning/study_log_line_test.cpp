#include "learning/study_log_line.h"

#include "tests/support/euc_text.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

StudyLogLine line_of(uint64_t time, int kind, std::string deck_id, std::string name, std::string answer,
    AnswerGrade grade, bool counted)
{
    StudyLogLine line;
    line.time = time;
    line.kind = kind;
    line.deck_id = std::move(deck_id);
    line.item_name = std::move(name);
    line.answer = std::move(answer);
    line.grade = grade;
    line.counted = counted;
    return line;
}

std::string field(const TextSpan& span) { return std::string(span.text, span.length); }

}

TEST(StudyLogLine, CodesAreFoundByTheirText)
{
    for (int kind = 0; kind < log_kind_count; ++kind)
        EXPECT_EQ(log_kind_index(log_kind_codes[kind], std::strlen(log_kind_codes[kind])), kind);
    for (int grade = 0; grade < answer_grade_count; ++grade)
        EXPECT_EQ(
            answer_grade_index(answer_grade_codes[grade], std::strlen(answer_grade_codes[grade])), grade);
    // Not codes: the lookup answers 0, as for "unk" and "err".
    for (const char* text : { "", "xyz", "tr", "trnn", "TRN", "per" })
        EXPECT_EQ(log_kind_index(text, std::strlen(text)), 0) << text;
    EXPECT_EQ(answer_grade_index("pe", 2), 0);
    EXPECT_EQ(answer_grade_index("perfect", 3), 1) << "only the first bytes are looked at";
}

TEST(StudyLogLine, WrittenLines)
{
    struct Case {
        StudyLogLine line;
        std::string text;
    };
    std::string kana_answer; // 32 two-byte characters: 64 bytes, one too many
    for (int i = 0; i < 32; ++i)
        kana_answer += euc("あ");
    const Case cases[] = {
        { line_of(1250000000, 2, "kanjikey", euc("一"), "one", AnswerGrade::perfect, true),
            euc("1250000000 kanjikey 一 trn 1 one per\n") },
        { line_of(7, 1, "kataroma", euc("ア"), "a", AnswerGrade::perfect, false),
            euc("7 kataroma ア int n a per\n") },
        { line_of(0, 7, "d", "n", "", AnswerGrade::missing, true), "0 d n tst 1 - err\n" },
        { line_of(UINT64_MAX, 2, "d", "n", "x", AnswerGrade::close_to_list_c, true),
            "18446744073709551615 d n trn 1 x wng\n" },
        // Blanks and control characters become "_", so the answer stays one field.
        { line_of(5, 2, "d", "n", "to eat\tit\x7f", AnswerGrade::incorrect, true),
            "5 d n trn 1 to_eat_it_ inc\n" },
        // Cut at 63 bytes: a whole two-byte character does not fit the last byte.
        { line_of(5, 2, "d", "n", kana_answer, AnswerGrade::incorrect, true),
            "5 d n trn 1 " + kana_answer.substr(0, 62) + " inc\n" },
        { line_of(5, 2, "d", "n", std::string(70, 'x'), AnswerGrade::incorrect, true),
            "5 d n trn 1 " + std::string(63, 'x') + " inc\n" },
        // A lead byte whose second byte is a blank stands alone, and the blank is replaced.
        { line_of(5, 2, "d", "n", "\xA4 x", AnswerGrade::incorrect, true), "5 d n trn 1 \xA4_x inc\n" },
        // Kinds and grades outside the tables are written as "unk" and "err".
        { line_of(5, 9, "d", "n", "x", static_cast<AnswerGrade>(40), true), "5 d n unk 1 x err\n" },
    };
    std::string text;
    for (const Case& c : cases) {
        format_log_line(c.line, text);
        EXPECT_EQ(text, c.text);
        // Every written line splits back into its fields.
        LogLineFields fields;
        ASSERT_TRUE(split_log_line(text.data(), text.size() - 1, fields)) << text;
        EXPECT_EQ(fields.time, c.line.time);
        EXPECT_FALSE(fields.has_extra_text);
    }
}

TEST(StudyLogLine, SplitLines)
{
    struct Case {
        std::string text;
        bool splits;
        uint64_t time = 0;
        const char* answer = "";
        bool extra = false;
    };
    const Case cases[] = {
        { "12 deck name trn 1 answer per", true, 12, "answer" },
        { "12   deck  name trn   n -   per   ", true, 12, "-" },
        { " deck name trn 1 a per", true, 0, "a" }, // a line that begins with a blank has time 0
        { "12 deck name trn 1 a per more", true, 12, "a", true },
        { "18446744073709551615 d n trn 1 a per", true, UINT64_MAX, "a" },
        { "18446744073709551616 d n trn 1 a per", false }, // beyond 64 bits
        { "12x deck name trn 1 a per", false }, // a letter in the time
        { "deck name trn 1 a per", false },
        { "12", false },
        { "12 deck name trn 1 a", false }, // a missing field
        { "", false },
        { "12 deck name trnx 1 a per", false }, // a field longer than it may be
        { "12 deck name trn 11 a per", false },
        { "12 " + std::string(64, 'd') + " name trn 1 a per", false },
        { "12 d name trn 1 " + std::string(64, 'a') + " per", false },
        { "12 d " + std::string(1023, 'n') + " trn 1 a per", true, 12, "a" },
        { "12 d " + std::string(1024, 'n') + " trn 1 a per", false },
        // No written line holds a control byte; EUC-JP bytes are text.
        { std::string("12 d n trn 1 a\0 per", 20), false },
        { "12 d n trn 1 a\r per", false },
        { "12 d n\ttrn 1 a per", false },
        { "12 d \xA4\xA2 trn 1 a per", true, 12, "a" },
    };
    for (const Case& c : cases) {
        LogLineFields fields;
        EXPECT_EQ(split_log_line(c.text.data(), c.text.size(), fields), c.splits) << c.text;
        if (!c.splits)
            continue;
        EXPECT_EQ(fields.time, c.time) << c.text;
        EXPECT_EQ(field(fields.answer), c.answer) << c.text;
        EXPECT_EQ(fields.has_extra_text, c.extra) << c.text;
    }
}

TEST(StudyLogLine, SystemDeckIds)
{
    for (const char* id :
        { "kanjikey", "kataroma", "hiraroma", "simphira", "logihira", "wapuro", "hirafill" })
        EXPECT_TRUE(is_study_deck_id(id, std::strlen(id))) << id;
    for (const char* id : { "", "kanjike", "kanjikeys", "fake" })
        EXPECT_FALSE(is_study_deck_id(id, std::strlen(id))) << id;
}
