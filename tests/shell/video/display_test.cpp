/*
 * Checks how the 800 x 600 frame reaches the screen in windows of eight sizes and in full screen.
 * A typical display test starts a VideoDriver, sets a mode through set_window_size or
 * toggle_fullscreen, draws into draw_target, calls present_frame and reads screen_surface back.
 * Those surfaces and the option variables are shared globals, and a mode change may replace the
 * surfaces, so the tests read the pointers afresh after it. The first test needs just the size
 * arithmetic and opens no display.
 */
#include "base/seams.h"
#include "render/assets/data_files.h"
#include "render/interface_pictures.h"
#include "shell/video/display.h"
#include "shell/video/frame_scaler.h"
#include "tests/render/interface_wad_fixture.h"
#include "tests/shell/video/driver/video_driver.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <vector>

namespace {

void fill_random(SDL_Surface* surface, unsigned seed)
{
    std::mt19937 generator(seed);
    for (int y = 0; y < surface->h; ++y) {
        // Rows are stepped by pitch in bytes, as a surface may pad them. The top byte stays 0, so
        // a copy can be compared with a masked screen pixel.
        uint32_t* row
            = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < surface->w; ++x)
            row[x] = generator() & 0x00FFFFFF;
    }
}

uint32_t pixel(const SDL_Surface* surface, int x, int y)
{
    return reinterpret_cast<const uint32_t*>(
        static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch)[x];
}

// The screen after presenting equals the frame scaled by the size's scaler, centred.
void expect_screen_shows_scaled_frame(int size)
{
    ASSERT_TRUE(screen_surface && default_draw_target);
    // The frame is copied without row padding because scale_pixels is given a row length of 800
    // pixels. A failed assertion here ends just this helper, and the calling test goes on.
    std::vector<uint32_t> frame(800 * 600);
    for (int y = 0; y < 600; ++y)
        memcpy(&frame[y * 800],
            static_cast<uint8_t*>(default_draw_target->pixels) + y * default_draw_target->pitch, 800 * 4);
    std::vector<uint32_t> expected(static_cast<size_t>(screen_width) * screen_height, 0);
    ASSERT_TRUE(scale_pixels({ frame.data(), 800, 800, 600 },
        { expected.data(), screen_width, screen_width, screen_height }, size, scanlines_enabled != 0));
    for (int y = 0; y < screen_height; ++y)
        for (int x = 0; x < screen_width; ++x)
            ASSERT_EQ(pixel(screen_surface, x, y) & 0x00FFFFFF, expected[y * screen_width + x] & 0x00FFFFFF)
                << "size " << size << " at " << x << "," << y;
}

}

TEST(WindowSizes, SizeArithmetic)
{
    // Slot 0 is a filler, so that the index is the size. Each width is its height x 4 / 3,
    // truncated: 400 gives 533.
    const int widths[9] = { 0, 400, 533, 600, 800, 960, 1000, 1200, 1333 };
    const int heights[9] = { 0, 300, 400, 450, 600, 720, 750, 900, 1000 };
    for (int size = 1; size <= 8; ++size) {
        EXPECT_EQ(window_width_for_size(size), widths[size]);
        EXPECT_EQ(window_height_for_size(size), heights[size]);
    }
    EXPECT_EQ(next_window_size(8), 8);
    EXPECT_EQ(next_window_size(3), 4);
    // A size outside 1 to 8 counts as 4, so 0 goes up to 5 and 42 down to 3.
    EXPECT_EQ(next_window_size(0), 5);
    EXPECT_EQ(previous_window_size(1), 1);
    EXPECT_EQ(previous_window_size(5), 4);
    EXPECT_EQ(previous_window_size(42), 3);
    // 1000x750 fits 1024x768.
    EXPECT_EQ(largest_size_within(1024, 768), 6);
    // One column short of 1000 falls back to 960 x 720; when not even 400 x 300 fits, the answer
    // is still 1.
    EXPECT_EQ(largest_size_within(999, 768), 5);
    EXPECT_EQ(largest_size_within(399, 299), 1);
    EXPECT_EQ(largest_size_within(1333, 1000), 8);

    struct Desktop {
        int width, height, largest;
    };
    // A window needs more room than its picture: 1000 x 750 would fit in 1366 x 768, yet the
    // answer is 4. An unknown desktop of 0 x 0 gives the smallest size.
    for (const Desktop desktop :
        { Desktop { 1366, 768, 4 }, Desktop { 1920, 1080, 8 }, Desktop { 0, 0, 1 } }) {
        desktop_width = desktop.width;
        desktop_height = desktop.height;
        EXPECT_EQ(largest_window_size(), desktop.largest) << desktop.width << "x" << desktop.height;
    }
    desktop_width = desktop_height = 0;
}

