/*
 * Checks how items answered in English compare typed text with the expected answer. An item
 * derives a key without hyphens and a display form from its answer, then accepts small typing
 * slips and offers a correction where the typed text should not stand. Items are built over
 * records that hold plain character pointers, so the strings behind them are local variables that
 * outlive both.
 */
#include "learning/english_answer_item.h"

#include "learning/kanji_keyword_item.h"
#include "learning/starter_vocabulary_item.h"
#include "learning/study_logger.h"
#include "learning_fixtures.h"
#include "tests/support/euc_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class EnglishAnswerItemTest : public testing::Test {
protected:
    void SetUp() override { reset_learning_environment(); }
};

TEST_F(EnglishAnswerItemTest, AnswerTexts)
{
    // Kept in a named variable because the record stores only the c_str() pointer, which is valid
    // just as long as this string lives.
    const std::string man = euc("万");
    const std::string kata_man = euc("マン");
    const KanjiRecord hyphenated { man.c_str(), kata_man.c_str(), empty_list(), "ten-thousand", empty_list(),
        empty_list(), empty_list(), empty_list(), empty_list() };
    // The hyphen is dropped for the key used in comparing and turned into a blank for display.
    const KanjiKeywordItem item(&hyphenated);
    EXPECT_STREQ(item.answer(), "ten-thousand");
    EXPECT_STREQ(item.answer_key(), "tenthousand");
    EXPECT_STREQ(item.answer_shown(), "ten thousand");

    const std::string ichi = euc("一");
    const std::string kata_ichi = euc("イチ");
    const KanjiRecord single { ichi.c_str(), kata_ichi.c_str(), empty_list(), "one", empty_list(),
        empty_list(), empty_list(), empty_list(), empty_list() };
    const KanjiKeywordItem plain(&single);
    // Without a hyphen there is no separate display form. The result is null, not a copy of the
    // answer, so callers must handle that.
    EXPECT_EQ(plain.answer_shown(), nullptr);
    EXPECT_STREQ(plain.answer_key(), "one");
}

TEST_F(EnglishAnswerItemTest, Corrections)
{
    const char* const synonyms[] = { "blue-green" };
    const char* const near[] = { "green" };
    const VocabularyCategory colors { "Thing Describer", "colors" };
    const std::string hira_ao = euc("あお");
    const StarterVocabularyRecord record { &colors, hira_ao.c_str(), "sky-blue", text_list(synonyms),
        text_list(near), empty_list(), 0 };
    const StarterVocabularyItem item(&record);
    // A slip such as "skybleu", with two letters swapped, is led back to the key form of the
    // answer. The synonym stands when typed with its hyphen, but "bluegreen" is corrected. "gren"
    // is one letter short of the near word "green" and also leads to "skyblue".
    const struct {
        const char* typed;
        const char* shown; // null: the typed text stands
    } cases[] = {
        { "skyblue", "skyblue" },
        { "sky-blue", "skyblue" },
        { "skybleu", "skyblue" },
        { "blue-green", nullptr },
        { "bluegreen", "skyblue" },
        { "gren", "skyblue" },
        { "green", "skyblue" },
        { "red", nullptr },
        { nullptr, nullptr },
    };
    for (const auto& c : cases) {
        const char* shown = item.correction(c.typed);
        if (c.shown)
            EXPECT_STREQ(shown, c.shown) << (c.typed ? c.typed : "(null)");
        else
            EXPECT_EQ(shown, nullptr) << (c.typed ? c.typed : "(null)");
    }
    // "red" gets a null correction just like the good synonym, so null alone does not mean right.
    // These two methods tell the cases apart.
    EXPECT_TRUE(item.is_acceptable("gren"));
    EXPECT_FALSE(item.is_rejected("gren"));
    EXPECT_TRUE(item.is_rejected("red"));
    EXPECT_FALSE(item.is_acceptable(nullptr));
}

TEST_F(EnglishAnswerItemTest, ComparisonsNeverReadPastEitherText)
{
    const std::string ichi = euc("一");
    const std::string kata_ichi = euc("イチ");
    const KanjiRecord record { ichi.c_str(), kata_ichi.c_str(), empty_list(), "ab", empty_list(),
        empty_list(), empty_list(), empty_list(), empty_list() };
    const KanjiKeywordItem item(&record);
    // The swap column allows one slip: a letter missing ("abd" for "abcd"), one too many ("abc"
    // for "ab") or two neighbours exchanged ("abdc"). Two extra letters fail, and so does an empty
    // text. The prefix column is a separate test: "acb" for "abcd" passes it but fails the other,
    // while "abc" for "ab" does the reverse.
    const struct {
        const char* expected;
        const char* typed;
        bool swap;
        bool prefix;
    } cases[] = {
        { "ab", "ab", true, true },
        { "ab", "a", true, false },
        { "ab", "abc", true, false },
        { "ab", "ba", true, false },
        { "ab", "", false, false },
        { "a", "", false, false },
        { "", "x", true, false },
        { "abc", "ab", true, true },
        { "abcd", "abd", true, true },
        { "abcd", "acb", false, true },
        { "abcd", "abdc", true, true },
        { "abc", "abcde", false, false },
    };
    for (const auto& c : cases) {
        EXPECT_EQ(item.matches_with_swap(c.expected, c.typed), c.swap) << c.expected << " / " << c.typed;
        EXPECT_EQ(item.matches_prefix(c.expected, c.typed, 2), c.prefix) << c.expected << " / " << c.typed;
    }
}

}
