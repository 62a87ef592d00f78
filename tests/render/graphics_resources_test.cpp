/*
 * Checks which rectangle of which sheet each interface piece is cut from. The fixture writes a
 * temporary qmd.wad whose sheets 10 to 34 store their entry number and coordinates in each pixel,
 * then loads it into the global interface pictures. A test builds a GraphicsResources after that,
 * because the pieces are cut from the sheets already loaded. Reading a corner pixel of a piece
 * then tells both its sheet and its place there. The later tests cover the alpha setting and a
 * reload of the sheets while the pieces exist.
 */
#include "render/graphics_resources.h"

#include "base/seams.h"
#include "render/assets/data_files.h"
#include "render/draw_target.h"
#include "render/interface_pictures.h"
#include "tests/render/interface_wad_fixture.h"
#include "tests/render/world_wad_fixture.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

// Sheet e's pixel (x, y) names itself: red e, green y, blue x.
uint32_t code(uint32_t entry, uint32_t x, uint32_t y) { return 0xFF000000 | entry << 16 | y << 8 | x; }

// The size each sheet must have for its cut (the whole-sheet references take any size).
struct SheetSize {
    uint32_t width, height;
};

// The sizes agree with the cuts expected below: a sheet of 48x72, for example, holds three 24-row
// pieces. Entries in the default case get 30x20, a size that picture_18 must report back.
SheetSize sheet_size(uint32_t entry)
{
    switch (entry) {
    case 10:
    case 12:
    case 31:
    case 19:
    case 21:
    case 24:
    case 17:
        return { 96, 96 };
    case 27:
    case 33:
    case 34:
        return { 64, 64 };
    case 13:
    case 20:
    case 23:
    case 25:
    case 26:
        return { 48, 72 };
    case 28:
        return { 72, 108 };
    case 22:
    case 32:
        return { 64, 128 };
    case 30:
        return { 80, 80 };
    case 14:
        return { 160, 100 };
    default:
        return { 30, 20 };
    }
}

class GraphicsResourcesTest : public testing::Test {
protected:
    void SetUp() override
    {
        target = make_target(800, 600, 0);
        set_draw_target(target.get());
        // The flag is shared by the whole process, so it is set here and put back in TearDown,
        // whatever a test left in it.
        set_opaque_pictures_forced(false);
        // mkdtemp writes the chosen name over the X characters, so this has to be a writable array
        // and not a pointer to a literal.
        char pattern[] = "/tmp/qm_skin_XXXXXX";
        folder = mkdtemp(pattern);
        WadBuilder builder;
        // Entries are numbered by the order they are added, so these ten fill the places before
        // the first sheet. Entries 7 to 9 get eight frames, one for each tile of a frame style.
        for (uint32_t entry = 0; entry < 10; ++entry)
            builder.add_entry(sheet_entry(entry >= 7 ? 8 : 1));
        for (uint32_t entry = 10; entry <= 34; ++entry) {
            const SheetSize size = sheet_size(entry);
            builder.add_entry(sheet_bytes(size.width, size.height, 1,
                [entry](uint32_t, uint32_t x, uint32_t y) { return code(entry, x, y); }));
        }
        // The file must exist and the data folder must point at it before the wad is opened.
        ASSERT_TRUE(builder.write(folder + "/qmd.wad"));
        set_data_folder(folder);
        ASSERT_TRUE(load_interface_wad());
        load_interface_graphics();
    }
    void TearDown() override
    {
        close_interface_wad();
        set_draw_target(nullptr);
        set_opaque_pictures_forced(false);
        // rmdir removes only an empty folder, so the file goes first.
        std::remove((folder + "/qmd.wad").c_str());
        rmdir(folder.c_str());
        reset_seams();
    }

    SurfaceHandle target;
    std::string folder;
};

