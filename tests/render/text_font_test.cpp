#include "render/text_font.h"

#include "render/draw_target.h"
#include "render/glyph_font.h"
#include "tests/render/glyph_builders.h"
#include "tests/support/euc_text.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

constexpr uint32_t background = 0x123456;

bool cell_bit(const uint32_t* cell, int x, int y) { return (cell[y] >> (31 - x)) & 1; }

// Character c has a vertical bar in column c % 16 on every row.
bool bar(int c, int x, int) { return x == c % 16; }

class TextFontTest : public testing::Test {
protected:
    void SetUp() override
    {
        glyphs = std::make_unique<GlyphFont>();
        font = std::make_unique<TextFont>();
        target = make_target(200, 100, background);
        set_draw_target(target.get());
    }
    void TearDown() override { set_draw_target(nullptr); }

    void load_ascii(const CharInkAt& ink)
    {
        Bytes bytes = ascii_font_entry(ink);
        ByteStream stream = stream_over(bytes);
        font->load_ascii_font(stream);
    }
    // The 16x16 table with every katakana 0xA5 0xA1 .. 0xA5 0xF6 and "ー", each a
    // single pixel at (x, 0) where x is its second byte mod 16.
    void load_katakana()
    {
        Bytes bytes;
        for (int second = 0xA1; second <= 0xF6; ++second)
            add_glyph16(bytes, static_cast<uint16_t>(0xA5 | second << 8),
                [second](int x, int y) { return y == 0 && x == second % 16; });
        add_glyph16(bytes, 0xBCA1, [](int, int y) { return y == 8; }); // ー
        ByteStream stream = stream_over(bytes);
        glyphs->load_glyph16_table(stream);
    }

    std::unique_ptr<GlyphFont> glyphs;
    std::unique_ptr<TextFont> font;
    SurfaceHandle target;
};

TEST_F(TextFontTest, CellsHoldAsciiAndKatakanaInTheirMiddleSixteenPixels)
{
    load_ascii(bar);
    load_katakana();
    font->build_cells(*glyphs);

    // ASCII 'A' (65): column 1 of its glyph, rows 0-15, lands in cell column 9, rows 8-23.
    for (int y = 0; y < 32; ++y)
        EXPECT_EQ(font->ascii_cells['A'][y], y >= 8 && y < 24 ? 1u << (31 - 9) : 0u) << y;

    EXPECT_EQ(font->ascii_cells[128][8 + 8], 0xFFFFu << 8); // "ー"
    EXPECT_TRUE(cell_bit(font->ascii_cells[0xA2], 8 + 0xA2 % 16, 8)); // "ア"
    for (int c = 129; c < 256; ++c) {
        bool empty = true;
        for (int y = 0; y < 32; ++y)
            empty = empty && font->ascii_cells[c][y] == 0;
        EXPECT_EQ(empty, c <= 160 || c >= 247) << c;
    }
}

TEST_F(TextFontTest, OutlineWidensByOnePixelAlongTheAxes)
{
    // One pixel at ASCII glyph (2, 2), that is cell (10, 10), on character 1; nothing on 0.
    load_ascii([](int c, int x, int y) { return c == 1 && x == 2 && y == 2; });
    font->build_cells(*glyphs);
    const uint32_t* outline = font->ascii_outline_cells[1];
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            const bool plus = (x == 10 && y >= 9 && y <= 11) || (y == 10 && x >= 9 && x <= 11);
            EXPECT_EQ(cell_bit(outline, x, y), plus) << x << "," << y;
        }
    for (int y = 0; y < 32; ++y)
        EXPECT_EQ(font->ascii_outline_cells[0][y], 0u);
}

TEST_F(TextFontTest, AsciiPicturesAreWhiteInkOnBlack)
{
    load_ascii(bar);
    font->build_ascii_pictures();
    Picture& picture = font->ascii_pictures['C']; // bar in column 3
    ASSERT_EQ(picture.width(), 16);
    EXPECT_FALSE(picture.surface()->flags & SDL_SRCALPHA); // drawn by copying
    picture.draw(0, 0);
    for (int x = 0; x < 16; ++x)
        EXPECT_EQ(rgb_at(target.get(), x, 5), x == 3 ? 0xFFFFFFu : 0u) << x;
}

