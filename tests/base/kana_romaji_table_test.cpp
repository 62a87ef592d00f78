/*
 * Checks the table that converts between romaji and katakana, in both directions. A conversion
 * walks the text from the left, takes the longest row that matches and stops at the first place
 * where none does, keeping what it has produced so far. Romaji conversions therefore return how
 * many letters they used, and the kana conversion returns whether it reached the end. The partial
 * form differs in leaving a final n open, as more letters may follow. The small wrappers at the
 * top pair that count with the text.
 */
#include "base/kana_romaji_table.h"

#include "tests/support/euc_text.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

struct Conversion {
    int count;
    std::string text;
};

Conversion to_kana(const std::string& romaji)
{
    char out[64];
    const int count = romaji_to_kana(romaji.c_str(), out, sizeof out);
    // The buffer becomes a string here, so the conversion must have terminated it even when it
    // converted nothing.
    return { count, out };
}

Conversion to_kana_partial(const std::string& romaji)
{
    char out[64];
    const int count = romaji_to_kana_partial(romaji.c_str(), out, sizeof out);
    return { count, out };
}

TEST(KanaRomajiTable, GeminatePairsByFirstTwoLetters)
{
    // A doubled consonant gives the number of its pair, and 0 means no pair. Two letters are
    // needed to tell, so a lone k gives 0.
    const std::pair<const char*, int> cases[] = {
        { "kka", 1 },
        { "ssa", 6 },
        { "tta", 11 },
        { "ppa", 16 },
        { "cchi", 21 },
        { "tcha", 53 },
        { "ka", 0 },
        { "k", 0 },
        { "", 0 },
    };
    for (const auto& [letters, index] : cases)
        EXPECT_EQ(geminate_pair_index(letters), index) << letters;
}

} // namespace

TEST(KanaRomajiTable, EveryRowConvertsBothWays)
{
    // Rows count from 1, since 0 is the answer for no match.
    for (int row = 1; row <= kana_romaji_row_count; ++row) {
        SCOPED_TRACE(row);
        const Conversion kana = to_kana(romaji_table[row]);
        EXPECT_EQ(kana.count, static_cast<int>(std::strlen(romaji_table[row])));
        EXPECT_EQ(kana.text, kana_table[row]);

        // Kana to romaji gives the lowest row that spells the same kana.
        int lowest = 1;
        // The search ends at the row itself at the latest, so it cannot run past the table. For
        // example tsu gives ツ, which comes back as tu, and tu has to give ツ again.
        while (std::strcmp(kana_table[lowest], kana_table[row]) != 0)
            ++lowest;
        char romaji[64];
        EXPECT_TRUE(kana_to_romaji(kana_table[row], romaji, sizeof romaji));
        EXPECT_STREQ(romaji, romaji_table[lowest]);
        EXPECT_EQ(to_kana(romaji).text, kana_table[row]);
    }
}

TEST(KanaRomajiTable, RomajiToKana)
{
    // The count is in romaji letters, not in kana. In kannin the nn is used up as ン, then i gives
    // イ and the final n another ン, so all 6 letters count. In kanj the n is followed by a letter
    // that does not settle it, and the conversion stops after 2.
    const struct {
        const char* romaji;
        const char* kana;
        int count;
    } cases[] = {
        { "kan", "カン", 3 },
        { "kana", "カナ", 4 },
        { "kanj", "カ", 2 },
        { "n'", "ン", 2 },
        { "nn", "ン", 2 },
        { "n", "ン", 1 },
        { "shi", "シ", 3 },
        { "si", "シ", 2 },
        { "tsu", "ツ", 3 },
        { "xtsu", "ッ", 4 },
        { "-", "ー", 1 },
        { "gga", "", 0 },
        { "kka", "ッカ", 3 },
        { "ttchi", "ッッチ", 5 },
        { "tcha", "ッチャ", 4 },
        { "kitte", "キッテ", 5 },
        { "kon'ya", "コンヤ", 6 },
        { "ka'n", "カン", 4 },
        { "kan'", "カン", 4 },
        { "ka'ki'", "カキ", 6 },
        { "konya", "コニャ", 5 },
        { "kannin", "カンイン", 6 },
        { "tookyoo", "トオキョオ", 7 },
        { "ra-men", "ラーメン", 6 },
        { "'ka", "", 0 },
        { "", "", 0 },
        { "KA", "", 0 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.romaji);
        const Conversion kana = to_kana(c.romaji);
        EXPECT_EQ(kana.count, c.count);
        EXPECT_EQ(kana.text, euc(c.kana));
    }
}

