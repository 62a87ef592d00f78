/*
 * Checks the names that study items build from their records. The parts are joined by fixed signs:
 * "=" before the reading or meaning, "^" before a kana reading, ">" before a context and "+" in
 * place of blanks. The name is built once and kept, so a context has to be set before the name is
 * first asked for. Records hold bare pointers, which is why the encoded strings are local
 * variables that outlive the items.
 */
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
#include "tests/support/euc_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Which fields enter the name differs by item type, so similar records can give different names.
TEST(ItemNameParts, NamesOfEveryMaterial)
{
    const std::string hitotsu = euc("一つ");
    const std::string hira_hito = euc("ひと");
    const std::string kata_hito = euc("ヒト");
    const std::string kata_hitotsu = euc("ヒトツ");
    const WordRecord word { hitotsu.c_str(), hira_hito.c_str(), kata_hito.c_str(), kata_hitotsu.c_str(),
        "one thing", "", "one thing", "", empty_list(), "one-thing", empty_list(), 0 };
    // The temporary item lives until the comparison is done, so the pointer from name() is still
    // good there. This type uses the reading of the kanji part alone, ヒト, where WordReadingItem
    // below uses the whole word's ヒトツ.
    EXPECT_STREQ(WordKanjiReadingItem(&word, "specread").name(), euc("一つ=ヒト").c_str());
    EXPECT_STREQ(WordMeaningItem(&word, "specmean").name(), euc("一つ^ひと=one-thing").c_str());

    const WordReadingRecord reading { hitotsu.c_str(), kata_hito.c_str(), kata_hitotsu.c_str(), empty_list(),
        0 };
    EXPECT_STREQ(WordReadingItem(&reading).name(), euc("一つ=ヒトツ").c_str());

    const std::string wide_a = euc("ａ");
    const KanaSoundRecord sound { wide_a.c_str(), "a", "ah" };
    // The third field, "ah", stays out of the name.
    EXPECT_STREQ(KanaSoundItem(&sound).name(), euc("ａ=a").c_str());
    const std::string wide_ka = euc("ｋａ");
    // Clears the fields that are not set here; the name needs only the two that follow.
    KanaRow row {};
    row.full_width_romaji = wide_ka.c_str();
    row.romaji = "ka";
    EXPECT_STREQ(KanaIntroItem(&row).name(), euc("ｋａ=ka").c_str());

    const std::string hira_ou = euc("おう");
    const std::string kata_ou = euc("オウ");
    const HiraganaWordRecord hiragana { hira_ou.c_str(), kata_ou.c_str(), "king" };
    const HiraganaFillItem hiragana_fill(&hiragana);
    EXPECT_STREQ(hiragana_fill.name(), euc("おう=king").c_str());
    // With two char pointers EXPECT_EQ compares addresses, so both calls must hand out the same
    // stored text. That is why this item is a variable and not a temporary.
    EXPECT_EQ(hiragana_fill.name_text(), hiragana_fill.name());

    const std::string kata_arcade = euc("アーケード");
    const LoanwordRecord loanword { kata_arcade.c_str(), kata_arcade.c_str(), "arcade" };
    // Two item types share one record here: the first names just the word, the second adds its
    // meaning.
    EXPECT_STREQ(KatakanaFillItem(&loanword).name(), euc("アーケード").c_str());
    EXPECT_STREQ(LoanwordFillItem(&loanword).name(), euc("アーケード=arcade").c_str());

    const VocabularyCategory fairy_tale { "Simple Things", "fairy tale" };
    const StarterVocabularyRecord vocabulary { &fairy_tale, hira_ou.c_str(), "king", empty_list(),
        empty_list(), empty_list(), 0 };
    // The context comes from the category's second text, with its blank turned into "+". The first
    // text, "Simple Things", is left out.
    EXPECT_STREQ(StarterVocabularyItem(&vocabulary).name(), euc("おう>fairy+tale=king").c_str());

    const std::string hira_fuuin = euc("ふういん");
    const HiraganaPrimerRecord primer { hira_fuuin.c_str(), "seal", empty_list(), empty_list() };
    EXPECT_STREQ(PrimerWordItem(&primer, "simphira").name(), euc("ふういん=seal").c_str());
    const std::string kata_ice_cream = euc("アイスクリーム");
    const HiraganaPrimerRecord katakana_primer { kata_ice_cream.c_str(), "ice-cream", empty_list(),
        empty_list() };
    EXPECT_STREQ(
        PrimerWordItem(&katakana_primer, "easykata").name(), euc("アイスクリーム=ice-cream").c_str());

    const std::string kata_kore = euc("コレ");
    // A null style adds nothing, and neither does the empty one further down, so there is no
    // trailing "+". A style with text is appended after a "+". Brackets pass through unchanged.
    const GrammarFormRecord plain { "this thing [by me]", nullptr, kata_kore.c_str(), empty_list(), 0 };
    EXPECT_STREQ(GrammarFormItem(&plain, "gramform").name(), "this+thing+[by+me]");
    const std::string kata_wo_nagero = euc("ヲナゲロ");
    const GrammarFormRecord styled { "throw X!", "(plain style)", kata_wo_nagero.c_str(), empty_list(), 1 };
    EXPECT_STREQ(GrammarFormItem(&styled, "gramprmr").name(), "throw+X!+(plain+style)");
    const std::string kata_kana = euc("カナ");
    const GrammarFormRecord empty_style { "I wonder", "", kata_kana.c_str(), empty_list(), 0 };
    EXPECT_STREQ(GrammarFormItem(&empty_style, "gramform").name(), "I+wonder");

    const std::string seyo = euc("せよ");
    const std::string hira_shi = euc("し");
    const std::string kata_nagero = euc("ナゲロ");
    const std::string kata_nage = euc("ナゲ");
    // Three of the four fields are joined by "+"; the last one, ナゲ, does not appear.
    const VerbFormRecord verb { seyo.c_str(), hira_shi.c_str(), kata_nagero.c_str(), kata_nage.c_str() };
    EXPECT_STREQ(VerbFormItem(&verb).name(), euc("せよ+し+ナゲロ").c_str());
}

