#include "render/interface_pictures.h"

#include "render/data_files.h"
#include "shell/display.h"
#include "shell/seams.h"
#include "shell/settings.h"
#include "render/euc_text.h"
#include "render/glyph_font.h"
#include "render/text_font.h"
#include "tests/render/glyph_builders.h"
#include "tests/render/wad_builder.h"
#include "tests/support/screen_driver.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

// 2x2 frames; frame f is one opaque colour, f << 8 | 0x11.
std::vector<uint8_t> sheet_entry(uint32_t frames)
{
    Bytes bytes;
    bytes.u32(2).u32(2).u32(frames).u32(frames);
    for (uint32_t f = 0; f < frames; ++f)
        bytes.u8(0).u8(f).u8(0x11).u8(0xFF); // red, green, blue, alpha
    for (uint32_t f = 0; f < frames; ++f)
        bytes.u8(0x84).u8(f);
    return bytes.data;
}

uint32_t frame_colour(uint32_t frame)
{
    return frame << 8 | 0x11;
}

class InterfacePicturesTest : public testing::Test {
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/qm_interface_XXXXXX";
        folder = mkdtemp(pattern);
        WadBuilder builder;
        // Character c of both Latin fonts has a bar in column c % 16; ア has a diagonal.
        builder.add_entry(ascii_font_entry([](int c, int x, int) { return x == c % 16; }).data);
        builder.add_entry(prop_font_entry([](int c) { return c % 8 + 1u; },
                                          [](int c, int x, int) { return x == c % 16; })
                              .data);
        Bytes glyphs16;
        add_glyph16(glyphs16, 0xA2A5, [](int x, int y) { return x == y; });
        builder.add_entry(glyphs16.data);
        Bytes glyphs48;
        add_glyph48(glyphs48, 0xA2A5, [](int x, int y) { return x == y; });
        builder.add_entry(glyphs48.data);
        for (uint32_t entry = 4; entry <= 34; ++entry)
            builder.add_entry(sheet_entry(entry >= 7 && entry <= 9 ? 8 : entry - 3));
        ASSERT_TRUE(builder.write(folder + "/qmd.wad"));
        set_data_folder(folder);
        target = make_target(800, 600, 0);
        set_draw_target(target.get());
        ASSERT_TRUE(load_interface_wad());
    }
    void TearDown() override
    {
        unload_interface_graphics();
        interface_wad.close();
        set_draw_target(nullptr);
        std::remove((folder + "/qmd.wad").c_str());
        rmdir(folder.c_str());
        reset_seams();
    }

    std::vector<Picture*> all_pictures()
    {
        std::vector<Picture*> pictures = {&corner_ornament_picture, &title_picture, &sweep_picture};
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
    EXPECT_EQ(title_picture.surface()->format->Amask, 0u);
    EXPECT_EQ(sweep_picture.surface()->format->Amask, 0xFF000000u);
    for (int style = 0; style < 3; ++style)
        for (int k = 0; k < 8; ++k)
            EXPECT_EQ(pixel_at(frame_style_pictures[style][k].surface(), 1, 1) & 0xFFFFFF, frame_colour(k));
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
    SurfaceHandle narrow(SDL_CreateRGBSurface(SDL_SWSURFACE, 800, 600, 16, 0xF800, 0x07E0, 0x001F, 0));
    set_draw_target(narrow.get());
    reload_interface_graphics_if_loaded();
    EXPECT_EQ(title_picture.surface()->format->BitsPerPixel, 16);
    EXPECT_EQ(title_picture.width(), 2);
    for (Picture* picture : all_pictures())
        ASSERT_EQ(picture->width(), 2);
    set_draw_target(target.get());
}

TEST_F(InterfacePicturesTest, ChangingTheWindowSizeGivesNewSurfaces)
{
    ScreenDriver driver;
    ASSERT_TRUE(driver.started());
    load_interface_graphics();
    const SDL_Surface* old_title = title_picture.surface();
    ASSERT_TRUE(set_window_size(2));
    ASSERT_NE(title_picture.surface(), nullptr);
    EXPECT_NE(title_picture.surface(), old_title);
    EXPECT_EQ(title_picture.surface()->format->BitsPerPixel, draw_target->format->BitsPerPixel);
    for (Picture* picture : all_pictures())
        EXPECT_EQ(picture->width(), 2);
}

TEST_F(InterfacePicturesTest, StartUpBuildsPicturesGlyphTablesAndFonts)
{
    build_interface_resources();
    EXPECT_TRUE(interface_graphics_loaded);
    EXPECT_EQ(title_picture.width(), 2);
    EXPECT_TRUE(has_glyph16("\xA5\xA2"));
    ASSERT_NE(glyph_font.glyph48(0xA2A5), nullptr);
    EXPECT_EQ(glyph_font.glyph48(0xA2A5)->bits[0], 0x80000000u);
    EXPECT_EQ(text_font.ascii_cells['A'][8], 1u << (31 - 9));
    EXPECT_EQ(text_font.ascii_cells[0xA2][8], 1u << (31 - 8)); // the katakana cell
    EXPECT_EQ(text_font.prop_font_widths['A'], 'A' % 8 + 1u);
    EXPECT_EQ(text_font.ascii_pictures['A'].width(), 16);
}

} // namespace
