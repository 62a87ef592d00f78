#include "learning/item_name_parts.h"

#include "learning/grammar_form_item.h"
#include "learning/hiragana_fill_item.h"
#include "learning/kana_intro_item.h"
#include "learning/kana_sound_item.h"
#include "learning/katakana_fill_item.h"
#include "learning/loanword_fill_item.h"
#include "learning/primer_word_item.h"
#include "learning/starter_vocabulary_item.h"
#include "learning/verb_form_item.h"
#include "learning/word_kanji_reading_item.h"
#include "learning/word_meaning_item.h"
#include "learning/word_reading_item.h"
#include "learning_fixtures.h"

#include <gtest/gtest.h>

namespace {

TEST(ItemNameParts, NamesOfEveryMaterial)
{
    const WordRecord word { "\xB0\xEC\xA4\xC4", "\xA4\xD2\xA4\xC8", "\xA5\xD2\xA5\xC8",
        "\xA5\xD2\xA5\xC8\xA5\xC4", "one thing", "", "one thing", "", empty_list(), "one-thing", empty_list(),
        0 };
    EXPECT_STREQ(WordKanjiReadingItem(&word, "specread").name(), "\xB0\xEC\xA4\xC4=\xA5\xD2\xA5\xC8");
    EXPECT_STREQ(WordMeaningItem(&word, "specmean").name(), "\xB0\xEC\xA4\xC4^\xA4\xD2\xA4\xC8=one-thing");

    const WordReadingRecord reading { "\xB0\xEC\xA4\xC4", "\xA5\xD2\xA5\xC8", "\xA5\xD2\xA5\xC8\xA5\xC4",
        empty_list(), 0 };
    EXPECT_STREQ(WordReadingItem(&reading).name(), "\xB0\xEC\xA4\xC4=\xA5\xD2\xA5\xC8\xA5\xC4");

    const KanaSoundRecord sound { "\xA3\xE1", "a", "ah" };
    EXPECT_STREQ(KanaSoundItem(&sound).name(), "\xA3\xE1=a");
    KanaRow row {};
    row.full_width_romaji = "\xA3\xEB\xA3\xE1";
    row.romaji = "ka";
    EXPECT_STREQ(KanaIntroItem(&row).name(), "\xA3\xEB\xA3\xE1=ka");

    const HiraganaWordRecord hiragana { "\xA4\xAA\xA4\xA6", "\xA5\xAA\xA5\xA6", "king" };
    const HiraganaFillItem hiragana_fill(&hiragana);
    EXPECT_STREQ(hiragana_fill.name(), "\xA4\xAA\xA4\xA6=king");
    EXPECT_EQ(hiragana_fill.name_text(), hiragana_fill.name());

    const LoanwordRecord loanword { "\xA5\xA2\xA1\xBC\xA5\xB1\xA1\xBC\xA5\xC9",
        "\xA5\xA2\xA1\xBC\xA5\xB1\xA1\xBC\xA5\xC9", "arcade" };
    EXPECT_STREQ(KatakanaFillItem(&loanword).name(), "\xA5\xA2\xA1\xBC\xA5\xB1\xA1\xBC\xA5\xC9");
    EXPECT_STREQ(LoanwordFillItem(&loanword).name(), "\xA5\xA2\xA1\xBC\xA5\xB1\xA1\xBC\xA5\xC9=arcade");

    const VocabularyCategory fairy_tale { "Simple Things", "fairy tale" };
    const StarterVocabularyRecord vocabulary { &fairy_tale, "\xA4\xAA\xA4\xA6", "king", empty_list(),
        empty_list(), empty_list(), 0 };
    EXPECT_STREQ(StarterVocabularyItem(&vocabulary).name(), "\xA4\xAA\xA4\xA6>fairy+tale=king");

    const HiraganaPrimerRecord primer { "\xA4\xD5\xA4\xA6\xA4\xA4\xA4\xF3", "seal", empty_list(),
        empty_list() };
    EXPECT_STREQ(PrimerWordItem(&primer, "simphira").name(), "\xA4\xD5\xA4\xA6\xA4\xA4\xA4\xF3=seal");
    const HiraganaPrimerRecord katakana_primer { "\xA5\xA2\xA5\xA4\xA5\xB9\xA5\xAF\xA5\xEA\xA1\xBC\xA5\xE0",
        "ice-cream", empty_list(), empty_list() };
    EXPECT_STREQ(PrimerWordItem(&katakana_primer, "easykata").name(),
        "\xA5\xA2\xA5\xA4\xA5\xB9\xA5\xAF\xA5\xEA\xA1\xBC\xA5\xE0=ice-cream");

    const GrammarFormRecord plain { "this thing [by me]", nullptr, "\xA5\xB3\xA5\xEC", empty_list(), 0 };
    EXPECT_STREQ(GrammarFormItem(&plain, "gramform").name(), "this+thing+[by+me]");
    const GrammarFormRecord styled { "throw X!", "(plain style)", "\xA5\xF2\xA5\xCA\xA5\xB2\xA5\xED",
        empty_list(), 1 };
    EXPECT_STREQ(GrammarFormItem(&styled, "gramprmr").name(), "throw+X!+(plain+style)");
    const GrammarFormRecord empty_style { "I wonder", "", "\xA5\xAB\xA5\xCA", empty_list(), 0 };
    EXPECT_STREQ(GrammarFormItem(&empty_style, "gramform").name(), "I+wonder");

    const VerbFormRecord verb { "\xA4\xBB\xA4\xE8", "\xA4\xB7", "\xA5\xCA\xA5\xB2\xA5\xED",
        "\xA5\xCA\xA5\xB2" };
    EXPECT_STREQ(VerbFormItem(&verb).name(), "\xA4\xBB\xA4\xE8+\xA4\xB7+\xA5\xCA\xA5\xB2\xA5\xED");
}

TEST(ItemNameParts, BlanksAndContext)
{
    const WordRecord word { "\xCB\xFC \xB0\xEC", "\xA4\xDE\xA4\xF3 \xA4\xA4\xA4\xC1",
        "\xA5\xDE\xA5\xF3\xA5\xA4\xA5\xC1", "\xA5\xDE\xA5\xF3\xA5\xA4\xA5\xC1", "", "", "", "", empty_list(),
        "just-in-case", empty_list(), 0 };
    WordMeaningItem item(&word, "compmean");
    item.set_context_word("case");
    item.set_context_text("bad luck");
    EXPECT_STREQ(item.name(), "\xCB\xFC\xB0\xEC^\xA4\xDE\xA4\xF3\xA4\xA4\xA4\xC1>bad+luck=just-in-case");
    // A context set after the name was built leaves the stored name alone.
    item.set_context_text("other");
    EXPECT_STREQ(item.name(), "\xCB\xFC\xB0\xEC^\xA4\xDE\xA4\xF3\xA4\xA4\xA4\xC1>bad+luck=just-in-case");
    EXPECT_STREQ(item.context_text(), "other");
    EXPECT_STREQ(item.context_word(), "case");

    const HiraganaPrimerRecord primer { "\xA4\xCE\xA4\xED\xA4\xA4", "curse", empty_list(), empty_list() };
    PrimerWordItem primer_item(&primer, "simphira");
    primer_item.set_context_text("");
    EXPECT_STREQ(primer_item.name(), "\xA4\xCE\xA4\xED\xA4\xA4=curse") << "an empty context adds nothing";
}

TEST(ItemNameParts, KanaAndOtherCharactersOfTheWord)
{
    const WordRecord word { "\xBE\xE5\xA4\xB2\xA4\xEB", "\xA4\xA2", "\xA5\xA2", "\xA5\xA2\xA5\xB2\xA5\xEB",
        "", "", "", "", empty_list(), "raise", empty_list(), 0 };
    const WordKanjiReadingItem item(&word, "compread");
    EXPECT_EQ(item.kana_count(), 2);
    EXPECT_EQ(item.other_count(), 1);
    char buffer[3];
    EXPECT_STREQ(item.kana_at(0, buffer), "\xA4\xB2");
    EXPECT_STREQ(item.kana_at(1, buffer), "\xA4\xEB");
    EXPECT_EQ(item.kana_at(2, buffer), nullptr);
    EXPECT_STREQ(item.other_at(0, buffer), "\xBE\xE5");
    EXPECT_EQ(item.other_at(1, buffer), nullptr);
}

}
