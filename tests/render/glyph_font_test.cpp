/*
 * Builds glyph tables in memory, loads them into a font and then reads back either the stored
 * records or the pixels a draw leaves. Fixture tests get a fresh GlyphFont and a 100x100 draw
 * target filled with a colour that is neither ink nor paper. Table bytes come from add_glyph16 or
 * add_glyph48 and pass through stream_over to a load call, which has to come before the draw that
 * needs the table. The last test goes through the shared glyph_font instead, because euc_char_size
 * and has_glyph16 take no font argument.
 */
#include "render/glyph_font.h"

#include "render/draw_target.h"
#include "tests/render/glyph_builders.h"
#include "tests/support/euc_text.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// Glyph codes hold the two EUC bytes with the first one low: ア is 0xA5 0xA2 in text and 0xA2A5
// here.
constexpr uint16_t code_a = 0xA2A5; // ア
constexpr uint16_t code_long_vowel = 0xBCA1; // ー
// Neither black nor white, so a pixel that was never drawn can be told from the black paper of a
// glyph.
constexpr uint32_t background = 0x123456;

bool nothing(int, int) { return false; }

// The ramps repeat one level in red, green and blue, so the low byte is enough to read the shade.
uint32_t grey_of(uint32_t pixel) { return pixel & 0xFF; }

class GlyphFontTest : public testing::Test {
protected:
    void SetUp() override
    {
        font = std::make_unique<GlyphFont>();
        target = make_target(100, 100, background);
        set_draw_target(target.get());
    }
    // Runs before the members are destroyed, so the global draw target never points at a freed
    // surface.
    void TearDown() override { set_draw_target(nullptr); }

    // True where the target shows ink (a non-black pixel).
    bool inked(int x, int y) { return rgb_at(target.get(), x, y) != 0; }

    std::unique_ptr<GlyphFont> font;
    SurfaceHandle target;
};

// The index is the number of inked source pixels in a block: 0 to 4 for a 2x2 block, 0 to 16 for a
// 4x4 block. Equal coverage gives equal grey in both ramps, so entry 2 of the first and entry 8 of
// the second are both 178.
TEST_F(GlyphFontTest, GreyRampsFollowTheShadePoints)
{
    const uint32_t ramp5[] = { 0, 102, 178, 229, 255 };
    const uint32_t ramp17[]
        = { 0, 25, 51, 76, 102, 121, 140, 159, 178, 191, 204, 216, 229, 235, 242, 248, 255 };
    // Multiplying by 0x010101 copies the level into the three colour bytes: 102 is 0x66 and
    // becomes 0xFF666666.
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(font->grey_ramp5[k], 0xFF000000 | ramp5[k] * 0x010101) << k;
    for (int k = 0; k < 17; ++k)
        EXPECT_EQ(font->grey_ramp17[k], 0xFF000000 | ramp17[k] * 0x010101) << k;
}

TEST_F(GlyphFontTest, TablesIndexTheLaterRecordAndStopAtTheLimit)
{
    Bytes bytes;
    add_glyph16(bytes, code_a, nothing);
    // Same code as the blank record before it, but with one inked pixel, so the lookup shows which
    // of two duplicates wins.
    add_glyph16(bytes, code_a, [](int x, int y) { return x == 3 && y == 5; });
    bytes.raw({ 0x41, 0x42, 0x43 }); // a partial record is dropped
    ByteStream stream = stream_over(bytes);
    font->load_glyph16_table(stream);
    EXPECT_TRUE(stream.at_end());
    const Glyph16Record* record = font->glyph16(code_a);
    ASSERT_EQ(record, &font->glyph16_records[1]);
    // Pixel (3, 5) is bit 83: word 2, bit 31 - 19.
    EXPECT_EQ(record->bits[2], 1u << 12);
    // The leftover bytes 0x41 0x42 would read as this code if the tail had been taken for a
    // record.
    EXPECT_EQ(font->glyph16(0x4241), nullptr);

    Bytes many;
    // The bound is inclusive, so the stream holds one record more than the table takes.
    for (int i = 0; i <= GlyphFont::max_records; ++i)
        add_glyph48(many, static_cast<uint16_t>(0x8080 + i), nothing);
    ByteStream many_stream = stream_over(many);
    font->load_glyph48_table(many_stream);
    EXPECT_NE(font->glyph48(0x8080 + GlyphFont::max_records - 1), nullptr);
    EXPECT_EQ(font->glyph48(0x8080 + GlyphFont::max_records), nullptr);
    // The record over the limit is still read past, though its code is not found.
    EXPECT_TRUE(many_stream.at_end());
}

