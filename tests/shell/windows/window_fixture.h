#pragma once

#include "render/draw_target.h"
#include "render/glyph_font.h"
#include "render/text_font.h"
#include "shell/screens/keyboard.h"
#include "shell/screens/modal_screen.h"
#include "shell/screens/screen.h"
#include "shell/windows/frame_style.h"
#include "shell/windows/framed_text.h"
#include "state/settings.h"
#include "tests/render/glyph_builders.h"
#include "tests/shell/screens/driver/screen_driver.h"
#include "tests/support/euc_text.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

// Windows run on the screen driver with fonts whose cells can be read back from the
// frame: ASCII character c shows the bits of c in the first pixel row of its cell; a
// glyph of the 16x16 table (every code of rows 0xA1 to 0xF4) shows its first byte and
// then its second in the first row, and a full second row. Frame tiles are plain
// colours.
namespace window_fixture {

constexpr uint32_t background = 0x203040;
constexpr uint32_t tile_colours[8]
    = { 0x100000, 0x200000, 0x300000, 0x400000, 0x500000, 0x600000, 0x700000, 0x800000 };
enum Tile { top_left, top, top_right, left, right, bottom_left, bottom, bottom_right };

inline bool ascii_ink(int c, int x, int y) { return y == 0 && x < 8 && ((c >> x) & 1); }

inline bool glyph_ink(uint16_t code, int x, int y)
{
    if (y == 1)
        return true;
    return y == 0 && ((code >> x) & 1);
}

// Proportional widths: 'i' and the space 4 pixels, 'm' 12, every other character 8.
inline uint32_t prop_width(int c) { return c == 'i' || c == ' ' ? 4 : c == 'm' ? 12 : 8; }

// Other tests of the same program load fonts of their own, so every suite loads these.
inline void load_fonts()
{
    static const Bytes ascii = ascii_font_entry(ascii_ink);
    static const Bytes prop = prop_font_entry(prop_width, ascii_ink);
    static const Bytes glyphs16 = [] {
        Bytes bytes;
        for (int first = 0xA1; first <= 0xF4; ++first)
            for (int second = 0xA1; second <= 0xFE; ++second) {
                const auto code = static_cast<uint16_t>(first | second << 8);
                add_glyph16(bytes, code, [code](int x, int y) { return glyph_ink(code, x, y); });
            }
        return bytes;
    }();
    // The 48x48 glyphs of the kanji row are solid squares.
    static const Bytes glyphs48 = [] {
        Bytes bytes;
        for (const char* kanji : { "日", "月", "火", "水" }) {
            const std::string text = euc(kanji);
            add_glyph48(bytes, glyph_code(text.c_str()), [](int, int) { return true; });
        }
        return bytes;
    }();
    ByteStream ascii_stream = stream_over(ascii);
    text_font.load_ascii_font(ascii_stream);
    text_font.build_ascii_pictures();
    ByteStream prop_stream = stream_over(prop);
    text_font.load_prop_font(prop_stream);
    ByteStream stream16 = stream_over(glyphs16);
    glyph_font.load_glyph16_table(stream16);
    ByteStream stream48 = stream_over(glyphs48);
    glyph_font.load_glyph48_table(stream48);
}

// A screen to open windows over; it fills the frame with the background colour.
class BelowScreen : public ModalScreen {
public:
    void draw() override
    {
        if (draw_target)
            SDL_FillRect(draw_target, nullptr, background);
        ++draws;
    }
    void update() override { ++updates; }
    int draws = 0;
    int updates = 0;
};

// Counts how often a closing screen tells it.
class CountingCallback : public CompletionCallback {
public:
    void resume(Screen* source) override
    {
        ++calls;
        last_source = source;
    }
    int calls = 0;
    Screen* last_source = nullptr;
};

class WindowTest : public testing::Test {
protected:
    static void SetUpTestSuite() { load_fonts(); }

    void SetUp() override
    {
        driver = std::make_unique<ScreenDriver>();
        ASSERT_TRUE(driver->started());
        for (int k = 0; k < 8; ++k) {
            tiles[k].create(16, 16, false);
            SDL_FillRect(tiles[k].surface(), nullptr, tile_colours[k]);
        }
        style = FrameStyle { &tiles[0], &tiles[1], &tiles[2], &tiles[3], &tiles[4], &tiles[5], &tiles[6],
            &tiles[7] };
        saved_style = current_frame_style;
        current_frame_style = &style;
        current_screen = &below;
    }

