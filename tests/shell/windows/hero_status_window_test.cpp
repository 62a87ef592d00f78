/*
 * Checks that a character closes the hero status window, that its frame and cells land on the
 * expected pixels, and that long lines are cut at whole characters. The tests call the window
 * directly, without an event pump. Those that touch the global current screen, frame style or draw
 * target put them back before their locals go away.
 */
#include "shell/windows/hero_status_window.h"

#include "render/picture.h"
#include "render/text_font.h"
#include "shell/video/display.h"
#include "shell/windows/frame_style.h"
#include "tests/render/surface_helpers.h"
#include "tests/support/euc_text.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

class Below : public Screen {
public:
    void draw() override { }
};

TEST(HeroStatusWindowTest, AnyCharacterClosesIt)
{
    for (int character : { int('a'), int('Z'), 27, int(' '), 13, int('8') }) {
        Below below;
        current_screen = &below;
        HeroStatusWindow window;
        window.open_over(&below);
        ASSERT_EQ(current_screen, &window);
        window.on_char(character);
        EXPECT_EQ(current_screen, &below) << character;
    }
    // The global would otherwise keep pointing at the last round's Below, which is already
    // destroyed.
    current_screen = nullptr;
}

TEST(HeroStatusWindowTest, DrawsItsLinesInAFrameOfThirtyTwoCells)
{
    SurfaceHandle target = make_target(800, 600, 0x123456);
    set_draw_target(target.get());
    Picture tile(16, 16, false);
    SDL_FillRect(tile.surface(), nullptr, 0x00FF00);
    FrameStyle style { &tile, &tile, &tile, &tile, &tile, &tile, &tile, &tile };
    // The style points at a local tile, so the previous one is kept and restored before the test
    // returns.
    const FrameStyle* saved = current_frame_style;
    current_frame_style = &style;

    text_font.build_ascii_pictures();
    HeroStatusWindow window;
    window.set_line(0, "  Health: 5/9");
    window.set_line(1, "    Gold: 3");
    window.line_count = 2;
    window.draw_window();
    // With a frame tile on each side, 32 cells span 34 columns from x 200, the last at 728, and
    // two lines span four rows from y 32, the last at 80.
    EXPECT_EQ(rgb_at(target.get(), 200, 32), 0x00FF00u);
    EXPECT_EQ(rgb_at(target.get(), 200 + 16 * 33, 32 + 16 * 3), 0x00FF00u); // bottom-right tile
    EXPECT_EQ(rgb_at(target.get(), 200 + 16 * 34, 32), 0x123456u);
    EXPECT_EQ(rgb_at(target.get(), 216, 48), 0u); // cells are painted opaquely
    EXPECT_EQ(rgb_at(target.get(), 216 + 16 * 32 - 1, 48 + 31), 0u);

    current_frame_style = saved;
    set_draw_target(nullptr);
}

TEST(HeroStatusWindowTest, LinesAreCutWithoutSplittingACharacter)
{
    HeroStatusWindow window;
    const std::string ascii(100, 'x');
    window.set_line(0, ascii.c_str());
    EXPECT_EQ(std::strlen(window.lines[0]), 63u);
    std::string kana = "x";
    for (int k = 0; k < 40; ++k)
        kana += euc("ア");
    window.set_line(1, kana.c_str());
    EXPECT_EQ(std::strlen(window.lines[1]), 63u); // "x" and 31 whole characters
    // Two bytes of "x" and 30 two-byte characters make 62; a 31st would need 64, over the limit of
    // 63, so it is dropped whole.
    window.set_line(2, ("x" + kana).c_str()); // "xx" and 30 whole characters
    EXPECT_EQ(std::strlen(window.lines[2]), 62u);
    window.set_line(15, "ignored");
    window.set_line(-1, "ignored");
}

} // namespace