TEST_F(GlyphFontTest, GlyphsDrawInkWhiteOnBlackAtEverySize)
{
    // A checkerboard of 4x4 squares: every 2x2 and 4x4 block is wholly in or out.
    auto checker = [](int x, int y) { return (x / 4 + y / 4) % 2 == 0; };
    Bytes big;
    add_glyph48(big, code_a, checker);
    ByteStream big_stream = stream_over(big);
    font->load_glyph48_table(big_stream);
    Bytes small;
    add_glyph16(small, code_a, checker);
    ByteStream small_stream = stream_over(small);
    font->load_glyph16_table(small_stream);

    const std::string text = euc("ア");
    struct Case {
        int size;
        int side;
        int scale; // source pixels per drawn pixel
    };
    // Sizes 0, 1 and 3 are checked against the 48x48 record and size 2 against the 16x16 one, so
    // both tables must be loaded. Size 7 is expected to draw like size 3.
    const Case cases[] = { { 0, 48, 1 }, { 1, 24, 2 }, { 2, 16, 1 }, { 3, 12, 4 }, { 7, 12, 4 } };
    for (const Case& c : cases) {
        // The cases share one position, so without the refill the edge checks of a smaller size
        // would find pixels of the larger glyph drawn before it.
        SDL_FillRect(target.get(), nullptr, background);
        font->draw_glyph(10, 20, text.c_str(), c.size, 0, nullptr);
        for (int y = 0; y < c.side; ++y)
            for (int x = 0; x < c.side; ++x) {
                // At size 3, drawn pixel (1, 0) stands for source pixel (4, 0); 4 / 4 + 0 is odd,
                // so it must be black.
                const uint32_t expected = checker(x * c.scale, y * c.scale) ? 0xFFFFFF : 0;
                ASSERT_EQ(rgb_at(target.get(), 10 + x, 20 + y), expected) << c.size << " " << x << "," << y;
            }
        EXPECT_EQ(rgb_at(target.get(), 10 + c.side, 20), background) << c.size;
        EXPECT_EQ(rgb_at(target.get(), 10, 20 + c.side), background) << c.size;
    }
}

TEST_F(GlyphFontTest, ReducedSizesShadeByInkedPixelsPerBlock)
{
    // Block (0, 0) of the 24-pixel size has two inked pixels; the first 4x4 block at 12
    // pixels is full, the second empty.
    Bytes bytes;
    add_glyph48(bytes, code_a, [](int x, int y) { return (x == 0 && y < 2) || (x >= 4 && x < 8 && y < 4); });
    ByteStream stream = stream_over(bytes);
    font->load_glyph48_table(stream);
    font->draw_glyph(0, 0, euc("ア").c_str(), 1, 0, nullptr);
    EXPECT_EQ(grey_of(pixel_at(target.get(), 0, 0)), 178u);
    // Drawn pixel (2, 0) covers source columns 4 and 5, rows 0 and 1, all inked.
    EXPECT_EQ(grey_of(pixel_at(target.get(), 2, 0)), 255u);
    EXPECT_EQ(grey_of(pixel_at(target.get(), 4, 0)), 0u);
    // Row 30 lies below the 24 rows of the first glyph, so the two do not overlap.
    font->draw_glyph(0, 30, euc("ア").c_str(), 3, 0, nullptr);
    EXPECT_EQ(grey_of(pixel_at(target.get(), 0, 30)), 51u); // two of sixteen
    EXPECT_EQ(grey_of(pixel_at(target.get(), 1, 30)), 255u);
    EXPECT_EQ(grey_of(pixel_at(target.get(), 2, 30)), 0u);
}

