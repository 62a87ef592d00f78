#include "render/sprite_set_bank.h"

#include "render/assets/memory_in_stream.h"
#include "render/draw_target.h"
#include "tests/render/shape_builders.h"
#include "tests/render/surface_helpers.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

constexpr int kSide = 128;
constexpr uint32_t kAllBlank = 512 * 512;

// A 512x512 shape whose 4x4 block under frame pixel (0, 0) holds the given tones in reading
// order; every other sample is blank.
std::vector<uint8_t> block_shape(const std::vector<uint8_t>& block)
{
    std::vector<uint8_t> tones(512 * 512, 0);
    for (int i = 0; i < 16; ++i)
        tones[(i / 4) * 512 + i % 4] = block[i];
    return tones;
}

std::vector<uint8_t> block_of(int light, int middle, int dark)
{
    std::vector<uint8_t> block(16, 0);
    int i = 0;
    for (int k = 0; k < light; ++k)
        block[i++] = 1;
    for (int k = 0; k < middle; ++k)
        block[i++] = 2;
    for (int k = 0; k < dark; ++k)
        block[i++] = 3;
    return block;
}

class SpriteSetBankTest : public testing::Test {
protected:
    void SetUp() override
    {
        target = make_target(64, 64, 0);
        set_draw_target(target.get());
        set_opaque_pictures_forced(false);
        bank = std::make_unique<SpriteSetBank>();
        source.create(kSide, kSide, true);
        // Transparent everywhere but a few marked pixels, so the shape shows through.
        SDL_FillRect(source.surface(), nullptr, 0);
    }
    void TearDown() override
    {
        bank.reset();
        set_draw_target(nullptr);
    }

    bool build(int set, const std::vector<uint8_t>& stream)
    {
        MemoryInStream in;
        in.init(stream.data(), static_cast<uint32_t>(stream.size()));
        return bank->build_set(set, in, source);
    }

    uint32_t frame_pixel(int set, int frame, int x, int y)
    {
        return pixel_at(bank->frame(set, frame).surface(), x, y);
    }

    SurfaceHandle target;
    std::unique_ptr<SpriteSetBank> bank;
    RawPicture source;
};

TEST(PoseIndex, KindsGiveRowsAndOtherKindsTheState)
{
    struct Case {
        int state, kind, row;
    };
    const Case cases[] = {
        { 0, 1, 0 },
        { 0, 2, 1 },
        { 3, 3, 2 },
        { 1, 4, 3 },
        { 4, 1, 4 },
        { 4, 2, 4 },
        { 5, 3, 5 },
        { 5, 4, 5 },
        { 2, 0, 2 },
        { 7, 5, 7 },
        { 4, 9, 4 },
    };
    for (const Case& c : cases)
        EXPECT_EQ(pose_index(c.state, c.kind), c.row) << c.state << " " << c.kind;
}

TEST_F(SpriteSetBankTest, AnAllBlankShapeGivesFramesEqualToTheSource)
{
    set_pixel(source.surface(), 5, 7, 0x40ABCDEF);
    set_pixel(source.surface(), 127, 127, 0xFF102030);
    ASSERT_TRUE(build(0, shape_stream_bytes(kAllBlank, {})));
    for (int j = 0; j < SpriteSetBank::frame_count; ++j) {
        EXPECT_EQ(bank->frame(0, j).width(), kSide);
        EXPECT_EQ(frame_pixel(0, j, 5, 7), 0x40ABCDEFu) << j;
        EXPECT_EQ(frame_pixel(0, j, 127, 127), 0xFF102030u) << j;
        EXPECT_EQ(frame_pixel(0, j, 0, 0), 0u) << j;
    }
}

TEST_F(SpriteSetBankTest, BlankSamplesJoinTheMajorityToneAndTheRowColours)
{
    // Tone counts of one 4x4 block, after the blanks joined the winner, and the shape colour
    // in colour row `row`.
    struct Case {
        int light, middle, dark, row;
        uint32_t colour;
    };
    const Case cases[] = {
        { 8, 0, 8, 6, 0xFF2020DF }, // no blanks: (8 x 41 + 8 x 00) / 16 ...
        { 3, 3, 0, 0, 0xFFD3C157 }, // 10 blanks: tone 2 wins its tie with tone 1 (3 light, 13 middle)
        { 3, 0, 3, 0, 0xFFE2D071 }, // tone 1 wins its tie with tone 3 (13 light, 3 dark)
        { 0, 0, 16, 8, 0xFF860000 }, { 1, 0, 0, 11, 0xFFF2F2F2 }, // a single light sample fills the pixel
        { 0, 2, 5, 2, 0xFF477B8B }, // dark leads: 2 middle, 14 dark
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(build(1, shape_stream_of(block_shape(block_of(c.light, c.middle, c.dark)))));
        EXPECT_EQ(frame_pixel(1, c.row, 0, 0), c.colour) << c.light << c.middle << c.dark;
        EXPECT_EQ(frame_pixel(1, c.row, 1, 0), 0u);
    }
}

