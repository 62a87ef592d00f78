/*
 * Checks which pictures the battle figures choose and where their pixels land on the frame. The
 * choice tests compare entry numbers or picture addresses, while the drawing tests paint on a
 * black target and measure the box of pixels that are no longer black. Most tests share a fixture
 * that sets the global draw target and loads the world graphics before a test and releases them
 * afterwards. The pose test needs neither, and the text test sets up its own target and glyphs.
 */
#include "base/seams.h"
#include "battle/scene/battle_figures.h"
#include "battle/scene/battle_stage.h"
#include "battle/scene/hero_figure.h"
#include "battle/scene/text_figure.h"
#include "render/assets/data_files.h"
#include "render/draw_target.h"
#include "render/sprite_set_bank.h"
#include "render/text_font.h"
#include "render/world_graphics.h"
#include "state/hero_state.h"
#include "tests/render/surface_helpers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

TEST(HeroFigure, PosesStackTheirLayersByOutfitAndWeapon)
{
    const struct {
        int32_t pose, outfit, weapon;
        std::vector<int> entries;
    } cases[] = {
        { 0, 0, 0, { 184, 186, 183, 191 } },
        { 4, 0, 0, { 184, 186, 183, 191 } }, // pose 4 and any pose above 9 stand as pose 0
        { 12, 0, 0, { 184, 186, 183, 191 } },
        { 1, 2, 3, { 159, 167, 160, 155, 156 } },
        { 2, 1, 1, { 177, 172, 173, 190 } },
        { 3, 0, 2, { 163, 164, 162, 157, 169 } },
        { 5, 2, 0, { 180, 186, 181, 189 } },
        { 6, 1, 2, { 166, 164, 162, 150, 152 } },
        { 7, 0, 0, { 184, 186, 183, 153 } },
        { 8, 0, 0, { 184, 186, 183, 168 } },
        { 9, 2, 2, { 180, 185, 181, 154 } },
    };
    // The returned count says how much of the array is filled, so the vector is cut there.
    // Comparing vectors checks the order of the layers as well as their numbers.
    for (const auto& c : cases) {
        int entries[HeroFigure::max_layers];
        const int count = HeroFigure::layer_entries(c.pose, c.outfit, c.weapon, entries);
        EXPECT_EQ(std::vector<int>(entries, entries + count), c.entries) << "pose " << c.pose;
    }
}

// The pictures of the built "jad.wad" and an 800x600 frame to draw them on.
class FigureDrawing : public testing::Test {
protected:
    void SetUp() override
    {
        // The target starts at colour 0 because painted() takes every other colour as drawn.
        frame = make_target(800, 600, 0);
        set_draw_target(frame.get());
        set_data_folder(QM_BUILD_DIR);
        // A failed load ends the test before its body runs, but TearDown is still called.
        ASSERT_TRUE(load_world_wad());
        ASSERT_TRUE(load_world_graphics());
    }
    void TearDown() override
    {
        close_world_wad();
        // The draw target is a raw pointer to a surface that frame owns, so it is cleared before
        // the fixture destroys frame.
        set_draw_target(nullptr);
        reset_seams();
    }

    // The painted (not black) pixels' bounds: left, top, right, bottom; all -1 when none.
    struct Bounds {
        int left = -1, top = -1, right = -1, bottom = -1;
    };
    // Scans rows from_y up to but not including to_y. Both must stay within 0 to 600, as the rows
    // are read without a check.
    Bounds painted(int from_y = 0, int to_y = 600) const
    {
        Bounds b;
        for (int y = from_y; y < to_y; ++y)
            for (int x = 0; x < 800; ++x)
                if (rgb_at(frame.get(), x, y) != 0) {
                    // Rows are scanned downwards, so the first hit gives the top and the latest
                    // hit the bottom. Left and right need a comparison because a later row may
                    // reach further out.
                    b.left = b.left < 0 ? x : std::min(b.left, x);
                    b.right = std::max(b.right, x);
                    b.top = b.top < 0 ? y : b.top;
                    b.bottom = y;
                }
        return b;
    }

    SurfaceHandle frame;
};

