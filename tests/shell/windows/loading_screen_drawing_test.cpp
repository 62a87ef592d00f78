/*
 * Draws the loading screen and the write error box into an 800x600 surface and checks single
 * pixels against the expected layout. The fixture replaces the ASCII font by solid blocks, so a
 * character shows as a full white square and text positions can be read from pixel rows. Font,
 * title picture and draw target are shared globals, prepared before a test draws.
 */
#include "render/glyph_font.h"
#include "render/interface_pictures.h"
#include "render/text_font.h"
#include "shell/video/display.h"
#include "shell/windows/frame_style.h"
#include "shell/windows/loading_screen.h"
#include "shell/windows/write_error_screen.h"
#include "tests/render/glyph_builders.h"

#include <gtest/gtest.h>

namespace {

// Differs from the target's own fill, so a pixel of this colour shows that the title picture was
// painted.
constexpr uint32_t title_colour = 0x203040;

// Every character but the space is a solid 16x16 block.
bool block(int c, int, int) { return c != ' '; }

class LoadingScreenDrawingTest : public testing::Test {
protected:
    void SetUp() override
    {
        target = make_target(800, 600, 0x999999);
        set_draw_target(target.get());
        Bytes ascii = ascii_font_entry(block);
        ByteStream stream = stream_over(ascii);
        // The block font has to be loaded before the cells and ASCII pictures are built, or they
        // would not show its blocks.
        text_font.load_ascii_font(stream);
        text_font.build_cells(glyph_font);
        text_font.build_ascii_pictures();
        title_picture.create(800, 600, false);
        SDL_FillRect(title_picture.surface(), nullptr, title_colour);
    }
    void TearDown() override
    {
        title_picture.free_surface();
        set_draw_target(nullptr);
    }

    // The columns of row y whose pixel is white, as [first, last].
    std::pair<int, int> white_span(int y)
    {
        // Gives { -1, -1 } for a row without white. Only the outermost white pixels count, so the
        // gap at a space inside a line goes unnoticed.
        int first = -1, last = -1;
        for (int x = 0; x < 800; ++x)
            if (rgb_at(target.get(), x, y) == 0xFFFFFF) {
                if (first < 0)
                    first = x;
                last = x;
            }
        return { first, last };
    }

    SurfaceHandle target;
};

TEST_F(LoadingScreenDrawingTest, StatusAndVersionLinesAreCentredOverTheTitle)
{
    LoadingScreen screen;
    screen.draw();
    EXPECT_EQ(rgb_at(target.get(), 5, 5), title_colour);
    // "Loading ..." has 11 characters: x 400 - 88; its last one is a '.'.
    EXPECT_EQ(white_span(464), std::make_pair(312, 312 + 16 * 11 - 1));
    // Rows 464 and 479 are the top and bottom of the same 16-pixel characters.
    EXPECT_EQ(white_span(479), white_span(464));
    // The outline is one pixel thick: black at 463, title colour again at 462.
    EXPECT_EQ(rgb_at(target.get(), 312, 463), 0u); // the outline
    EXPECT_EQ(rgb_at(target.get(), 312, 462), title_colour);
    // "Version: Build 158": 18 characters from x 256.
    EXPECT_EQ(white_span(496), std::make_pair(256, 256 + 16 * 18 - 1));

    // One update is enough to change the status to "Ready!", whose 6 characters take 96 pixels and
    // so start at 400 - 48 = 352.
    screen.update();
    screen.draw();
    EXPECT_EQ(white_span(464), std::make_pair(352, 352 + 16 * 6 - 1)); // "Ready!"
}

TEST_F(LoadingScreenDrawingTest, WriteErrorBoxFramesThreeLinesOfFortyCells)
{
    Picture tile(16, 16, false);
    SDL_FillRect(tile.surface(), nullptr, 0x00FF00);
    FrameStyle style { &tile, &tile, &tile, &tile, &tile, &tile, &tile, &tile };
    // The style and its tile are locals, so the global pointer is saved here and restored at the
    // end of the test.
    const FrameStyle* saved = current_frame_style;
    current_frame_style = &style;

    WriteErrorScreen screen;
    screen.draw_window();
    EXPECT_EQ(rgb_at(target.get(), 64, 260), 0x00FF00u);
    // Forty cells and three lines put the bottom-right tile 41 cells right of and 4 cells below
    // the one at (64, 260); the next two checks find the backdrop just outside.
    EXPECT_EQ(rgb_at(target.get(), 64 + 16 * 41, 324), 0x00FF00u);
    EXPECT_EQ(rgb_at(target.get(), 64 + 16 * 42, 324), 0x999999u);
    EXPECT_EQ(rgb_at(target.get(), 64, 340), 0x999999u);
    // "Error:  Can't write files." then blanks up to 40 cells.
    EXPECT_EQ(rgb_at(target.get(), 80, 276), 0xFFFFFFu);
    // Cell 6 is the space after "Error:" and cell 39 the last of the padding; both are black and
    // not the grey backdrop, so blanks are painted too.
    EXPECT_EQ(rgb_at(target.get(), 80 + 16 * 6, 276), 0u);
    EXPECT_EQ(rgb_at(target.get(), 80 + 16 * 39, 276), 0u);
    EXPECT_EQ(rgb_at(target.get(), 80, 292), 0xFFFFFFu);
    EXPECT_EQ(rgb_at(target.get(), 80 + 16 * 17, 308), 0xFFFFFFu); // "to the hard drive." ends
    EXPECT_EQ(rgb_at(target.get(), 80 + 16 * 18, 308), 0u);

    current_frame_style = saved;
}

} // namespace
