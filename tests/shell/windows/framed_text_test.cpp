/*
 * Draws framed lines, cell rows, lists and text blocks onto an 800 x 600 surface and reads the
 * pixels back. The fonts and frame tiles are artificial: a character's picture spells out its own
 * code in bits, and each tile has one plain colour, so a few pixels tell which character or tile
 * stands where. The fonts are global and loaded once for the suite, while the surface and tiles
 * are made anew for each test. Cells and tiles are 16 x 16 pixels, which gives most of the
 * coordinates below.
 */
#include "shell/windows/framed_text.h"

#include "render/glyph_font.h"
#include "render/text_font.h"
#include "shell/video/display.h"
#include "shell/windows/frame_style.h"
#include "tests/render/glyph_builders.h"
#include "tests/support/euc_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr uint32_t background = 0x123456;
// Colours of the eight frame tiles, in FrameStyle order.
constexpr uint32_t tile_colours[8]
    = { 0x100000, 0x200000, 0x300000, 0x400000, 0x500000, 0x600000, 0x700000, 0x800000 };
enum Tile { TopLeft, Top, TopRight, Left, Right, BottomLeft, Bottom, BottomRight };

// ASCII character c shows the bits of c in row 0, columns 0-7, and nothing else.
bool code_bits(int c, int x, int y) { return y == 0 && x < 8 && (c >> x) & 1; }

class FramedTextTest : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        Bytes ascii = ascii_font_entry(code_bits);
        ByteStream ascii_stream = stream_over(ascii);
        text_font.load_ascii_font(ascii_stream);
        text_font.build_ascii_pictures();
        // Proportional characters are 8 pixels wide except 'i', which is 4. An 'i' therefore shows
        // only the low four bits of 0x69, at columns 0 and 3.
        Bytes prop = prop_font_entry([](int c) { return c == 'i' ? 4u : 8u; }, code_bits);
        ByteStream prop_stream = stream_over(prop);
        text_font.load_prop_font(prop_stream);
        Bytes glyphs;
        // The code holds the EUC bytes A5 A2 with the first byte low. It is the only two-byte
        // glyph loaded, so other kanji and kana have no picture in these tests.
        add_glyph16(glyphs, 0xA2A5, [](int x, int y) { return x == y; }); // ア: a diagonal
        ByteStream glyph_stream = stream_over(glyphs);
        glyph_font.load_glyph16_table(glyph_stream);
    }

    void SetUp() override
    {
        target = make_target(800, 600, background);
        set_draw_target(target.get());
        for (int k = 0; k < 8; ++k) {
            tiles[k].create(16, 16, false);
            SDL_FillRect(tiles[k].surface(), nullptr, tile_colours[k]);
        }
        // The order must match the Tile enum, because shows_tile uses the enum to look up the
        // colour of the tile it expects.
        style = FrameStyle { &tiles[0], &tiles[1], &tiles[2], &tiles[3], &tiles[4], &tiles[5], &tiles[6],
            &tiles[7] };
    }
    // The drawing code must let go of the surface before the fixture frees it.
    void TearDown() override { set_draw_target(nullptr); }

    uint32_t at(int x, int y) { return rgb_at(target.get(), x, y); }

    // The 16x16 cell at (x, y) shows ASCII character c.
    bool shows_char(int x, int y, int c)
    {
        // All 256 pixels are compared, so the cell must be opaque: white where the glyph has a bit
        // and black elsewhere, with nothing of the background left.
        for (int dy = 0; dy < 16; ++dy)
            for (int dx = 0; dx < 16; ++dx)
                if (at(x + dx, y + dy) != (code_bits(c, dx, dy) ? 0xFFFFFFu : 0u))
                    return false;
        return true;
    }
    bool shows_katakana_a(int x, int y)
    {
        for (int dy = 0; dy < 16; ++dy)
            for (int dx = 0; dx < 16; ++dx)
                if (at(x + dx, y + dy) != (dx == dy ? 0xFFFFFFu : 0u))
                    return false;
        return true;
    }
    bool shows_tile(int x, int y, Tile tile)
    {
        // Two opposite corners are enough to show a tile of one colour that is in place and not
        // covered by its neighbours.
        return at(x, y) == tile_colours[tile] && at(x + 15, y + 15) == tile_colours[tile];
    }

    SurfaceHandle target;
    Picture tiles[8];
    FrameStyle style;
};

