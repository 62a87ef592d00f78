#include "base/euc_text.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

TEST(EucTextTest, CharacterCounts)
{
    EXPECT_EQ(euc_char_count("a\xA5\xA2"
                             "b"),
        3);
    EXPECT_EQ(euc_char_count(""), 0);
    EXPECT_EQ(euc_char_count("\xA5"), 1);
    EXPECT_EQ(euc_char_count(nullptr), 0);
}

TEST(EucTextTest, KanaRowsSwapLeadBytes)
{
    char text[] = "\xA4\xA2\xA5\xA4\xA1\xBC";
    hiragana_to_katakana(text);
    EXPECT_STREQ(text, "\xA5\xA2\xA5\xA4\xA1\xBC");
    katakana_to_hiragana(text);
    EXPECT_STREQ(text, "\xA4\xA2\xA4\xA4\xA1\xBC");

    char buffer[3];
    EXPECT_STREQ(code_to_string(0xA2A5, buffer), "\xA5\xA2");
    EXPECT_EQ(read_glyph_code("\xA5\xA2"), 0xA2A5);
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
        const char* kana; // "" for none
    };
    const Case cases[] = {
        { 'z', true, "\xA5\xC3" },
        { 'z', false, "\xA5\xC4" },
        { '3', false, "\xA5\xA2" },
        { '3', true, "\xA5\xA1" },
        { '-', true, "\xA1\xBC" },
        { '[', true, "\xA1\xD6" },
        { '[', false, "\xA1\xAB" },
        { ',', true, "\xA1\xA2" },
        { '`', false, "\xA5\xED" },
        { 'A', false, "" },
        { 'A', true, "" },
        { 200, false, "" },
        { -1, true, "" },
        { ' ', false, "" },
    };
    for (const Case& c : cases) {
        const GlyphCode expected = c.kana[0] ? glyph_code(c.kana) : 0;
        EXPECT_EQ(kana_key_code(c.key, c.shifted), expected) << c.key << " " << c.shifted;
    }
}

} // namespace