    void TearDown() override
    {
        current_frame_style = saved_style;
        driver.reset();
    }

    // A key pressed and released, handled by the current screen in one frame step. The
    // clock stands still, so only a tick that is already due runs with it.
    static void key(int sym, int unicode = 0)
    {
        ScreenDriver::tap(sym, 0, unicode);
        ScreenDriver::step();
    }
    static void keys(const std::string& sequence)
    {
        for (char c : sequence)
            key(key_of(c), c == ' ' ? ' ' : 0);
    }
    // Letters of key sequences in the tables: ' ' SPACE, 'E' Enter, 'T' TAB, 'X' ESC,
    // 'U' 'D' 'L' 'R' the arrows.
    static int key_of(char c)
    {
        switch (c) {
        case ' ':
            return SDLK_SPACE;
        case 'E':
            return SDLK_RETURN;
        case 'T':
            return SDLK_TAB;
        case 'X':
            return SDLK_ESCAPE;
        case 'U':
            return SDLK_UP;
        case 'D':
            return SDLK_DOWN;
        case 'L':
            return SDLK_LEFT;
        case 'R':
            return SDLK_RIGHT;
        default:
            return c;
        }
    }

    // Moves the selection of the current menu `rows` rows down and chooses that entry.
    static void choose_row(int rows) { keys(std::string(static_cast<size_t>(rows), 'D') + "E"); }

    // Opens a window over the stand-in screen with a callback that counts its closing.
    void open_with_callback(ModalScreen& window, CountingCallback& told)
    {
        current_screen = &below;
        window.open_over(&below);
        window.callback = &told;
    }

    // Frame steps a millisecond apart on the fake clock until count more update ticks
    // have run (a tick lasts 8 or 9 ms, so no step runs two).
    static void ticks(int count)
    {
        const uint32_t target = tick_counter + static_cast<uint32_t>(count);
        for (int guard = 0; tick_counter < target && current_screen && guard < 20 * count; ++guard) {
            ScreenDriver::advance(1);
            ScreenDriver::step();
        }
    }

    // Draws the current screen with its children, as a frame step does.
    static void draw_now()
    {
        if (current_screen)
            draw_screen_tree(current_screen);
    }

    static uint32_t at(int x, int y) { return rgb_at(draw_target, x, y); }

    // The text of n cells from (x, y): each cell gives its ASCII character or its two
    // bytes; a cell that shows neither gives '?'.
    static std::string cells(int x, int y, int n)
    {
        std::string text;
        for (int k = 0; k < n; ++k)
            text += cell(x + 16 * k, y);
        return text;
    }
    static std::string cell(int x, int y)
    {
        auto white = [](uint32_t pixel) { return pixel == 0xFFFFFF; };
        int bits = 0;
        for (int dx = 0; dx < 16; ++dx) {
            const uint32_t pixel = at(x + dx, y);
            if (pixel != 0 && !white(pixel))
                return "?";
            bits |= white(pixel) ? 1 << dx : 0;
        }
        bool second_row_full = true, second_row_blank = true;
        for (int dx = 0; dx < 16; ++dx) {
            second_row_full = second_row_full && white(at(x + dx, y + 1));
            second_row_blank = second_row_blank && at(x + dx, y + 1) == 0;
        }
        for (int dy = 2; dy < 16; ++dy)
            for (int dx = 0; dx < 16; ++dx)
                if (at(x + dx, y + dy) != 0)
                    return "?";
        if (second_row_full)
            return std::string { static_cast<char>(bits & 0xFF), static_cast<char>(bits >> 8) };
        if (second_row_blank && bits < 128 && bits != 0)
            return std::string(1, static_cast<char>(bits));
        return "?";
    }
    static bool shows_tile(int x, int y, Tile tile)
    {
        return at(x, y) == tile_colours[tile] && at(x + 15, y + 15) == tile_colours[tile];
    }
    // The text padded with spaces to n characters.
    static std::string padded(const std::string& text, int n)
    {
        return text + std::string(static_cast<size_t>(std::max(n - static_cast<int>(text.size()), 0)), ' ');
    }

    std::unique_ptr<ScreenDriver> driver;
    Picture tiles[8];
    FrameStyle style;
    const FrameStyle* saved_style = nullptr;
    BelowScreen below;
};

// Windows that read and change the settings start from, and leave, the default settings.
class SettingsWindowTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        clear_settings();
        validate_tuning_settings();
    }
    void TearDown() override
    {
        clear_settings();
        WindowTest::TearDown();
    }
};

} // namespace window_fixture
