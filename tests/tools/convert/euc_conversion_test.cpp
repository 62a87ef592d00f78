/*
 * Checks the conversion between UTF-8 and EUC-JP: accepted texts must match the euc helper and
 * return unchanged, and refused ones must leave the output alone.
 */
#include "tools/convert/euc_conversion.h"

#include "tests/support/euc_text.h"

#include <gtest/gtest.h>

#include <string>

TEST(EucConversion, JisX0208AndPrintableAsciiConvert)
{
    for (const char* text : { "", "plain ASCII, \"quoted\" ~|", "一つ", "アーケード", "ｋａ", "ゑヰ々〜" }) {
        std::string out;
        ASSERT_TRUE(utf8_to_euc(text, out)) << text;
        EXPECT_EQ(out, euc(text)) << text;
        EXPECT_EQ(euc_to_utf8(out), text);
    }
}

TEST(EucConversion, CharactersWithoutAGlyphAreRefused)
{
    const struct {
        const char* text;
        const char* why;
    } cases[] = {
        { "ｱｲ", "half-width katakana" },
        { "森鷗外", "JIS X 0212" },
        { "smile 😀", "no EUC-JP form" },
        { "tab\there", "a control character" },
        { "del\x7F", "a control character" },
        { "bad \xE3\x81", "broken UTF-8" },
    };
    for (const auto& c : cases) {
        // The preset text reveals partial output: in the second case the first character converts
        // before the next one is refused.
        std::string out = "untouched";
        EXPECT_FALSE(utf8_to_euc(c.text, out)) << c.why;
        EXPECT_EQ(out, "untouched") << c.why;
    }
}
