/*
 * Checks the helpers for EUC text, in which a kana takes two bytes and an ASCII letter one.
 * Counting and cutting must respect that width, the kana conversions change text in place, and
 * glyph codes are compared with the bytes they stand for. The last test maps keyboard keys to such
 * codes. Expected texts go through euc(), since the literals here are not in that encoding.
 */
#include "base/euc_text.h"

#include "tests/support/euc_text.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

TEST(EucTextTest, CharacterCounts)
{
    EXPECT_EQ(euc_char_count(euc("aアb").c_str()), 3);
    EXPECT_EQ(euc_char_count(""), 0);
    EXPECT_EQ(euc_char_count("\xA5"), 1); // a lead byte with nothing after it
    EXPECT_EQ(euc_char_count(nullptr), 0);
}

TEST(EucTextTest, CutsNeverSplitATwoByteCharacter)
{
    const std::string text = euc("aアbイ");
    struct Case {
        size_t most;
        size_t cut;
    };
    // The text is 6 bytes long: a, two for ア, b, two for イ. A limit of 2 falls inside ア and drops
    // back to 1; a limit of 99 stops at the length.
    const Case cases[] = { { 0, 0 }, { 1, 1 }, { 2, 1 }, { 3, 3 }, { 4, 4 }, { 5, 4 }, { 6, 6 }, { 99, 6 } };
    for (const Case& test : cases)
        EXPECT_EQ(euc_cut_length(text.c_str(), text.size(), test.most), test.cut) << test.most;
    // A lead byte at the very end has no second byte to keep it whole.
    EXPECT_EQ(euc_cut_length("ab\xA5", 3, 3), 2u);
}

TEST(EucTextTest, KanaRowsSwapLeadBytes)
{
    std::string text = euc("あイー");
    hiragana_to_katakana(text.data());
    // The long mark ー is in neither kana row, so both conversions leave its bytes alone.
    EXPECT_STREQ(text.c_str(), euc("アイー").c_str());
    katakana_to_hiragana(text.data());
    EXPECT_STREQ(text.c_str(), euc("あいー").c_str());

    // 0xA2A5 is the glyph code of ア.
    char buffer[3];
    EXPECT_STREQ(code_to_string(0xA2A5, buffer), euc("ア").c_str());
    // The lead byte is the low half of the code: ア is stored as A5 A2 and reads as 0xA2A5.
    EXPECT_EQ(read_glyph_code(euc("ア").c_str()), 0xA2A5);
    EXPECT_EQ(katakana_code(0xA2), 0xA2A5);
    EXPECT_EQ(code_cell(0xA2A5), 0xA2);
    EXPECT_TRUE(is_katakana_lead(0xA5));
    EXPECT_FALSE(is_katakana_lead(0xA4));
}

TEST(EucTextTest, KanaKeyboardLayers)
{
    struct Case {
        int key;
        bool shifted;
        std::string kana; // "" for none
    };
    const Case cases[] = {
        { 'z', true, euc("ッ") },
        { 'z', false, euc("ツ") },
        { '3', false, euc("ア") },
        { '3', true, euc("ァ") },
        { '-', true, euc("ー") },
        { '[', true, euc("「") },
        { '[', false, euc("゛") },
        { ',', true, euc("、") },
        { '`', false, euc("ロ") },
        { 'A', false, "" },
        { 'A', true, "" },
        { 200, false, "" },
        { -1, true, "" },
        { ' ', false, "" },
    };
    for (const Case& c : cases) {
        // A key without a kana must give code 0; glyph_code is not asked about the empty text.
        const GlyphCode expected = c.kana[0] ? glyph_code(c.kana.c_str()) : 0;
        EXPECT_EQ(kana_key_code(c.key, c.shifted), expected) << c.key << " " << c.shifted;
    }
}

} // namespace