TEST(Display, EveryWindowSizeOpensAndIsDrawnByItsOwnScaler)
{
    VideoDriver driver;
    ASSERT_TRUE(driver.started());
    EXPECT_EQ(screen_width, 800);
    EXPECT_EQ(draw_target, screen_surface) << "an 800x600 window is drawn directly";
    for (const bool scanlines : { false, true }) {
        scanlines_enabled = scanlines;
        for (int size = 1; size <= 8; ++size) {
            ASSERT_TRUE(set_window_size(size));
            EXPECT_EQ(screen_width, window_width_for_size(size));
            EXPECT_EQ(screen_height, window_height_for_size(size));
            ASSERT_NE(draw_target, nullptr);
            EXPECT_EQ(draw_target->w, 800);
            EXPECT_EQ(draw_target->h, 600);
            EXPECT_EQ(draw_target->format->BitsPerPixel, 32);
            EXPECT_EQ(scaled_surface->format->BitsPerPixel, 32);
            // At 800 x 600 the frame is drawn straight into the screen, so there is no scaling to
            // compare.
            if (size == 4)
                continue;
            EXPECT_NE(draw_target, screen_surface);
            fill_random(draw_target, size);
            present_frame();
            expect_screen_shows_scaled_frame(size);
        }
    }
}

TEST(Display, FullScreenShowsTheLargestFittingSizeCentredOnBlack)
{
    VideoDriver driver(100000, 1024, 768);
    ASSERT_TRUE(toggle_fullscreen());
    ASSERT_TRUE(is_fullscreen());
    EXPECT_EQ(screen_width, 1024);
    EXPECT_EQ(screen_height, 768);
    SDL_FillRect(draw_target, nullptr, 0x00FFFFFF);
    present_frame();
    // 1000x750 with margins of 12 and 9 pixels.
    EXPECT_EQ(pixel(screen_surface, 11, 100) & 0x00FFFFFF, 0u);
    // Columns 12 to 12 + 1000 - 1 = 1011 and rows 9 to 758 hold the picture, so the checks read
    // one pixel on each side of its edges.
    EXPECT_NE(pixel(screen_surface, 12, 100) & 0x00FFFFFF, 0u);
    EXPECT_NE(pixel(screen_surface, 1011, 100) & 0x00FFFFFF, 0u);
    EXPECT_EQ(pixel(screen_surface, 1012, 100) & 0x00FFFFFF, 0u);
    EXPECT_EQ(pixel(screen_surface, 500, 8) & 0x00FFFFFF, 0u);
    EXPECT_NE(pixel(screen_surface, 500, 9) & 0x00FFFFFF, 0u);
    EXPECT_NE(pixel(screen_surface, 500, 758) & 0x00FFFFFF, 0u);
    EXPECT_EQ(pixel(screen_surface, 500, 759) & 0x00FFFFFF, 0u);
    fill_random(draw_target, 9);
    present_frame();
    expect_screen_shows_scaled_frame(6);

    ASSERT_TRUE(toggle_fullscreen());
    EXPECT_FALSE(is_fullscreen());
    EXPECT_EQ(screen_width, 800);
}

TEST(Display, TripleBufferingCopiesTheBackBufferAtEightHundredBySixHundred)
{
    // An 800x600 desktop: full screen at 800x600, presented by a plain copy.
    VideoDriver driver(100000, 800, 600);
    fullscreen_option = 1;
    triple_buffer_option = 1;
    ASSERT_TRUE(set_window_size(4));
    EXPECT_TRUE(is_fullscreen() == false) << "a size change from full screen ends it";
    ASSERT_TRUE(toggle_fullscreen());
    ASSERT_TRUE(is_fullscreen());
    // fullscreen just labels a failure; the toggle at the end of the turn is what changes the
    // mode, so the second turn runs in a window. With triple buffering draw_target is a separate
    // surface in both.
    for (const bool fullscreen : { true, false }) {
        ASSERT_NE(draw_target, screen_surface);
        fill_random(draw_target, 4);
        present_frame();
        for (int y = 0; y < 600; y += 7)
            for (int x = 0; x < 800; x += 3)
                ASSERT_EQ(pixel(screen_surface, x, y) & 0x00FFFFFF, pixel(draw_target, x, y)) << fullscreen;
        ASSERT_TRUE(toggle_fullscreen());
    }
}