TEST_F(SpriteSetBankTest, TheSourceHidesBlendsOverOrShowsTheShape)
{
    set_pixel(source.surface(), 0, 0, 0xFF123456); // opaque: hides the shape
    set_pixel(source.surface(), 1, 0, 0x80FF0000); // half: blended over the shape, opaque
    set_pixel(source.surface(), 3, 0, 0x40ABCDEF); // over no shape: kept with its alpha
    std::vector<uint8_t> tones(512 * 512, 0);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 12; ++x)
            tones[y * 512 + x] = y < 2 ? 1 : 3;
    ASSERT_TRUE(build(3, shape_stream_of(tones)));
    EXPECT_EQ(frame_pixel(3, 6, 0, 0), 0xFF123456u);
    EXPECT_EQ(frame_pixel(3, 6, 1, 0), 0xFF8F0F6Fu);
    EXPECT_EQ(frame_pixel(3, 6, 2, 0), 0xFF2020DFu);
    EXPECT_EQ(frame_pixel(3, 6, 3, 0), 0x40ABCDEFu);
}

TEST_F(SpriteSetBankTest, FramesCarryTheirMirrorAndOnlySetTwoHasHalfFrames)
{
    set_pixel(source.surface(), 10, 20, 0xFF00FF00);
    set_pixel(source.surface(), 11, 20, 0xFF0000FF);
    set_pixel(source.surface(), 10, 21, 0x00000000);
    set_pixel(source.surface(), 11, 21, 0xFFFF0000);
    for (int set : { 0, 2 })
        ASSERT_TRUE(build(set, shape_stream_bytes(kAllBlank, {})));

    const PicturePair& view = bank->frame_view(0, 4, 3); // pose row 2
    EXPECT_EQ(view.primary(), &bank->frame(2, 4));
    EXPECT_EQ(view.alternate(), &bank->frame(2, 4).mirrored());
    EXPECT_EQ(pixel_at(view.alternate()->surface(), 127 - 10, 20), 0xFF00FF00u);

    for (int k = 0; k < SpriteSetBank::frame_count; ++k) {
        const PicturePair& half = bank->half_frame(k);
        ASSERT_EQ(half.width(), 64);
        ASSERT_EQ(half.height(), 64);
        // Channel means of the block (10..11, 20..21), alpha included.
        EXPECT_EQ(pixel_at(half.primary()->surface(), 5, 10), 0xBF3F3F3Fu);
        EXPECT_EQ(pixel_at(half.alternate()->surface(), 63 - 5, 10), 0xBF3F3F3Fu);
    }
    // Building set 0 again leaves the half frames of set 2 alone.
    ASSERT_TRUE(build(0, shape_stream_bytes(kAllBlank, {})));
    EXPECT_EQ(bank->half_frame(0).width(), 64);
}

TEST_F(SpriteSetBankTest, ViewsOutsideTheBankDrawNothing)
{
    const PicturePair* views[] = { &bank->frame_view(6, 0, 0), &bank->frame_view(0, 13, 1),
        &bank->frame_view(-1, 0, 0), &bank->half_frame(13), &bank->half_frame(-1) };
    for (const PicturePair* view : views) {
        EXPECT_EQ(view->width(), 0);
        view->draw(0, 0);
    }
}

TEST_F(SpriteSetBankTest, ShapesPastTheFrameEndAndDamagedInputs)
{
    // Runs past the 262,144 samples are cut off: every pixel light.
    ASSERT_TRUE(build(4, shape_stream_bytes(0, std::vector<uint16_t>(20, 16383 << 2 | 1))));
    EXPECT_EQ(frame_pixel(4, 11, 127, 127), 0xFFF2F2F2u);
    // A leading count past the end leaves the shape blank.
    ASSERT_TRUE(build(4, shape_stream_bytes(0xFFFFFFFF, { 100 << 2 | 3 })));
    EXPECT_EQ(frame_pixel(4, 11, 0, 0), 0u);

    EXPECT_FALSE(build(4, { 1, 2, 3 }));
    EXPECT_EQ(bank->frame(4, 0).surface(), nullptr);
    EXPECT_FALSE(build(6, shape_stream_bytes(kAllBlank, {})));
    EXPECT_FALSE(build(-1, shape_stream_bytes(kAllBlank, {})));
    source.create(64, 64, true);
    EXPECT_FALSE(build(2, shape_stream_bytes(kAllBlank, {})));
    EXPECT_EQ(bank->half_frame(0).width(), 0);
}

TEST_F(SpriteSetBankTest, FreeAllLeavesEveryFrameEmpty)
{
    for (int set = 0; set < SpriteSetBank::set_count; ++set)
        ASSERT_TRUE(build(set, shape_stream_bytes(kAllBlank, {})));
    bank->free_all();
    for (int set = 0; set < SpriteSetBank::set_count; ++set)
        for (int j = 0; j < SpriteSetBank::frame_count; ++j) {
            EXPECT_EQ(bank->frame(set, j).surface(), nullptr);
            EXPECT_EQ(bank->frame(set, j).mirrored().surface(), nullptr);
        }
    for (int k = 0; k < SpriteSetBank::frame_count; ++k)
        EXPECT_EQ(bank->half_frame(k).width(), 0);
}

} // namespace