TEST_F(GlyphFontTest, OnlyTheTurnedMarksTurnInVerticalText)
{
    auto horizontal_bar = [](int, int y) { return y == 7; };
    Bytes bytes;
    add_glyph16(bytes, code_long_vowel, horizontal_bar);
    add_glyph16(bytes, code_a, horizontal_bar);
    ByteStream stream = stream_over(bytes);
    font->load_glyph16_table(stream);

    // The fifth argument is 1 for vertical text. The three draws are the mark in vertical text,
    // the mark in horizontal text, and an ordinary character in vertical text.
    font->draw_glyph(0, 0, euc("ー").c_str(), 2, 1, nullptr);
    font->draw_glyph(20, 0, euc("ー").c_str(), 2, 0, nullptr);
    font->draw_glyph(40, 0, euc("ア").c_str(), 2, 1, nullptr);
    for (int k = 0; k < 16; ++k) {
        // Turned clockwise, row 7 becomes column 15 - 7 = 8.
        EXPECT_TRUE(inked(8, k)) << k;
        EXPECT_TRUE(inked(20 + k, 7)) << k;
        EXPECT_TRUE(inked(40 + k, 7)) << k;
    }
    // An unturned bar would put ink here. The check also needs the glyph's black paper, since
    // inked() counts the untouched background as ink.
    EXPECT_FALSE(inked(0, 7));
    EXPECT_FALSE(inked(40, 8));
}

TEST_F(GlyphFontTest, MissingGlyphsAndPositionsPastTheEdgeAreSafe)
{
    Bytes bytes;
    add_glyph16(bytes, code_a, [](int, int) { return true; });
    ByteStream stream = stream_over(bytes);
    font->load_glyph16_table(stream);

    font->draw_glyph(0, 0, euc("亜").c_str(), 2, 0, nullptr); // no record
    font->draw_glyph(0, 0, euc("ア").c_str(), 0, 0, nullptr); // no 48x48 record
    font->draw_glyph(0, 0, "\xA5", 2, 0, nullptr); // cut short: a lead byte with nothing after it
    font->draw_glyph(0, 0, nullptr, 2, 0, nullptr);
    // None of the four calls may paint even the black paper of a cell.
    EXPECT_EQ(rgb_at(target.get(), 0, 0), background);

    // A 16-pixel glyph at 92 keeps its columns and rows 92 to 99; the one at -8 keeps 0 to 7,
    // which is why (8, 8) stays background below.
    font->draw_glyph(92, 92, euc("ア").c_str(), 2, 0, nullptr);
    font->draw_glyph(-8, -8, euc("ア").c_str(), 2, 0, nullptr);
    font->draw_glyph(5000, 40000, euc("ア").c_str(), 2, 0, nullptr);
    EXPECT_EQ(rgb_at(target.get(), 99, 99), 0xFFFFFFu);
    EXPECT_EQ(rgb_at(target.get(), 7, 7), 0xFFFFFFu);
    EXPECT_EQ(rgb_at(target.get(), 8, 8), background);

    // With a picture as the last argument, the glyph goes onto that picture instead of the draw
    // target.
    Picture onto(20, 20, false);
    font->draw_glyph(2, 2, euc("ア").c_str(), 2, 0, &onto);
    EXPECT_EQ(rgb_at(onto.surface(), 2, 2), 0xFFFFFFu);
    EXPECT_EQ(rgb_at(onto.surface(), 1, 1), 0u);
}

} // namespace

namespace {

// Loads ア (0xA5 0xA2) into the shared 16x16 table for the tests that need it.
void load_katakana_a()
{
    // Built on the first call and kept until the program ends, so repeated calls load the same
    // bytes.
    static const Bytes bytes = [] {
        Bytes b;
        add_glyph16(b, 0xA2A5, [](int, int) { return true; });
        return b;
    }();
    ByteStream stream = stream_over(bytes);
    glyph_font.load_glyph16_table(stream);
}

TEST(WindowText, StepsOverCharactersTheTableHolds)
{
    load_katakana_a();
    const std::string text = euc("aアb");
    // The text is four bytes, 'a', 0xA5, 0xA2, 'b', so offset 1 is the start of ア.
    EXPECT_EQ(euc_char_size(text.c_str()), 1);
    EXPECT_EQ(euc_char_size(text.c_str() + 1), 2);
    // Two bytes in the text, yet it counts as one because the size depends on the loaded table.
    EXPECT_EQ(euc_char_size(euc("亜").c_str()), 1); // not in the table
    EXPECT_EQ(euc_char_size("\xA5"), 1); // a lone lead byte: never steps over the end
    EXPECT_TRUE(has_glyph16(euc("ア").c_str()));
    EXPECT_FALSE(has_glyph16(""));
}

} // namespace