TEST(Display, ADesktopTooSmallOrUnknownStaysInAWindow)
{
    // 0 x 0 is an unknown desktop; the others miss the smallest size, 400 x 300, by one column or
    // one row.
    for (const auto& [width, height] :
        { std::pair { 0, 0 }, std::pair { 399, 800 }, std::pair { 640, 299 } }) {
        VideoDriver driver(100000, width, height);
        fullscreen_option = 1;
        ASSERT_TRUE(set_window_size(4));
        EXPECT_FALSE(is_fullscreen());
        EXPECT_TRUE(toggle_fullscreen());
        EXPECT_FALSE(is_fullscreen());
        EXPECT_EQ(screen_width, 800);
        present_frame();
        // Growing stops at the window sizes; nothing tries a full screen.
        EXPECT_TRUE(set_window_size(largest_window_size()));
        EXPECT_FALSE(is_fullscreen());
    }
}

TEST(Display, WorkSurfacesStayThirtyTwoBitOnASixteenBitDisplay)
{
    VideoDriver driver;
    ASSERT_TRUE(driver.started());
    for (const int size : { 4, 5 }) {
        ASSERT_TRUE(set_window_size(size));
        // The display hands out a 16-bit surface of the same size.
        screen_surface = SDL_SetVideoMode(screen_width, screen_height, 16, SDL_SWSURFACE);
        ASSERT_NE(screen_surface, nullptr);
        ASSERT_EQ(screen_surface->format->BitsPerPixel, 16);
        // The screen surface was replaced by hand, so the work surfaces have to be built again to
        // match it. Size 4 is drawn directly on a 32-bit screen, but here it needs a work surface
        // as well.
        ASSERT_TRUE(allocate_screen());
        ASSERT_NE(draw_target, screen_surface) << "size " << size;
        EXPECT_EQ(draw_target->format->BitsPerPixel, 32);
        EXPECT_EQ(draw_target->format->Rmask, 0x00FF0000u);
        EXPECT_EQ(scaled_surface->format->BitsPerPixel, 32);
        EXPECT_EQ(frame_pitch, draw_target->pitch / 4);
        SDL_FillRect(draw_target, nullptr, 0x00FFFFFF);
        present_frame();
        const uint16_t* row = static_cast<const uint16_t*>(screen_surface->pixels)
            + (screen_height / 2) * (screen_surface->pitch / 2);
        EXPECT_EQ(row[screen_width / 2], 0xFFFF) << "the blit converts white, size " << size;
    }
}

TEST(Display, ChangingTheWindowSizeRebuildsTheInterfacePictures)
{
    VideoDriver driver;
    ASSERT_TRUE(driver.started());
    // mkdtemp writes the folder's name over the X characters, so this must be a writable array.
    char pattern[] = "/tmp/qm_display_XXXXXX";
    const std::string folder = mkdtemp(pattern);
    ASSERT_TRUE(write_interface_fixture(folder + "/qmd.wad"));
    set_data_folder(folder);
    ASSERT_TRUE(load_interface_wad());
    load_interface_graphics();
    const SDL_Surface* old_title = title_picture.surface();
    ASSERT_TRUE(set_window_size(2));
    ASSERT_NE(title_picture.surface(), nullptr);
    EXPECT_NE(title_picture.surface(), old_title);
    EXPECT_EQ(title_picture.surface()->format->BitsPerPixel, draw_target->format->BitsPerPixel);
    // The pictures keep their 2-pixel width at window size 2: the rebuild does not scale them.
    EXPECT_EQ(title_picture.width(), 2);
    EXPECT_EQ(sweep_picture.width(), 2);
    unload_interface_graphics();
    interface_wad.close();
    // rmdir removes only an empty folder, so the file goes first.
    std::remove((folder + "/qmd.wad").c_str());
    rmdir(folder.c_str());
}