TEST_F(FigureDrawing, TheStandingHeroStandsOnHisFootPoint)
{
    HeroFigure hero;
    hero.set_screen_point(400, 500, 0);
    hero.draw();
    // The layers share one frame, 144 pixels left of the figure's box: the feet meet the foot
    // point only when the layers hold it in their column 272.
    const Bounds all = painted();
    // Must stop the test here: with a bottom of -1 the feet scan below would begin at row -31,
    // outside the frame.
    ASSERT_GE(all.bottom, 0) << "nothing drawn";
    EXPECT_LE(all.bottom, 500);
    EXPECT_GE(all.bottom, 470);
    EXPECT_GE(all.top, 100);
    // The lowest 31 painted rows; the 1 is added because the end row is excluded.
    const Bounds feet = painted(all.bottom - 30, all.bottom + 1);
    EXPECT_NEAR((feet.left + feet.right) / 2, 400, 60);
    int entries[HeroFigure::max_layers];
    const int count = HeroFigure::layer_entries(0, 0, 0, entries);
    // Layers drawn at one shared position only line up if their pictures have the same size, so
    // each is compared with the first.
    for (int i = 1; i < count; ++i) {
        EXPECT_EQ(world_picture(entries[i])->width(), world_picture(entries[0])->width()) << entries[i];
        EXPECT_EQ(world_picture(entries[i])->height(), world_picture(entries[0])->height()) << entries[i];
    }
}

TEST_F(FigureDrawing, OnHisPlaceTheHeroReachesUpFromBelowTheFrame)
{
    // The hero state is global, so it is put back to its defaults to keep values from an earlier
    // test out of this one.
    hero_state = HeroState {};
    GridBattleStage stage(GridBattleStage::forest_background);
    stage.reset();
    stage.begin();
    HeroActor& hero = stage.scene().hero_actor();
    stage.collect();
    // His ground point has z 500 and height 0, which gives y = 360 + 500 / 2 = 610 and depth = 736
    // - 500 = 236.
    EXPECT_EQ(hero.figure().y, 610);
    EXPECT_EQ(hero.figure().depth, 236);
    hero.figure().draw();
    const Bounds all = painted();
    EXPECT_GE(all.top, 610 - 400);
    EXPECT_LT(all.top, 400);
    EXPECT_GE(all.bottom, 590); // his feet show at the bottom edge
    EXPECT_NEAR((all.left + all.right) / 2, 678, 80);
}

TEST_F(FigureDrawing, TheBackgroundFillsTheFrame)
{
    GridBattleStage stage(GridBattleStage::plain_background);
    ASSERT_NE(stage.background().picture(), nullptr);
    EXPECT_EQ(stage.background().picture()->width(), 800);
    EXPECT_EQ(stage.background().picture()->height(), 600);
    stage.draw();
    const Bounds all = painted();
    EXPECT_EQ(all.left, 0);
    EXPECT_EQ(all.top, 0);
    EXPECT_EQ(all.right, 799);
    EXPECT_EQ(all.bottom, 599);
}

TEST_F(FigureDrawing, SlimesShowThePictureOfTheirTypeAndColourRow)
{
    const struct {
        int32_t type, colour, frame, kind;
        const PicturePair* pair;
    } cases[] = {
        { 0, 4, 7, 3, &sprite_set_bank.frame(5, 7).view() }, // colour 4, kind 3: row 5
        { 0, 4, 7, 0, &sprite_set_bank.frame(4, 7).view() }, // colour 4, kind 0: row 4
        { 0, 1, 2, 2, &sprite_set_bank.frame(1, 2).view() },
        { 0, 0, 12, 4, &sprite_set_bank.frame(3, 12).view() },
        { 1, 0, 2, 0, world_picture_pair(124) }, // entry 124 only on frame 2
        { 1, 0, 3, 0, world_picture_pair(123) }, { 2, 0, 3, 0, world_picture_pair(61) },
        { 2, 0, 2, 0, world_picture_pair(109) }, { 19, 0, 0, 0, world_picture_pair(51) },
        { 22, 0, 0, 0, world_picture_pair(103) }, { 39, 0, 0, 0, world_picture_pair(40) },
        { 47, 0, 0, 0, world_picture_pair(92) }, { 51, 3, 9, 1, &sprite_set_bank.frame(2, 4).view() },
        { 3, 0, 0, 0, world_picture_pair(78) }, { 84, 0, 0, 0, world_picture_pair(131) },
        { 6, 0, 0, 0, world_picture_pair(69) },
        { 90, 0, 0, 0, world_picture_pair(69) }, // outside the table: the default
    };
    // Pairs are compared by address, so a figure must return the very pair held by the bank or the
    // world graphics, not an equal copy. Setting mirrored then switches to the alternate picture
    // of that same pair.
    for (const auto& c : cases) {
        SlimeFigure figure;
        figure.figure_type = c.type;
        figure.colour = c.colour;
        figure.frame = c.frame;
        figure.kind = c.kind;
        EXPECT_EQ(figure.picture_pair(), c.pair) << "type " << c.type << " frame " << c.frame;
        EXPECT_EQ(figure.picture(), c.pair->primary());
        figure.mirrored = 1;
        EXPECT_EQ(figure.picture(), c.pair->alternate());
    }
    // The overlay follows colour and kind together, so both are changed before the second check on
    // the same figure.
    SlimeFigure water;
    water.colour = 4;
    water.kind = 3;
    EXPECT_EQ(water.overlay_pair(), world_picture_pair(142));
    water.colour = 1;
    water.kind = 0;
    EXPECT_EQ(water.overlay_pair(), world_picture_pair(138));

    const struct {
        int32_t value, entry;
    } clashes[] = { { 1, 194 }, { 2, 197 }, { 3, 199 }, { 0, 192 }, { 7, 192 } };
    // Values 0 and 7 have no picture of their own and share entry 192.
    for (const auto& c : clashes) {
        ClashSlimeFigure figure;
        figure.value = c.value;
        EXPECT_EQ(figure.picture_pair(), world_picture_pair(c.entry)) << c.value;
    }
    SmallSlimeFigure small;
    small.frame = 3;
    EXPECT_EQ(small.picture_pair(), &sprite_set_bank.half_frame(3));
    small.place_mirrored({ 0, 0, 0 }, true);
    EXPECT_EQ(small.picture(), sprite_set_bank.half_frame(3).alternate());
    // A plain place also undoes the mirroring left by place_mirrored, so a reused figure faces the
    // normal way again.
    small.place({ 0, 0, 0 });
    EXPECT_EQ(small.picture(), sprite_set_bank.half_frame(3).primary());
}