TEST_F(FramedTextTest, FramedLineSitsInsideItsFrame)
{
    const char* lines[] = { "Hi" };
    // The 5 and 1 count text cells, and the frame adds a tile on each side: 7 x 3 tiles, or 112 x
    // 48 pixels. From (100, 100) it ends before x 212 and y 148.
    draw_framed_text(&style, lines, 1, 100, 100, 5, 1);
    EXPECT_TRUE(shows_tile(100, 100, TopLeft));
    for (int x = 116; x <= 180; x += 16) {
        EXPECT_TRUE(shows_tile(x, 100, Top)) << x;
        EXPECT_TRUE(shows_tile(x, 132, Bottom)) << x;
    }
    EXPECT_TRUE(shows_tile(196, 100, TopRight));
    EXPECT_TRUE(shows_tile(100, 116, Left));
    EXPECT_TRUE(shows_tile(196, 116, Right));
    EXPECT_TRUE(shows_tile(100, 132, BottomLeft));
    EXPECT_TRUE(shows_tile(196, 132, BottomRight));
    EXPECT_EQ(at(212, 100), background);
    EXPECT_EQ(at(100, 148), background);

    EXPECT_TRUE(shows_char(116, 116, 'H'));
    EXPECT_TRUE(shows_char(132, 116, 'i'));
    // "Hi" fills two of the five cells; the other three are still drawn, as spaces.
    for (int x = 148; x <= 180; x += 16)
        EXPECT_TRUE(shows_char(x, 116, ' ')) << x;
}

TEST_F(FramedTextTest, RowsAreCutAtTheirCellCountAndTwoByteCharactersTakeOneCell)
{
    const std::string forty(40, 'A');
    draw_cell_row(0, 0, forty.c_str(), 29);
    // Cell 28 is the last of 29, at x 448. The next cell, at x 464, must be untouched although the
    // text goes on.
    EXPECT_TRUE(shows_char(16 * 28, 0, 'A'));
    EXPECT_EQ(at(16 * 29, 0), background);

    std::string katakana;
    for (int k = 0; k < 16; ++k)
        katakana += euc("ア");
    // The limit counts cells and not bytes: sixteen characters are 32 bytes, and all of them fit.
    draw_cell_row(0, 20, katakana.c_str(), 16);
    for (int k = 0; k < 16; ++k)
        EXPECT_TRUE(shows_katakana_a(16 * k, 20)) << k;
    EXPECT_EQ(at(16 * 16, 20), background);

    // A byte that starts no glyph, and a null text, give blank cells.
    draw_cell_row(0, 40, euc("a亜b").c_str(), 5);
    EXPECT_TRUE(shows_char(0, 40, 'a'));
    EXPECT_TRUE(shows_char(16, 40, ' '));
    EXPECT_TRUE(shows_char(32, 40, ' '));
    EXPECT_TRUE(shows_char(48, 40, 'b'));
    draw_cell_row(0, 60, nullptr, 2);
    EXPECT_TRUE(shows_char(16, 60, ' '));

    // Rows past the frame edge and over-long rows are clipped.
    draw_cell_row(790, 590, forty.c_str(), 500);
    draw_cell_row(-40, -8, forty.c_str(), 3);
    // The first cell starts at (790, 590), so its visible corner covers the last pixel of the
    // surface and paints it black.
    EXPECT_EQ(at(799, 599), 0u);
}

