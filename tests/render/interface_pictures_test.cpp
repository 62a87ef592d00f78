/*
 * Loads a small temporary wad into the global interface pictures and checks that they are decoded,
 * rebuilt for a new draw target and freed again. Every sheet entry in the fixture has 2x2 frames,
 * so width 2 means a picture is filled and width 0 means it is empty. The wad has to be open
 * before pictures are loaded. As the pictures outlive each test, TearDown unloads them so that the
 * next test starts with empty ones.
 */
#include "render/interface_pictures.h"

#include "base/euc_text.h"
#include "base/seams.h"
#include "render/assets/data_files.h"
#include "render/draw_target.h"
#include "render/glyph_font.h"
#include "render/text_font.h"
#include "tests/render/interface_wad_fixture.h"
#include "tests/support/euc_text.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

class InterfacePicturesTest : public testing::Test {
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/qm_interface_XXXXXX";
        folder = mkdtemp(pattern);
        ASSERT_TRUE(write_interface_fixture(folder + "/qmd.wad"));
        set_data_folder(folder);
        target = make_target(800, 600, 0);
        set_draw_target(target.get());
        ASSERT_TRUE(load_interface_wad());
    }
    void TearDown() override
    {
        // The mode-change test begins by expecting a picture of width 0, so nothing loaded may
        // remain from the test before it.
        unload_interface_graphics();
        interface_wad.close();
        set_draw_target(nullptr);
        std::remove((folder + "/qmd.wad").c_str());
        rmdir(folder.c_str());
        reset_seams();
    }

    // Addresses of the global pictures, which stay the same across loading, reloading and
    // unloading.
    std::vector<Picture*> all_pictures()
    {
        std::vector<Picture*> pictures = { &corner_ornament_picture, &title_picture, &sweep_picture };
        for (auto& style : frame_style_pictures)
            for (AlphaPicture& tile : style)
                pictures.push_back(&tile);
        for (AlphaPicture& sheet : interface_sheet_pictures)
            pictures.push_back(&sheet);
        return pictures;
    }

    std::string folder;
    SurfaceHandle target;
};

TEST_F(InterfacePicturesTest, EveryEntryDecodesIntoItsPictures)
{
    load_interface_graphics();
    EXPECT_TRUE(interface_graphics_loaded);
    for (Picture* picture : all_pictures())
        ASSERT_EQ(picture->width(), 2);
    // The title is held without an alpha channel, while the sweep keeps one.
    EXPECT_EQ(title_picture.surface()->format->Amask, 0u);
    EXPECT_EQ(sweep_picture.surface()->format->Amask, 0xFF000000u);
    // Tile k must come from frame k of its entry: tile 3 has the colour 3 << 8 | 0x11, which is
    // 0x0311.
    for (int style = 0; style < 3; ++style)
        for (int k = 0; k < 8; ++k)
            EXPECT_EQ(pixel_at(frame_style_pictures[style][k].surface(), 1, 1) & 0xFFFFFF, frame_colour(k));
    // Sheets are found by entry number less 10, so 34 is index 24 and 35 is past the end.
    EXPECT_EQ(interface_sheet(10), &interface_sheet_pictures[0]);
    EXPECT_EQ(interface_sheet(34), &interface_sheet_pictures[24]);
    EXPECT_EQ(interface_sheet(35), nullptr);

    unload_interface_graphics();
    EXPECT_FALSE(interface_graphics_loaded);
    for (Picture* picture : all_pictures())
        EXPECT_EQ(picture->width(), 0);
}

TEST_F(InterfacePicturesTest, AModeChangeRebuildsEveryPictureInTheNewFormat)
{
    reload_interface_graphics_if_loaded(); // not loaded: nothing happens
    EXPECT_EQ(title_picture.width(), 0);

    load_interface_graphics();
    // A 16-bit surface with 5, 6 and 5 bits of colour plays the part of the new video mode.
    SurfaceHandle narrow(SDL_CreateRGBSurface(SDL_SWSURFACE, 800, 600, 16, 0xF800, 0x07E0, 0x001F, 0));
    set_draw_target(narrow.get());
    reload_interface_graphics_if_loaded();
    EXPECT_EQ(title_picture.surface()->format->BitsPerPixel, 16);
    EXPECT_EQ(title_picture.width(), 2);
    for (Picture* picture : all_pictures())
        ASSERT_EQ(picture->width(), 2);
    // The narrow surface is freed when this test returns, so the global target must be moved off
    // it first.
    set_draw_target(target.get());
}

TEST_F(InterfacePicturesTest, StartUpBuildsPicturesGlyphTablesAndFonts)
{
    build_interface_resources();
    EXPECT_TRUE(interface_graphics_loaded);
    EXPECT_EQ(title_picture.width(), 2);
    EXPECT_TRUE(has_glyph16(euc("ア").c_str()));
    ASSERT_NE(glyph_font.glyph48(0xA2A5), nullptr); // ア
    // The diagonal starts at pixel (0, 0), which is the top bit of the first word.
    EXPECT_EQ(glyph_font.glyph48(0xA2A5)->bits[0], 0x80000000u);
    // 'A' is 65, and 65 % 16 puts its bar in column 1 of the font entry. The cell row is expected
    // to have it in column 9, eight further right.
    EXPECT_EQ(text_font.ascii_cells['A'][8], 1u << (31 - 9));
    EXPECT_EQ(text_font.ascii_cells[0xA2][8], 1u << (31 - 8)); // the katakana cell
    // For 'A' this is 65 % 8 + 1 = 2.
    EXPECT_EQ(text_font.prop_font_widths['A'], 'A' % 8 + 1u);
    EXPECT_EQ(text_font.ascii_pictures['A'].width(), 16);
}

} // namespace