TEST_F(FigureDrawing, APictureIsDrawnWithItsBottomMiddleAtTheFootPoint)
{
    PictureFigure figure;
    const Picture* mark = world_picture(FixedPictureFigure::mark_entry);
    figure.place_with_picture({ 300, 200, 0 }, mark);
    figure.draw();
    const Bounds b = painted();
    ASSERT_GE(b.bottom, 0);
    // The foot point is at y = 360 + 200 / 2 = 460, and the picture's last row is the one above
    // it, 459. These are limits rather than exact values because black or unpainted edges do not
    // count as drawn.
    EXPECT_LE(b.bottom, 459);
    EXPECT_GE(b.left, 300 - mark->width() / 2);
    // Halving rounds down, so a picture 33 wide would cover columns 284 to 316.
    EXPECT_LE(b.right, 300 - mark->width() / 2 + mark->width() - 1);
    EXPECT_GE(b.top, 460 - mark->height());
}

TEST(TextFigure, CellsAdvanceBySixteenAndTheRunIsCentred)
{
    SurfaceHandle frame = make_target(400, 400, 0);
    set_draw_target(frame.get());
    // The glyph table is global and two of its characters are overwritten below, so all 256 cells
    // of 32 rows are saved first.
    const std::vector<uint32_t> saved_cells(
        &text_font.ascii_cells[0][0], &text_font.ascii_cells[0][0] + 256 * 32);
    // A glyph that fills rows and columns 8 to 23 of its cell.
    for (int c : { '4', '2' })
        for (int row = 8; row < 24; ++row)
            text_font.ascii_cells[c][row] = 0x00FFFF00;
    text_font.outline_scratch.create(32, 32, true);

    TextFigure figure;
    figure.set(200, 300, "42", TextFigure::white);
    EXPECT_EQ(figure.depth, 0);
    figure.draw();
    int left = 400, right = -1, top = 400, bottom = -1;
    for (int y = 0; y < 400; ++y)
        for (int x = 0; x < 400; ++x)
            if (rgb_at(frame.get(), x, y) != 0) {
                // The limits start at opposite extremes, so a blank frame leaves left at 400 and
                // right at -1 and fails the checks.
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    // Two cells from 200 - 16 - 8 = 176, their glyphs 8 pixels in.
    EXPECT_EQ(left, 184);
    // The second cell starts at 176 + 16 = 192 and its glyph ends at column 23, so 192 + 23 = 215.
    // Vertically the cell starts at 276, 24 above the given y, which puts glyph rows 8 to 23 at
    // 284 to 299.
    EXPECT_EQ(right, 215);
    EXPECT_EQ(top, 284);
    EXPECT_EQ(bottom, 299);
    EXPECT_EQ(TextFigure::character_count("CLANG!"), 6);
    // The first two bytes form one double-byte character and the x is the second; counting bytes
    // would give 3.
    EXPECT_EQ(TextFigure::character_count("\xA5\xA2x"), 2);
    EXPECT_EQ(TextFigure::character_count(nullptr), 0);

    // Reached even when a check above fails, since EXPECT does not leave the test. An ASSERT there
    // would skip this and leave the changed glyphs and a dangling draw target to later tests.
    std::copy(saved_cells.begin(), saved_cells.end(), &text_font.ascii_cells[0][0]);
    text_font.outline_scratch.free_surface();
    set_draw_target(nullptr);
}

} // namespace