TEST_F(FramedTextTest, TileFramesCoverTheirTiles)
{
    // Here the 5 x 5 counts the border tiles themselves, unlike the text cells of
    // draw_framed_text. The frame ends at 80, and its inside is not painted.
    draw_tile_frame(&style, 5, 5, 0, 0);
    EXPECT_TRUE(shows_tile(64, 64, BottomRight));
    EXPECT_TRUE(shows_tile(0, 32, Left));
    EXPECT_TRUE(shows_tile(64, 32, Right));
    EXPECT_EQ(at(80, 0), background);
    EXPECT_EQ(at(0, 80), background);
    EXPECT_EQ(at(32, 32), background);

    // With two rows there is no room for side tiles, and the bottom row follows the top one
    // directly.
    draw_tile_frame(&style, 4, 2, 200, 0);
    EXPECT_TRUE(shows_tile(200, 0, TopLeft));
    EXPECT_TRUE(shows_tile(200, 16, BottomLeft));
    EXPECT_TRUE(shows_tile(216, 16, Bottom));
    EXPECT_TRUE(shows_tile(248, 16, BottomRight));
    EXPECT_EQ(at(200, 32), background);
}

TEST_F(FramedTextTest, PairListMarksTheCursorAndBlanksMissingEntries)
{
    // Fill the area first so that blanking shows.
    SDL_Rect area { 0, 0, 400, 300 };
    SDL_FillRect(target.get(), &area, 0xFFFFFF);
    const TextPair entries[] = { { "one", "x" }, { "two", nullptr }, { "three", "ii" } };
    // Six text cells and five visible entries. An entry takes two rows, so entry 1 has its cursor
    // mark on row 2, and entry 2 starts at y 16 + 4 * 16 = 80.
    draw_pair_list(&style, 1, entries, 3, 0, 0, 6, 5);
    EXPECT_TRUE(shows_tile(0, 0, TopLeft));
    // The column for the cursor mark comes before the text, so the right border is tile 8: one
    // border tile, one mark and six text cells precede it.
    EXPECT_TRUE(shows_tile(16 * 8, 16 * 11, BottomRight)); // n + 1 columns, 2m rows
    for (int r = 0; r < 10; ++r)
        EXPECT_TRUE(shows_char(16, 16 + 16 * r, r == 2 ? '`' : ' ')) << r;
    EXPECT_TRUE(shows_char(32, 16, 'o'));
    EXPECT_TRUE(shows_char(32, 48, 't'));
    EXPECT_TRUE(shows_char(32, 64, ' ')); // null second line: the blanked row
    EXPECT_TRUE(shows_char(32, 80, 't'));
    // The second lines are proportional: 'i' is 4 pixels wide.
    EXPECT_EQ(at(32 + 0, 96), code_bits('i', 0, 0) ? 0xFFFFFFu : 0u);
    EXPECT_EQ(at(36 + 0, 96), code_bits('i', 0, 0) ? 0xFFFFFFu : 0u);
    // Three entries use rows 0 to 5. The four rows left for the missing two must be drawn as
    // spaces over the white fill.
    for (int r = 6; r < 10; ++r)
        for (int k = 0; k < 6; ++k)
            EXPECT_TRUE(shows_char(32 + 16 * k, 16 + 16 * r, ' ')) << r << " " << k;
}

TEST_F(FramedTextTest, TextBlockBlanksItsCellsThenDrawsProportionally)
{
    SDL_Rect area { 0, 0, 400, 300 };
    SDL_FillRect(target.get(), &area, 0xFFFFFF);
    const std::string katakana_line = euc("アi");
    const char* lines[] = { "ii", katakana_line.c_str() };
    // Without a style no frame is drawn, and the block starts right at (0, 0). Four cells by three
    // rows cover 64 x 48 pixels, including a third row that has no line.
    draw_text_block(nullptr, lines, 2, 0, 0, 4, 3);
    // 'i' is 4 pixels wide, so the second 'i' starts at x 4; a glyph advances 16.
    for (int x = 0; x < 8; ++x)
        EXPECT_EQ(at(x, 0), code_bits('i', x % 4, 0) ? 0xFFFFFFu : 0u) << x;
    EXPECT_TRUE(shows_katakana_a(0, 16));
    // The glyph before it is 16 pixels wide, so the proportional 'i' begins at x 16 on the same
    // row.
    EXPECT_EQ(at(16 + 0, 16), code_bits('i', 0, 0) ? 0xFFFFFFu : 0u);
    EXPECT_EQ(at(63, 47), 0u); // blanked
    EXPECT_EQ(at(64, 0), 0xFFFFFFu); // outside the block
}

} // namespace