TEST(KanaRomajiTable, PartialConversionCountsSkippedApostrophesAndLeavesFinalN)
{
    // For kan the partial form gives カ and 2, where the full one gives カン and 3. For kk it gives ッ
    // and counts one letter, leaving the second k to begin the next kana.
    const struct {
        const char* romaji;
        const char* kana;
        int count;
    } cases[] = {
        { "ka'ki", "カキ", 5 },
        { "ka''ki", "カキ", 6 },
        { "ka'", "カ", 3 },
        { "'ka", "", 0 },
        { "k'a", "", 0 },
        { "kan", "カ", 2 },
        { "kanj", "カ", 2 },
        { "kk", "ッ", 1 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.romaji);
        const Conversion kana = to_kana_partial(c.romaji);
        EXPECT_EQ(kana.count, c.count);
        EXPECT_EQ(kana.text, euc(c.kana));
    }
}

TEST(KanaRomajiTable, KanaToRomaji)
{
    // ン is written nn, because a single n before a vowel would be read back as another kana. When
    // whole is false, the romaji up to the unknown character still stands: カな gives ka.
    const struct {
        const char* kana;
        const char* romaji;
        bool whole;
    } cases[] = {
        { "シャ", "sha", true },
        { "ジャ", "ja", true },
        { "チャ", "cha", true },
        { "ッチャ", "ccha", true },
        { "ッカ", "kka", true },
        { "ッッチ", "ttchi", true },
        { "ジ", "ji", true },
        { "チ", "ti", true },
        { "ツ", "tu", true },
        { "ン", "nn", true },
        { "ッ", "xtu", true },
        { "ラーメン", "ra-menn", true },
        { "カ''", "ka", true },
        { "カ'キ", "kaki", true },
        { "'カ", "", false },
        { "カな", "ka", false },
        { "カ山キ", "ka", false },
        { "", "", true },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kana);
        char romaji[64];
        EXPECT_EQ(kana_to_romaji(euc(c.kana).c_str(), romaji, sizeof romaji), c.whole);
        EXPECT_STREQ(romaji, c.romaji);
    }
}

TEST(KanaRomajiTable, LongestMatchPrefersLongerThenLowerRow)
{
    // Both spell シ, each in a row of its own. In the kana direction シャ is taken as one entry, not
    // as シ with something left over.
    EXPECT_EQ(longest_romaji_match("shi"), 95);
    EXPECT_EQ(longest_romaji_match("si"), 29);
    EXPECT_EQ(longest_romaji_match("q"), 0);
    EXPECT_EQ(longest_kana_match(euc("シャ").c_str()), 156);
    EXPECT_EQ(longest_kana_match(euc("ッチ").c_str()), 107);
    EXPECT_TRUE(kana_entry_matches(euc("カナ").c_str(), 23));
    EXPECT_FALSE(kana_entry_matches(euc("カナ").c_str(), 24));
    EXPECT_TRUE(romaji_entry_matches("kana", 23));
    // Row 0 and the row after the last are outside the table and must match nothing.
    EXPECT_FALSE(romaji_entry_matches("kana", 0));
    EXPECT_FALSE(romaji_entry_matches("kana", kana_romaji_row_count + 1));
}

TEST(KanaRomajiTable, OutputNeverPassesItsBuffer)
{
    char out[5];
    std::memset(out, 'x', sizeof out);
    // Two kana (4 bytes) and the terminator fit; the third kana does not.
    EXPECT_EQ(romaji_to_kana("kakiku", out, sizeof out), 4);
    EXPECT_EQ(std::string(out), euc("カキ"));
    // カ and the terminator fill the 3 bytes, so ン is dropped and its letter is not counted.
    EXPECT_EQ(romaji_to_kana("kan", out, 3), 2);
    EXPECT_EQ(std::string(out), euc("カ"));
    EXPECT_FALSE(kana_to_romaji(euc("カキク").c_str(), out, sizeof out));
    EXPECT_STREQ(out, "kaki");
    // With size 0 there is no room even for a terminator.
    EXPECT_EQ(romaji_to_kana("ka", out, 0), 0);
}