TEST_F(TextFontTest, ProportionalWidthsBoundTheirPictures)
{
    auto width = [](int c) -> uint32_t {
        switch (c) {
        case 'i':
            return 3;
        case 'W':
            return 40; // wider than a row word holds
        case 'x':
            return 0;
        default:
            return 10;
        }
    };
    Bytes bytes = prop_font_entry(width, [](int, int x, int) { return x == 0 || x == 31; });
    ByteStream stream = stream_over(bytes);
    font->load_prop_font(stream);
    EXPECT_EQ(font->prop_font_widths['i'], 3u);
    EXPECT_EQ(font->prop_font_pictures['i'].width(), 3);
    EXPECT_EQ(font->prop_font_pictures['i'].height(), 16);
    EXPECT_EQ(font->prop_font_widths['x'], 0u);
    EXPECT_EQ(font->prop_font_pictures['x'].width(), 0);
    EXPECT_EQ(font->prop_font_widths['W'], 32u);
    EXPECT_EQ(font->prop_font_max_width, 32u);
    EXPECT_EQ(font->prop_font_min_width, 3u);
    font->prop_font_pictures['W'].draw(0, 0);
    EXPECT_EQ(rgb_at(target.get(), 31, 0), 0xFFFFFFu);
    EXPECT_EQ(rgb_at(target.get(), 32, 0), background);

    auto narrow = std::make_unique<TextFont>();
    Bytes small = prop_font_entry([](int c) { return c == 'x' ? 0u : 12u; }, bar);
    ByteStream small_stream = stream_over(small);
    narrow->load_prop_font(small_stream);
    EXPECT_EQ(narrow->prop_font_max_width, 16u);
    EXPECT_EQ(narrow->prop_font_min_width, 12u);
}

TEST_F(TextFontTest, OutlinedTextCountsCharactersAndReadsKatakanaBothWays)
{
    load_ascii(bar);
    load_katakana();
    font->build_cells(*glyphs);
    struct Case {
        std::string text;
        int count;
    };
    // The bytes in hex stand alone on purpose: 0xA2 is the cell of ア, 0x80 the long-vowel
    // mark, and 0xA5 or 0xA1 at the end a lead byte cut short.
    const Case cases[] = {
        { "", 0 },
        { euc("Aー"), 2 },
        { euc("ア"), 1 },
        { "\xA2", 1 },
        { "ab\xA5", 2 },
        { "\xA1", 0 },
        { "\x80\xA2x", 3 },
    };
    for (const Case& c : cases) {
        SDL_FillRect(target.get(), nullptr, background);
        EXPECT_EQ(draw_outlined_text(*font, 40, 40, c.text.c_str(), 0xFFFF0000), c.count) << c.text;
    }
    SDL_FillRect(target.get(), nullptr, background);
    draw_outlined_text(*font, 40, 40, "", 0xFFFF0000);
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 200; ++x)
            ASSERT_EQ(rgb_at(target.get(), x, y), background);

    // The same cell from two bytes and from one, and any 0xA1 pair as the long-vowel mark.
    auto snapshot = [&](const std::string& text) {
        SDL_FillRect(target.get(), nullptr, background);
        draw_outlined_text(*font, 40, 40, text.c_str(), 0xFFFF0000);
        std::vector<uint32_t> pixels;
        for (int y = 30; y < 60; ++y)
            for (int x = 30; x < 60; ++x)
                pixels.push_back(rgb_at(target.get(), x, y));
        return pixels;
    };
    EXPECT_EQ(snapshot(euc("ア")), snapshot("\xA2")); // the cell byte alone
    EXPECT_EQ(snapshot(euc("ー")), snapshot(euc("。")));
    EXPECT_EQ(snapshot(euc("ー")), snapshot("\x80")); // the long-vowel mark as one byte
    EXPECT_NE(snapshot(euc("ア")), snapshot(euc("ィ")));
}

TEST_F(TextFontTest, OutlinedTextInksInColourOutlinesInBlackAndKeepsTheBackground)
{
    load_ascii(bar);
    font->build_cells(*glyphs);
    // 'B' (66) has its bar in glyph column 2; the second character starts 16 pixels on.
    EXPECT_EQ(draw_outlined_text(*font, 40, 40, "BB", 0xFF00FF00), 2);
    for (int k = 0; k < 2; ++k) {
        const int x = 40 + 16 * k + 2;
        EXPECT_EQ(rgb_at(target.get(), x, 40), 0x00FF00u);
        EXPECT_EQ(rgb_at(target.get(), x, 55), 0x00FF00u);
        EXPECT_EQ(rgb_at(target.get(), x - 1, 45), 0u);
        EXPECT_EQ(rgb_at(target.get(), x + 1, 45), 0u);
        EXPECT_EQ(rgb_at(target.get(), x, 39), 0u);
        EXPECT_EQ(rgb_at(target.get(), x, 56), 0u);
        EXPECT_EQ(rgb_at(target.get(), x + 2, 45), background);
    }
    // Text running past the frame edges is clipped.
    EXPECT_EQ(draw_outlined_text(*font, 190, -20, "BBBB", 0xFF00FF00), 4);
    EXPECT_EQ(draw_outlined_text(*font, 32700, 0, "BBBB", 0xFF00FF00), 4);
    // A text that starts far left of the frame still shows the cells that reach into it.
    EXPECT_EQ(draw_outlined_text(*font, 40 - 16 * 100, 80, std::string(102, 'B').c_str(), 0xFF00FF00), 102);
    EXPECT_EQ(rgb_at(target.get(), 40 - 16 + 2, 85), 0x00FF00u);
    EXPECT_EQ(rgb_at(target.get(), 40 + 16 + 2, 85), 0x00FF00u);
    EXPECT_EQ(rgb_at(target.get(), 40 + 32 + 2, 85), background);
}

} // namespace