TEST(ItemNameParts, BlanksAndContext)
{
    // A blank inside the Japanese word or its reading is dropped, giving 万一, while a blank in the
    // context becomes "+".
    const std::string man_ichi = euc("万 一");
    const std::string hira_man_ichi = euc("まん いち");
    const std::string kata_manichi = euc("マンイチ");
    const WordRecord word { man_ichi.c_str(), hira_man_ichi.c_str(), kata_manichi.c_str(),
        kata_manichi.c_str(), "", "", "", "", empty_list(), "just-in-case", empty_list(), 0 };
    WordMeaningItem item(&word, "compmean");
    // The context word can be read back but does not enter the name; the context text set next
    // does.
    item.set_context_word("case");
    item.set_context_text("bad luck");
    EXPECT_STREQ(item.name(), euc("万一^まんいち>bad+luck=just-in-case").c_str());
    // A context set after the name was built leaves the stored name alone.
    item.set_context_text("other");
    EXPECT_STREQ(item.name(), euc("万一^まんいち>bad+luck=just-in-case").c_str());
    // The getter returns the new text although the stored name still carries the old one, so the
    // two can differ.
    EXPECT_STREQ(item.context_text(), "other");
    EXPECT_STREQ(item.context_word(), "case");

    const std::string hira_noroi = euc("のろい");
    const HiraganaPrimerRecord primer { hira_noroi.c_str(), "curse", empty_list(), empty_list() };
    PrimerWordItem primer_item(&primer, "simphira");
    primer_item.set_context_text("");
    EXPECT_STREQ(primer_item.name(), euc("のろい=curse").c_str()) << "an empty context adds nothing";
}

TEST(ItemNameParts, KanaAndOtherCharactersOfTheWord)
{
    // One kanji followed by two kana. The two kinds are counted apart, and an index runs within
    // its own kind: kana 0 is げ, although it is the second character of the word.
    const std::string ageru = euc("上げる");
    const std::string hira_a = euc("あ");
    const std::string kata_a = euc("ア");
    const std::string kata_ageru = euc("アゲル");
    const WordRecord word { ageru.c_str(), hira_a.c_str(), kata_a.c_str(), kata_ageru.c_str(), "", "", "", "",
        empty_list(), "raise", empty_list(), 0 };
    const WordKanjiReadingItem item(&word, "compread");
    EXPECT_EQ(item.kana_count(), 2);
    EXPECT_EQ(item.other_count(), 1);
    // Room for one two-byte EUC character and the closing zero. The calls share this buffer, so
    // each result is compared before the next call.
    char buffer[3];
    EXPECT_STREQ(item.kana_at(0, buffer), euc("げ").c_str());
    EXPECT_STREQ(item.kana_at(1, buffer), euc("る").c_str());
    // An index equal to the count gives null, so a caller can walk the characters until null
    // without asking for the count.
    EXPECT_EQ(item.kana_at(2, buffer), nullptr);
    EXPECT_STREQ(item.other_at(0, buffer), euc("上").c_str());
    EXPECT_EQ(item.other_at(1, buffer), nullptr);
}

}