// A piece is the sheet's rectangle (x, y, w, h) when its size and corners say so.
void expect_piece(
    const Picture& piece, uint32_t entry, uint32_t x, uint32_t y, int w, int h, const char* what)
{
    // A fatal check leaves this helper at once, so the corner reads below do not run on a piece of
    // the wrong size.
    ASSERT_EQ(piece.width(), w) << what;
    ASSERT_EQ(piece.height(), h) << what;
    EXPECT_EQ(pixel_at(piece.surface(), 0, 0), code(entry, x, y)) << what;
    // With the first corner this fixes the offset at both ends: a piece shifted by one row or
    // column fails.
    EXPECT_EQ(pixel_at(piece.surface(), w - 1, h - 1), code(entry, x + w - 1, y + h - 1)) << what;
}

TEST_F(GraphicsResourcesTest, EveryPieceIsCutFromItsSheet)
{
    const auto skin = std::make_unique<GraphicsResources>();
    // In the loop below, t, b and m are the heights of the top, bottom and middle pieces, and w is
    // their common width. c1 and c2 are the expected cap counts at the top and bottom.
    const struct {
        const BalloonRenderer* balloon;
        uint32_t entry;
        int w, sheet_height, t, b, m, c1, c2;
    } balloons[] = {
        { &skin->strip_27, 27, 64, 64, 24, 24, 12, 0, 0 },
        { &skin->strip_34, 34, 64, 64, 24, 24, 12, 0, 0 },
        { &skin->strip_33, 33, 64, 64, 24, 24, 12, 0, 0 },
        { &skin->balloon_25, 25, 48, 72, 24, 24, 24, 0, 0 },
        { &skin->balloon_26, 26, 48, 72, 24, 24, 24, 0, 0 },
        { &skin->balloon_13, 13, 48, 72, 24, 24, 24, 0, 0 },
        { &skin->balloon_20, 20, 48, 72, 24, 24, 24, 0, 0 },
        { &skin->balloon_23, 23, 48, 72, 24, 24, 24, 0, 0 },
        { &skin->reading_balloon_19, 19, 96, 96, 36, 36, 24, 0, 0 },
        { &skin->reading_balloon_24, 24, 96, 96, 36, 36, 24, 0, 0 },
        { &skin->reading_balloon_21, 21, 96, 96, 36, 36, 24, 0, 0 },
        { &skin->reading_balloon_28, 28, 72, 108, 37, 37, 24, 0, 0 },
        { &skin->tall_balloon_22, 22, 64, 128, 24, 72, 24, 0, 1 },
        { &skin->tall_balloon_32, 32, 64, 128, 72, 24, 24, 1, 0 },
    };
    for (const auto& b : balloons) {
        const std::string what = "balloon of sheet " + std::to_string(b.entry);
        EXPECT_EQ(b.balloon->sheet, interface_sheet(b.entry)) << what;
        EXPECT_EQ(b.balloon->top_caps, b.c1) << what;
        EXPECT_EQ(b.balloon->bottom_caps, b.c2) << what;
        // An empty text needs the two end pieces less 24 rows for each cap: 24 + 24 = 48 for
        // strip_27, but 24 + 72 - 24 = 72 for tall_balloon_22.
        EXPECT_EQ(b.balloon->measure(""), b.t + b.b - 24 * (b.c1 + b.c2)) << what;
        expect_piece(b.balloon->top, b.entry, 0, 0, b.w, b.t, what.c_str());
        // The bottom piece is counted back from the end of the sheet, while the middle starts
        // right under the top. They need not meet: in strip_27 rows 36 to 39 belong to no piece.
        expect_piece(b.balloon->bottom, b.entry, 0, b.sheet_height - b.b, b.w, b.b, what.c_str());
        expect_piece(b.balloon->middle, b.entry, 0, b.t, b.w, b.m, what.c_str());
    }
    // strip_27: bottom rows 40-63, middle rows 24-35; tall_balloon_22: bottom rows 56-127;
    // reading_balloon_28: bottom rows 71-107.
    EXPECT_EQ(pixel_at(skin->strip_27.bottom.surface(), 0, 0), code(27, 0, 40));
    EXPECT_EQ(pixel_at(skin->strip_27.middle.surface(), 0, 11), code(27, 0, 35));
    EXPECT_EQ(pixel_at(skin->tall_balloon_22.bottom.surface(), 0, 0), code(22, 0, 56));
    EXPECT_EQ(pixel_at(skin->reading_balloon_28.bottom.surface(), 0, 0), code(28, 0, 71));
    // The column width is not simply the sheet width: this sheet is 72 wide and reports 96, while
    // the 48-wide sheet 23 reports 48.
    EXPECT_EQ(skin->reading_balloon_28.column_width(), 96);
    EXPECT_EQ(skin->balloon_23.column_width(), 48);

    // The two caps split the 96 columns into halves of 48.
    for (const auto& [banner, entry] : { std::pair { &skin->caption_banner_12, 12u },
             std::pair { &skin->caption_banner_31, 31u }, std::pair { &skin->caption_banner_10, 10u } }) {
        EXPECT_EQ(banner->sheet, interface_sheet(entry));
        expect_piece(banner->left_cap, entry, 0, 0, 48, 96, "left cap");
        expect_piece(banner->right_cap, entry, 48, 0, 48, 96, "right cap");
        // The middle piece overlaps both caps: columns 36 to 59.
        expect_piece(banner->middle, entry, 36, 0, 24, 96, "middle");
    }

    // These are pointers to the loaded sheets themselves, not copies, so they compare equal by
    // address.
    EXPECT_EQ(skin->sheet_29, interface_sheet(29));
    EXPECT_EQ(skin->sheet_11, interface_sheet(11));
    EXPECT_EQ(skin->sheet_16, interface_sheet(16));
    EXPECT_EQ(skin->sheet_15, interface_sheet(15));
    // The sizes are those the reference reports, which can differ from the sheet's own: sheet 14
    // is built 160 by 100 and reported as 100 by 160.
    const struct {
        const SizedPictureRef* ref;
        uint32_t entry;
        int width, height;
    } sized[] = { { &skin->picture_17, 17, 96, 96 }, { &skin->picture_30, 30, 80, 80 },
        { &skin->picture_14, 14, 100, 160 } };
    for (const auto& s : sized) {
        EXPECT_EQ(s.ref->picture, interface_sheet(s.entry));
        EXPECT_EQ(s.ref->width(), s.width);
        EXPECT_EQ(s.ref->height(), s.height);
    }
    EXPECT_EQ(skin->picture_18.picture, interface_sheet(18));
    // Unlike picture_14, this one reports exactly the size its sheet was built with.
    EXPECT_EQ(skin->picture_18.width(), 30);
    EXPECT_EQ(skin->picture_18.height(), 20);
}

TEST_F(GraphicsResourcesTest, PiecesKeepAlphaUnlessTheSettingsMakePicturesOpaque)
{
    for (const bool opaque : { false, true }) {
        // Set before the pieces are built, since the choice is made when they are cut. The sheets
        // were loaded once in SetUp with the flag off.
        set_opaque_pictures_forced(opaque);
        const auto skin = std::make_unique<GraphicsResources>();
        // A banner, a strip, a reading balloon and a tall balloon, each giving one piece.
        for (const Picture* piece : { &skin->caption_banner_31.middle, &skin->strip_33.top,
                 &skin->reading_balloon_21.bottom, &skin->tall_balloon_32.middle })
            EXPECT_EQ(piece->surface()->format->Amask, opaque ? 0u : 0xFF000000u) << opaque;
    }
}

TEST_F(GraphicsResourcesTest, PiecesOutliveAVideoModeChangeInTheirOldFormat)
{
    const auto skin = std::make_unique<GraphicsResources>();
    // Kept as a bare address, to show later that the piece still has the very same surface.
    const SDL_Surface* before = skin->balloon_25.top.surface();
    reload_interface_graphics_if_loaded();
    // The sheets are rebuilt; the pieces stay as cut, and the references see the new sheets.
    EXPECT_EQ(skin->balloon_25.top.surface(), before);
    // The pixels are read as well, because an equal address alone does not prove that the contents
    // are intact.
    EXPECT_EQ(pixel_at(skin->balloon_25.top.surface(), 5, 6), code(25, 5, 6));
    EXPECT_EQ(skin->picture_18.width(), 30);
    // The reference points at the picture object, which stays in place while its surface is
    // replaced, so it follows the reload.
    EXPECT_EQ(skin->sheet_29->surface(), interface_sheet(29)->surface());
}

} // namespace
